#pragma once

// Collects how the local player's movement has changed, and decides what the server is told of it: turns,
// starts, stops and speeds in the next frame, and the position of a walk twice a second.

#include "engine/base/Geometry.h"

#include <cstdint>

namespace quivane {

/// As the header of a move message carries it.
enum class MoveState : int8_t { Turned = 0, Moving = 1, Standing = 2 };

class MoveSync {
public:
    void record(engine::Point position, int16_t direction, MoveState state, int16_t speed);
    void advance(float seconds) { sinceMoveSend_ += seconds; }

    /// Whether a turn is to be reported; it then counts as sent.
    bool takeTurn();
    /// Whether the state, the position or the speed is to be reported.
    bool checkSend() const { return stateChanged_ || posChanged_ || speedChanged_; }
    /// A report of the recorded state has gone out.
    void stateSent();
    /// Nothing is left to report.
    void refreshSend();

    // As last recorded.
    int16_t direction() const { return direction_; }
    MoveState state() const { return state_; }
    int16_t speed() const { return speed_; }

private:
    engine::Point lastSentPos_; ///< (0, 0) before the first record.
    float sinceMoveSend_ = 0;
    int16_t direction_ = 0;
    int16_t speed_ = 0;
    MoveState state_ = MoveState::Standing;
    MoveState lastSentState_ = MoveState::Standing;
    bool posChanged_ = false;
    bool dirChanged_ = false;
    bool stateChanged_ = false;
    bool speedChanged_ = false;
};

} // namespace quivane
