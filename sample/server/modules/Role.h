#pragma once

// The record of each role, `realm.state<Role>()` for the one being played, and the two packets that bring it
// into the game.

#include "sample/server/Packet.h"
#include "sample/server/Realm.h"

#include <map>
#include <optional>
#include <utility>

namespace sample {

/// A skill as a shortcut describes it. Times are in tenths of a second, and distances in tiles.
struct Skill {
    struct Effect {
        uint16_t sound = 0;
        uint16_t animation = 0;
    };

    static constexpr uint16_t kUnlimited = 0xFFFF;

    uint32_t id = 0;
    std::string name{};
    uint8_t level = 1;
    uint16_t icon = 0;
    bool available = true;
    bool active = true;
    uint8_t targetType = 0; ///< 0 an enemy, 1 any unit, 2 oneself, 4 an area.
    uint8_t range = 1;
    uint8_t width = 1;
    uint8_t height = 1;
    uint16_t castTime = 0;
    uint16_t channelTime = 0;
    uint16_t cooldown = 0;
    uint16_t usesLeft = kUnlimited;
    uint32_t mpCost = 0;
    uint32_t hpCost = 0;
    Effect castEffect{};
    Effect channelEffect{};
    Effect fireEffect{};
    Effect flightEffect{};
    uint8_t displayType = 0;
};

struct ItemShortcut {
    uint32_t templateId = 0;
    Id item{};
    uint16_t icon = 0;
    uint32_t cooldown = 0;
    uint32_t channelTime = 0;
    uint32_t count = 0;
};

struct Tile {
    uint16_t x = 0;
    uint16_t y = 0;
};

/// What the client is told about a map as it enters.
struct MapInfo {
    struct Neighbour {
        uint16_t mapId = 0;
        uint8_t kind = 0;
        std::string name{};
        std::vector<Tile> exits{};
    };

    uint16_t id = 1;
    uint16_t sceneId = 1;
    uint16_t musicId = 1;
    std::string name = "Greenhollow";
    uint8_t kind = 0;
    uint32_t level = 1;
    bool peaceful = true;
    bool lowSynchro = false;
    bool showMounts = true;
    uint8_t tipsType = 1;
    std::vector<std::pair<uint16_t, uint16_t>> monsters{}; ///< Id and actor, as are the NPCs.
    std::vector<std::pair<uint16_t, uint16_t>> npcs{};
    std::vector<Neighbour> neighbours{};
};

/// A role's record: its figures, purses, looks and shortcuts. Each role has its own, `realm.state<Role>()`
/// for the one being played; the demo hero's is the default. Change its experience and purses through the
/// functions of RoleChanges.h, which tell the client.
struct Role {
    struct Worn {
        uint16_t type = 0;
        uint16_t look = 0;
    };

    static constexpr bool kPerRole = true;
    static constexpr uint8_t kPlayerKind = 3;
    static constexpr uint8_t kWeaponPart = 1;
    static constexpr uint8_t kHighestLevel = 60;
    /// From this level on the role catches souls: the soul button shows, and monsters with a soul to take
    /// are marked.
    static constexpr uint8_t kSoulsLevel = 32;

    /// The record of one of the sample's roles, or of the demo hero for an id that the sample lacks. A role
    /// that the player creates is recorded at its creation.
    static Role startingFor(Realm& realm, uint32_t roleId);

    Id unitId() const { return makeId(kPlayerKind, id); }
    /// Sets the level, the experience that it needs and the maxima of HP and MP that it and the profession
    /// give, and fills HP and MP; the souls open at their level.
    void reachLevel(uint8_t reached);

    uint32_t id = kDemoRoleId;
    std::string name = "Aldric";
    uint8_t gender = 0;
    uint8_t nation = 1;
    uint8_t profession = 1;
    uint8_t level = 12;
    uint32_t exp = 340;
    uint32_t maxExp = 1200; ///< To the next level.
    uint32_t hp = 860;
    uint32_t maxHp = 860;
    /// Of the most HP, what the awakenings of the worn items add.
    uint32_t wornHealth = 0;
    uint32_t mp = 240;
    uint32_t maxMp = 240;
    uint32_t power = 40;
    uint32_t maxPower = 100;
    uint8_t moveSpeed = 160;
    uint8_t weaponSpeed = 10;

    uint32_t money = 25000;
    uint32_t coupons = 120;
    uint32_t diamonds = 300;
    // The currencies of the NPC shops, each told with its own notice.
    uint32_t honour = 120;
    uint32_t battleScore = 340;
    uint32_t contribution = 75;
    uint32_t marks = 40;
    uint32_t arenaMedals = 60;
    uint32_t arenaScore = 1210;
    /// What the hero is known for, which a guild may ask of those who join it.
    uint32_t renown = 300;
    uint8_t vipLevel = 2;
    /// Made by the player, rather than one of the sample's: it starts with nothing of theirs.
    bool newcomer = false;

    Id guildId{};
    std::string guildName;
    uint8_t guildPosition = 255;
    uint8_t guildRights = 0;

    /// By the figure's layer, which is numbered as the worn slots. The weapon's type is the role's weapon
    /// type.
    std::map<uint8_t, Worn> equipment{{kWeaponPart, {.type = 1, .look = 1}}};
    uint16_t mount = 0;
    uint16_t mountOffset = 0;
    uint8_t form = 0; ///< 2 while transformed.

    Skill basicAttack{.id = 1, .name = "Strike", .icon = 1, .cooldown = 10};
    std::map<uint8_t, Skill> skillShortcuts; ///< By slot, as are the items.
    std::map<uint8_t, ItemShortcut> itemShortcuts;
    std::optional<Skill> soulCatchSkill;
    std::optional<Skill> soulSkill;

    bool soulsOpen = level >= kSoulsLevel;
    bool bloodSoulsOpen = false;
    uint32_t guideTag = 0xFFFFFFFF; ///< Every lesson of the guide is behind it.
    bool showsOthers = true;
    uint32_t voiceSeconds = 0;
    bool startsAutoFight = false;

    MapInfo map;
    Tile tile{30, 22};
    uint8_t direction = 0;
};

/// Whether the role was made by the player, and so starts with nothing of the sample's.
inline bool isNewcomer(Realm& realm, uint32_t roleId) {
    return realm.stateOf<Role>(roleId).newcomer;
}

// Each appends a shortcut record to the packet and gives it back.
Packet& writeShortcut(Packet& packet, const Skill& skill);
Packet& writeShortcut(Packet& packet, const ItemShortcut& item);

/// The maxima of a level for a profession.
struct LevelFigures {
    uint32_t maxExp = 0;
    uint32_t maxHp = 0;
    uint32_t maxMp = 0;
};
LevelFigures figuresAt(uint8_t level, uint8_t profession);

/// 0x2101.
Packet roleData(const Role& role);
/// 0x9001, for the map and the tile on which the role stands.
Packet mapEntry(const Role& role);

/// The purses that a notice of a change names.
enum PurseKind : uint8_t { kDiamondPurse = 2, kGoldPurse = 4, kCouponPurse = 5 };
/// 0x350C: the purse `kind` changed by `change`, a spending below 0, to `total`. The client shows `line` in
/// the chat, or its own line when it is empty.
Packet purseChanged(uint8_t kind, int64_t change, uint32_t total, const std::string& line = "");

} // namespace sample
