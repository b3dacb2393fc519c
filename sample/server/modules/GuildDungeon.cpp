// The guild dungeons: the list of the role's guild's with their entry, their settings and the ranking. Only a
// guild's members see them; each guild has its dungeons of its own, and the ranking is of its members.

#include "sample/server/modules/GuildDungeon.h"

#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kListAsked = 0x7901;
constexpr uint16_t kList = 0x7902;
constexpr uint16_t kEnterAsked = 0x7903;
// The run's own module defines the same number and sends the accepted entry under it; here it
// carries only refusals, so the two values must stay equal.
constexpr uint16_t kEntered = 0x7904;
constexpr uint16_t kSettingsAsked = 0x7907;
constexpr uint16_t kSettings = 0x7908;
constexpr uint16_t kSettingsChanged = 0x7909;
constexpr uint16_t kSettingsSaved = 0x790A;
constexpr uint16_t kRankingAsked = 0xD0A0;
constexpr uint16_t kRanking = 0xD0A1;

constexpr const char* kNoGuild = "You belong to no guild.";

/// The runs of the members whom only a roster holds, by their place on it; the others have none.
constexpr GuildDungeonRuns kRosterRuns[] = {{14, 612}, {12, 655}, {11, 701}, {7, 840}, {5, 903}};

// Each guild's record starts from a copy of this list, and from then on its progress and opening
// times are its own. The ids must be unique within the list: entering takes the first match, and a
// cleared run finds by id the dungeon whose `done` it raises. The first three open at 20:30, as
// the default settings say; the last keeps 9:05 until the guild saves a time.
std::vector<GuildDungeon> firstDungeons() {
    return {
        {.id = 1,
         .name = "Deep Vault",
         .dungeonId = 31,
         .level = 30,
         .hour = 20,
         .minute = 30,
         .stars = 3,
         .done = 2,
         .total = 6,
         .rating = 81,
         .help = "Bring torches. The vault floods after ten minutes.",
         .picture = 8},
        {.id = 2,
         .name = "Iron Crypt",
         .dungeonId = 32,
         .level = 40,
         .hour = 20,
         .minute = 30,
         .stars = 5,
         .done = 0,
         .total = 4,
         .rating = 120,
         .help = "The crypt's guards fall only to fire.",
         .picture = 3},
        {.id = 3,
         .name = "Glass Spire",
         .dungeonId = 31,
         .level = 50,
         .hour = 20,
         .minute = 30,
         .total = 8,
         .rating = 160,
         .editable = false,
         .help = "Climb together.",
         .picture = 6},
        {.id = 4,
         .name = "Night Grove",
         .dungeonId = 32,
         .level = 10,
         .hour = 9,
         .minute = 5,
         .stars = 1,
         .total = 3,
         .rating = 200,
         .editable = false,
         .help = "Open by day only.",
         .picture = 7},
    };
}

void sendList(Realm& realm, Request&) {
    const GuildDungeonRecord* record = guildDungeonsOf(realm);
    if (!record)
        return realm.send(Packet::refusal(kList, "You are in no guild."));
    // Called before the power is read, here as in `enter`, so that the panel's figure and the
    // entry's check start from the same state.
    recoverPower(realm);
    const Dungeons& power = realm.state<Dungeons>();
    Packet list(kList);
    // The count goes ahead of the entries, and each entry writes its fields in one fixed order, so
    // a field added or moved here changes the packet's layout.
    list.u32(power.power).u32(power.maxPower).u32(record->dungeons.size());
    for (const GuildDungeon& guild : record->dungeons) {
        list.u32(guild.id).string(guild.name).u32(guild.dungeonId).u32(guild.level).u32(guild.hour);
        list.u32(guild.minute).u32(guild.stars).u32(guild.teamLow).u32(guild.teamHigh).u32(guild.done);
        list.u32(guild.total)
            .u32(guild.rating)
            .u8(guild.editable ? 1 : 0)
            .string(guild.help)
            .u32(guild.picture);
    }
    realm.send(list);
}

// Checks the guild, the dungeon, the time, the level and the power in that order, and takes the
// power only once all have passed, so a refused entry costs none.
void enter(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    const GuildDungeonRecord* record = guildDungeonsOf(realm);
    if (!record)
        return realm.send(Packet::refusal(kEntered, kNoGuild));
    for (const GuildDungeon& guild : record->dungeons) {
        if (guild.id != id)
            continue;
        const uint32_t opens = guild.hour * 60 + guild.minute;
        // Minutes since the last opening, wrapped over midnight. The added day keeps the unsigned
        // subtraction from going below zero for an opening within the day. With an opening at
        // 20:30 (1230), 21:00 gives 30 and is let in, while 20:00 gives 1410 and is refused; with
        // one at 23:30 (1410), 00:15 gives 45 and is still open.
        const uint32_t since = (minuteOfDay(realm) + 24 * 60 - opens) % (24 * 60);
        if (since >= kGuildDungeonOpenMinutes) {
            return realm.send(Packet::refusal(
                kEntered, "The " + guild.name + " opens at " + std::to_string(guild.hour) + ":" +
                              (guild.minute < 10 ? "0" : "") + std::to_string(guild.minute) + "."));
        }
        if (realm.state<Role>().level < guild.level)
            return realm.send(Packet::refusal(kEntered, "Your level is too low for the " + guild.name + "."));
        recoverPower(realm);
        Dungeons& power = realm.state<Dungeons>();
        if (power.power < kGuildDungeonRunCost)
            return realm.send(Packet::refusal(kEntered, "You have too little energy."));
        // The check above keeps this unsigned subtraction from wrapping.
        power.power -= kGuildDungeonRunCost;
        // The run sends the accepting answer itself, so nothing more is sent from here.
        return startGuildDungeonRun(realm, guild);
    }
    // Reached only when no dungeon of the guild has the asked id.
    realm.send(Packet::refusal(kEntered, "That guild dungeon is closed."));
}

Packet settingsOf(const GuildDungeonSettings& settings) {
    Packet packet = Packet(kSettings)
                        .u32(settings.difficultyId)
                        .u32(settings.dungeonId)
                        .u32(settings.hour)
                        .u32(settings.minute)
                        .u32(settings.difficulties.size());
    // These pairs of id and dungeon are the ones that `saveSettings` accepts back.
    for (const auto& difficulty : settings.difficulties)
        packet.u32(difficulty.id).u32(difficulty.dungeonId).string(difficulty.name);
    return packet;
}

void saveSettings(Realm& realm, Request& request) {
    // The four reads follow the packet's order, and all come before the first check.
    const auto difficultyId = request.u32();
    const auto dungeonId = request.u32();
    const auto hour = int32_t(request.u32());
    const auto minute = int32_t(request.u32());
    GuildDungeonRecord* record = guildDungeonsOf(realm);
    if (!record)
        return realm.send(Packet::refusal(kSettingsSaved, kNoGuild));
    if (hour < 0 || hour > 24 || minute < 0 || minute > 60)
        return realm.send(Packet::refusal(kSettingsSaved, "That is no time of day."));
    GuildDungeonSettings& settings = record->settings;
    // Both numbers must belong to the same difficulty: with the default list, 2 with 502 passes,
    // but 2 with 501 is refused.
    const bool known = std::ranges::any_of(settings.difficulties, [&](const auto& difficulty) {
        return difficulty.id == difficultyId && difficulty.dungeonId == dungeonId;
    });
    if (!known)
        return realm.send(Packet::refusal(kSettingsSaved, "The guild has no such difficulty."));
    // Nothing is written before this point, so a refused change leaves the record as it was.
    settings.difficultyId = difficultyId;
    settings.dungeonId = dungeonId;
    settings.hour = uint32_t(hour);
    settings.minute = uint32_t(minute);
    // The guild's dungeons open at the new time.
    for (GuildDungeon& guild : record->dungeons) {
        // The list and the entry check read each dungeon's own time, not the settings', so the
        // time has to be copied here to take effect. It replaces times that differed, such as the
        // 9:05 of the starting list.
        guild.hour = settings.hour;
        guild.minute = settings.minute;
    }
    realm.send(Packet(kSettingsSaved));
}

struct Ranked {
    uint32_t roleId;
    std::string name;
    uint8_t profession;
    GuildDungeonRuns runs;
};

/// The guild's members who have cleared one of its dungeons, most clears first, and the faster of two alike.
std::vector<Ranked> rankingOf(Realm& realm, const Guild& guild) {
    std::vector<Ranked> ranked;
    // Counts only the members whose runs come from the table, so a role of the realm standing
    // between them uses up none of its rows.
    size_t onRoster = 0;
    for (const GuildMember& member : membersOf(realm, guild)) {
        GuildDungeonRuns runs{0, 0};
        // The role being played is tested by itself as well, so that its own runs are counted even
        // if `isRealmRole` does not hold for it.
        if (isRealmRole(realm, member.roleId) || member.roleId == realm.playing())
            runs = realm.stateOf<GuildDungeonRuns>(member.roleId);
        else if (onRoster < std::size(kRosterRuns))
            runs = kRosterRuns[onRoster++];
        // Drops those without a clear, among them the roster members past the table's five rows,
        // who keep the zeros set above.
        if (runs.clears > 0)
            ranked.push_back({member.roleId, member.name, member.profession, runs});
    }
    // Twelve clears stand above eleven whatever their times; at nine each, 766 seconds stand above
    // 800. Members alike in both keep the order in which `membersOf` gave them.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.runs.clears != b.runs.clears ? a.runs.clears > b.runs.clears
                                              : a.runs.bestSeconds < b.runs.bestSeconds;
    });
    return ranked;
}

void sendRanking(Realm& realm, Request&) {
    // Asks for the guild itself rather than its dungeon record, since the ranking needs only the
    // members and should not create a record.
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet::refusal(kRanking, kNoGuild));
    const std::vector<Ranked> ranked = rankingOf(realm, *guild);
    Packet packet(kRanking);
    packet.u32(ranked.size());
    // Ranks run on from 1 without sharing, so two members alike in clears and time still get
    // different ones.
    uint32_t rank = 1;
    for (const Ranked& each : ranked) {
        packet.u32(rank++).u32(each.roleId).string(each.name).u32(each.profession);
        packet.u32(each.runs.clears).u32(each.runs.bestSeconds);
    }
    realm.send(packet);
}

const Module kGuildDungeon([](Routes& routes) {
    routes.on(kListAsked, sendList);
    routes.on(kEnterAsked, enter);
    routes.on(kSettingsAsked, [](Realm& realm, Request&) {
        const GuildDungeonRecord* record = guildDungeonsOf(realm);
        if (!record)
            return realm.send(Packet::refusal(kSettings, kNoGuild));
        realm.send(settingsOf(record->settings));
    });
    routes.on(kSettingsChanged, saveSettings);
    routes.on(kRankingAsked, sendRanking);
});

} // namespace

GuildDungeonRecord::GuildDungeonRecord() : dungeons(firstDungeons()) {}

// Indexing the map creates the guild's record, with its starting dungeons, on the first call. The
// map keeps ownership, and adding other guilds' records does not move this one, so the pointer
// stays good while its entry is in the map.
GuildDungeonRecord* guildDungeonsOf(Realm& realm) {
    const Guild* guild = realm.state<Guilds>().own(realm);
    return guild ? &realm.state<GuildDungeonRecords>().byGuild[guild->id] : nullptr;
}

// A newcomer's zero clears keep it out of the ranking, and its zero best time counts as no time
// yet, so the first cleared run sets it. Any other role starts with the header's 9 clears and 766
// seconds.
GuildDungeonRuns GuildDungeonRuns::startingFor(Realm& realm, uint32_t roleId) {
    return isNewcomer(realm, roleId) ? GuildDungeonRuns{0, 0} : GuildDungeonRuns{};
}

} // namespace sample
