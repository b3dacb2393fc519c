#pragma once

// The role's missions, `realm.state<Quests>()`: a short main line (talk to the elder, clear the slimes in
// the fields, pick a moonpetal), a side mission that opens the bag, a secret one, two daily ones (one of
// them opens the activity hall) and one that is always refused. Talking and killing move them on; each
// change is told with a change notice.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"

#include <optional>

#include <vector>

namespace sample {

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
    bool canAbandon = true;
    uint8_t refusal = 0; ///< The result with which every accept is refused; 0 for none.

    // Progress, the first condition.
    std::string counted; ///< What is counted, before " 0/3".
    uint32_t needed = 1;
    uint32_t reached = 0;

    bool unfinished() const { return state == kAccepted && reached < needed; }
    std::vector<Condition> conditions() const;
};

struct Quests {
    Quests();

    QuestMission* find(uint32_t id);

    std::vector<QuestMission> missions; ///< As the client gets them; the client sorts.
    std::vector<QuestMission> later;    ///< Those that a hand-in brings.
};

/// The record of a mission as the task list and the change notices carry it.
Packet& writeMission(Packet& packet, const QuestMission& mission);

} // namespace sample
