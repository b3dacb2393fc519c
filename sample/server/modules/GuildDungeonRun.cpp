// A run of a guild dungeon, on the dungeon's own map: three guardians between the entry and a bound spirit
// at the back of the hall, which takes an offering once they are down and asks the sacrifice's questions
// (Quiz.cpp); answered, they free the spirit, which goes, and wake the dungeon's lord before the spirit's
// place, whose fall clears the run. Each guardian's fall says how many still stand, the last one's what
// comes next, and while the spirit waits for the offering it is told again now and then; a hero on the
// auto-fight, which passes the spirit by, is asked the spirit's questions without an offering, so that the
// run goes on by itself. The clock of the run counts down above the map; leaving, or the clock at its end,
// takes the role back.

#include "sample/server/modules/AutoFight.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <array>

namespace sample {
namespace {

constexpr uint16_t kEntered = 0x7904;
constexpr uint16_t kLeaveAsked = 0x7905;
constexpr uint16_t kLeftDungeon = 0x7906;
constexpr uint16_t kCountdown = 0x790F;
constexpr uint16_t kOfferCheckAsked = 0x7920;
constexpr uint16_t kOfferCheck = 0x7921;

/// The map of the runs, of the guild dungeons' kind, in the hall of the Lost Archive.
constexpr uint16_t kGuildDungeonMap = 81;
constexpr uint16_t kHallScene = 74;
constexpr uint8_t kGuildDungeonKind = 19;
/// As a dungeon's hall is entered: clear of the task panel.
constexpr Tile kEntry{9, 9};
/// The guardians stand between the entry and the spirit, each within the hunt's reach of the last; the
/// lord wakes on a tile of his own, clear of the spirit's.
constexpr std::array<Tile, 3> kGuardianTiles{{{13, 7}, {13, 11}, {15, 9}}};
constexpr Tile kSpiritTile{18, 9};
constexpr Tile kLordTile{16, 12};
constexpr uint32_t kRunSeconds = 600;
/// No blow touches the spirit (Combat.cpp): its health only shows on its bar.
constexpr uint32_t kSpiritHp = 1'000'000;
/// Seconds between two reminders that the spirit waits for the offering.
constexpr double kRemindEvery = 20;
/// Seconds from the last guardian's fall to the spirit's first question, for a hero on the auto-fight: the
/// line that says it comes has gone by then, and does not lie over the question.
constexpr double kSpiritCalls = 4;

enum Kind : uint32_t { kGuardian = 751, kBoundSpirit, kLord };
enum Number : uint32_t { kSpiritNumber = 4, kLordNumber = 5 };

const std::map<uint32_t, Species>& runSpecies() {
    static const std::map<uint32_t, Species> species{
        {kGuardian, {.actor = kGoblinActor, .name = "Vault Guardian"}},
        {kBoundSpirit,
         {.actor = kSpiritActor,
          .name = "Bound Spirit",
          .title = "Offer to free the lord",
          .touchMode = kOfferedAt}},
        {kLord,
         {.actor = kOgreActor, .name = "Vault Lord", .title = "Lord of the Guild's Dungeon", .grade = 3}},
    };
    return species;
}

struct GuildDungeonRun {
    static constexpr bool kPerRole = true;

    uint32_t dungeonId = 0;
    std::string name;
    uint32_t run = 0;
    double since = 0;
    uint8_t level = 1;
    uint32_t guardiansLeft = 0;
    /// The offering has been made, and the spirit's questions asked.
    bool offered = false;
    bool spiritFree = false;
    bool cleared = false;
    ReturnPoint before{};
};

bool inRun(Realm& realm) {
    return isOnMap(realm, kGuildDungeonMap);
}

Monster monster(uint32_t number, uint32_t species, Tile tile, uint8_t level, uint32_t hp) {
    return {number, species, {.tile = tile, .direction = kLeft, .level = level, .hp = hp, .maxHp = hp}};
}

Region runRegion(const GuildDungeonRun& run) {
    Region region{.info = eventMapInfo(kGuildDungeonMap, run.name, kGuildDungeonKind, kHallScene)};
    region.entrances = {{kTown, kEntry}};
    const uint32_t hp = 60 + 8u * run.level;
    for (uint32_t number = 1; number <= kGuardianTiles.size(); ++number)
        region.monsters.push_back(monster(number, kGuardian, kGuardianTiles[number - 1], run.level, hp));
    region.monsters.push_back(monster(kSpiritNumber, kBoundSpirit, kSpiritTile, run.level, kSpiritHp));
    return region;
}

/// The run's end: back to where the role stood, with its hunt ended.
void leaveRun(Realm& realm, bool asked) {
    if (!inRun(realm)) {
        if (asked)
            realm.send(Packet::refusal(kLeftDungeon, "You are in no guild dungeon."));
        return;
    }
    GuildDungeonRun& run = realm.state<GuildDungeonRun>();
    ++run.run;
    realm.send(Packet(kLeftDungeon));
    if (realm.state<Role>().hp == 0)
        reviveRole(realm);
    returnTo(realm, run.before);
}

std::string guardiansLeftLine(uint32_t left) {
    return left == 1 ? "A guardian still watches the spirit."
                     : std::to_string(left) + " guardians still watch the spirit.";
}

void checkOffer(Realm& realm, Request& request) {
    const Id target = request.id();
    GuildDungeonRun& run = realm.state<GuildDungeonRun>();
    if (!inRun(realm) || target != makeId(kMonsterUnit, kSpiritNumber))
        return realm.send(Packet::refusal(kOfferCheck, "Nothing here takes an offering."));
    if (run.guardiansLeft > 0)
        return realm.send(Packet::refusal(kOfferCheck, guardiansLeftLine(run.guardiansLeft)));
    if (run.spiritFree)
        return realm.send(Packet::refusal(kOfferCheck, "The spirit is free already."));
    // Nothing is asked for the offering: the client offers at once.
    run.offered = true;
    realm.send(Packet(kOfferCheck).id(target).u32(0).string(""));
}

} // namespace

void sacrificeAnswered(Realm& realm, const Id& altar) {
    GuildDungeonRun& run = realm.state<GuildDungeonRun>();
    if (!inRun(realm) || altar != makeId(kMonsterUnit, kSpiritNumber) || run.guardiansLeft > 0 ||
        std::exchange(run.spiritFree, true))
        return;
    noticeLine(realm, "The spirit is free, and the Vault Lord wakes.");
    // Freed, the spirit goes: nothing is left at its place to offer at or to aim at.
    const Id spirit = makeId(kMonsterUnit, kSpiritNumber);
    std::erase_if(currentRegion(realm).monsters, [&](const Monster& each) { return each.id() == spirit; });
    realm.state<Combat>().foes.erase(spirit);
    realm.send(leaveOf(spirit));
    bringOn(realm, {monster(kLordNumber, kLord, kLordTile, uint8_t(run.level + 2), 200 + 20u * run.level)});
}

void sacrificeMissed(Realm& realm, const Id& altar) {
    if (inRun(realm) && altar == makeId(kMonsterUnit, kSpiritNumber))
        realm.state<GuildDungeonRun>().offered = false;
}

namespace {

void clearRun(Realm& realm) {
    GuildDungeonRun& run = realm.state<GuildDungeonRun>();
    run.cleared = true;
    const auto seconds = uint32_t(realm.now() - run.since);
    GuildDungeonRuns& record = realm.state<GuildDungeonRuns>();
    ++record.clears;
    if (record.bestSeconds == 0 || seconds < record.bestSeconds)
        record.bestSeconds = seconds;
    if (GuildDungeonRecord* guild = guildDungeonsOf(realm)) {
        for (GuildDungeon& dungeon : guild->dungeons) {
            if (dungeon.id == run.dungeonId && dungeon.done < dungeon.total)
                ++dungeon.done;
        }
    }
    grant(realm, {.exp = 200u * run.level, .gold = 100u * run.level});
    noticeLine(realm, "The " + run.name + " is cleared. The Dungeon menu leads out.");
}

/// Whether the spirit of that run waits for an offering that nobody has made.
bool spiritWaits(Realm& realm, uint32_t number) {
    const GuildDungeonRun& run = realm.state<GuildDungeonRun>();
    return inRun(realm) && run.run == number && run.guardiansLeft == 0 && !run.offered && !run.spiritFree;
}

/// A hero on the auto-fight is asked the spirit's questions at once; any other is told to make the offering.
void callToTheSpirit(Realm& realm, uint32_t number) {
    if (!spiritWaits(realm, number))
        return;
    if (!realm.state<AutoFight>().on)
        return noticeLine(realm, "The Bound Spirit waits for your offering: tap it to free the Vault Lord.");
    realm.state<GuildDungeonRun>().offered = true;
    askTheSacrifice(realm, makeId(kMonsterUnit, kSpiritNumber));
}

/// Until the spirit is free, the run calls to it again now and then: after a wrong answer, or once the hero
/// takes to the auto-fight.
void remindOfTheOffering(Realm& realm, uint32_t number) {
    const GuildDungeonRun& run = realm.state<GuildDungeonRun>();
    if (!inRun(realm) || run.run != number || run.spiritFree)
        return;
    callToTheSpirit(realm, number);
    realm.after(kRemindEvery, [number](Realm& later) { remindOfTheOffering(later, number); });
}

void runMonsterSlain(Realm& realm, const Monster& fallen) {
    if (!inRun(realm) || !runSpecies().contains(fallen.species))
        return;
    GuildDungeonRun& run = realm.state<GuildDungeonRun>();
    keepDown(realm, fallen);
    if (fallen.species == kGuardian && run.guardiansLeft > 0) {
        if (--run.guardiansLeft > 0)
            return noticeLine(realm, guardiansLeftLine(run.guardiansLeft));
        const uint32_t number = run.run;
        if (realm.state<AutoFight>().on) {
            noticeLine(realm, "The guardians are down, and the Bound Spirit asks its questions.");
            realm.after(kSpiritCalls, [number](Realm& later) { callToTheSpirit(later, number); });
        } else {
            noticeLine(realm, "The guardians are down. Tap the Bound Spirit to make your offering.");
        }
        realm.after(kRemindEvery, [number](Realm& later) { remindOfTheOffering(later, number); });
    }
    if (fallen.species == kLord && !run.cleared)
        clearRun(realm);
}

const Module kGuildDungeonRun([](Routes& routes) {
    routes.on(kLeaveAsked, [](Realm& realm, Request&) { leaveRun(realm, true); });
    routes.on(kOfferCheckAsked, checkOffer);
    routes.when(Moment::RoleEntered,
                [](Realm& realm) { realm.state<Combat>().onKill["guild dungeon"] = runMonsterSlain; });
    routes.when(Moment::MapEntered, [](Realm& realm) {
        if (!inRun(realm))
            return;
        const GuildDungeonRun& run = realm.state<GuildDungeonRun>();
        const auto left = uint32_t(kRunSeconds - std::min<double>(kRunSeconds, realm.now() - run.since));
        realm.send(Packet(kCountdown).u32(left).string("Closes in {0%s}<br/>" + run.name));
    });
});

} // namespace

void startGuildDungeonRun(Realm& realm, const GuildDungeon& dungeon) {
    GuildDungeonRun& state = realm.state<GuildDungeonRun>();
    const bool again = inRun(realm);
    state = {.dungeonId = dungeon.id,
             .name = dungeon.name,
             .run = state.run + 1,
             .since = realm.now(),
             .level = uint8_t(std::min<uint32_t>(dungeon.level, 255)),
             .guardiansLeft = 3,
             .before = state.before};
    addSpecies(realm, runSpecies());
    const Region region = runRegion(state);
    realm.state<World>().regions[kGuildDungeonMap] = region;
    realm.send(Packet(kEntered).u32(0));
    const uint32_t run = state.run;
    realm.after(kRunSeconds, [run](Realm& later) {
        if (later.state<GuildDungeonRun>().run == run)
            leaveRun(later, false);
    });
    if (again)
        return travel(realm, kGuildDungeonMap, kEntry);
    state.before = visitMap(realm, region, kEntry);
}

} // namespace sample
