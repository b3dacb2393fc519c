/*
 * Draws the walk under way and starts new ones by touch. Each render() rebuilds the points from
 * the player's current route through UpdatePath(), so nothing has to announce a change of route. A
 * touch goes the other way: onTouchEnded() turns its place into a tile and passes it to the
 * manager, which starts the trip. The manager and the view are held weakly and checked before use.
 */
#include "Classes/world/worldmap/WorldMapPath.h"

#include "Classes/unit/CombatRecords.h"
#include "Classes/unit/player/FollowTarget.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/WorldMap.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "quivanelab/g2d/Graphics2D.h"

#include <cmath>

namespace quivane {
namespace {

constexpr int kTouchPriority = -128;
constexpr qv::Color kRouteColor{0, 1, 0, 1};

// Drops the fraction towards zero: 12.9 becomes 12 and -0.5 becomes 0.
engine::Point truncated(engine::Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

WorldMapPath* WorldMapPath::create(WorldMapManager* manager) {
    return engine::create<WorldMapPath>(manager);
}

void WorldMapPath::setView(WorldMap* view) {
    view_ = view;
}

WorldMapPath::WorldMapPath(WorldMapManager* manager) : manager_(manager) {
    setEnable(true, kTouchPriority, true);
}

WorldMapPath::~WorldMapPath() = default;

// Without a view or a route the old points stay in points_, so they count only while searching_ is
// true.
void WorldMapPath::UpdatePath() {
    searching_ = false;
    GameWorld* world = GameWorld::current();
    const FollowTarget* route = world ? world->getUser()->getAutoRun() : nullptr;
    if (!view_ || !route || route->route.empty())
        return;
    searching_ = true;
    points_.clear();
    // The player's own place comes first: a route of 3 steps gives 4 points and so 3 lines.
    points_.push_back(truncated(view_->getPos(world->getUser()->getPosition())));
    for (const ActPack& step : route->route)
        points_.push_back(truncated(view_->getPos(step.position)));
}

// Ends the drawing only; touches still start trips, as they do not look at enabled_.
void WorldMapPath::StopSearching() {
    points_.clear();
    searching_ = false;
    enabled_ = false;
}

void WorldMapPath::render(qv::Graphics2D* g) {
    ui::UIComponent::render(g);
    if (!enabled_ || !view_ || !view_->isCurrent())
        return;
    UpdatePath();
    if (!searching_)
        return;
    g->pushColor();
    g->setColor(kRouteColor);
    for (size_t index = 1; index < points_.size(); ++index)
        g->drawLine(points_[index - 1].x, points_[index - 1].y, points_[index].x, points_[index].y);
    g->popColor();
}

void WorldMapPath::onTouchBegan(const qv::TouchEvent*) {
    touchBegan_ = true;
}

void WorldMapPath::onTouchMoved(const qv::TouchEvent*) {}

void WorldMapPath::onTouchEnded(const qv::TouchEvent* event) {
    // The flag is cleared even when the touch leads nowhere, so an end without its own beginning
    // does nothing.
    if (!std::exchange(touchBegan_, false) || !view_)
        return;
    const engine::Size size = getContentSize();
    const engine::Size tiles = view_->mapSize();
    if (size.width <= 0 || size.height <= 0 || tiles.width <= 0 || tiles.height <= 0)
        return;
    // On a picture of 400 by 300 for 100 by 60 tiles, a touch at (100, 75) gives column 25 and row
    // 45.
    const auto column = int(event->localPoint.x / size.width * tiles.width);
    // Inside the picture y grows upwards.
    const auto row = int((size.height - event->localPoint.y) / size.height * tiles.height);
    // A touch on the far edge, or one slid off the overlay, would name a tile beyond the map.
    if (column < 0 || row < 0 || column >= tiles.width || row >= tiles.height)
        return;
    if (manager_)
        manager_->WMM_Path(view_->shownMapId(), uint16_t(column), uint16_t(row));
}

} // namespace quivane
