/*
 * Builds an avatar template from XML and answers where an emitter's effect belongs at a given
 * frame. createAvatar() finds the template element and hands its children to the smaller create
 * functions, which each fill one record. An absent field leaves an empty, zero or false value
 * instead of failing the load.
 */
#include "quivanelab/fx/TAvatar.h"

#include "quivanelab/fx/XmlFields.h"

namespace qv_g2d {

AvatarPart createPart(const qv::XMLNode& node) {
    return {
        .projectName = textField(node, "cpj__project__name"),
        .objectId = textField(node, "cpj__object__id"),
        .x = floatField(node, "x"),
        .y = floatField(node, "y"),
        .z = floatField(node, "z"),
    };
}

AvatarFramePosition createFramePosition(const qv::XMLNode& node) {
    return {
        .anim = intField(node, "anim"),
        .frame = intField(node, "frame"),
        .x = floatField(node, "x"),
        .y = floatField(node, "y"),
        .z = floatField(node, "z"),
        .hide = boolField(node, "hide"),
    };
}

AvatarParticleEmitter createParticleEmitter(const qv::XMLNode& node) {
    AvatarParticleEmitter emitter;
    emitter.effectId = intField(node, "effectID");
    emitter.priority = intField(node, "priority");
    emitter.syncAnimation = boolField(node, "sync__anim");
    for (const auto& position : listField(node, "pos")) {
        // Elements of the list with another name are skipped and do not stop the load.
        if (position->getName() == "com.cell.rpg.template.TAvatar_-FramePosition")
            emitter.positions.push_back(createFramePosition(*position));
    }
    return emitter;
}

// Takes an exact match only, and the first one if several fit. The pointer leads into `positions`,
// so it is good only until that vector changes or goes away.
const AvatarFramePosition* AvatarParticleEmitter::getPos(int animate, int frame) const {
    const auto found = std::ranges::find_if(
        positions, [&](const auto& position) { return position.anim == animate && position.frame == frame; });
    return found == positions.end() ? nullptr : &*found;
}

const AvatarFramePosition* AvatarParticleEmitter::findFirstPos(int animate, int frame) const {
    const AvatarFramePosition* nearest = nullptr;
    // The list need not be sorted, as the highest frame that is not past the asked one wins. With
    // entries at 0, 5 and 9, frame 7 gives the entry at 5. Of two entries for the same frame the
    // earlier in the list stays, and negative frames are passed over.
    for (const AvatarFramePosition& position : positions) {
        const bool applies = position.anim == animate && position.frame >= 0 && position.frame <= frame;
        if (applies && (!nearest || position.frame > nearest->frame))
            nearest = &position;
    }
    return nearest;
}

engine::Ref<TAvatar> createAvatar(const qv::XMLNode& root) {
    const qv::XMLNode* node = root.findChild("com.cell.rpg.template.TAvatar");
    if (!node)
        return nullptr;
    auto avatar = engine::makeRef<TAvatar>();
    avatar->id = intField(*node, "id");
    avatar->name = textField(*node, "name");
    // Parts are nested in the body element, so an avatar without a body has none, while its
    // particle emitters are still read below.
    if (const qv::XMLNode* body = node->findChild("body")) {
        avatar->body = createPart(*body);
        for (const auto& part : listField(*body, "sub__nodes"))
            avatar->parts.push_back(createPart(*part));
    }
    for (const auto& emitter : listField(*node, "particles"))
        avatar->particles.push_back(createParticleEmitter(*emitter));
    return avatar;
}

engine::Ref<TAvatar> TAvatar::createFromFile(const std::string& path) {
    const auto root = qv::XMLNode::parseFromFile(path);
    return root ? createAvatar(*root) : nullptr;
}

} // namespace qv_g2d
