#pragma once

// The small values that carry combat between the server, the world and the units. After a read, the
// caller checks `package.truncated()`.

#include "Classes/unit/UnitId.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace quivane {

class NetPackage;

constexpr uint32_t kPlainAttackSkill = 250;

/// How a skill looks and sounds. A sound or effect of 0 is none.
struct SkillDisplay {
    enum FireMode : uint8_t { kAttackPose = 0, kCastPose = 1, kFireAtOnce = 2 };

    uint16_t chargeTime = 0; ///< The wind-up, in tenths of a second.
    uint16_t castSound = 0;
    uint16_t castEffect = 0;
    float channelTime = 0; ///< In tenths of a second.
    /// Used when the first pair is all 0.
    uint16_t castSoundAlt = 0;
    uint16_t castEffectAlt = 0;
    float cooldownTotal = 0; ///< In seconds.
    float cooldownLeft = 0;
    uint8_t targetMode = 0;
    uint16_t fireSound = 0;
    uint16_t fireEffect = 0;
    uint16_t flySound = 0;
    uint16_t flyEffect = 0;
    uint8_t fireMode = kAttackPose;
    uint16_t extraA = 0;
    uint16_t extraB = 0;
    uint8_t attackParam = 0;
    uint8_t attackSound = 0;

    bool operator==(const SkillDisplay&) const = default;

    /// The 20 bytes inside a skill shortcut.
    void readSkillDisplay(NetPackage& package);
    /// The 28 bytes of a skill's presentation.
    void readSkillEffect(NetPackage& package);
    /// Takes everything but the cooldown.
    void copySkillEffect(const SkillDisplay& other);
};

/// One change of HP or MP, to be shown as a floating number.
struct DamagedData {
    enum Kind : uint8_t { kHit = 1, kStatus = 2, kRecoveryHp = 3, kRecoveryMp = 4, kOtherAmount = 5 };

    UnitId target;
    uint8_t kind = 0;
    uint32_t value = 0; ///< The amount, or the code of a status.
    uint32_t extra = 0; ///< Of a hit, 1 when it is critical.
    bool onLocalPlayer = false;
    /// Set when it is shown: its place among the unit's latest numbers, whose sign is the side they go to.
    int burstIndex = 0;
    /// Set when it is shown: half the unit's bounds.
    engine::Size halfSize;

    void readDamage(NetPackage& package);

    bool isHit() const { return kind == kHit; }
    bool isRecoveryHp() const { return kind == kRecoveryHp; }
    bool isRecoveryMp() const { return kind == kRecoveryMp; }
};

/// One order in a unit's queue.
struct ActPack {
    enum Kind : int8_t {
        kMove = 1,
        kStop = 2,
        kTurn = 3, ///< A player blinks to the position.
        kAttack = 4,
        kCancel = 5,
        // Players only.
        kHalt = 0,
        kMoveWithTurn = 11,
    };

    /// The angle of a move that takes its heading from its direction.
    static constexpr int32_t kAngleFromDirection = 1000;

    int8_t kind = kHalt;
    /// Pixels for players and robots, tiles for monsters and pets.
    engine::Point position{};
    int16_t direction = 0; ///< See `facing`.
    int16_t speed = 0;     ///< Pixels per second.
    uint32_t skillId = 0;
    SkillDisplay display{};
    std::optional<UnitId> aim{};
    uint8_t attackParam = 0;
    uint8_t attackSound = 0;
    int32_t angle = 0; ///< In degrees.

    void setAim(const UnitId& id) { aim = id; }
    /// The direction code, which is in the low two bits.
    int16_t facing() const { return direction & 3; }
};

/// How a unit moves. The world applies it every frame.
struct MoveData {
    float vx = 0; ///< Pixels per second.
    float vy = 0;
    int16_t speed = 0;
    bool moving = false;
    float angle = 0; ///< The heading in degrees: 0 is right and 90 is up.
};

/// Whether the local player may do something now, and if not, why.
struct GameResult {
    bool ok = false;
    std::string message{};
};

} // namespace quivane
