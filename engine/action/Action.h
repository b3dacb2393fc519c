#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// One run of an action on a node, as its steps see it.
struct ActionRun {
    Node& node;
    /// Set when the run is stopped, perhaps by one of its own call-backs; nothing more may then be done.
    bool stopped = false;
};

/// A recipe for changing a node over time, made by the functions of "engine/action/Actions.h". It is a plain
/// value that running doesn't change: keep it, copy it, and run it again on any number of nodes at once.
class Action {
public:
    /// Brings the node to how it should be that many seconds into the run. The last call passes exactly the
    /// duration.
    using Performer = std::function<void(double seconds)>;
    /// Makes the performer for one run.
    using Starter = std::function<Performer(ActionRun&)>;

    /// An action that does nothing and takes no time.
    Action();
    Action(double duration, Starter starter);

    /// In seconds; infinite for one that repeats for ever.
    double getDuration() const { return duration_; }

    Performer start(ActionRun& run) const { return (*starter_)(run); }

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
};

} // namespace engine
