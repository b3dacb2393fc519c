/*
 * Compares each record with the one before and raises a flag for what changed. refreshSend lowers
 * all the flags, takeTurn only that of the turn.
 */
#include "Classes/unit/player/MoveSync.h"

#include <utility>

namespace quivane {

namespace {

constexpr float kPositionInterval = 0.5f;

} // namespace

void MoveSync::record(engine::Point position, int16_t direction, MoveState state, int16_t speed) {
    // The first position is taken as already known, so it raises no flag.
    if (lastSentPos_ == engine::Point{})
        lastSentPos_ = position;
    if (position != lastSentPos_ && sinceMoveSend_ > kPositionInterval) {
        posChanged_ = true;
        lastSentPos_ = position;
    }
    if (std::exchange(direction_, direction) != direction)
        dirChanged_ = true;
    // A state that returns to what the server knows needs no report.
    if (std::exchange(state_, state) != state)
        stateChanged_ = state != lastSentState_;
    if (std::exchange(speed_, speed) != speed)
        speedChanged_ = true;
}

bool MoveSync::takeTurn() {
    return std::exchange(dirChanged_, false);
}

void MoveSync::stateSent() {
    lastSentState_ = state_;
    // Only a reported walk restarts the half second that a position report waits for.
    if (state_ == MoveState::Moving)
        sinceMoveSend_ = 0;
}

void MoveSync::refreshSend() {
    posChanged_ = dirChanged_ = stateChanged_ = speedChanged_ = false;
}

} // namespace quivane
