/*
 * Hangs particle effects on a unit's own node or on a layer node, while two static counters bound
 * how many all managers may hold together. The first manager built reads the limit; creating an
 * effect raises the shared count, and removing an attached one or destroying its manager lowers
 * it. The map keeps a reference to each effect besides the scene's own parent link. The layer that
 * effects emit into is held weakly, so updateTargetNode must follow a change of the owner's
 * parent.
 */
#include "Classes/app/widget/ParticleManage.h"

#include "Classes/res/MyResourceManager.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/fx/AvatarEffectNode.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr int16_t kLimitUnread = -1;
constexpr int16_t kDefaultLimit = 10;
constexpr int kLayerEffectZOrder = 10;

int16_t readLimit() {
    qv::IniSimpleToolA parameters;
    if (parameters.LoadFile("parameter.ini") < 0)
        return kDefaultLimit;
    return int16_t(parameters.GetLongValue("particlenum", "number", kDefaultLimit));
}

} // namespace

int16_t ParticleManage::s_nParticleMaxNum = kLimitUnread;
int16_t ParticleManage::s_nCurrentParticleMaxNum = 0;

ParticleManage::ParticleManage(engine::Node* ownerNode, engine::Node* layerNode)
    : ownerNode_(ownerNode), layerNode_(layerNode),
      targetLayer_(ownerNode ? ownerNode->getParent() : nullptr) {
    // A negative limit counts as unread, so once a limit of 0 or more is stored, later managers
    // skip the file.
    if (s_nParticleMaxNum < 0)
        s_nParticleMaxNum = readLimit();
}

ParticleManage::~ParticleManage() {
    uncount(getEffectNum());
}

void ParticleManage::uncount(int effects) {
    // The floor keeps the shared count from going negative: 2 less 3 gives 0.
    s_nCurrentParticleMaxNum = int16_t(std::max(0, s_nCurrentParticleMaxNum - effects));
}

bool ParticleManage::createParticleEffect(int32_t id, Kind kind) {
    if (effects_.contains(id))
        return true;
    // One more than the limit is let in.
    if (s_nCurrentParticleMaxNum > s_nParticleMaxNum)
        return false;
    qv::AvatarEffectNode* effect = MyResourceManager::getInstance(true)->createAvatarEffectNode(id);
    if (!effect)
        return true;

    ++s_nCurrentParticleMaxNum;
    if (kind == Kind::OnLayer && layerNode_)
        layerNode_->addChild(effect, kLayerEffectZOrder);
    else
        ownerNode_->addChild(effect);
    if (engine::Node* target = targetLayer_.get())
        effect->setEffectTargetLayer(target);
    effects_.emplace(id, effect);
    return true;
}

void ParticleManage::removeParticleEffect(int32_t id, int32_t) {
    // Extraction takes the entry out of the map but holds its reference until the function
    // returns, so the effect outlives its removal from the parent.
    const auto entry = effects_.extract(id);
    if (!entry || !entry.mapped()->getParent())
        return;
    entry.mapped()->safeRemoveFromParent(true);
    uncount(1);
}

void ParticleManage::removeAllEffect() {
    while (!effects_.empty())
        removeParticleEffect(effects_.begin()->first);
}

qv::AvatarEffectNode* ParticleManage::getAvatarEffectNode(int32_t id) const {
    const auto found = effects_.find(id);
    return found != effects_.end() ? found->second.get() : nullptr;
}

std::vector<ParticleManage::SavedEffect> ParticleManage::saveEffectId() const {
    std::vector<SavedEffect> saved;
    // The kind is read from the present parent, so an effect that was meant for a layer but fell
    // back to the owner is saved as OnOwner.
    for (const auto& [id, effect] : effects_)
        saved.push_back({id, effect->getParent() == layerNode_ ? Kind::OnLayer : Kind::OnOwner});
    return saved;
}

void ParticleManage::updateTargetNode() {
    targetLayer_ = ownerNode_->getParent();
    for (const auto& [id, effect] : effects_)
        effect->setEffectTargetLayer(targetLayer_.get());
}

void ParticleManage::updateFrame(int direction, int frame, float scaleX) {
    for (const auto& [id, effect] : effects_) {
        effect->setScaleX(scaleX);
        effect->setCurrentFrame(direction, frame);
    }
}

void ParticleManage::setVisable(bool visible) {
    for (const engine::Node* parent : {ownerNode_, layerNode_}) {
        if (!parent)
            continue;
        // The flag is not stored, so a child added later keeps its own visibility.
        for (engine::Node* child : parent->getChildren())
            child->setVisible(visible);
    }
}

} // namespace quivane
