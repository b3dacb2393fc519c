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
constexpr int kTextZ = 3;

constexpr float kMapPixelsPerPoint = 8;
/// How far to the side of the arrow dots are shown.
constexpr float kDotRange = 40;
constexpr float kCircleTop = 20;
constexpr float kDegreesPerDirection = 90;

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

void openWorldMap() {
    if (!MainController::userData->getIsSingleMode())
        WorldMapListener::Instance()->Init();
}

/// Null for a unit that is not followed from frame to frame.
const char* dotPicture(const Unit& unit, const User& user) {
    if (unit.getKind() == UnitId::kMonster || unit.getKind() == UnitId::kSecondMonster)
        return kMonsterDot;
    const auto* player = unit.getKind() == UnitId::kPlayer ? dynamic_cast<const Player*>(&unit) : nullptr;
    if (!player || player->getRoleId() == user.getRoleId())
        return nullptr;
    if (player->isTeamMate())
        return kTeamMateDot;
    return player->getNation() == user.getNation() ? kCompatriotDot : kForeignerDot;
}

} // namespace

TouchSmallMap* TouchSmallMap::create() {
    return engine::create<TouchSmallMap>();
}

TouchSmallMap::TouchSmallMap() {
    replies_.on(msg::RequestSystemClockReply, {this, &TouchSmallMap::showClock});
}

bool TouchSmallMap::init() {
    Sprite* frame = upright(picture(kFrame));
    Sprite* circle = upright(picture(kCircle));
    mapHero_ = upright(picture(kArrow));
    if (!frame || !circle || !mapHero_)
        return false;

    winSize_ = ui::UEEditDecode::getRealUsedScreenSize();
    const engine::Size frameSize = frame->getContentSize();
    const engine::Size circleSize = circle->getContentSize();
    frame->setPosition(winSize_.width - frameSize.width / 2, frameSize.height / 2);
    circle->setPosition(winSize_.width - circleSize.width / 2, circleSize.height / 2 + kCircleTop);
    mapHero_->setPosition(circle->getPosition());
    addChild(frame, kDotZ);
    addChild(circle, 0);
    addChild(mapHero_, kDotZ);
    touchRect_ = {winSize_.width - circleSize.width, 0, circleSize.width, circleSize.height};

    addMapButton(*circle);
    addMapName(*frame);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void TouchSmallMap::addMapButton(const Node& circle) {
    // An empty item cell over the circle: what it shows is the circle beneath it.
    ItemShow* button = ItemShow::node(ItemShow::kInLayout, false, circle.getContentSize(), true);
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
    // Centred over the frame, unless a long name would run off the screen's edge.
    const float centre = frame.getPositionX() + kNameOffset.x;
    const float halfWidth = name->getContentSize().width / 2;
    name->setPosition(std::min(centre, winSize_.width - halfWidth), kNameOffset.y);
    addChild(name, kTextZ);
}

void TouchSmallMap::showClock(NetPackage& package) {
    const uint32_t minutes = package.popU32() / 60;
    if (package.truncated())
        return;
    if (!clock_)
        addClock();
    if (clock_)
        clock_->setString(qv::stringFormat("{0%02u} {1%02u}", minutes / 60 % 24, minutes % 60));
}

void TouchSmallMap::addClock() {
    clock_ = engine::LabelAtlas::create("1", "res://fonts/fps_images.png", kClockGlyphWidth,
                                        kClockGlyphHeight, '.');
    if (!clock_)
        return;
    const Point corner{winSize_.width, 0};
    clock_->setScale(kClockScale);
    clock_->setAnchorPoint(align::kCenter);
    clock_->setPosition(corner + kClockOffset);
    addChild(upright(clock_.get()), kTextZ);

    // The glyphs have no colon.
    Node* colon = engine::LabelTTF::create(":", kGameFont, kColonSize);
    colon->setPosition(corner + kColonOffset);
    addChild(colon, kTextZ);
}

void TouchSmallMap::update(float) {
    const GameWorld* world = GameWorld::current();
    if (!world)
        return;
    const User& user = *world->getUser();
    heroPosition_ = user.getPosition();
    setDirection(user);
    indexUnitDots();
    for (const Unit* unit : world->getAllSprite())
        trackUnit(*unit, user);
    setAllSpritePoint();
}

void TouchSmallMap::indexUnitDots() {
    dotIndex_.clear();
    for (size_t i = 0; i < unitDots_.size(); ++i) {
        if (const Unit* unit = unitDots_[i].unit)
            dotIndex_.emplace_back(unit, i);
    }
    std::ranges::sort(dotIndex_);
}

TouchSmallMap::SmallMapAllSpriteInof* TouchSmallMap::findUnitDot(const Unit& unit) {
    const auto found = std::ranges::lower_bound(dotIndex_, &unit, {}, &DotIndex::value_type::first);
    if (found == dotIndex_.end() || found->first != &unit)
        return nullptr;
    SmallMapAllSpriteInof& dot = unitDots_[found->second];
    return dot.unit == &unit ? &dot : nullptr;
}

void TouchSmallMap::setDirection(const User& user) {
    if (dir::isValid(user.getDirection()))
        mapHero_->setRotation(kDegreesPerDirection * user.getDirection());
}

void TouchSmallMap::trackUnit(const Unit& unit, const User& user) {
    const char* look = dotPicture(unit, user);
    if (!look)
        return;
    const Point position = unit.getPosition();
    const bool teamMate = look == kTeamMateDot;
    SmallMapAllSpriteInof* dot = findUnitDot(unit);
    if (!dot) {
        if (Sprite* sprite = isShown(position) ? addDot(look, position) : nullptr)
            unitDots_.push_back({sprite, position, &unit, teamMate});
    } else if (dot->teamMate == teamMate) {
        dot->position = position;
    } else {
        // The next frame gives the player the other kind of dot.
        removeAllSprite(&unit);
        indexUnitDots();
    }
}

void TouchSmallMap::setAllSpritePoint() {
    removeUnitDots([this](const auto& dot) { return !dot.unit || !isShown(dot.position); });
    for (const auto& dot : unitDots_)
        dot.sprite->setPosition(getAllSpritePoint(dot.position));
    for (const auto& dot : npcDots_) {
        dot.sprite->setVisible(isShown(dot.position));
        dot.sprite->setPosition(getAllSpritePoint(dot.position));
    }
}

void TouchSmallMap::addNpc(Point tile) {
    if (Sprite* sprite = addDot(kNpcDot, tileCentre(tile)))
        npcDots_.push_back({sprite, tileCentre(tile)});
}

Sprite* TouchSmallMap::addDot(const char* look, Point position) {
    Sprite* sprite = picture(look);
    if (sprite) {
        sprite->setPosition(getAllSpritePoint(position));
        addChild(sprite, kDotZ);
    }
    return sprite;
}

void TouchSmallMap::removeAllSprite(const Unit* unit) {
    if (unit)
        removeUnitDots([unit](const auto& dot) { return dot.unit == unit; });
}

template <typename Test> void TouchSmallMap::removeUnitDots(Test test) {
    for (const auto& dot : unitDots_) {
        if (test(dot))
            dot.sprite->removeFromParent();
    }
    std::erase_if(unitDots_, [](const auto& dot) { return !dot.sprite->getParent(); });
}

Point TouchSmallMap::getAllSpritePoint(Point position) const {
    return mapHero_->getPosition() + (position - heroPosition_) * (1 / kMapPixelsPerPoint);
}

bool TouchSmallMap::isDisplayArea(Point position) const {
    const Point offset = position - heroPosition_;
    return std::abs(offset.x) < winSize_.width / 2 && std::abs(offset.y) < winSize_.height / 2;
}

bool TouchSmallMap::isSmallRange(Point position) const {
    return std::abs(position.x - heroPosition_.x) / kMapPixelsPerPoint < kDotRange;
}

void TouchSmallMap::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

bool TouchSmallMap::targetedTouchBegan(const engine::Touch& touch) {
    if (!touchRect_.contains(touch.getLocationIn(*this)))
        return false;
    openWorldMap();
    return true;
}

void TouchSmallMap::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event->name() == kMapAction)
        openWorldMap();
}

} // namespace quivane
