// The guild dungeon's settings and ranking. Only a guild's members see them; the ranking holds the role's
// own row when the role is in a guild.

#include "sample/server/modules/GuildDungeon.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Dungeons.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"

namespace sample {
namespace {

constexpr uint16_t kSettingsAsked = 0x7907;
constexpr uint16_t kSettings = 0x7908;
constexpr uint16_t kSettingsChanged = 0x7909;
constexpr uint16_t kSettingsSaved = 0x790A;
constexpr uint16_t kRankingAsked = 0xD0A0;
constexpr uint16_t kRanking = 0xD0A1;

constexpr const char* kNoGuild = "You belong to no guild.";

struct Ranked {
    uint32_t roleId;
    const char* name;
    uint8_t profession;
    uint32_t clears;
    uint32_t bestSeconds;
};

// The role takes the fourth place between them.
const Ranked kOthers[] = {
    {2101, "Isolde", 2, 14, 612}, {2102, "Brannoc", 1, 12, 655}, {2103, "Maelis", 3, 11, 701},
    {2104, "Tovin", 1, 7, 840},   {2105, "Wren", 2, 5, 903},
};
constexpr size_t kRoleAfter = 3;
constexpr uint32_t kRoleClears = 9;
constexpr uint32_t kRoleBestSeconds = 766;

bool inGuild(Realm& realm) {
    return realm.state<Guilds>().own(realm) != nullptr;
}

Packet settingsOf(const GuildDungeonSettings& settings) {
    Packet packet = Packet(kSettings)
                        .u32(settings.difficultyId)
                        .u32(settings.dungeonId)
                        .u32(settings.hour)
                        .u32(settings.minute)
                        .u32(settings.difficulties.size());
    for (const auto& difficulty : settings.difficulties)
        packet.u32(difficulty.id).u32(difficulty.dungeonId).string(difficulty.name);
    return packet;
}

void writeRow(Packet& packet, uint32_t rank, uint32_t roleId, std::string_view name, uint32_t profession,
              uint32_t clears, uint32_t seconds) {
    packet.u32(rank).u32(roleId).string(name).u32(profession).u32(clears).u32(seconds);
}

Packet rankingOf(Realm& realm) {
    const Role& role = realm.state<Role>();
    const bool ranked = inGuild(realm);
    Packet packet = Packet(kRanking).u32(std::size(kOthers) + (ranked ? 1 : 0));
    uint32_t rank = 1;
    for (size_t i = 0; i < std::size(kOthers); ++i) {
        if (ranked && i == kRoleAfter)
            writeRow(packet, rank++, role.id, role.name, role.profession, kRoleClears, kRoleBestSeconds);
        const Ranked& other = kOthers[i];
        writeRow(packet, rank++, other.roleId, other.name, other.profession, other.clears, other.bestSeconds);
    }
    return packet;
}

void saveSettings(Realm& realm, Request& request) {
    const auto difficultyId = request.u32();
    const auto dungeonId = request.u32();
    const auto hour = int32_t(request.u32());
    const auto minute = int32_t(request.u32());
    if (!inGuild(realm))
        return realm.send(Packet::refusal(kSettingsSaved, kNoGuild));
    if (hour < 0 || hour > 24 || minute < 0 || minute > 60)
        return realm.send(Packet::refusal(kSettingsSaved, "That is no time of day."));
    GuildDungeonSettings& settings = realm.state<GuildDungeonSettings>();
    bool known = false;
    for (const auto& difficulty : settings.difficulties)
        known = known || (difficulty.id == difficultyId && difficulty.dungeonId == dungeonId);
    if (!known)
        return realm.send(Packet::refusal(kSettingsSaved, "The guild has no such difficulty."));
    settings.difficultyId = difficultyId;
    settings.dungeonId = dungeonId;
    settings.hour = uint32_t(hour);
    settings.minute = uint32_t(minute);
    // The guild's dungeons open at the new time.
    for (GuildDungeon& guild : realm.state<Dungeons>().guildDungeons) {
        guild.hour = settings.hour;
        guild.minute = settings.minute;
    }
    realm.send(Packet(kSettingsSaved));
}

const Module kGuildDungeon([](Routes& routes) {
    routes.on(kSettingsAsked, [](Realm& realm, Request&) {
        if (!inGuild(realm))
            return realm.send(Packet::refusal(kSettings, kNoGuild));
        realm.send(settingsOf(realm.state<GuildDungeonSettings>()));
    });
    routes.on(kSettingsChanged, saveSettings);
    routes.on(kRankingAsked, [](Realm& realm, Request&) { realm.send(rankingOf(realm)); });
});

} // namespace
} // namespace sample
