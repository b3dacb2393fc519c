#pragma once

// What a confirm box is about. The holder goes by it to refuse duplicates and to close related boxes
// together; PopUpNode.cpp has the rules. Any other number is a box without rules.

#include <cstdint>

namespace quivane {

enum class PopUpEvent : int32_t {
    None = 0,
    TeamInvitation = 1,
    FriendRequest = 2,
    FriendCall = 3,
    DungeonStart = 4,
    SpareGroup = 5,
    JoinInvitation = 6, ///< To a battlefield, a duel, the quiz or the arena.
    PvpCheck = 7,
    KickedOut = 8,
    OneAtATime = 9,
    SpareOneAtATime = 10,
    QuizOrDungeonReward = 11,
    ArenaAgain = 12,
    PvpMatch = 13,
    QuickenUpgrade = 14,
    Proposal = 15,
    NpcQuestion = 16,
    Divorce = 17,
    SecondNpcQuestion = 18,
    FriendList = 19,
    PlayerMenu = 20,
    SnowBattle = 21,
};

} // namespace quivane
