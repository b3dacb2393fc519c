#pragma once

// A role's missions, `realm.state<Quests>()` for the one being played: a main line that leads a newcomer from
// the elder's call through the fields, the dungeons, the tower, the day's board and the raiders' camp to
// level 15, a side mission that opens the bag, a secret one, the daily ones and the ogre chief for the
// seasoned. A mission shows only from the level at which the role can take it. Talking, killing and the deeds
// of other modules move them on; each change is told with a change notice.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"

#include <optional>

#include <vector>

namespace sample {

/// What the role does that a mission counts.
enum class Deed : uint8_t { BagLookedThrough, FloorEntered, EventJoined, BoardTaskDone, DungeonCleared };

struct QuestMission {
    enum State : uint8_t { kOffered = 0, kAccepted = 1 };
    struct Condition {
        std::string text;
        bool done = false;
    };
    struct Target {
        uint16_t mapId = 0;
        std::string name;
        uint8_t x = 0;
        uint8_t y = 0;
        uint32_t unit = 0; ///< The template that the role turns to on arrival.
        bool autoFight = false;
    };

    uint32_t id = 0;
    uint8_t state = kOffered;
    uint8_t type = 1;
    uint8_t bracket = 0; ///< The mission's level, which the quest list shows in brackets.
    uint8_t finishMode = 0;
    std::string name;
    std::string goal;
    std::string story;
    uint16_t openUiId = 0;
    std::optional<Target> target;
    uint32_t gold = 0;
    uint32_t exp = 0;
    uint32_t diamonds = 0;
    std::vector<Item> rewards;
    uint32_t next = 0; ///< Offered once this is handed in.
    // NPC templates; 0 for a mission that the task list alone offers or takes.
    uint32_t giver = 0;
    uint32_t taker = 0;
    /// Where the player reports once the count is reached, when that is not at the target itself; the
    /// report is the mission's last condition.
    std::optional<Target> reportTo{};
    bool reported = false;
    bool canAbandon = true;
    /// The level from which the role sees the mission; till then it waits among `Quests::locked`.
    uint8_t opensAt = 0;
    /// Its hand-in is an event joined: the errand of an activity.
    bool joinsAnEvent = false;

    // Progress, the first condition.
    std::string counted;      ///< What is counted, before " 0/3".
    std::optional<Deed> deed; ///< What counts it, when the mission counts a deed.
    uint32_t slays = 0;       ///< The species whose kills count it, for a mission to slay.
    uint32_t gathers = 0;     ///< The template of what is picked or mined, for a mission to gather.
    uint32_t needed = 1;
    uint32_t reached = 0;

    bool countReached() const { return reached >= needed; }
    bool unfinished() const { return state == kAccepted && (!countReached() || (reportTo && !reported)); }
    /// Where the task panel's line leads: the target, then the place of the report. A finished mission leads
    /// nowhere, so that its line opens its detail, where it is handed in.
    const Target* leadsTo() const;
    std::vector<Condition> conditions() const;
};

struct Quests {
    static constexpr bool kPerRole = true;

    /// The missions of a role of that profession.
    explicit Quests(uint8_t profession = 1);
    /// A newcomer has not done the day's board yet.
    static Quests startingFor(Realm& realm, uint32_t roleId);

    QuestMission* find(uint32_t id);

    std::vector<QuestMission> missions; ///< As the client gets them; the client sorts.
    std::vector<QuestMission> later;    ///< Those that a hand-in brings.
    std::vector<QuestMission> locked;   ///< Those that wait for the role's level.
};

/// The main line after the moonpetal, in order, each bringing the next.
std::vector<QuestMission> storyMissions();
/// The first of them.
constexpr uint32_t kFirstStoryMission = 1004;
/// The last of them, the bone warlocks, whose hand-in ends the story.
constexpr uint32_t kLastStoryMission = kFirstStoryMission + 5;

/// Whether the role has handed in the last mission of the main line, so that nothing of it is left to do.
bool storyTold(Realm& realm);
/// What the elder says once the story is told: where the role goes on from there.
inline constexpr char kStoryToldWords[] =
    "Your tale here is told. The board has duties each day, and the activity hall its events.";

/// Shows the role the missions that wait for the level that it has reached, and tells the client.
void openMissionsOfLevel(Realm& realm);

/// Counts the deed towards each accepted mission of the role that counts it, and tells the client.
void countDeed(Realm& realm, Deed deed);
/// Counts a kill of the species towards each accepted mission of the role that slays it, and tells the
/// client.
void countKill(Realm& realm, uint32_t species);

/// Counts a gathering of that template towards each accepted mission of the role that gathers it, and
/// tells the client.
void countGathering(Realm& realm, uint32_t templateId);

/// Gives the role these missions, and tells the client of each.
void addMissions(Realm& realm, std::vector<QuestMission> added);

/// The record of a mission as the task list and the change notices carry it.
Packet& writeMission(Packet& packet, const QuestMission& mission);

} // namespace sample
