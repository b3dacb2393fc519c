/*
 * Gives each run of an action its own Playback and its own timer. The timer calls step(), which
 * adds up the seconds and moves the performance on; stop() ends the run when that reports the end
 * or a caller asks.
 */
#include "engine/action/ActionPlayer.h"

#include "engine/action/Performance.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionPlayer::Playback {
    Playback(const Action& action, Node& node, int actionTag, uint32_t number)
        : run{node}, performance(action, run), key(std::to_string(number)), tag(actionTag) {}

    // Declared before `performance`, whose constructor hands it to the action's starter; the
    // performer made there may keep a reference to it.
    ActionRun run;
    Performance performance;
    TimerKey key;
    int tag;
    double elapsed = 0;
};

ActionPlayer::ActionPlayer(Node& node, bool paused)
    : node_(node), timers_(paused, &node, Timers::Stage::Animation) {}

void ActionPlayer::run(const Action& action, int tag) {
    const auto playback = std::make_shared<Playback>(action, node_, tag, ++runsStarted_);
    playbacks_.push_back(playback);
    timers_.schedule(playback->key, 0, [this, playback](float seconds) { step(*playback, seconds); });
}

void ActionPlayer::step(Playback& playback, float seconds) {
    playback.elapsed += seconds;
    if (playback.performance.advanceTo(playback.elapsed))
        stop(playback);
}

void ActionPlayer::stop(Playback& playback) {
    playback.run.stopped = true;
    timers_.unschedule(playback.key);
    std::erase_if(playbacks_, [&playback](const auto& other) { return other.get() == &playback; });
}

void ActionPlayer::stopByTag(int tag) {
    // stop() erases from `playbacks_`, so the loop goes over a copy, which also keeps each
    // playback alive until its turn.
    for (const auto& playback : std::vector(playbacks_)) {
        if (playback->tag == tag)
            stop(*playback);
    }
}

void ActionPlayer::stopAll() {
    for (const auto& playback : std::vector(playbacks_))
        stop(*playback);
}

bool ActionPlayer::isRunning(int tag) const {
    return std::ranges::find(playbacks_, tag, &Playback::tag) != playbacks_.end();
}

} // namespace engine
