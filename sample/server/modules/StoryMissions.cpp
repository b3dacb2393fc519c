// The main line after the moonpetal: the elder sends the newcomer down the Mossy Cellar, out after the
// wolves, up the tower, to the day's board just as it takes the role at level 10, into the raiders' camp,
// whose pay brings level 15 and the nation's channel, and on against the bone warlocks. Each mission opens
// at its level and brings the next; what they pay is what a level asks of the role there.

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
static_assert(kWarlocks == kLastStoryMission);

const QuestMission::Target kElderMaren{1, "Elder Maren", 30, 19, kElder};

constexpr uint8_t kRewardKind = 9;

Item reward(uint32_t templateId, uint16_t count) {
    Item item = itemOf(templateId, count);
    item.id = makeId(kRewardKind, templateId);
    return item;
}

/// A mission of the main line, given and taken by the elder, and reported to him, which opens at its level.
QuestMission story(uint32_t id, uint8_t level, std::string name, std::string goal, std::string tale) {
    return {.id = id,
            .bracket = level,
            .finishMode = 1,
            .name = std::move(name),
            .goal = std::move(goal),
            .story = std::move(tale),
            .giver = kElder,
            .taker = kElder,
            .reportTo = kElderMaren,
            .opensAt = level};
}

/// The mission counts a deed, done on the screen that it opens.
QuestMission countingDeed(QuestMission mission, uint16_t screen, Deed deed, std::string counted) {
    mission.openUiId = screen;
    mission.deed = deed;
    mission.counted = std::move(counted);
    return mission;
}

/// The mission counts the kills of the monsters at its target.
QuestMission slaying(QuestMission mission, QuestMission::Target target, uint32_t needed,
                     std::string counted) {
    mission.slays = target.unit;
    mission.target = std::move(target);
    mission.needed = needed;
    mission.counted = std::move(counted);
    return mission;
}

} // namespace

std::vector<QuestMission> storyMissions() {
    QuestMission cellar =
        countingDeed(story(kCellar, 5, "The cellar below", "Clear a dungeon: the Mossy Cellar is yours.",
                           "Something stirs in the cellar under the old inn. The dungeons open to you now."),
                     kDungeons, Deed::DungeonCleared, "Dungeon cleared");
    cellar.exp = 900;
    cellar.gold = 300;
    cellar.next = kWolves;

    QuestMission wolves =
        slaying(story(kWolves, 6, "Wolves of Windmere", "Drive off two Grey Wolves in the fields.",
                      "Wolves have come down to the fields. The shepherds ask for help."),
                {2, "Grey Wolf", 18, 21, kWolf, true}, 2, "Grey Wolves driven off");
    wolves.exp = 1400;
    wolves.gold = 300;
    wolves.rewards = {reward(kHealingDraught, 3)};
    wolves.next = kTowerFloor;

    QuestMission tower =
        countingDeed(story(kTowerFloor, 8, "The tower of fate", "Take a floor of the tower of fate.",
                           "The tower tests all who climb it. See how far you get."),
                     kTower, Deed::FloorEntered, "Floor entered");
    tower.exp = 800;
    tower.gold = 400;
    tower.next = kTheBoard;

    QuestMission board =
        countingDeed(story(kTheBoard, 10, "The day's board", "Take a duty from the day's board and do it.",
                           "From today the board in the square takes you too. Its duties pay well."),
                     kDailyBoard, Deed::BoardTaskDone, "Duty of the board done");
    board.exp = 1500;
    board.gold = 500;
    board.next = kRaiders;

    QuestMission raiders =
        slaying(story(kRaiders, 11, "The raiders' camp", "Defeat three Goblin Raiders at their camp.",
                      "Captain Rook has found the raiders' camp east of the fields. Break it."),
                {2, "Goblin Raider", 29, 21, kGoblin, true}, 3, "Goblin Raiders defeated");
    raiders.reportTo = QuestMission::Target{1, "Captain Rook", 52, 20, kCaptain};
    raiders.taker = kCaptain;
    raiders.exp = 3000;
    raiders.gold = 600;
    raiders.rewards = {reward(kHealingDraught, 5)};
    raiders.next = kWarlocks;

    QuestMission warlocks = slaying(
        story(kWarlocks, 14, "The bone warlocks", "Defeat two Bone Warlocks by the ruin.",
              "The raiders served the warlocks of the ruin. End their spells, and the nation will hear "
              "your name."),
        {2, "Bone Warlock", 37, 23, kWarlock, true}, 2, "Bone Warlocks defeated");
    warlocks.exp = 1800;
    warlocks.gold = 800;

    return {cellar, wolves, tower, board, raiders, warlocks};
}

} // namespace sample
