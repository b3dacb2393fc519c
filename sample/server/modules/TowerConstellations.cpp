// The twelve constellations of the tower of fate. The Ram has stars of every kind: lit ones at several
// levels, one still dark and one that is barred. The Bull carries a notice, the Fish refuses to be read,
// and the others wait for the Ram. Upgrades cost star dust and gold up to the highest level.

#include "sample/server/modules/TowerConstellations.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <array>
#include <string>
#include <vector>

namespace sample {
namespace {

// Answers the client's questions about constellations and raises stars for star dust and gold.
// Each request reads its numbers in order, looks at the role's Constellations state and sends one
// reply; a refused upgrade or star question is answered under the code of the reply it replaces.
// upgradeStar is the one handler that changes the state, and starNews reads the same state for the
// tower's news, so a star raised from level 0 drops out of that news by itself.
constexpr uint16_t kDustAsked = 0x7A00;
constexpr uint16_t kDust = 0x7A01;
constexpr uint16_t kDustChanged = 0x7A02;
constexpr uint16_t kSignAsked = 0x7A03;
constexpr uint16_t kSign = 0x7A04;
constexpr uint16_t kStarAsked = 0x7A05;
constexpr uint16_t kStar = 0x7A06;
constexpr uint16_t kUpgradeAsked = 0x7A07;
constexpr uint16_t kUpgraded = 0x7A08;

// These values go to the client as they are, and sendSign picks what follows a star by them, so
// renumbering them changes the protocol.
constexpr uint8_t kDark = 0;
constexpr uint8_t kLit = 1;
constexpr uint8_t kBarred = 2;
// A lit star runs from level 0 to 3, so raising one all the way takes three upgrades: 60 star dust
// and 1500 gold.
constexpr uint32_t kHighestLevel = 3;
constexpr uint32_t kDustAnUpgrade = 20;
constexpr uint32_t kGoldAnUpgrade = 500;
constexpr uint32_t kSigns = 12;
constexpr uint32_t kStarsASign = 5;
constexpr uint32_t kFirstSign = 1;
constexpr uint32_t kNoticedSign = 2;
constexpr uint32_t kRefusedSign = 12;
/// Below this level the constellations are closed to the role, and it hears nothing of them.
constexpr uint8_t kConstellationsOpen = 10;
/// The refusal's flag that has the client show it in a box.
constexpr uint8_t kRefusalInBox = 1;

const std::array<const char*, kStarsASign> kOrdinals{"first", "second", "third", "fourth", "fifth"};
const std::array<const char*, kSigns> kSignNames{"Ram",    "Bull",   "Twins",        "Crab",
                                                 "Lion",   "Maiden", "Scales",       "Scorpion",
                                                 "Archer", "Goat",   "Water-bearer", "Fish"};

// The kind decides which field counts: a lit star uses its level, a dark or barred one its text,
// which tells the player why it cannot be raised.
struct Star {
    uint32_t id = 0;
    uint8_t kind = kDark;
    uint32_t level = 0;
    std::string text{};
};

struct Constellations {
    static constexpr bool kPerRole = true;

    /// A newcomer has gathered no star dust and raised no star: its lit stars wait at level 0.
    static Constellations startingFor(Realm& realm, uint32_t roleId) {
        Constellations constellations;
        if (isNewcomer(realm, roleId)) {
            constellations.dust = 0;
            for (Star& star : constellations.ram) {
                if (star.kind == kLit)
                    star.level = 0;
            }
        }
        return constellations;
    }

    // Enough for six upgrades at 20 each; the stars below need five to be full, two for 1002 and
    // three for 1003.
    uint32_t dust = 120;
    std::vector<Star> ram{
        {1001, kLit, 3},
        {1002, kLit, 1},
        {1003, kLit, 0},
        {1004, kDark, 0, "Clear the Stair of Frost in the tower to light this star."},
        {1005, kBarred, 0, "This star answers only to heroes of level 40."},
    };
};

// Returns a copy, good for display alone; changes must go through findStar. The sign must lie
// between 1 and 12, since 0 would index before the names.
std::vector<Star> starsOf(Constellations& sky, uint32_t sign) {
    if (sign == kFirstSign)
        return sky.ram;
    std::vector<Star> stars;
    // Ids are built as sign times 1000 plus position, so the third star of sign 4 is 4003. The
    // name at sign - 2 is that of the sign before: sign 4, the Crab, asks for the stars of the
    // Twins.
    for (uint32_t index = 1; index <= kStarsASign; ++index)
        stars.push_back({sign * 1000 + index, kDark, 0,
                         std::string("Light every star of the ") + kSignNames[sign - 2] + " first."});
    return stars;
}

// The pointer leads into the role's own state, so raising the level through it lasts. It is null
// for other signs and unknown ids, and would dangle if the Ram's list were resized while it is
// held.
Star* findStar(Constellations& sky, uint32_t sign, uint32_t id) {
    if (sign != kFirstSign)
        return nullptr;
    for (Star& star : sky.ram)
        if (star.id == id)
            return &star;
    return nullptr;
}

std::string effectAt(uint32_t level) {
    return level == 0 ? std::string() : "Might +" + std::to_string(4 * level);
}

void sendSign(Realm& realm, Request& request) {
    Constellations& sky = realm.state<Constellations>();
    uint32_t sign = request.u32();
    // A client that names no sign gets the Ram. This must come before the lookups, which count
    // signs from 1.
    if (sign == 0)
        sign = kFirstSign;
    if (sign > kSigns)
        return realm.send(Packet(kSign, 1).string("There is no such sign.").u8(0));
    if (sign == kRefusedSign)
        return realm.send(
            Packet(kSign, 1).string("The Fish hides until the Water-bearer shines.").u8(kRefusalInBox));
    // State 0 announces a notice string right after it; with state 1 the star count follows at
    // once. The reader tells the two layouts apart by this number.
    const uint32_t state = sign == kNoticedSign ? 0 : 1;
    Packet reply(kSign);
    reply.u32(sign).u32(state);
    if (state == 0)
        reply.string("The Bull stirs: its first star wakes at level 20.");
    const std::vector<Star> stars = starsOf(sky, sign);
    reply.u32(stars.size());
    // Adds up levels, not stars: the starting Ram gives 3 + 1 + 0 = 4, which shows as Might +16,
    // the same 4 a level that effectAt uses.
    uint32_t lit = 0;
    for (const Star& star : stars) {
        reply.u32(star.id).u8(star.kind);
        if (star.kind == kDark)
            reply.string(star.text);
        else if (star.kind == kLit)
            reply.u32(star.level);
        else
            reply.string(star.text);
        if (star.kind == kLit)
            lit += star.level;
    }
    reply.u32(kHighestLevel);
    if (sign == kFirstSign) {
        // The number counts the strings that follow, so a line added here must raise it.
        reply.u16(2)
            .string(R"(<a color="FFD9B25F">Might +)" + std::to_string(4 * lit) + "</a>")
            .string(R"(<a color="FF8E9CB5">Stars lit: )" + std::to_string(lit) + "</a>");
    } else {
        reply.u16(0);
    }
    reply.string(std::string("All stars of the ") + kSignNames[sign - 1] + ": Guard +5%").u8(0);
    realm.send(reply);
}

void sendStar(Realm& realm, Request& request) {
    Constellations& sky = realm.state<Constellations>();
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // one call are evaluated, and sign and star id could be swapped.
    const uint32_t sign = request.u32();
    const Star* star = findStar(sky, sign, request.u32());
    if (!star || star->kind != kLit)
        return realm.send(Packet::refusal(kStar, "That star is not lit."));
    realm.send(Packet(kStar)
                   .string(std::string(kSignNames[sign - 1]) + " star " + std::to_string(star->id % 1000))
                   .u32(star->level)
                   .u32(kHighestLevel)
                   .string(effectAt(star->level))
                   .string(effectAt(star->level + 1))
                   .u32(kDustAnUpgrade)
                   .u32(kGoldAnUpgrade));
}

void upgradeStar(Realm& realm, Request& request) {
    Constellations& sky = realm.state<Constellations>();
    const uint32_t sign = request.u32();
    Star* star = findStar(sky, sign, request.u32());
    if (!star || star->kind != kLit)
        return realm.send(Packet::refusal(kUpgraded, "That star is not lit."));
    if (star->level >= kHighestLevel)
        return realm.send(Packet::refusal(kUpgraded, "The star shines as bright as it can."));
    if (sky.dust < kDustAnUpgrade)
        return realm.send(Packet::refusal(kUpgraded, "You have too little star dust."));
    // The gold goes last among the checks, since a successful call has already taken it; a refusal
    // after it would cost the player gold for nothing. The cast comes before the minus, as
    // negating the unsigned 500 would wrap to 4294966796.
    if (!changePurse(realm, kGoldPurse, -int64_t(kGoldAnUpgrade)))
        return realm.send(Packet::refusal(kUpgraded, "You have too little gold."));
    sky.dust -= kDustAnUpgrade;
    ++star->level;
    // The new dust total goes out before the confirmation, so it is known by the time the upgrade
    // is confirmed.
    realm.send(Packet(kDustChanged).u32(sky.dust));
    realm.send(Packet(kUpgraded));
}

const Module kTowerConstellations([](Routes& routes) {
    routes.on(kDustAsked, [](Realm& realm, Request&) {
        realm.send(Packet(kDust).u32(realm.state<Constellations>().dust));
    });
    routes.on(kSignAsked, sendSign);
    routes.on(kStarAsked, sendStar);
    routes.on(kUpgradeAsked, upgradeStar);
});

} // namespace
std::optional<std::string> starNews(Realm& realm) {
    // Without the dust for it, the star cannot be lit, whatever its state.
    const Constellations& sky = realm.state<Constellations>();
    if (realm.state<Role>().level < kConstellationsOpen || sky.dust < kDustAnUpgrade)
        return std::nullopt;
    const std::vector<Star>& ram = sky.ram;
    // Names the first lit star still at level 0, by position rather than id: with the starting
    // stars that is 1003, hence "The Ram's third star can be lit now." The second bound keeps a
    // longer list from running past the ordinals.
    for (size_t index = 0; index < ram.size() && index < kOrdinals.size(); ++index) {
        if (ram[index].kind == kLit && ram[index].level == 0)
            return std::string("The Ram's ") + kOrdinals[index] + " star can be lit now.";
    }
    return std::nullopt;
}

} // namespace sample
