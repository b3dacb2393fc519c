#pragma once

// The particle effects that are attached to one unit, by effect id. All managers together keep to one limit,
// which is read from "parameter.ini".

#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Node;
}

namespace qv {
class AvatarEffectNode;
}

namespace quivane {

class ParticleManage {
public:
    /// Which node an effect hangs on. Any value but `OnLayer` counts as `OnOwner`.
    enum class Kind : int32_t { OnOwner = 1, OnLayer = 2 };

    struct SavedEffect {
        int32_t id;
        Kind kind;

        bool operator==(const SavedEffect&) const = default;
    };

    /// Both nodes must outlive the manager.
    ParticleManage(engine::Node* ownerNode, engine::Node* layerNode);
    /// Gives its share of the limit back, but leaves the effects where they are.
    ~ParticleManage();
    ParticleManage(const ParticleManage&) = delete;
    ParticleManage& operator=(const ParticleManage&) = delete;

    /// False only when the limit refuses it: an id that is attached already or has no effect gives true.
    bool createParticleEffect(int32_t id, Kind kind);
    /// The second argument is spare: nothing reads it.
    void removeParticleEffect(int32_t id, int32_t = 0);
    void removeAllEffect();

    qv::AvatarEffectNode* getAvatarEffectNode(int32_t id) const;
    bool isEmpty() const { return effects_.empty(); }
    int getEffectNum() const { return int(effects_.size()); }
    /// What it takes to give another unit the same effects, in ascending order of id.
    std::vector<SavedEffect> saveEffectId() const;

    /// Call it when the owner has moved to another parent, into which the effects emit their particles.
    void updateTargetNode();
    void updateFrame(int direction, int frame, float scaleX);
    /// Of all children of the two nodes, not only the effects.
    void setVisable(bool visible);

private:
    static void uncount(int effects);

    static int16_t s_nParticleMaxNum;
    static int16_t s_nCurrentParticleMaxNum;

    std::map<int32_t, engine::Ref<qv::AvatarEffectNode>> effects_;
    engine::Node* ownerNode_;
    engine::Node* layerNode_;
    /// The layer the unit stood on when it was made or at the last `updateTargetNode`; it empties if that
    /// layer goes.
    engine::WeakRef<engine::Node> targetLayer_;
};

} // namespace quivane
