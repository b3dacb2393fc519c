/*
 * Finds a project's resources, effects and avatars by name or number, and joins effects to the
 * pictures they draw. Definitions are read once per path and kept in tables that share ownership
 * of them. Loading an effect binds each layer's appearance to a resource, which is fetched through
 * `addResource`. These bindings are plain links, so a resource that goes away must first be
 * unbound from every effect in the table. Nodes are then built on the shared definitions.
 */
#include "quivanelab/res/G2DStudio.h"

#include "engine/base/MessageBox.h"
#include "quivanelab/fx/AvatarDisplayNode.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/fx/TAvatar.h"
#include "quivanelab/fx/TEffect.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/res/Lookup.h"
#include "quivanelab/res/ResourceSets.h"

namespace qv {

using qv_g2d::ParticleAppearance;
using qv_g2d::ParticleAppearanceImage;
using qv_g2d::ParticleAppearanceSprite;

namespace {

/// A file that cannot be read is not remembered, so the next call tries again.
template <typename Definition>
Definition* findOrRead(std::map<std::string, engine::Ref<Definition>>& table, const std::string& path) {
    // A known path is answered without opening the file, so later changes to the file are not seen
    // until the tables are cleared.
    if (Definition* known = findIn(table, path))
        return known;
    const auto definition = Definition::createFromFile(path);
    // The table's reference keeps the definition alive for callers, who receive a plain pointer.
    if (definition)
        table[path] = definition;
    return definition;
}

void reportUnbound(const std::string& kind, const std::string& effectPath,
                   const ParticleAppearance& appearance, const std::string& detail) {
    engine::showMessageBox("Particle : " + kind + " not found " + effectPath + " : " +
                               appearance.projectName() + " : " + appearance.spriteName() + " : " + detail,
                           "Particle error!");
}

} // namespace

G2DStudio::G2DStudio(std::string root) : ext_("xml"), root_(std::move(root)) {}

// A project that ends takes its definitions and resources with it, so that an owner that forgets to empty it
// first leaks nothing.
G2DStudio::~G2DStudio() {
    // Names this class's version, as a destructor cannot reach an override in a subclass.
    G2DStudio::destoryAll();
}

void G2DStudio::destoryAll() {
    // The resources go first, which unbinds the effects that a node may still be playing; the definitions
    // are shared with such nodes, so forgetting them after the resources leaves no appearance pointing into
    // a destroyed resource.
    ResourceManager::destoryAll();
    effects_.clear();
    avatars_.clear();
}

void G2DStudio::onDestoryResource(CellResource* resource) {
    for (const auto& [path, effect] : effects_) {
        // Goes through every layer without stopping at a match, because several layers and several
        // effects can draw from one resource. A layer may have no appearance.
        for (const qv_g2d::ParticleLayer& layer : effect->layers()) {
            if (layer.appearance && layer.appearance->resource() == resource)
                layer.appearance->unbind();
        }
    }
}

std::string G2DStudio::outputPath(const std::string& kind, const std::string& name,
                                  const std::string& stem) const {
    // With root `game`, kind `effect`, name `fire` and stem `effect`, the constructor's extension
    // gives `game/effect/fire/output/effect.xml`.
    return root_ + "/" + kind + "/" + name + "/output/" + stem + "." + ext_;
}

std::string G2DStudio::savedPath(const std::string& file) const {
    return root_ + "/project.g2d.save/" + file;
}

CellResource* G2DStudio::getEffectResource(const std::string& name) {
    return addResource(outputPath("effect", name, "effect"), false);
}

CellResource* G2DStudio::getAvatarResource(const std::string& name) {
    // The file stem here is `item`, unlike the other three kinds, where it repeats the name of the
    // folder.
    return addResource(outputPath("avatar", name, "item"), false);
}

CellResource* G2DStudio::getActorResource(const std::string& name) {
    return addResource(outputPath("actor", name, "actor"), false);
}

CellResource* G2DStudio::getSceneResource(const std::string& name) {
    return addResource(outputPath("scene", name, "scene"), false);
}

CellResource* G2DStudio::resourceOf(const ParticleAppearance& appearance) {
    switch (appearance.resourceType()) {
    case ParticleAppearance::ResourceType::Actor:
        return getActorResource(appearance.projectName());
    case ParticleAppearance::ResourceType::Avatar:
        return getAvatarResource(appearance.projectName());
    case ParticleAppearance::ResourceType::Effect:
        return getEffectResource(appearance.projectName());
    }
    // Reached for a type value outside the three cases, and treated by the callers like a resource
    // that cannot be loaded.
    return nullptr;
}

bool G2DStudio::getParticleImage(ParticleAppearanceImage* appearance) {
    CellResource* resource = resourceOf(*appearance);
    // Each step runs if the one before it found something. The sprite's set is needed just for the
    // name of its image set, in which the picture is then looked up.
    const SpriteSet* sprite = resource ? resource->getSetSprite(appearance->spriteName()) : nullptr;
    ITiles* tiles = sprite ? resource->getImages(sprite->imagesName) : nullptr;
    // The image number must be an index into the tiles: with 10 tiles, 0 to 9 pass and 10 is
    // refused.
    if (!tiles || appearance->imageId() < 0 || appearance->imageId() >= tiles->getCount())
        return false;
    // Nothing is changed until every check has passed, so a false result leaves the appearance as
    // it was.
    appearance->set(tiles, resource);
    return true;
}

bool G2DStudio::getParticleSprite(ParticleAppearanceSprite* appearance) {
    CellResource* resource = resourceOf(*appearance);
    // Needs the built definition, where an image appearance needs the plain set and its tiles.
    CSpriteMeta* sprite = resource ? resource->getSpriteMeta(appearance->spriteName()) : nullptr;
    if (!sprite)
        return false;
    appearance->set(sprite, resource);
    return true;
}

void G2DStudio::bind(ParticleAppearance* appearance, const std::string& effectPath) {
    // The cast gives null for another kind of appearance and for a null pointer, so a layer
    // without an appearance passes through both tests unreported.
    if (auto* image = dynamic_cast<ParticleAppearanceImage*>(appearance); image && !getParticleImage(image)) {
        // The failed lookup did not touch an earlier binding, so it is dropped here to keep the
        // image from drawing with it.
        image->unbind();
        reportUnbound("Image", effectPath, *image, std::to_string(image->imageId()));
    }
    if (auto* sprite = dynamic_cast<ParticleAppearanceSprite*>(appearance);
        sprite && !getParticleSprite(sprite))
        reportUnbound("Sprite", effectPath, *sprite, "");
}

qv_g2d::TEffect* G2DStudio::loadParticleMetaData(const std::string& path) {
    qv_g2d::TEffect* effect = findOrRead(effects_, path);
    if (!effect)
        return nullptr;
    // Binds on every call, even for an effect that was already known, because its resource may
    // have been destroyed and its layers unbound since the last one. An appearance that stays
    // unfound is therefore reported each time.
    for (const qv_g2d::ParticleLayer& layer : effect->layers())
        bind(layer.appearance.get(), path);
    return effect;
}

qv_g2d::TEffect* G2DStudio::createEffectMeta(int id) {
    // Number 7 is read from `project.g2d.save/objects/teffect.obj/7.xml` below the root.
    return loadParticleMetaData(savedPath("objects/teffect.obj/" + std::to_string(id) + ".xml"));
}

ParticleSystem* G2DStudio::createEffect(int id) {
    qv_g2d::TEffect* effect = createEffectMeta(id);
    // Each call makes another node, and nodes with the same number share one effect definition.
    return effect ? ParticleSystem::node(effect) : nullptr;
}

qv_g2d::TAvatar* G2DStudio::loadAvatarData(const std::string& path) {
    // There is no binding step as there is for effects; the studio is passed to the avatar's nodes
    // instead.
    return findOrRead(avatars_, path);
}

qv_g2d::TAvatar* G2DStudio::createAvatarMeta(int id) {
    return loadAvatarData(savedPath("objects/tavatar.obj/" + std::to_string(id) + ".xml"));
}

AvatarDisplayNode* G2DStudio::createAvatarNode(int id) {
    qv_g2d::TAvatar* avatar = createAvatarMeta(id);
    return avatar ? AvatarDisplayNode::node(avatar, this) : nullptr;
}

AvatarEffectNode* G2DStudio::createAvatarEffectNode(int id) {
    qv_g2d::TAvatar* avatar = createAvatarMeta(id);
    // Takes its definition from the same table as `createAvatarNode`, so both kinds of node with
    // one number share it. An avatar that cannot be read gives null.
    return avatar ? AvatarEffectNode::node(avatar, this) : nullptr;
}

} // namespace qv
