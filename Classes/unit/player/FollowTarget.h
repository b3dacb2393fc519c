#pragma once

// A route for the local player: towards a unit that it follows, or along the waypoints of an auto-run.

#include "Classes/unit/CombatRecords.h"
#include "Classes/unit/UnitRef.h"
#include "engine/base/Ref.h"

#include <deque>

namespace quivane {

class SkillFast;
class Unit;

class FollowTarget {
public:
    using Route = std::deque<ActPack>;

    /// An auto-run has no target. The reach is in pixels.
    explicit FollowTarget(Unit* target = nullptr, float reach = 0);
    virtual ~FollowTarget();

    Unit* getTarget() const { return target_; }
    /// Whether it had a target, which has left the map.
    bool hasLostTarget() const { return hasTarget_ && !target_; }
    float getReach() const { return reach_; }
    /// The skill to cast on arrival, whose range becomes the reach.
    void setSkillFast(SkillFast* skill);
    SkillFast* getSkillFast() const { return skill_; }

    /// Whether the follower is within reach, or there is no target.
    bool doFollowTarget(const Unit* follower) const;
    /// When a new plan is due, heads straight for the target or, with a wall between, goes round.
    void plan(engine::Point from);
    /// Plans a way round when one is due and the last has been walked, and says whether it did.
    bool isNeedAStar(engine::Point from);
    /// Replaces the route by one to the target.
    void caculateAllRoots(engine::Point from);
    /// Waypoints wherever the straight line along the grid path breaks. They end on the tile before the
    /// goal's; there are none when no path leads there.
    static Route findRoute(engine::Point from, engine::Point to);
    /// Appends the walk to a point, in pixels.
    static void createRoots(Route& route, engine::Point point);
    void removeAllRoots() { route.clear(); }

    Route route;
    float replanTimer = 0;   ///< Seconds until the next plan is due.
    bool mapChecked = false; ///< The auto-run has ended on a transfer point.

private:
    engine::Ref<SkillFast> skill_;
    UnitRef<Unit> target_;
    float reach_;
    bool hasTarget_;
};

} // namespace quivane
