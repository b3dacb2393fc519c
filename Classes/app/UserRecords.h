#pragma once

// The plain records that make up the local player's state, `UserData`.

#include "Classes/unit/UnitId.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// The figures that the role data fills, and that go to and from the local player's unit at a map change.
struct RoleFigures {
    static constexpr size_t kEquipParts = 21;
    static constexpr uint8_t kNoLegionPosition = 255;
    static constexpr uint32_t kDefaultChatInterval = 20;

    std::string name;
    uint8_t gender = 0;
    uint8_t nation = 0; ///< 1 or 2.
    uint8_t pro = 0;    ///< The profession.
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t maxExp = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    uint32_t mp = 0;
    uint32_t maxMp = 0;
    uint32_t power = 0;
    uint32_t maxPower = 0;
    uint16_t moveSpeed = 0;
    float speedRate = 0;
    uint16_t horse = 0;
    uint16_t horseOffset = 0;
    uint32_t coupleId = 0; ///< The spouse's role id.
    std::string couplesName;

    std::optional<UnitId> legionId;
    std::string legionName;
    uint8_t legionPosition = kNoLegionPosition;
    uint8_t legionAnnounceRight = 0;

    uint8_t weaponType = 0;
    std::array<uint32_t, kEquipParts> equipLook{}; ///< By equipment part.
    uint8_t fastCount = 0;                         ///< How many shortcuts the role data listed.

    /// The soul feature is open: the HUD has its button, and the target panel marks collected souls.
    bool soulTip = false;
    /// Seconds. It is also the longest that a voice message may be.
    uint32_t chatInterval = kDefaultChatInterval;
};

/// The mode that a map belongs to. The server may send values that have no name here.
enum class MapKind : uint8_t {
    OpenWorld = 0,
    Dungeon = 1,
    Battlefield = 2,
    RobotHall = 10, ///< A duel in the hall of heroes.
    Caravan = 11,
    LegionBattle = 12,
    EndlessTrial = 13,
    WorldBoss = 14,
    SealBattle = 15,
    SnowBattle = 16,
    OtherEvent = 17,
    Quiz = 18,
    LegionDungeon = 19,
};

struct MapNeighbour {
    uint16_t mapId = 0;
    uint8_t kind = 0;
    std::string name;
    std::vector<engine::Point> points; ///< The tiles at which the current map joins it.
};

/// The map that the player stands on. Every map entry replaces all of it.
struct MapEntry {
    std::optional<UnitId> unitId; ///< The local player's.
    engine::Point position;       ///< The tile of arrival.
    uint16_t direction = 0;
    bool pkMap = false; ///< Players may fight each other.
    bool lowSynchro = false;
    MapKind mapKind = MapKind::OpenWorld;
    uint16_t mapId = 0;
    uint16_t mapSceneId = 0;
    uint16_t mapMusicId = 0;
    std::string mapName;
    std::vector<uint16_t> monsterIds;
    std::vector<uint16_t> monsterLooks; ///< The actor of each of `monsterIds`.
    std::vector<uint16_t> mapPairsA;
    std::vector<uint16_t> mapPairsB;
    std::vector<MapNeighbour> neighbours;
    uint8_t tipsType = 1;
    bool showHorse = true;
};

/// What the game scene has done to save power.
struct PowerSavingState {
    uint8_t autoECSetState = 0; ///< 0 off, 1 reduced picture, 2 dark screen.
    uint8_t ecFrameQuality = 0; ///< Imposed while `ecFrameQualityOn`.
    bool ecFrameQualityOn = false;
    bool ecEnergyOn = false;   ///< The screen was dimmed.
    bool ecSoundOn = false;    ///< Music and effects were silenced.
    bool ecIntervalOn = false; ///< The frames were slowed.
    float ecIdleTime = 0;      ///< Seconds without input.
};

/// How much waits behind each of the HUD's badges, as the server last reported it. The fields are lettered,
/// because only the badges give them a meaning; `UserData::setBackLogData` has the message of each.
struct BackLogData {
    int32_t counterA = 0;
    int32_t counterB = 0;
    int32_t counterC = 0;
    int32_t counterD = 0;
    int32_t counterE = 0;
    int32_t counterF = 0;
    int32_t counterG = 0;
    int32_t counterH = 0;
    int32_t counterI = 0;
    int32_t counterJ = 0;
    int32_t counterK = 0;
    int32_t counterL = 0;
    int32_t counterM = 0;
    int32_t counterN = 0;
    int32_t counterO = 0;
    int32_t counterP = 0;
    int32_t counterQ = 0;
    int32_t counterR = 0;
    int32_t counterS = 0;
    int32_t counterT = 0;
    int32_t counterU = 0;
    int32_t counterV = 0;
    int32_t caravanValue = 0;
    uint8_t markA = 0;
    uint8_t markB = 0;
    uint8_t markC = 0;
    int32_t counterW = 0;
    int32_t mysteryShopValue = 0;
    uint8_t markD = 0;
};

/// A note of the tower of fate.
struct _TOFContentItem {
    int32_t kind = 0;
    std::string text;
};

/// A dungeon reward. Body: u32 item key, u32 icon, u8 quality, u16 count, u8, string.
struct _UCRewardItem {
    static _UCRewardItem read(NetPackage& package);

    uint32_t value1 = 0;
    uint32_t value2 = 0;
    uint8_t byte1 = 0;
    uint16_t short1 = 0;
    uint8_t byte2 = 0;
    std::string name;
};

/// One of a dungeon's challenges.
struct _ChallengeMission {
    int32_t index = 0;
    std::string name;
    std::string description;
    uint8_t state = 0;
    std::array<uint32_t, 4> values{};
    std::vector<_UCRewardItem> rewards;
};

struct LegionBattleResultInfo {
    int32_t first = 0;
    int32_t second = 0;
};

/// The role that the player chose for the offline prologue.
struct SingleRoleData {
    uint8_t gender = 0;
    uint8_t nation = 0;
    uint8_t pro = 0;
};

} // namespace quivane
