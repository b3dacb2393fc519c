// The character sheet: the attribute summary, the detailed values, and the titles that the role has earned,
// of which it wears one.

#include "sample/server/Realm.h"
#include "sample/server/modules/Awakening.h"
#include "sample/server/modules/HeroHall.h"
#include "sample/server/modules/Role.h"

#include <algorithm>
#include <array>
#include <span>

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
        }
        return sheet;
    }

    std::vector<Title> titles{
        {11, "Wolf Hunter"}, {12, "Friend of Greenhollow"}, {13, "Bridge Keeper", true}};
    uint32_t worn = 12;
    FightingForm form;
    std::string standing = "Lawful";
};

/// The figures of the sheet at a level. Each profession leads with its own: the warrior and the spearman with
/// strength, the archer with agility, the mage with intelligence and spirit, whose attacks, defences and
/// crits are then magic before physical. The four base attributes add up alike for all, as the power reckons.
struct Figures {
    std::array<int32_t, 4> base;     ///< Strength, agility, intelligence, spirit.
    std::array<int32_t, 4> attacks;  ///< Physical low and high, magic low and high.
    std::array<int32_t, 2> defences; ///< Physical, magic.
    std::array<int32_t, 2> crits;    ///< Physical, magic, in hundredths of a per cent.
};

Figures figuresOf(uint8_t profession, int32_t level) {
    constexpr size_t kArcher = 2;
    constexpr size_t kMage = 3;
    const std::array<int32_t, 4> leading{20 + 3 * level, 14 + 2 * level, 10 + level, 12 + level};
    const std::array<int32_t, 4> strong{40 + 6 * level, 52 + 8 * level, 30 + 5 * level, 500 + 20 * level};
    const std::array<int32_t, 4> weak{8 + 2 * level, 14 + 3 * level, 18 + 3 * level, 250 + 10 * level};
    Figures figures{.base = leading,
                    .attacks = {strong[0], strong[1], weak[0], weak[1]},
                    .defences = {strong[2], weak[2]},
                    .crits = {strong[3], weak[3]}};
    switch (profession / 10 % 4) {
    case kArcher:
        figures.base = {leading[1], leading[0], leading[2], leading[3]};
        break;
    case kMage:
        figures.base = {leading[2], leading[3], leading[0], leading[1]};
        figures.attacks = {weak[0], weak[1], strong[0], strong[1]};
        figures.defences = {weak[2], strong[2]};
        figures.crits = {weak[3], strong[3]};
        break;
    default:
        break;
    }
    return figures;
}

/// With what the awakenings of the worn items add: to the attributes, and to the profession's own attack,
/// defence and critical hits.
Figures withWornGains(Figures figures, uint8_t profession, const WornGains& gains) {
    constexpr size_t kMage = 3;
    const bool magic = profession / 10 % 4 == kMage;
    figures.base[0] += gains.strength;
    figures.base[1] += gains.agility;
    figures.base[2] += gains.intelligence;
    figures.base[3] += gains.spirit;
    figures.attacks[magic ? 2 : 0] += gains.attackLow;
    figures.attacks[magic ? 3 : 1] += gains.attackHigh;
    figures.defences[magic ? 1 : 0] += gains.defence;
    figures.crits[magic ? 1 : 0] += gains.critical;
    return figures;
}

/// The role's own, with its gear.
Figures figuresOfRole(Realm& realm) {
    const Role& role = realm.state<Role>();
    return withWornGains(figuresOf(role.profession, int32_t(role.level)), role.profession, wornGains(realm));
}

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
    // The rank is the season's title of the hall of heroes.
    summary.string(wornTitle(sheet)).string("Rank: " + heroTitle(realm));
    summary.u32(0).u32(0).u32(0);
    summary.u32(transformed ? sheet.form.maxHp : role.maxHp).u32(transformed ? sheet.form.maxMp : role.maxMp);
    summary.u16(level).u32(0);
    const Figures figures = figuresOfRole(realm);
    for (const int32_t value : figures.base)
        summary.u16(uint16_t(value));
    for (const auto& values :
         {std::span<const int32_t>(figures.attacks), std::span<const int32_t>(figures.defences),
          std::span<const int32_t>(figures.crits)}) {
        for (const int32_t value : values)
            summary.u32(uint32_t(value));
    }
    // The arena's and the battlefields' scores are those that their shops and leader boards count.
    summary.u16(0).u16(0).u32(role.arenaScore).string(sheet.standing);
    summary.u8(transformed ? sheet.form.profession : role.profession).u32(role.battleScore);
    realm.send(summary);
}

void sendDetails(Realm& realm, Request&) {
    const Role& role = realm.state<Role>();
    if (role.hp == 0)
        return realm.send(Packet::refusal(kDetails, "Rise again before you study yourself."));
    const Figures figures = figuresOfRole(realm);
    const std::array<int32_t, 22> values{figures.base[0],
                                         figures.base[1],
                                         figures.base[2],
                                         figures.base[3],
                                         figures.attacks[0],
                                         figures.attacks[1],
                                         figures.attacks[2],
                                         figures.attacks[3],
                                         9500,
                                         750,
                                         figures.crits[0],
                                         15000,
                                         250, // Rates.
                                         figures.defences[0],
                                         figures.defences[1],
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
