#pragma once

// The transparent overlay on the world map's picture of a map: it draws the local player's auto-run route
// over the player's own map, and turns a tap on the picture into a trip to that tile.

#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace quivane {

class WorldMap;
class WorldMapManager;

class WorldMapPath : public ui::UIComponent {
public:
    static WorldMapPath* create(WorldMapManager* manager);

    explicit WorldMapPath(WorldMapManager* manager);
    ~WorldMapPath() override;

    void setView(WorldMap* view);
    /// Reads the route of the local player's auto-run.
    void UpdatePath();
    bool GetSearching() const { return searching_; }
    void StopSearching();
    const std::vector<engine::Point>& routePoints() const { return points_; }

    void render(qv::Graphics2D* g) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

private:
    bool touchBegan_ = false;
    bool searching_ = false;
    bool enabled_ = true;
    // The screen and the view that hold this route.
    engine::WeakRef<WorldMapManager> manager_;
    engine::WeakRef<WorldMap> view_;
    std::vector<engine::Point> points_;
};

} // namespace quivane
