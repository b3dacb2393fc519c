/*
 * Turns the XML of a particle effect into layer definitions that particle systems can play.
 * initWithXML() walks the document and has initLayer() build each layer, which in turn picks the
 * appearance, origin shape, affects and timeline from their elements. Unknown classes are
 * tolerated and leave their place empty, whereas one unreadable layer makes the whole load fail.
 * The init functions are virtual, so a subclass can replace a single step of the reading.
 */
#include "quivanelab/fx/TEffect.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/fx/XmlFields.h"

namespace qv_g2d {

namespace {

using qv::XMLNode;

// Makes a part of the concrete type and lets it read its own fields; the callers return it as a
// pointer to its base.
template <typename Part> std::unique_ptr<Part> read(const XMLNode& node) {
    auto part = std::make_unique<Part>();
    part->init(node);
    return part;
}

// The second number sits in a sibling field with the suffix `__range`: `spawn__angle` is paired
// with `spawn__angle__range`. `whenAbsent` applies to the first number only, and an absent range
// is 0.
ParticleLayer::Spread spreadField(const XMLNode& node, const std::string& name, float whenAbsent = 0) {
    return {floatField(node, name, whenAbsent), floatField(node, name + "__range")};
}

} // namespace

// The `class` attribute decides the type here, and the match must be exact. A layer left without
// an appearance still loads, but render() then returns before it moves or draws any particle.
std::unique_ptr<ParticleAppearance> TEffect::initParticleAppearance(const XMLNode& node) {
    const std::string& type = node.getAttribute("class");
    if (type == "com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeImage")
        return read<ParticleAppearanceImage>(node);
    if (type == "com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeSprite")
        return read<ParticleAppearanceSprite>(node);
    return nullptr;
}

std::unique_ptr<ParticleOriginShape> TEffect::initOriginShape(const XMLNode& node) {
    const std::string& type = node.getAttribute("class");
    if (type == "com.g2d.display.particle.OriginShape$Ring")
        return read<ParticleOriginRing>(node);
    if (type == "com.g2d.display.particle.OriginShape$Rectangle")
        return read<ParticleOriginRectangle>(node);
    return nullptr;
}

// Unlike the appearance and the shape, an affect is told apart by the name of its element, since
// it is an entry in a list.
std::unique_ptr<ParticleAffect> TEffect::initAffect(const XMLNode& node) {
    const std::string& type = node.getName();
    if (type == "com.g2d.display.particle.affects.Vortex")
        return read<ParticleAffectVortex>(node);
    if (type == "com.g2d.display.particle.affects.Wind")
        return read<ParticleAffectWind>(node);
    if (type == "com.g2d.display.particle.affects.Gravity")
        return read<ParticleAffectGravity>(node);
    return nullptr;
}

void TEffect::initAffects(const XMLNode& layerNode, ParticleLayer& layer) {
    for (const auto& node : listField(layerNode, "affects")) {
        // An unknown affect is dropped, so the list holds no null pointers.
        if (auto affect = initAffect(*node))
            layer.affects.push_back(std::move(affect));
    }
}

ParticleTimeNode TEffect::initTimeNode(const XMLNode& node) {
    ParticleTimeNode key;
    key.position = floatField(node, "position");
    key.color = intField(node, "color");
    key.enableColor = boolField(node, "enable__color");
    key.alpha = floatField(node, "alpha");
    key.enableAlpha = boolField(node, "enable__alpha");
    key.scale = {floatField(node, "scale__x"), floatField(node, "scale__y")};
    key.enableSize = boolField(node, "enable__size");
    key.spin = qv::Math::toDegree(floatField(node, "spin"));
    key.enableSpin = boolField(node, "enable__spin");
    key.endScale = {floatField(node, "scale__end__x"), floatField(node, "scale__end__y")};
    key.enableEndSize = boolField(node, "end__size");
    key.endSpin = floatField(node, "spin__end");
    key.enableEndSpin = boolField(node, "end__spin");
    return key;
}

// Files a key in the full timeline and also in the list of each property that it enables, so that
// a property can be followed through its own keys alone. A key with alpha and spin enabled goes
// into timeLine, alphaKeys and spinKeys, but not into sizeKeys. A null node, from an absent start
// or end, adds nothing.
void TEffect::addKey(const XMLNode* node, ParticleLayer& layer) {
    // A back-reference stands for a key that the file has already given.
    if (!node || node->isAttribute("reference"))
        return;
    const ParticleTimeNode key = initTimeNode(*node);
    layer.timeLine.push_back(key);
    if (key.enableAlpha)
        layer.alphaKeys.push_back(key);
    if (key.enableSize)
        layer.sizeKeys.push_back(key);
    if (key.enableSpin)
        layer.spinKeys.push_back(key);
    if (key.enableEndSize)
        layer.endSizeKeys.push_back(key);
    if (key.enableEndSpin)
        layer.endSpinKeys.push_back(key);
}

// The order of these calls is the order of the keys in every list: start, then the inner nodes as
// the file gives them, then end. Nothing here sorts them by position.
void TEffect::initTimeLine(const XMLNode& node, ParticleLayer& layer) {
    addKey(node.findChild("start"), layer);
    for (const auto& key : listField(node, "nodes"))
        addKey(key.get(), layer);
    addKey(node.findChild("end"), layer);
}

/// What a layer leaves out has no effect, but without a capacity an element is no layer at all.
std::optional<ParticleLayer> TEffect::initLayer(const XMLNode& node) {
    // A capacity of 0 is accepted and gives a layer that cannot spawn; only a missing or negative
    // one rejects the element.
    const XMLNode* capacity = node.findChild("particles__capacity");
    if (!capacity || capacity->getValueAsInt() < 0)
        return std::nullopt;

    ParticleLayer layer;
    layer.alias = textField(node, "alias");
    layer.minAge = intField(node, "particle__min__age");
    layer.maxAge = intField(node, "particle__max__age");
    layer.particlesPerFrame = intField(node, "particles__per__frame");
    layer.delayFrames = intField(node, "particles__delay__frame");
    layer.capacity = capacity->getValueAsInt();
    layer.continued = boolField(node, "particles__continued");
    layer.localCoordinate = boolField(node, "is__local__coordinate");

    layer.origin = {floatField(node, "origin__x"), floatField(node, "origin__y")};
    layer.originRotation = floatField(node, "origin__rotation__angle");
    // The scale falls back to 1 because the usual 0 would shrink the origin area to a point. The
    // damping below has the same fallback.
    layer.originScale = {floatField(node, "origin__scale__x", 1), floatField(node, "origin__scale__y", 1)};

    layer.spawnFromOriginAngle = boolField(node, "spawn__orgin__angle");
    layer.spawnAngle = spreadField(node, "spawn__angle");
    layer.spawnVelocity = spreadField(node, "spawn__velocity");
    layer.spawnAcceleration = spreadField(node, "spawn__acc");
    layer.spawnDamping = spreadField(node, "spawn__damp", 1);

    if (const XMLNode* appearance = node.findChild("appearance"))
        layer.appearance = initParticleAppearance(*appearance);
    if (const XMLNode* shape = node.findChild("origin__shape"))
        layer.originShape = initOriginShape(*shape);
    if (const XMLNode* timeLine = node.findChild("timeline"))
        initTimeLine(*timeLine, layer);
    initAffects(node, layer);
    return layer;
}

// Null comes from a failed parse or a rejected layer. A file that parses but holds no effect
// element still yields an effect, with no layers.
engine::Ref<TEffect> TEffect::createFromFile(const std::string& path) {
    const auto root = XMLNode::parseFromFile(path);
    auto effect = engine::makeRef<TEffect>();
    if (!root || !effect->initWithXML(*root))
        return nullptr;
    return effect;
}

bool TEffect::initWithXML(const XMLNode& root) {
    const XMLNode* effect = root.findChild("com.cell.rpg.template.TEffect");
    if (!effect)
        return true;
    id_ = intField(*effect, "id");
    name_ = textField(*effect, "name");

    const XMLNode* particles = effect->findChild("particles");
    if (!particles)
        return true;
    if (const XMLNode* box = particles->findChild("bounding__box"))
        boundingBox_ = {intField(*box, "x"), intField(*box, "y"), intField(*box, "width"),
                        intField(*box, "height")};
    for (const auto& node : listField(*particles, "layers")) {
        auto layer = initLayer(*node);
        // One bad layer ends the reading at once. The id, the name and the layers read before it
        // stay in this object, so after false it is only partly filled; createFromFile() discards
        // it.
        if (!layer)
            return false;
        layers_.push_back(std::move(*layer));
    }
    return true;
}

} // namespace qv_g2d
