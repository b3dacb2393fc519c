// The character sheet: the attribute summary, the detailed values, and the titles that the role has earned,
// of which it wears one.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"

#include <algorithm>
#include <array>

namespace sample {
namespace {

constexpr uint16_t kSummaryAsked = 0x3500;
constexpr uint16_t kSummary = 0x3501;
constexpr uint16_t kDetailsAsked = 0x3521;
constexpr uint16_t kDetails = 0x3522;
constexpr uint16_t kTitlesAsked = 0x6400;
constexpr uint16_t kTitles = 0x6401;
constexpr uint16_t kChangeTitle = 0x6402;
constexpr uint16_t kTitleChanged = 0x6403;

constexpr uint8_t kTransformed = 2;

struct Title {
    uint32_t id = 0;
    std::string name;
    bool fresh = false; ///< Earned and not worn yet: the client marks it.
};

/// The form that fights while the role is transformed.
struct FightingForm {
    std::string name = "Emberwing";
    uint8_t profession = 31;
    uint32_t maxHp = 1500;
    uint32_t maxMp = 620;
};

struct Sheet {
    static constexpr bool kPerRole = true;

    /// A newcomer has earned no title.
    static Sheet startingFor(Realm& realm, uint32_t roleId) {
        Sheet sheet;
        if (isNewcomer(realm, roleId)) {
            sheet.titles.clear();
            sheet.worn = 0;
            sheet.rank = "Recruit";
        }
        return sheet;
    }

    std::vector<Title> titles{
        {11, "Wolf Hunter"}, {12, "Friend of Greenhollow"}, {13, "Bridge Keeper", true}};
    uint32_t worn = 12;
    FightingForm form;
    std::string rank = "Squire";
    std::string standing = "Lawful";
};

std::string wornTitle(const Sheet& sheet) {
    const auto title = std::ranges::find(sheet.titles, sheet.worn, &Title::id);
    return title == sheet.titles.end() ? "" : title->name;
}

// A fallen role is still told its figures, but flagged.
void sendSummary(Realm& realm, Request&) {
    const Role& role = realm.state<Role>();
    const Sheet& sheet = realm.state<Sheet>();
    const bool transformed = role.form == kTransformed;
    const uint32_t level = role.level;
    Packet summary(kSummary, role.hp == 0 ? 1 : 0);
    summary.string(transformed ? sheet.form.name : role.name).string("").string("");
    summary.string(wornTitle(sheet)).string("Rank: " + sheet.rank);
    summary.u32(0).u32(0).u32(0);
    summary.u32(transformed ? sheet.form.maxHp : role.maxHp).u32(transformed ? sheet.form.maxMp : role.maxMp);
    summary.u16(level).u32(0);
    summary.u16(20 + 3 * level).u16(14 + 2 * level).u16(10 + level).u16(12 + level);
    summary.u32(40 + 6 * level).u32(52 + 8 * level).u32(8 + 2 * level).u32(14 + 3 * level);
    summary.u32(30 + 5 * level).u32(18 + 3 * level);
    summary.u32(500 + 20 * level).u32(250 + 10 * level); // Crits, in hundredths of a per cent.
    // The arena's and the battlefields' scores are those that their shops and leader boards count.
    summary.u16(0).u16(0).u32(role.arenaScore).string(sheet.standing);
    summary.u8(transformed ? sheet.form.profession : role.profession).u32(role.battleScore);
    realm.send(summary);
}

void sendDetails(Realm& realm, Request&) {
    const Role& role = realm.state<Role>();
    if (role.hp == 0)
        return realm.send(Packet::refusal(kDetails, "Rise again before you study yourself."));
    const int32_t level = role.level;
    const std::array<int32_t, 22> values{20 + 3 * level,
                                         14 + 2 * level,
                                         10 + level,
                                         12 + level, // Base attributes.
                                         40 + 6 * level,
                                         52 + 8 * level,
                                         8 + 2 * level,
                                         14 + 3 * level, // Attack ranges.
                                         9500,
                                         750,
                                         500 + 20 * level,
                                         15000,
                                         250, // Rates.
                                         30 + 5 * level,
                                         18 + 3 * level, // Defences.
                                         300,
                                         300,
                                         150,
                                         0,
                                         1000,
                                         200, // Resistances and bonuses.
                                         role.moveSpeed};
    Packet details(kDetails);
    for (const int32_t value : values)
        details.u32(uint32_t(value));
    realm.send(details);
}

void sendTitles(Realm& realm, Request&) {
    if (realm.state<Role>().form == kTransformed)
        return realm.send(Packet::refusal(kTitles, "Your transformation wears no titles."));
    const Sheet& sheet = realm.state<Sheet>();
    Packet list(kTitles);
    list.u32(0).string("").u32(sheet.titles.size());
    for (const Title& title : sheet.titles)
        list.u32(title.id).string(title.name).u8(title.fresh);
    realm.send(list);
}

void changeTitle(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    Sheet& sheet = realm.state<Sheet>();
    const auto title = std::ranges::find(sheet.titles, id, &Title::id);
    if (title == sheet.titles.end())
        return realm.send(Packet::refusal(kTitleChanged, "You have not earned that title."));
    title->fresh = false;
    sheet.worn = id;
    realm.send(Packet(kTitleChanged));
}

const Module kAttributes([](Routes& routes) {
    routes.on(kSummaryAsked, sendSummary);
    routes.on(kDetailsAsked, sendDetails);
    routes.on(kTitlesAsked, sendTitles);
    routes.on(kChangeTitle, changeTitle);
});

} // namespace
} // namespace sample
