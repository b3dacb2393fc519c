/*
 * Builds a still double of a player by copying its identity, equipment, mount and direction, then
 * holding its body at one attack frame chosen by class. init takes the place of Player::init, so
 * it adds the layers itself and sets up no load listener or weapon trail. With update empty the
 * pose stays until doFinish removes the node.
 */
#include "Classes/unit/player/IncidentalImage.h"

namespace quivane {

namespace {

struct FrozenPose {
    player_action::Action action;
    int frame;
};

/// The height of each class's attack.
std::optional<FrozenPose> frozenPoseOf(const Player& player) {
    using namespace player_action;
    switch (professionClass(player.getPro())) {
    case 0:
        return FrozenPose{kSlash, 8};
    case 1:
        return FrozenPose{kThrust, 10};
    case 2:
        return FrozenPose{player.getWeaponType() == 5 ? kShot : kSecondShot, 7};
    case 3:
        return FrozenPose{kCast, 7};
    default:
        return std::nullopt;
    }
}

} // namespace

IncidentalImage* IncidentalImage::initIncidentalImage(const Player& player, float lifetime) {
    auto* image = engine::create<IncidentalImage>(player);
    image->schedule(&IncidentalImage::doFinish, lifetime);
    return image;
}

bool IncidentalImage::init(const Player& player) {
    setIsLocalPlayer(player.isLocalPlayer());
    setDirectGender(player.getGender());
    setNation(player.getNation());
    setPro(player.getPro());
    setRect(kFigureBounds);
    initLayers();
    // Needs the layers, and comes before the weapon type because it resets that to 0.
    setEquipArray(player.getEquipArray());
    if (areMountsShown())
        changeHorse(player.getHorse(), player.getHorseOffset());
    setWeaponType(player.getWeaponType());
    // The direction must be set before the pose, which is looked up by it.
    changeDir(player.getDirection());
    setSkillFireAction(player.getSkillDisplay().fireMode);
    setIncidentalFrame(player);
    // Comes last, to bring the other layers to the body's final frame.
    setFrame();
    return true;
}

void IncidentalImage::setIncidentalFrame(const Player& player) {
    const auto pose = frozenPoseOf(player);
    // With a mount id, or a class above 3, the pose from setSkillFireAction stays.
    if (pose && player.getHorse() == 0)
        body_->setActionAndFrame(player_action::animation(false, pose->action, direction_), pose->frame,
                                 body_->getMaxFrame());
}

} // namespace quivane
