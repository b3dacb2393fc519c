#pragma once

// The node tree of one scene that the editor exported: its tile map and, over that, the layer with its
// decorations, its particle effects and the game's units.

#include "Classes/world/map/CCellWorldLayer.h"
#include "quivanelab/res/ResourceSets.h"

namespace qv {
class CCellMapDynamic;
class CellResource;
class CMapMeta;
} // namespace qv

namespace quivane {

class CCellWorld : public qv::QVNode {
public:
    /// Whether the tile maps that are made from now on keep only the textures around the camera.
    static inline bool IS_TILE_DYNAMIC = true;

    CCellWorld();
    ~CCellWorld() override;

    using QVNode::init;
    /// The resource stays in the cache for as long as the world is drawn. What it lacks is left out.
    virtual bool init(qv::CellResource* resource, const qv::WorldSet& worldSet);
    /// Adds the effects that the editor saved with the scene of that number.
    void loadParticalPosition(const std::string& sceneId);

    qv::CellResource* getCellResource() const { return resource_; }
    const qv::WorldSet& getWorldSet() const { return worldSet_; }
    /// Its space is that of map pixels.
    CCellWorldLayer* getCurrentLayer() const { return layer_; }
    engine::Node* getLayerNode(int tag) const { return layer_->getChildByProp(tag); }

    void setCameraSize(float width, float height);
    void locateCamera(float x, float y);
    void moveCamera(float dx, float dy);

    /// To the depth layer of the node's own tag, sorted by its y.
    void addWorldChild(engine::Node* node);
    void addWorldChild(engine::Node* node, int z, int tag) { layer_->addWorldChild(node, z, tag); }
    void removeWorldChild(engine::Node* node) { layer_->removeWorldChild(node); }
    void moveWorldChild(engine::Node* node, engine::Point point) { layer_->moveWorldChild(node, point); }

    /// True outside the grid too.
    bool isBlock(int column, int row) const;

    void visit() override;

protected:
    // Each gives an autoreleased node, or null for an object that shows nothing.
    virtual engine::Node* createWorldObject(const qv::WorldObjectSprite& object);
    virtual engine::Node* createWorldObject(const qv::WorldObjectImage& object);
    virtual engine::Node* createWorldObject(const qv::WorldObjectWaypoint&) { return nullptr; }
    virtual engine::Node* createWorldObject(const qv::WorldObjectRegion&) { return nullptr; }

private:
    qv::CMapMeta* firstMapDefinition() const;
    template <typename Objects> void addObjects(const Objects& objects);
    void addParticles(const qv::WorldObjectPartical& record);

    qv::WorldSet worldSet_; ///< Empty until `init`.
    qv::CellResource* resource_ = nullptr;
    engine::Ref<CCellWorldLayer> layer_;
    engine::Ref<qv::CCellMapDynamic> tileMap_; ///< May be null.
};

} // namespace quivane
