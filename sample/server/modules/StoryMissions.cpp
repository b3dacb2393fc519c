// The main line after the moonpetal: the elder sends the newcomer down the Mossy Cellar, out after the
// wolves, up the tower, to the day's board once it takes the role at level 10, into the raiders' camp and at
// last against the bone warlocks, which brings level 15 and the nation's channel. Each mission opens at its
// level and brings the next; what they pay is what a level asks of the role there.

#include "sample/server/modules/Quests.h"

#include "sample/server/modules/ItemTemplates.h"

namespace sample {
namespace {

constexpr uint32_t kElder = 101;
constexpr uint32_t kCaptain = 103;
constexpr uint32_t kWolf = 202;
constexpr uint32_t kGoblin = 204;
constexpr uint32_t kWarlock = 205;

enum ScreenCode : uint16_t { kDailyBoard = 6, kDungeons = 8, kTower = 12 };

enum StoryMission : uint32_t {
    kCellar = kFirstStoryMission,
    kWolves,
    kTowerFloor,
    kTheBoard,
    kRaiders,
    kWarlocks,
};

const QuestMission::Target kElderMaren{1, "Elder Maren", 30, 19, kElder};

constexpr uint32_t kHealingDraught = 201;
constexpr uint8_t kRewardKind = 9;

Item reward(uint32_t templateId, uint16_t count) {
    Item item = itemOf(templateId, count);
    item.id = makeId(kRewardKind, templateId);
    return item;
}

/// A mission of the main line, given and taken by the elder, which opens at its level.
QuestMission story(uint32_t id, uint8_t level, std::string name, std::string goal, std::string tale) {
    return {.id = id,
            .bracket = level,
            .finishMode = 1,
            .name = std::move(name),
            .goal = std::move(goal),
            .story = std::move(tale),
            .giver = kElder,
            .taker = kElder,
            .opensAt = level};
}

} // namespace

std::vector<QuestMission> storyMissions() {
    QuestMission cellar =
        story(kCellar, 5, "The cellar below", "Clear a dungeon: the Mossy Cellar is yours.",
              "Something stirs in the cellar under the old inn. The dungeons open to you now.");
    cellar.openUiId = kDungeons;
    cellar.exp = 900;
    cellar.gold = 300;
    cellar.next = kWolves;
    cellar.reportTo = kElderMaren;
    cellar.counted = "Dungeon cleared";
    cellar.deed = Deed::DungeonCleared;

    QuestMission wolves = story(kWolves, 6, "Wolves of Windmere", "Drive off two Grey Wolves in the fields.",
                                "Wolves have come down to the fields. The shepherds ask for help.");
    wolves.target = QuestMission::Target{2, "Grey Wolf", 18, 21, kWolf, true};
    wolves.reportTo = kElderMaren;
    wolves.exp = 1400;
    wolves.gold = 300;
    wolves.rewards = {reward(kHealingDraught, 3)};
    wolves.next = kTowerFloor;
    wolves.counted = "Grey Wolves driven off";
    wolves.slays = kWolf;
    wolves.needed = 2;

    QuestMission tower = story(kTowerFloor, 8, "The tower of fate", "Take a floor of the tower of fate.",
                               "The tower tests all who climb it. See how far you get.");
    tower.openUiId = kTower;
    tower.exp = 1300;
    tower.gold = 400;
    tower.next = kTheBoard;
    tower.reportTo = kElderMaren;
    tower.counted = "Floor entered";
    tower.deed = Deed::FloorEntered;

    QuestMission board =
        story(kTheBoard, 10, "The day's board", "Take a duty from the day's board and do it.",
              "From today the board in the square takes you too. Its duties pay well.");
    board.openUiId = kDailyBoard;
    board.exp = 1500;
    board.gold = 500;
    board.next = kRaiders;
    board.reportTo = kElderMaren;
    board.counted = "Duty of the board done";
    board.deed = Deed::BoardTaskDone;

    QuestMission raiders =
        story(kRaiders, 11, "The raiders' camp", "Defeat three Goblin Raiders at their camp.",
              "Captain Rook has found the raiders' camp east of the fields. Break it.");
    raiders.target = QuestMission::Target{2, "Goblin Raider", 29, 21, kGoblin, true};
    raiders.reportTo = QuestMission::Target{1, "Captain Rook", 52, 20, kCaptain};
    raiders.taker = kCaptain;
    raiders.exp = 2200;
    raiders.gold = 600;
    raiders.rewards = {reward(kHealingDraught, 5)};
    raiders.next = kWarlocks;
    raiders.counted = "Goblin Raiders defeated";
    raiders.slays = kGoblin;
    raiders.needed = 3;

    QuestMission warlocks = story(kWarlocks, 14, "The bone warlocks", "Defeat two Bone Warlocks by the ruin.",
                                  "The raiders served the warlocks of the ruin. End their spells, and the "
                                  "nation will hear your name.");
    warlocks.target = QuestMission::Target{2, "Bone Warlock", 37, 23, kWarlock, true};
    warlocks.reportTo = kElderMaren;
    warlocks.exp = 1800;
    warlocks.gold = 800;
    warlocks.counted = "Bone Warlocks defeated";
    warlocks.slays = kWarlock;
    warlocks.needed = 2;

    return {cellar, wolves, tower, board, raiders, warlocks};
}

} // namespace sample
