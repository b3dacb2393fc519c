/*
 * Keeps an action's duration, raised to zero if negative, and its starter behind a shared pointer.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

Action::Action() : Action(0, [](ActionRun&) { return [](double) {}; }) {}

Action::Action(double duration, Starter starter)
    : duration_(std::max(0.0, duration)), starter_(std::make_shared<Starter>(std::move(starter))) {}

} // namespace engine
