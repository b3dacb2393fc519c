#pragma once

// The invisible unit that gets every touch on the map that the HUD and the screens have left. It passes on
// the unit under the finger or, on open ground, itself.

#include "Classes/unit/Unit.h"

namespace quivane {

class MapTouchUnit : public Unit {
public:
    /// Autoreleased; it becomes the instance.
    static MapTouchUnit* initMapTouchUnit();
    /// Null while no map is shown.
    static MapTouchUnit* getInstance();

    void onEnter() override;
    void onExit() override;
    engine::Node* onNodeTouchBegan(const engine::Touch&, engine::Event*) override { return nullptr; }
    bool targetedTouchBegan(const engine::Touch& touch, engine::Event*) override;

    /// The last touch, in this node's space.
    engine::Point getTouchPoint() const { return touchPoint_; }
    /// Shows the tap mark.
    void setTouchEffect(engine::Point point);

private:
    void withdraw();
    void touchUnit(Unit& unit);

    engine::Point touchPoint_;
};

} // namespace quivane
