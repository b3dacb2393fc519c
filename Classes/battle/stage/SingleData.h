#pragma once

// The opening stage as its configuration, "new_player/singleconfig.xml", describes it: the monster templates,
// the stage's monsters and NPCs, which it puts on the map, the steps in playing order and the soul skill that
// one step unlocks. Numbers in the file are decimal attributes; a missing one reads as 0.

#include "Classes/unit/UnitRef.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {
class XMLNode;
}

namespace quivane {

class SingleMonster;
struct MonsterSkill;

enum class StepType : uint8_t {
    BlackScreen = 1,
    Dialog,
    CloseBlackScreen,
    TouchWheelTeach,
    MoveTo,
    AutoMove,
    Monster,
    AttackTeach,
    AttackMonster,
    Skill,
    Camera,
    RestoreCamera,
    UnlockSoulSkill,
    UseSoulTeach,
    Wait,
    Over,
    RemoveMonster,
    RemoveHorse,
    BlackInfo,
    Arrow,
    RemoveArrow,
    MonsterMove,
};

struct SingleDialogLine {
    std::string text;
    bool playerSide = false;
    int32_t icon = 0;
};

struct SingleDialogData {
    std::vector<SingleDialogLine> lines;
};

/// Who walks where. Unit 0 is the local player, n the stage's monster n.
struct SingleAutoMoveData {
    uint8_t unit = 0;
    engine::Point tile;
    uint8_t direction = 0;
    bool hideOnArrival = false;
    bool noWait = false;
};

struct SingleMonsterShowEntry {
    uint16_t monster = 0; ///< The stage's monster n.
    uint16_t tileX = 0;
    uint16_t tileY = 0;
    uint8_t direction = 0;
    bool rebirth = false;
    bool ai = false;
    uint16_t effect = 0;
    uint16_t sound = 0;
};

struct SingleMonsterShowData {
    bool movable = false;
    std::vector<SingleMonsterShowEntry> entries;
};

struct SingleSkillData {
    enum Kind : int32_t { kAttack = 1, kFlash = 2, kEffectsAtPoints = 3, kSkillEffect = 4 };
    /// Of `user`.
    static constexpr int16_t kLocalPlayer = -1;

    int32_t kind = 0;
    int16_t user = 0; ///< 0 nobody, n the stage's monster n.
    std::string effectName;
    std::string effectFile;
    float time = 0;
    std::vector<engine::Point> points; ///< Map pixels.
};

struct SingleCameraData {
    static constexpr float kPlayersCoordinate = -1;

    int8_t target = 0; ///< 0 the local player, n the stage's monster n, negative the point.
    engine::Point point;
    int16_t speed = 0; ///< Pixels a frame; 0 jumps.
    bool end = false;
};

/// One step, which owns its payloads.
struct SingleCartoonData {
    StepType type = StepType::BlackScreen;
    float time = 0;
    int32_t value = 0;
    int32_t id = 0;
    std::optional<SingleDialogData> dialog;
    std::vector<engine::Rect> moveAreas; ///< In tiles.
    std::optional<SingleAutoMoveData> autoMove;
    std::optional<SingleMonsterShowData> monsterShow;
    std::optional<SingleSkillData> skill;
    std::optional<SingleCameraData> camera;
};

struct SingleMonsterData {
    std::string name;
    std::string title;
    uint8_t level = 0;
    uint16_t pic = 0;
    uint16_t actor = 0;
    uint16_t speed = 0;
    uint8_t rank = 1;
    uint32_t hp = 0;
    uint32_t mp = 0;
    uint16_t displayScale = 0;
    uint16_t patrolRange = 0;
    uint16_t aggroRange = 0;
    uint16_t attackRange = 0;
    uint16_t attackInterval = 0;
    uint16_t soulValue = 0;
    bool boss = false;
    int16_t attackMin = 0;
    int16_t attackMax = 0;
};

class SingleData {
public:
    SingleData();
    ~SingleData();
    SingleData(const SingleData&) = delete;
    SingleData& operator=(const SingleData&) = delete;

    /// Reads the configuration of the player's data, and puts the monsters and NPCs on the map.
    void initData();
    /// The same from that configuration.
    void initData(const qv::XMLNode& config);
    /// Reads a configuration without a map, for what holds no units. The builders read that configuration
    /// until the next read, so it must outlive them.
    void readSteps(const qv::XMLNode& config);

    const std::vector<SingleCartoonData>& steps() const { return steps_; }
    const std::vector<SingleMonsterData>& templates() const { return templates_; }
    /// 1-based; null outside the list or once the map has let the monster go.
    SingleMonster* getSingleMonster(int number) const;
    std::vector<SingleMonster*> getMonsterList() const;
    /// Puts the soul skill of the player's profession in its slot.
    void createSoulSkill();
    /// The same from that configuration.
    void createSoulSkill(const qv::XMLNode& config);

    // The builders: each reads one element of the configuration.

    /// A step of that type with nothing read into it.
    static SingleCartoonData newSingleCartoonData(char type);
    static SingleMonsterData newSingleMonsterData(const qv::XMLNode& element);
    static SingleDialogData newSingleDialogData(const qv::XMLNode& element);
    static std::vector<engine::Rect> newSingleMoveToPointData(const qv::XMLNode& element);
    static SingleAutoMoveData newSingleAutoMoveData(const qv::XMLNode& element);
    static SingleMonsterShowData newSingleMonsterShowData(const qv::XMLNode& element);
    static SingleSkillData newSingleSkillData(const qv::XMLNode& element);
    static SingleCameraData newSingleCameraData(const qv::XMLNode& element);
    /// A new record of the monster skill of that name, each time; null when the configuration has none.
    std::unique_ptr<MonsterSkill> getMonsterSkill(const std::string& name) const;
    static void releaseSingleCartoonData(SingleCartoonData& step);

private:
    /// What the step's type reads of its element.
    static void readPayload(SingleCartoonData& step, const qv::XMLNode& element);
    // Each reads its list of the configuration being read.
    void readTemplates();
    void readGuide();
    void addSingleMonster();
    void addSingleNpe();
    SingleMonster* newMonster(const qv::XMLNode& element, const SingleMonsterData& data, int32_t unitNumber);

    /// The configuration being read; none outside a read.
    const qv::XMLNode* config_ = nullptr;
    std::vector<SingleCartoonData> steps_;
    std::vector<UnitRef<SingleMonster>> monsters_;
    std::vector<SingleMonsterData> templates_;
};

} // namespace quivane
