/*
 * Builds the map of one scene and answers questions about it. `loading` waits for the scene's
 * resource, creates the world from it, then the path finder from the world's grid, and last the
 * teleport markers, which go into the world's depth layers; each of these steps needs the one
 * before. After that the sizes, blocked tiles and depth layers come from `world_`, while walking
 * and camera placement are worked out here and clamped to the map. Zooming has to keep the world's
 * scale, the camera's size and `cameraFraction_` in step, because the camera's corner is computed
 * from the fraction.
 */
#include "Classes/world/map/GameMap.h"

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/CCellWorld.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/TaskManager.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {

using engine::Point;
using ui::UEEditDecode;

namespace {

// Symmetric about the marker's position, so that the animation and both labels count as one area.
// The world layer leaves out nodes whose bounds lie outside the camera; smaller bounds would make
// a marker vanish while part of it is still in view.
constexpr engine::Rect kMarkerBounds{-340, -283, 680, 566};
/// A marker sorts as if it lay this much higher, so that whoever stands on it is drawn in front.
constexpr float kMarkerDepthShift = 30;
constexpr float kMarkerLabelY = -141;
constexpr float kMarkerFontSize = 18;
constexpr float kMarkerReleaseLevel = 100;
constexpr Rgb kNeighbourNameColor = 0x00FFFF;
// The caller's thread sleeps between two looks, so a load that ends just after one is noticed up
// to a second late.
constexpr unsigned kLoadPollMilliseconds = 1000;

/// The texts of the other kinds of neighbour come before it.
constexpr TextId kFirstNeighbourKind{TextFile::UtilExt, 190};
constexpr uint8_t kSafeNeighbour = 1;

std::string sceneFile(uint16_t sceneId, const char* name) {
    return "g2d/scene/scene_" + editorName(sceneId) + "/output/" + name;
}

SpriteExt1* teleportAnimation() {
    SpriteExt1* sprite = SpriteExt1::spriteWithNULL();
    sprite->setBlend(qv::QVTexture2DManager::getEffectBlend());
    sprite->loadAnimation("txtimg/telepot/output/effect.xml", "telepot", false, true, kMarkerReleaseLevel);
    sprite->setAction(0, true);
    sprite->schedule(&SpriteExt1::updateFrame, Unit::kUpdateInterval);
    return sprite;
}

/// The label stands on `y`. Gives the y of its top.
float addMarkerLabel(engine::Node& marker, const std::string& words, Rgb color, float y) {
    engine::LabelTTF* label = outlinedLabel(words, kMarkerFontSize, color);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(0, y);
    marker.addChild(label);
    // Up is towards smaller y here, and the height is cut to whole pixels: a label 22.5 high that
    // stands on -141 gives -163, on which the next one can stand.
    return y - std::trunc(label->getContentSize().height);
}

// The far edge itself is already outside: on a map 640 wide, both 640 and 700 become 639, which
// still lies in the last column.
float insideMap(float position, float mapSize) {
    return position >= mapSize ? mapSize - 1 : std::max(position, 0.0f);
}

/// Walks along one axis, a tile at a time. `isBlocked` takes a tile's index on that axis.
template <typename Test> float walkAxis(float position, float target, Test isBlocked) {
    // No step is longer than a tile, so no tile on the way is jumped over; the tile of the start
    // itself is not tested. A blocked tile stops the walk one pixel outside its near edge. With
    // tiles of 32, a walk from 10 to 100 passes 42, meets a blocked tile 2 at 74 and ends at 63;
    // one from 100 to 0 that meets a blocked tile 1 at 36 ends at 65.
    const bool forward = target > position;
    while (forward ? position < target : position > target) {
        position = forward ? std::min(position + kTileSize, target) : std::max(position - kTileSize, target);
        const int tile = int(position / kTileSize);
        if (isBlocked(tile))
            return float(forward ? tile * kTileSize - 1 : (tile + 1) * kTileSize + 1);
    }
    return position;
}

/// Where the view starts on one axis.
int viewStart(float centre, int viewSize, float mapSize) {
    // With a view of 400 on a map of 1000, a centre of 100 would start at -100 and gives 0, one of
    // 500 gives 300, and one of 950 would start at 750 and gives 600.
    const int start = int(centre - float(viewSize) / 2);
    return start < 0 ? 0 : std::min(start, int(mapSize) - viewSize);
}

} // namespace

GameMap* GameMap::create() {
    return engine::create<GameMap>();
}

GameMap::GameMap() = default;

GameMap::~GameMap() {
    engine::log("release GameMap");
}

bool GameMap::loading(uint16_t sceneId, uint16_t worldId) {
    const std::string scenePath = sceneFile(sceneId, "scene.xml");
    scaleMapPath_ = sceneFile(sceneId, "scale.png");
    // Together with the position below, this puts y 0 at the window's top and lets y grow
    // downwards: in a window 720 high, map y 100 lies at 620.
    setScaleY(-1);
    setPosition(0, engine::Director::instance().getWinSize().height);

    auto* resource =
        static_cast<ui::MyResInfo*>(MyResourceManager::getInstance(true)->addResource(scenePath, true));
    // The map cannot be drawn before the scene's pictures are read.
    while (resource && !resource->isLoaded())
        qv::TaskManager::getInstance()->sleep(kLoadPollMilliseconds);
    if (resource)
        resource->resident = true;
    // A missing resource and an unknown world end in the same null, and so in one log line and one
    // failure, before `world_` is set.
    const qv::WorldSet* worldSet = resource ? resource->getSetWorld(editorName(worldId)) : nullptr;
    if (!worldSet) {
        engine::log("cannot load world %u of %s", unsigned(worldId), scenePath.c_str());
        return false;
    }

    world_ = engine::create<CCellWorld>(resource, *worldSet);
    engine::log("### init world complete............... 0:\n");
    addChild(world_);
    world_->loadParticalPosition(editorName(sceneId));
    engine::log("### init world complete............... 1:\n");
    const engine::Size screen = UEEditDecode::getRealUsedScreenSize();
    world_->setPosition(UEEditDecode::getRealZeroPositon());
    world_->setCameraSize(screen.width, screen.height);
    engine::log("### init world complete............... 2:\n");

    // The grid counts are read through `world_`, so this cannot come before the world is created.
    pathFinder_ = std::make_unique<A_Star>(getMapTileWidthNum(), getMapTileHeightNum(), worldSet->terrain);
    engine::log("a star initialized");

    for (const MapNeighbour& neighbour : MainController::userData->neighbours) {
        for (const Point tile : neighbour.points)
            addTeleportMarker(neighbour, tile);
    }
    return true;
}

void GameMap::addTeleportMarker(const MapNeighbour& neighbour, Point tile) {
    qv::QVNode* marker = qv::QVNode::create();
    marker->setAnchorPoint(align::kCenter);
    marker->setPosition(tileCentre(tile));
    marker->setRect(kMarkerBounds);
    marker->addChild(teleportAnimation());

    float labelY = kMarkerLabelY;
    // In a dungeon the marker shows just the neighbour's name, which then takes the lower place.
    // Elsewhere the kind stands below the name, green for kind 1 and red for the others. The kind
    // is subtracted from the first text: kind 0 takes text 190, kind 2 text 188.
    if (MainController::userData->mapKind != MapKind::Dungeon) {
        const Rgb color = neighbour.kind == kSafeNeighbour ? rgb::kGreen : rgb::kRed;
        labelY = addMarkerLabel(*marker, text(kFirstNeighbourKind + -neighbour.kind), color, labelY);
    }
    addMarkerLabel(*marker, neighbour.name, kNeighbourNameColor, labelY);
    addSprite(marker, int(marker->getPositionY() - kMarkerDepthShift), 0);
}

int GameMap::getMapTileWidthNum() const {
    return world_->getWorldSet().gridXCount;
}

int GameMap::getMapTileHeightNum() const {
    return world_->getWorldSet().gridYCount;
}

float GameMap::getMapWidth() const {
    return float(world_->getWorldSet().width);
}

float GameMap::getMapHeight() const {
    return float(world_->getWorldSet().height);
}

Point GameMap::getTileXY(Point tile) {
    return {tileToCoordinateWidth(int(tile.x)), tileToCoordinateHeight(int(tile.y))};
}

// The world is itself placed at an offset within this node, which has to come off before the tile
// is looked up.
Point GameMap::coordinateToTile(Point point) const {
    return tileAt(point - world_->getPosition());
}

// Undoes `mapToScreenCoordinate` as long as the layer has not moved in between, so a converted
// point should not be kept across a camera move.
Point GameMap::screenToMapCoordinate(Point point) const {
    return point - world_->getCurrentLayer()->getPosition();
}

Point GameMap::mapToScreenCoordinate(Point point) const {
    return point + world_->getCurrentLayer()->getPosition();
}

bool GameMap::isBlock(int column, int row) const {
    return world_->isBlock(column, row);
}

Point GameMap::moveTo(Point from, Point to) const {
    // The column is tested in the row of the start, and the row below in the column that x
    // reached. A walk that is stopped on one axis therefore still goes on along the other, and
    // slides along a wall instead of sticking to it.
    const float x = walkAxis(from.x, insideMap(to.x, getMapWidth()),
                             [&](int column) { return isBlock(column, coordinateToTileHeight(from.y)); });
    const float y = walkAxis(from.y, insideMap(to.y, getMapHeight()),
                             [&](int row) { return isBlock(coordinateToTileWidth(x), row); });
    return {x, y};
}

Point GameMap::getWillCamera(Point centre) const {
    const engine::Size screen = UEEditDecode::getRealUsedScreenSize();
    return {viewStart(centre.x, int(screen.width * cameraFraction_.x), getMapWidth()),
            viewStart(centre.y, int(screen.height * cameraFraction_.y), getMapHeight())};
}

void GameMap::setCamera(Point centre) {
    const Point corner = getWillCamera(centre);
    world_->locateCamera(corner.x, corner.y);
}

// `scale` must be above zero, since sizes are divided by it. At scale 2 a screen 1280 wide needs a
// camera 640 wide and a fraction of 0.5. The fraction has to be set before `setCamera`, which
// reads it through `getWillCamera`; without a current game world the corner stays where it was.
void GameMap::scaleMap(float scale) {
    if (scale == getMapScale())
        return;
    setMapScale(scale);
    const engine::Size screen = UEEditDecode::getRealUsedScreenSize();
    world_->setScale(scale);
    world_->setCameraSize(screen.width / scale, screen.height / scale);
    changeCameraPercentage(1 / scale, 1 / scale);
    if (const GameWorld* gameWorld = GameWorld::current())
        setCamera(gameWorld->getUser()->getPosition());
}

void GameMap::addSprite(Node* node, int z, int layer) {
    world_->addWorldChild(node, z, CCellWorldLayer::kUnitDepth + layer);
}

void GameMap::addSprite(Node* node, int layer) {
    // The node's y is read here, hence the test for null, which the other overload leaves to the
    // world. The depth is that of this moment: a later move has to go through `setSpiritPosition`
    // to be sorted again.
    if (node)
        world_->addWorldChild(node, int(node->getPositionY()), layer);
}

void GameMap::setSpiritPosition(Node* node, Point position) {
    world_->moveWorldChild(node, position);
}

} // namespace quivane
