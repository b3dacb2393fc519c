/*
 * Builds a robot's name plate from three labels, its name, title and guild, kept as tagged
 * children so that a repeated call finds them again. The relation to the local player chooses the
 * name's colour, and the last one used is remembered to spare the name label a rebuild.
 */
#include "Classes/unit/Robot.h"

#include "Classes/app/GameSetData.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

#include <utility>

namespace quivane {

namespace {

constexpr float kNameY = -130;
constexpr float kRidingNameY = -138;

} // namespace

Robot* Robot::initRobot() {
    auto* robot = engine::create<Robot>();
    robot->setDirection(dir::kDown);
    return robot;
}

// A robot that is no enemy, or that cannot fight players, is Peaceful. Otherwise a local player
// who cannot fight makes it Unattackable; without a world or a user it counts as Hostile.
NameColorKind Robot::relation() const {
    if (!isEnemy() || !canPK())
        return NameColorKind::Peaceful;
    GameWorld* world = GameWorld::current();
    const User* user = world ? world->getUser() : nullptr;
    return user && !user->canPK() ? NameColorKind::Unattackable : NameColorKind::Hostile;
}

void Robot::setShowName(bool show) {
    if (!show)
        return hidePlate();

    const NameColorKind kind = relation();
    const Rgb color = nameColor(kind);
    float y = horse_ != 0 ? kRidingNameY - horseOffset_ : kNameY;
    // The name is made again only when the robot's side changes; a mount's change moves the plate itself.
    if (std::exchange(nameColourState_, kind) != kind) {
        removeChildByTag(unit_tag::kName);
        addNameLabel(*this, unit_tag::kName, name_, color, y, name_plate::kHanging);
    }

    if (auto* title = getChildByTag<engine::LabelTTF>(unit_tag::kTitle))
        title->setString(title_);
    else
        addNameLabel(*this, unit_tag::kTitle, title_, rgb::kWhite, y - name_plate::kLineHeight,
                     name_plate::kHanging);
    // Upward is negative. On foot the name is at -130 and a title one line height above it; an
    // empty title takes no line, so the guild moves down into its place.
    if (!title_.empty())
        y -= name_plate::kLineHeight;

    const Rgb guildColor = color == name_plate::kCyan ? rgb::kGreen : color;
    auto* guild = getChildByTag<engine::LabelTTF>(unit_tag::kGuild);
    if (!guild)
        return void(addNameLabel(*this, unit_tag::kGuild, guildName_, guildColor, y - name_plate::kLineHeight,
                                 name_plate::kHanging));
    guild->setAnchorPoint(name_plate::kHanging);
    guild->setPosition(0, y - name_plate::kLineHeight);
    guild->setString(guildName_);
}

void Robot::hidePlate() {
    if (GameSetData::getInstance()->isPlayerInfo())
        return;
    for (const int tag : {unit_tag::kName, unit_tag::kTitle, unit_tag::kGuild})
        removeChildByTag(tag);
    // Forgets the drawn state along with the labels.
    resetDrawNameType();
}

} // namespace quivane
