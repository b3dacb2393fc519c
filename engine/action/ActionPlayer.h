#pragma once

#include "engine/scene/Timers.h"

#include <cstdint>

namespace engine {

class Action;
class Node;

/// Steps the actions that one node runs, each on a timer of its own.
class ActionPlayer {
public:
    ActionPlayer(Node& node, bool paused);

    void run(const Action& action, int tag);
    void stopByTag(int tag);
    void stopAll();

    bool isRunning(int tag) const;
    int count() const { return int(playbacks_.size()); }
    void setPaused(bool paused) { timers_.setPaused(paused); }

private:
    struct Playback;

    void step(Playback& playback, float seconds);
    void stop(Playback& playback);

    Node& node_;
    Timers timers_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    uint32_t runsStarted_ = 0;
};

} // namespace engine
