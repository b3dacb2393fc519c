/*
 * Runs a particle effect as a scene node, with one spawn layer for each layer of the effect. Each
 * draw() first emits from the continued layers that are due, then takes back ended particles, and
 * then renders. Particles of non-local layers are handed to display nodes in the target space, if
 * there is one, and those nodes move and draw them instead. Display nodes refer to particles that
 * the system owns, so both sides unregister from each other before either goes away.
 */
#include "quivanelab/fx/ParticleSystem.h"

#include "quivanelab/fx/TEffect.h"
#include "quivanelab/g2d/Graphics2D.h"

namespace qv {

ParticleSystem* ParticleSystem::node(qv_g2d::TEffect* effect) {
    return engine::create<ParticleSystem>(effect);
}

ParticleSystem::~ParticleSystem() {
    clearLayers();
}

// The display nodes refer to particles inside the spawn layers, so they are detached before the
// layers are destroyed. detach() erases the node from displayNodes_ through unregistNode(), which
// is what brings the loop to its end.
void ParticleSystem::clearLayers() {
    while (!displayNodes_.empty())
        (*displayNodes_.begin())->detach();
    spawnLayers_.clear();
}

bool ParticleSystem::init(qv_g2d::TEffect* effect) {
    clearLayers();
    effect_ = effect;
    if (!effect)
        return true;
    // Adding at the front reverses the effect's order. Each spawn layer keeps a pointer to its
    // definition in the effect, which effect_ keeps alive.
    for (const qv_g2d::ParticleLayer& layer : effect->layers())
        spawnLayers_.emplace_front(layer);
    const Rectangle2D& box = effect->boundingBox();
    setRect({box.x, box.y, box.width, box.height});
    return true;
}

void ParticleSystem::setAnimateFrame(bool fixed, int32_t animation, int32_t frame) {
    for (ParticleSpawnLayer& spawnLayer : spawnLayers_)
        spawnLayer.setFrame({fixed, animation, frame});
}

void ParticleSystem::spawn(const Rectangle2D* range) {
    if (!g_enableParticles)
        return;
    for (ParticleSpawnLayer& spawnLayer : spawnLayers_)
        addParticle(range, spawnLayer);
}

int ParticleSystem::getParticlesCount() const {
    int count = 0;
    for (const ParticleSpawnLayer& spawnLayer : spawnLayers_)
        count += spawnLayer.getCurrentCount();
    return count;
}

int ParticleSystem::getAllNodesCount() {
    return isVisible() && effect_ ? getParticlesCount() : 0;
}

void ParticleSystem::reloadImage() {
    for (const ParticleSpawnLayer& spawnLayer : spawnLayers_)
        spawnLayer.layer().reloadImage();
}

void ParticleSystem::draw() {
    if (!g_enableParticles || !effect_)
        return;
    Graphics2D& g = *Graphics2D::getGobal();
    particlesUpdate(range_.width > 0 ? &range_ : nullptr);
    particlesRender(g);
    g.setAlpha(1);
}

void ParticleSystem::particlesUpdate(const Rectangle2D* range) {
    for (ParticleSpawnLayer& spawnLayer : spawnLayers_) {
        const qv_g2d::ParticleLayer& layer = spawnLayer.layer();
        // With a delay of 3 the layer emits when the counter is 0, 3, 6 and so on. The test for a
        // delay below 1 means every frame and also keeps the remainder from dividing by zero.
        if (layer.continued && (layer.delayFrames < 1 || frameCounter_ % uint32_t(layer.delayFrames) == 0))
            addParticle(range, spawnLayer);
    }
    ++frameCounter_;
}

void ParticleSystem::particlesRender(Graphics2D& g) {
    g.translate(originOffset_.x, originOffset_.y);
    for (ParticleSpawnLayer& spawnLayer : spawnLayers_) {
        // This runs for left-behind layers too, because their particles come from the same pool.
        // It follows this draw's emission, so a particle taken back here can serve the next one at
        // the earliest.
        spawnLayer.update();
        // A left-behind particle is moved on by its display node; rendering it here as well would
        // advance it twice a frame.
        if (!leavesBehind(spawnLayer.layer()))
            spawnLayer.render(g);
    }
}

void ParticleSystem::addParticle(const Rectangle2D* range, ParticleSpawnLayer& spawnLayer) {
    const qv_g2d::ParticleLayer& layer = spawnLayer.layer();
    for (int32_t emitted = 0; emitted < layer.particlesPerFrame; ++emitted) {
        ParticleDisplay* particle = spawnLayer.spawnNode(range);
        if (!particle)
            return;
        particle->start();
        if (leavesBehind(layer))
            leaveBehind(*particle, layer);
    }
}

bool ParticleSystem::leavesBehind(const qv_g2d::ParticleLayer& layer) const {
    return spawnTargetSpace_ && !layer.localCoordinate;
}

// Both the node's origin and the drawing origin are converted through world space, and their
// difference becomes the offset. The display node thus stays where the system was at this moment,
// even if the system moves on.
void ParticleSystem::leaveBehind(ParticleDisplay& particle, const qv_g2d::ParticleLayer& layer) {
    const auto inTargetSpace = [this](engine::Point point) {
        return spawnTargetSpace_->convertToNodeSpace(convertToWorldSpace(point));
    };
    const engine::Point position = inTargetSpace({});
    const auto node =
        engine::makeRef<ParticleDisplayNode>(*this, layer, particle, inTargetSpace(originOffset_) - position);
    node->setScaleX(particleScale_.x);
    node->setScaleY(particleScale_.y);
    node->setZOrder(getZOrder());
    node->setPosition(position);
    displayNodes_.insert(node);
    spawnTargetSpace_->addChild(node);
}

ParticleDisplayNode::ParticleDisplayNode(ParticleSystem& owner, const qv_g2d::ParticleLayer& layer,
                                         ParticleDisplay& particle, engine::Point offset)
    : owner_(&owner), layer_(layer), particle_(particle), offset_(offset) {}

ParticleDisplayNode::~ParticleDisplayNode() {
    detach();
}

// The owner is cleared before it is told, so a second call, such as the one from the destructor,
// does nothing.
void ParticleDisplayNode::detach() {
    if (owner_)
        std::exchange(owner_, nullptr)->unregistNode(this);
}

void ParticleDisplayNode::draw() {
    // Without an owner the layer and particle references may dangle, so the node asks to be
    // removed before it reads either.
    if (!owner_)
        return safeRemoveFromParent(true);
    Graphics2D& g = *Graphics2D::getGobal();
    if (layer_.appearance && layer_.appearance->renderBegin(g) && particle_.isActive()) {
        particle_.update(layer_);
        g.pushTransform();
        g.scale(getScaleX(), getScaleY());
        g.translate(offset_.x, offset_.y);
        particle_.draw(g, layer_);
        g.popTransform();
        if (particle_.isEnd())
            safeRemoveFromParent(true);
    }
    g.setAlpha(1);
}

} // namespace qv
