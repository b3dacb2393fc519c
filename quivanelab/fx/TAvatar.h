#pragma once

// The template of an avatar, read from the content editor's XML (docs/formats.md): a body sprite, part
// sprites over it, and particle effects that go with its frames. Every node that shows it holds a reference.

#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {
class XMLNode;
}

namespace qv_g2d {

struct AvatarPart {
    std::string projectName; ///< The resource that holds the sprite.
    std::string objectId;    ///< The sprite's name there.
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Where an effect is from one frame of an animation on.
struct AvatarFramePosition {
    int32_t anim = 0;
    int32_t frame = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    bool hide = false;
};

struct AvatarParticleEmitter {
    AvatarParticleEmitter() = default;
    AvatarParticleEmitter(const AvatarParticleEmitter&) = default;
    AvatarParticleEmitter(AvatarParticleEmitter&&) = default;
    AvatarParticleEmitter& operator=(const AvatarParticleEmitter&) = default;
    AvatarParticleEmitter& operator=(AvatarParticleEmitter&&) = default;
    virtual ~AvatarParticleEmitter() = default;

    int32_t effectId = 0;
    int32_t priority = 0; ///< Its z order among the avatar's effects.
    std::vector<AvatarFramePosition> positions;
    bool syncAnimation = false; ///< Its sprites show the avatar's own frame, and `positions` is not used.

    /// The position given for exactly that frame, or null.
    const AvatarFramePosition* getPos(int animate, int frame) const;
    /// That of the frame or else of the nearest one before it, or null.
    const AvatarFramePosition* findFirstPos(int animate, int frame) const;
};

struct TAvatar : engine::Object {
    /// Null when the file cannot be parsed or holds no template.
    static engine::Ref<TAvatar> createFromFile(const std::string& path);

    int32_t id = 0;
    std::string name;
    std::optional<AvatarPart> body;
    std::vector<AvatarPart> parts;
    std::vector<AvatarParticleEmitter> particles;
};

/// Null when the document holds no template.
engine::Ref<TAvatar> createAvatar(const qv::XMLNode& root);
// Each builds one record from its element.
AvatarPart createPart(const qv::XMLNode& node);
AvatarFramePosition createFramePosition(const qv::XMLNode& node);
AvatarParticleEmitter createParticleEmitter(const qv::XMLNode& node);

} // namespace qv_g2d
