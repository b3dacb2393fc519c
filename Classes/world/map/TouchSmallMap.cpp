/*
 * Keeps the dots of the minimap in step with the units around the local player. Each frame, update
 * reads where that player stands, turns the arrow, records the units the world lists and then
 * moves, hides or drops their dots. A dot is an entry in one of three lists plus a child sprite,
 * joined only by the tag, so the two have to be added and removed together. Positions are kept in
 * map pixels and turned into minimap points relative to the arrow, which stays still while the
 * dots move. The clock appears with the first server reply, and a touch opens the world map.
 */
#include "Classes/world/map/TouchSmallMap.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>
#include <cmath>

namespace quivane {

using engine::Point;
using engine::Sprite;

namespace {

constexpr char kPictureFolder[] = "ui_edit/res/big_picture/bui/";
constexpr char kFrame[] = "zjm55.png";
constexpr char kCircle[] = "zjm36.png";
constexpr char kArrow[] = "zjm68.png";
constexpr char kNpcDot[] = "zjm67.png";
constexpr char kMonsterDot[] = "zjm69.png";
constexpr char kForeignerDot[] = "zjm70.png";
constexpr char kCompatriotDot[] = "zjm71.png";
constexpr char kTeamMateDot[] = "zjm72.png";

constexpr char kMapAction[] = "map";
constexpr intptr_t kMapActionTag = 1;
constexpr int kTouchPriority = -127;
constexpr int kDotZ = 2;
constexpr int kNameZ = 3;

// A monster 80 map pixels to the right of the local player shows 10 points to the right of the
// arrow.
constexpr float kMapPixelsPerPoint = 8;
constexpr float kCircleTop = 20;
/// The dots lie within half its width to the side of the arrow.
constexpr engine::Size kCircleSize{80, 80};
constexpr float kDegreesPerDirection = 90;

/// From the frame's middle across, and from the top of the screen down.
constexpr Point kNameOffset{7, 12};
constexpr float kNameSize = 20;
constexpr float kTraditionalChineseNameSize = 18;

// From the screen's top right corner.
constexpr Point kClockOffset{-52, 135};
constexpr Point kColonOffset{-52, 137};
constexpr float kColonSize = 15;
constexpr int kClockGlyphWidth = 16;
constexpr int kClockGlyphHeight = 24;
constexpr float kClockScale = 0.6f;

Sprite* picture(const char* name) {
    return ui::UIResourcesManage::create(std::string(kPictureFolder) + name, false);
}

// Does nothing in single mode, although the touch that led here is still taken.
void openWorldMap() {
    if (!MainController::userData->getIsSingleMode())
        WorldMapListener::Instance()->Init();
}

} // namespace

TouchSmallMap* TouchSmallMap::create() {
    return engine::create<TouchSmallMap>();
}

TouchSmallMap::TouchSmallMap() {
    replies_.on(msg::RequestSystemClockReply, {this, &TouchSmallMap::showClock});
}

// The arrow is shared by all minimaps. If a newer one has already put its own arrow there, the
// parent differs and the pointer has to stay.
TouchSmallMap::~TouchSmallMap() {
    if (mapHero && mapHero->getParent() == this)
        mapHero = nullptr;
}

// The screen size has to be read before anything is placed, since all positions are counted from
// its right edge.
bool TouchSmallMap::init() {
    Sprite* frame = upright(picture(kFrame));
    touchCircle_ = upright(picture(kCircle));
    Sprite* arrow = upright(picture(kArrow));
    // Tested before the first child is added, so a missing picture leaves no half-built layer.
    if (!frame || !touchCircle_ || !arrow)
        return false;

    scheduleUpdate();
    winSize = ui::UEEditDecode::getRealUsedScreenSize();
    setCircle(kCircleSize.width, kCircleSize.height);
    const engine::Size frameSize = frame->getContentSize();
    const engine::Size circleSize = touchCircle_->getContentSize();
    frame->setPosition(winSize.width - frameSize.width / 2, frameSize.height / 2);
    addChild(frame, kDotZ);
    touchCircle_->setPosition(winSize.width - circleSize.width / 2, circleSize.height / 2 + kCircleTop);
    addChild(touchCircle_, 0);
    arrow->setPosition(touchCircle_->getPosition());
    addChild(arrow, kDotZ);
    // getAllSpritePoint measures from this arrow, so it has to be in place before the first dot
    // is.
    mapHero = arrow;
    touchRect_ = {winSize.width - circleSize.width, 0, circleSize.width, circleSize.height};

    addMapButton(*touchCircle_);
    addMapName(*frame);
    initAllTag();
    setTouchEnabled(true);
    return true;
}

// Each kind of dot counts up from its own start, because the tag alone finds the sprite again. A
// tag is not handed out twice while the minimap lives, even after its dot has gone.
void TouchSmallMap::initAllTag() {
    npcTag_ = kFirstNpcTag;
    monsterTag_ = kFirstMonsterTag;
    playerTag_ = kFirstPlayerTag;
}

// Only the width matters later: isSmallRange compares half of it with the distance to the arrow.
void TouchSmallMap::setCircle(float width, float height) {
    circleSize_ = {width, height};
}

void TouchSmallMap::addMapButton(const Node& circle) {
    // An empty item cell over the circle: what it shows is the circle beneath it.
    ItemShow* button = ItemShow::node(ItemShow::kInLayout, false, circle.getContentSize(), true);
    // A press comes back through itemAction under this action name, a second way to the world map
    // beside targetedTouchBegan.
    button->setItemAction(kMapActionTag, this, kMapAction);
    button->setAnchorPoint(align::kCenter);
    button->setPosition(circle.getPosition());
    addChild(button, 0, kMapButtonTag);
}

void TouchSmallMap::addMapName(const Node& frame) {
    const UserData& data = *MainController::userData;
    Node* name =
        uprightLabel(data.mapName, ThirdSdkMgr::isTCVersion() ? kTraditionalChineseNameSize : kNameSize,
                     data.pkMap ? rgb::kRed : rgb::kGreen);
    // Only x follows the frame; y is counted from the top of the screen.
    name->setPosition(frame.getPositionX() + kNameOffset.x, kNameOffset.y);
    addChild(name, kNameZ);
}

// The reply holds seconds. For 90061 the hours are 25 and the minutes 1, which shows as "01 01"
// after the hours are wrapped at 24. The blank between the numbers leaves room for the separate
// colon.
void TouchSmallMap::showClock(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (package.truncated())
        return;
    clockSeconds_ = seconds;
    const uint32_t hours = seconds / 3600;
    const uint32_t minutes = (seconds - hours * 3600) / 60;
    // Built on the first complete reply, so no empty clock shows before. If the glyph picture
    // fails to load, clock_ stays null and the next reply tries again.
    if (!clock_)
        addClock();
    if (clock_)
        clock_->setString(qv::stringFormat("{0%02u} {1%02u}", hours % 24, minutes));
}

void TouchSmallMap::addClock() {
    clock_ = engine::LabelAtlas::create("1", "res://fonts/fps_images.png", kClockGlyphWidth,
                                        kClockGlyphHeight, '.');
    if (!clock_)
        return;
    // With y growing downward, the top right corner is the full width and zero, and the offsets
    // lead left and down from it.
    const Point corner{winSize.width, 0};
    // Only its width is scaled: the flip leaves the glyphs their full height.
    clock_->setScale(kClockScale);
    // Has to follow setScale, which would otherwise overwrite the flip.
    clock_->setScaleY(-1);
    clock_->setAnchorPoint(align::kCenter);
    clock_->setPosition(corner + kClockOffset);
    addChild(clock_.get());

    // The glyphs have no colon.
    Node* colon = engine::LabelTTF::create(":", kGameFont, kColonSize);
    colon->setPosition(corner + kColonOffset);
    addChild(colon);
}

// Every frame

void TouchSmallMap::update(float) {
    // Without a world or a local player the dots keep their last places for this frame.
    if (!readHero())
        return;
    setDirection();
    setAllSpritePoint();
}

// Copies what the rest of the frame compares with, so all dots are measured from the same spot. On
// failure the former values stay.
bool TouchSmallMap::readHero() {
    const GameWorld* world = GameWorld::current();
    if (!world || !world->getUser())
        return false;
    const User& user = *world->getUser();
    heroPosition_ = user.getPosition();
    heroRoleId_ = user.getRoleId();
    heroNation_ = user.getNation();
    return true;
}

// Directions count quarter turns: direction 3 turns the arrow by 270 degrees. An invalid direction
// leaves the arrow as it was.
void TouchSmallMap::setDirection() {
    const GameWorld* world = GameWorld::current();
    const User* user = world ? world->getUser() : nullptr;
    if (user && mapHero && dir::isValid(user->getDirection()))
        mapHero->setRotation(kDegreesPerDirection * user->getDirection());
}

// Works in two passes: the loop adds new dots and records positions, then the three calls at the
// end place the sprites from those records.
void TouchSmallMap::setAllSpritePoint() {
    const GameWorld* world = GameWorld::current();
    if (!world)
        return;
    for (const Unit* unit : world->getAllSprite()) {
        switch (unit->getKind()) {
        case UnitId::kMonster:
        case UnitId::kSecondMonster:
            // Adding is skipped for a monster that already has a dot, so its position is refreshed
            // separately.
            addMonster(*unit);
            setMonsterMove(*unit, unit->getPosition());
            break;
        case UnitId::kPlayer:
            if (const auto* player = dynamic_cast<const Player*>(unit)) {
                setAroundPlayerMove(player->getRoleId(), player->getPosition());
                // The local player is shown by the arrow and gets no dot.
                if (player->getRoleId() == heroRoleId_)
                    break;
                if (player->isTeamMate())
                    addTeamMate(*player);
                else
                    addAroundPlayer(*player);
            }
            break;
        default:
            break;
        }
    }
    // These have to come after the loop, or the sprites would be placed by the positions of the
    // frame before.
    setNpcPoint();
    setMonsterPoint();
    setAroundPlayerPoint();
}

// The dots

bool TouchSmallMap::addDot(const char* look, Point position, int tag) {
    // Returns whether the picture loaded and the sprite was added. Callers list the dot and use up
    // the tag only then, so no entry is left without a sprite.
    Sprite* sprite = picture(look);
    if (!sprite)
        return false;
    sprite->setPosition(position);
    addChild(sprite, kDotZ, tag);
    return true;
}

// The tag is read before the entry is erased. Later entries move down by one, so an index held
// across this call no longer fits.
void TouchSmallMap::removeDot(Dots& dots, size_t index) {
    removeChildByTag(dots[index].tag, true);
    dots.erase(dots.begin() + std::ptrdiff_t(index));
}

// Compares addresses only, so it works even if a listed monster no longer exists.
int TouchSmallMap::getSameUnitIndex(const Unit* unit) const {
    const auto found = std::ranges::find(monsterDots_, unit, &SmallMapAllSpriteInof::unit);
    return found == monsterDots_.end() ? -1 : int(found - monsterDots_.begin());
}

int TouchSmallMap::getSamePlayerIDIndex(uint32_t roleId) const {
    const auto found = std::ranges::find(playerDots_, roleId, &SmallMapAllSpriteInof::roleId);
    return found == playerDots_.end() ? -1 : int(found - playerDots_.begin());
}

// Tests only the screen-sized area. The narrower width of the circle is judged by moveOrDrop at
// the end of the same frame.
void TouchSmallMap::addMonster(const Unit& monster) {
    const Point position = monster.getPosition();
    if (getSameUnitIndex(&monster) >= 0 || !isDisplayArea(heroPosition_, position))
        return;
    if (!addDot(kMonsterDot, getAllSpritePoint(position), monsterTag_))
        return;
    monsterDots_.push_back({.position = position, .unit = &monster, .tag = monsterTag_});
    ++monsterTag_;
}

void TouchSmallMap::setMonsterMove(const Unit& monster, Point position) {
    if (const int index = getSameUnitIndex(&monster); index >= 0)
        monsterDots_[size_t(index)].position = position;
}

void TouchSmallMap::addAroundPlayer(const Player& player) {
    if (player.getRoleId() == heroRoleId_)
        return;
    if (const int index = getSamePlayerIDIndex(player.getRoleId()); index >= 0) {
        // A team mate who has left the team gets the other dot in the next frame.
        if (playerDots_[size_t(index)].teamMate)
            removeAroundPlayer(size_t(index));
        return;
    }
    const Point position = player.getPosition();
    if (!isDisplayArea(heroPosition_, position))
        return;
    // The look is chosen once, when the dot is made; a later change of nation shows only on a new
    // dot.
    const char* look = player.getNation() == heroNation_ ? kCompatriotDot : kForeignerDot;
    if (!addDot(look, getAllSpritePoint(position), playerTag_))
        return;
    playerDots_.push_back({.position = position, .roleId = player.getRoleId(), .tag = playerTag_});
    ++playerTag_;
}

void TouchSmallMap::addTeamMate(const Player& player) {
    if (player.getRoleId() == heroRoleId_)
        return;
    if (const int index = getSamePlayerIDIndex(player.getRoleId()); index >= 0) {
        // A player who has just joined the team loses the ordinary dot here and gets the team
        // mate's in the next frame, as this call then finds none.
        if (!playerDots_[size_t(index)].teamMate)
            removeAroundPlayer(size_t(index));
        return;
    }
    const Point position = player.getPosition();
    if (!isDisplayArea(heroPosition_, position))
        return;
    if (!addDot(kTeamMateDot, getAllSpritePoint(position), playerTag_))
        return;
    playerDots_.push_back(
        {.position = position, .roleId = player.getRoleId(), .tag = playerTag_, .teamMate = true});
    ++playerTag_;
}

void TouchSmallMap::setAroundPlayerMove(uint32_t roleId, Point position) {
    if (const int index = getSamePlayerIDIndex(roleId); index >= 0)
        playerDots_[size_t(index)].position = position;
}

void TouchSmallMap::removeAroundPlayer(size_t index) {
    removeDot(playerDots_, index);
}

void TouchSmallMap::addNpc(Point tile) {
    // The list holds the centre in map pixels, so later frames must not convert it from a tile
    // again.
    const Point centre = tileCentre(tile);
    // The NPC may come between two frames, when the local player has moved since the last.
    readHero();
    // No range test yet: the next frame hides a dot that is out of range.
    if (addDot(kNpcDot, getAllSpritePoint(tile, true), npcTag_)) {
        npcDots_.push_back({.position = centre, .tag = npcTag_});
        ++npcTag_;
    }
}

// NPC dots are hidden rather than dropped, because the frame loop does not add NPCs and a dropped
// dot would not return.
void TouchSmallMap::setNpcPoint() {
    for (const SmallMapAllSpriteInof& dot : npcDots_) {
        Node* sprite = getChildByTag(dot.tag);
        if (!sprite)
            continue;
        const bool shown = isShown(dot.position);
        sprite->setVisible(shown);
        if (shown)
            sprite->setPosition(getAllSpritePoint(dot.position));
    }
}

// Monsters and players can be dropped, since the frame loop adds them again once they are back in
// range.
void TouchSmallMap::moveOrDrop(Dots& dots) {
    for (size_t index = 0; index < dots.size();) {
        Node* sprite = getChildByTag(dots[index].tag);
        if (sprite && isShown(dots[index].position)) {
            sprite->setPosition(getAllSpritePoint(dots[index].position));
            ++index;
        } else {
            // The index stays, because the next entry has moved into this place; stepping on would
            // skip it.
            removeDot(dots, index);
        }
    }
}

void TouchSmallMap::setMonsterPoint() {
    moveOrDrop(monsterDots_);
}

void TouchSmallMap::setAroundPlayerPoint() {
    moveOrDrop(playerDots_);
}

// The unit must still exist, as its kind and role id are read. Removing a monster's entry also
// keeps a later monster at the same address from being taken for it.
void TouchSmallMap::removeAllSprite(const Unit* unit) {
    if (!unit)
        return;
    switch (unit->getKind()) {
    case UnitId::kMonster:
    case UnitId::kSecondMonster:
        if (const int index = getSameUnitIndex(unit); index >= 0)
            removeDot(monsterDots_, size_t(index));
        break;
    case UnitId::kPlayer:
        if (const auto* player = dynamic_cast<const Player*>(unit)) {
            if (const int index = getSamePlayerIDIndex(player->getRoleId()); index >= 0)
                removeAroundPlayer(size_t(index));
        }
        break;
    default:
        break;
    }
}

// Where things are

Point TouchSmallMap::getAllSpritePoint(Point position, bool tile) const {
    if (tile)
        position = tileCentre(position);
    // A unit 160 map pixels to the right of the local player and 80 above lands 20 points right of
    // the arrow and 10 above it.
    const Point arrow = mapHero ? mapHero->getPosition() : Point{};
    return arrow + (position - heroPosition_) * (1 / kMapPixelsPerPoint);
}

// A screen-sized box centred on the local player, edges excluded. With a width of 960 and the
// player at x 1000, x has to lie between 520 and 1480.
bool TouchSmallMap::isDisplayArea(Point hero, Point position) const {
    return hero.x - winSize.width / 2 < position.x && position.x < hero.x + winSize.width / 2 &&
           hero.y - winSize.height / 2 < position.y && position.y < hero.y + winSize.height / 2;
}

// Judges only sideways distance; up and down, isDisplayArea sets the limit. With a circle width of
// 80, dots less than 40 points away pass, which is 320 map pixels.
bool TouchSmallMap::isSmallRange(Point onMinimap) const {
    const Point arrow = mapHero ? mapHero->getPosition() : Point{};
    const auto across = static_cast<int>(arrow.x - onMinimap.x);
    return float(std::abs(across)) < circleSize_.width / 2;
}

bool TouchSmallMap::isShown(Point position) const {
    return isDisplayArea(heroPosition_, position) && isSmallRange(getAllSpritePoint(position));
}

// Touches

void TouchSmallMap::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
}

void TouchSmallMap::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

bool TouchSmallMap::targetedTouchBegan(const engine::Touch& touch, engine::Event*) {
    // The touch is converted into this layer's own coordinates, in which touchRect_ is given. A
    // touch outside it is declined.
    if (!touchRect_.contains(touch.getLocationIn(*this)))
        return false;
    openWorldMap();
    return true;
}

void TouchSmallMap::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    // Other actions are ignored, so the name has to match the one given to the button.
    if (event->name() == kMapAction)
        openWorldMap();
}

} // namespace quivane
