#pragma once

// The map on which the world is played: its scene, path finder, teleport markers and camera. Positions are
// map pixels from the top left corner. The node is flipped, so a label on the map has to be flipped back.

#include "Classes/unit/Direction.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace quivane {

class A_Star;
class CCellWorld;
struct MapNeighbour;

class GameMap : public engine::Node {
public:
    /// Autoreleased, and empty until `loading`.
    static GameMap* create();

    GameMap();
    ~GameMap() override;

    /// False, and logged, when the scene or its world is missing. Nothing else may be called until it is
    /// true.
    [[nodiscard]] bool loading(uint16_t sceneId, uint16_t worldId);

    CCellWorld* getMap() const { return world_; }
    A_Star& getPathFinder() const { return *pathFinder_; }
    /// The picture of the whole map.
    std::string getScaleMapPath() const { return scaleMapPath_; }

    // Sizes.

    static int getMapTileWidth() { return kTileSize; }
    static int getMapTileHeight() { return kTileSize; }
    int getMapTileWidthNum() const;
    int getMapTileHeightNum() const;
    float getMapWidth() const;
    float getMapHeight() const;

    // Pixels and tiles.

    static int coordinateToTileWidth(float x) { return int(x / kTileSize); }
    static int coordinateToTileHeight(float y) { return int(y / kTileSize); }
    /// The column's left edge.
    static float tileToCoordinateWidth(int column) { return float(column * kTileSize); }
    /// The row's bottom edge.
    static float tileToCoordinateHeight(int row) { return float((row + 1) * kTileSize); }
    /// The tile's bottom left corner.
    static engine::Point getTileXY(engine::Point tile);
    /// For a point in this node's space.
    engine::Point coordinateToTile(engine::Point point) const;

    // The screen here is the camera's view, with its origin at the top left.
    static float getScreenY(float y) { return y; }
    engine::Point screenToMapCoordinate(engine::Point point) const;
    engine::Point mapToScreenCoordinate(engine::Point point) const;

    // Walking.

    /// True outside the map too.
    bool isBlock(int column, int row) const;
    /// How far a walk gets, first along x and then along y, before it meets a blocked tile.
    engine::Point moveTo(engine::Point from, engine::Point to) const;

    // The camera.

    /// The shares of the screen's width and height that the view covers.
    void changeCameraPercentage(float x, float y) { cameraFraction_ = {x, y}; }
    /// The top left corner of the view that centres a point, as far as the map's edges allow.
    engine::Point getWillCamera(engine::Point centre) const;
    void setCamera(engine::Point centre);
    /// Zooms about the local player.
    void scaleMap(float scale);
    virtual float getMapScale() const { return mapScale_; }
    virtual void setMapScale(float scale) { mapScale_ = scale; }

    // What stands on the map. Its tag becomes that of its depth layer, and must stay so.

    /// `layer` counts from that of the units.
    void addSprite(engine::Node* node, int z, int layer);
    /// `layer` is the depth layer's tag, and the node's y its depth.
    void addSprite(engine::Node* node, int layer);
    /// Moves the node, and sorts it among the others by its new y.
    void setSpiritPosition(engine::Node* node, engine::Point position);

private:
    void addTeleportMarker(const MapNeighbour& neighbour, engine::Point tile);

    std::unique_ptr<A_Star> pathFinder_;
    engine::Ref<CCellWorld> world_;
    engine::Point cameraFraction_{1, 1};
    std::string scaleMapPath_;
    float mapScale_ = 1;
};

} // namespace quivane
