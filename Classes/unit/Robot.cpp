#include "Classes/unit/Robot.h"

#include "Classes/app/GameSetData.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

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

    nameColourState_ = relation();
    const Rgb color = nameColor(nameColourState_);
    const float nameY = horse_ != 0 ? kRidingNameY - horseOffset_ : kNameY;
    const float titleY = nameY - name_plate::kLineHeight;
    showLine(unit_tag::kName, name_, color, nameY);
    showLine(unit_tag::kTitle, title_, rgb::kWhite, titleY);
    showLine(unit_tag::kGuild, guildName_, color == name_plate::kCyan ? rgb::kGreen : color,
             title_.empty() ? titleY : titleY - name_plate::kLineHeight);
}

void Robot::showLine(int tag, const std::string& text, Rgb color, float y) {
    auto* label = getChildByTag<engine::LabelTTF>(tag);
    if (!label)
        label = addNameLabel(*this, tag, text, color, y, name_plate::kHanging);
    // Every line takes its text, colour and height each time, where a line that is only rebuilt when the
    // relation changes would keep the height it had before the robot mounted, and a guild name the colour
    // of a relation that has ended. A label is rendered again only for what has changed.
    label->setString(text);
    label->setColor(engine::Color3::fromRgb(color));
    label->setPositionY(y);
}

void Robot::hidePlate() {
    if (GameSetData::getInstance()->isPlayerInfo())
        return;
    for (const int tag : {unit_tag::kName, unit_tag::kTitle, unit_tag::kGuild})
        removeChildByTag(tag);
    resetDrawNameType();
}

} // namespace quivane
