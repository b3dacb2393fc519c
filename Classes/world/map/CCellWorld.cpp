/*
 * Builds a scene's node tree from its world set and keeps the tile map and the object layer under
 * one camera. `init` must run first, as it makes the layer through which world children, effects
 * and camera calls pass. Each record of the set is turned into a node whose tag names its depth
 * layer and whose y gives its order there; a record that yields null is left out. Camera calls go
 * to the layer and, where there is one, to the tile map, so that both scroll together.
 */
#include "Classes/world/map/CCellWorld.h"

#include "Classes/res/MyResourceManager.h"
#include "engine/gl/GLState.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/g2d/world/CCellMapDynamic.h"
#include "quivanelab/g2d/world/CCellWorldImage.h"
#include "quivanelab/g2d/world/CCellWorldSprite.h"

namespace quivane {

using qv::XMLNode;

namespace {

constexpr int32_t kBlockBits = 0xFF << 16;
constexpr int kTileMapTag = 0;

/// The depth layers next to that of the units are kept for what the game adds.
int depthOfPriority(int32_t priority) {
    constexpr int32_t kBeyondAllLayers = 100;
    // The clamp keeps the sum below from overflowing on extreme priorities. Priority 0 gives
    // kUnitDepth, 1 gives kUnitDepth + 2 and -1 gives kUnitDepth - 2, so the layers at distance 1
    // stay free. A result that matches no depth layer makes the layer's addWorldChild leave the
    // node out.
    priority = std::clamp(priority, -kBeyondAllLayers, kBeyondAllLayers);
    const int gap = (priority > 0) - (priority < 0);
    return CCellWorldLayer::kUnitDepth + priority + gap;
}

qv::WorldObjectPartical createPargticalPos(const XMLNode& effect) {
    qv::WorldObjectPartical record;
    for (const auto& field : effect.children()) {
        const std::string& name = field->getName();
        if (name == "x")
            record.x = field->getValueAsFloat();
        else if (name == "y")
            record.y = field->getValueAsFloat();
        else if (name == "z")
            record.z = field->getValueAsFloat();
        else if (name == "template__effect__id")
            record.templateEffectId = field->getValueAsInt();
        else if (name == "name")
            record.name = field->getValue();
    }
    return record;
}

} // namespace

CCellWorld::CCellWorld() = default;
CCellWorld::~CCellWorld() = default;

bool CCellWorld::init(qv::CellResource* resource, const qv::WorldSet& worldSet) {
    // The layer's constructor reads the resource and the maps back from this world, so both are
    // stored before it is made.
    resource_ = resource;
    worldSet_ = worldSet;

    // The first map is the one that is drawn; the layer's camera keeps to the last.
    layer_ = engine::makeRef<CCellWorldLayer>(this);
    if (qv::CMapMeta* drawn = firstMapDefinition()) {
        tileMap_ = engine::makeRef<qv::CCellMapDynamic>(drawn, worldSet.width, worldSet.height);
        tileMap_->setManageTextures(IS_TILE_DYNAMIC);
        addChild(tileMap_, 0, kTileMapTag);
    }

    addObjects(worldSet.images);
    addObjects(worldSet.sprites);
    addObjects(worldSet.waypoints);
    addObjects(worldSet.regions);
    addChild(layer_);
    return true;
}

qv::CMapMeta* CCellWorld::firstMapDefinition() const {
    for (const auto& [index, map] : worldSet_.maps) {
        // A map without a definition is passed over. When none has one, or there is no resource,
        // no tile map is made, which is why the camera methods test for it.
        if (qv::CMapMeta* definition = resource_ ? resource_->getMapMeta(map.images, map.id) : nullptr)
            return definition;
    }
    return nullptr;
}

template <typename Objects> void CCellWorld::addObjects(const Objects& objects) {
    // The record's type picks the createWorldObject overload, and addWorldChild ignores a null
    // from it.
    for (const auto& [index, object] : objects)
        addWorldChild(createWorldObject(object));
}

engine::Node* CCellWorld::createWorldObject(const qv::WorldObjectImage& object) {
    qv::ITiles* tiles = resource_->getImages(object.id);
    if (!tiles || !tiles->isActive(object.tileId))
        return nullptr;
    // It keeps an empty rectangle, and so is drawn wherever the camera is.
    auto* image = engine::create<qv::CCellWorldImage>(tiles, object);
    image->setTag(depthOfPriority(object.priority));
    return image;
}

engine::Node* CCellWorld::createWorldObject(const qv::WorldObjectSprite& object) {
    qv::CSpriteMeta* definition = resource_->getSpriteMeta(object.images, object.id);
    if (!definition)
        return nullptr;
    auto* sprite = engine::create<qv::CCellWorldSprite>(definition, object);
    qv::CCD bounds;
    definition->getVisibleBounds(bounds);
    // These bounds are relative to the sprite's position; the layer adds the two to skip sprites
    // outside the camera.
    sprite->setRect({bounds.x1, bounds.y1, bounds.getWidth(), bounds.getHeight()});
    sprite->setBlend(qv::BLEND_ALPHA);
    sprite->setTag(depthOfPriority(object.priority));
    return sprite;
}

void CCellWorld::loadParticalPosition(const std::string& sceneId) {
    const std::string file = MyResourceManager::getInstance(true)->getParticleFile(sceneId);
    if (!file.ends_with("xml"))
        return;
    const auto root = XMLNode::parseFromFile("g2d/project.g2d.save/scenes/" + file);
    const XMLNode* scene = root ? root->findChild("com.cell.rpg.scene.Scene") : nullptr;
    const XMLNode* units = scene ? scene->findChild("scene__units") : nullptr;
    if (!units)
        return;
    for (const auto& unit : units->children()) {
        if (unit->getName() == "com.cell.rpg.scene.Effect")
            addParticles(createPargticalPos(*unit));
    }
}

void CCellWorld::addParticles(const qv::WorldObjectPartical& record) {
    qv::ParticleSystem* effect = MyResourceManager::getInstance(true)->createEffect(record.templateEffectId);
    if (!effect)
        return;
    // It sorts by the ground below it, and is drawn z above that.
    effect->setPosition(record.x, record.y);
    effect->setOriginOffset({effect->getOriginOffset().x, -record.z});
    // The rectangle has to rise with the picture, or the layer would test the wrong area against
    // the camera. With y 300, z 50 and a top edge at -10, the sort order stays 300 while the top
    // moves to -60, which is 240 on the map.
    engine::Rect bounds = effect->getRect();
    bounds.origin.y -= record.z;
    effect->setRect(bounds);
    addWorldChild(effect, int(record.y), CCellWorldLayer::kUnitDepth);
}

void CCellWorld::setCameraSize(float width, float height) {
    layer_->setCameraSize(width, height);
    if (tileMap_)
        tileMap_->setCameraSize(width, height);
}

void CCellWorld::locateCamera(float x, float y) {
    layer_->locateCamera(x, y);
    if (tileMap_)
        tileMap_->locateCamera(x, y);
}

void CCellWorld::moveCamera(float dx, float dy) {
    layer_->moveCamera(dx, dy);
    if (tileMap_)
        tileMap_->moveCamera(dx, dy);
}

void CCellWorld::addWorldChild(Node* node) {
    if (node)
        addWorldChild(node, int(node->getPositionY()), node->getTag());
}

bool CCellWorld::isBlock(int column, int row) const {
    // A cell of 0x010000 counts as blocked here, while A_Star walls off a tile only when all of
    // 0xFF0000 is set.
    return (worldSet_.getTerrainCell(column, row) & kBlockBits) != 0;
}

void CCellWorld::visit() {
    // Children that set no blend mode of their own start from ordinary alpha blending, whatever
    // was drawn before.
    engine::gl::setBlend({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    QVNode::visit();
}

} // namespace quivane
