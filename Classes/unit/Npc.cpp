/*
 * Plays a figure's idle and gesture by turns and stacks a name plate and service icons over its
 * head. The gestures run on a one-shot timer: it starts one, and the frame step that sees it end
 * goes back to idle and sets the timer again. Nothing moves until the body is loaded. Plate and
 * icon row are kept as tagged children, not in fields, so whether one is shown is asked of the
 * child list. Smaller y is higher up here.
 */
#include "Classes/unit/Npc.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/NamePlate.h"
#include "Classes/unit/SpriteExt1.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {

namespace {

constexpr int kTouchPriority = -7;
/// The name takes touches too, and pushes the icons up.
constexpr int kNameHeight = 35;
constexpr float kHeadGap = 20;
constexpr float kReleaseLevel = 85;

constexpr int kIdle = 0;
constexpr int kGesture = 1;
constexpr float kSecondsBetweenGestures = 5;

constexpr float kSpecialNameY = -10;
constexpr int kMaxVipLevel = 10;
constexpr int kMaxNarrowVipLevel = 7;
constexpr uint32_t kBadgeReleaseLevel = 100;

constexpr int kIconRowZ = 110;
constexpr int kIconSize = 32;
constexpr int kFirstIconTag = 0xFF00;
constexpr engine::Size kTeleportSign{47, 30};

struct ServiceIcon {
    int bit;
    uint8_t code;
};

/// Two services share this icon, and it is shown once.
constexpr uint8_t kSharedIcon = 24;

/// In the order of the row.
constexpr ServiceIcon kServiceIcons[] = {
    {26, 26},          {25, 25},
    {24, 21},          {21, 20},
    {19, 23},          {16, Npc::kTeleportIcon},
    {13, kSharedIcon}, {11, 20},
    {8, kSharedIcon},  {5, Npc::kTeleportIcon},
    {4, 25},
};

} // namespace

Npc* Npc::initNpc() {
    return engine::create<Npc>();
}

bool Npc::init() {
    initFigure();
    body_ = SpriteExt1::spriteWithNULL();
    addChild(body_);
    setUnitTouch(true, kTouchPriority);
    scheduleOnce(&Npc::changeAct, getNextTime());
    return true;
}

void Npc::onEnter() {
    Unit::onEnter();
    setTouchHeight(touchHeight);
}

void Npc::onExit() {
    Unit::onExit();
}

void Npc::update(float) {
    if (!isBodyLoaded())
        return;
    doAlpha();
    applyAlphaToBody();
    stepAnimation();
    placeIconRow();
}

// The figure

void Npc::setShow(uint16_t, uint16_t actorId, bool async) {
    actorId_ = actorId;
    body_->loadActor(actorId, async, false, kReleaseLevel);
}

// An action asked for before the body is loaded is dropped, not kept for later, so action_ changes
// only together with what the body is told to show.
void Npc::setAction(int action) {
    if (!isBodyLoaded())
        return;
    action_ = int16_t(action);
    body_->showAction(action);
}

float Npc::getNextTime() {
    return kSecondsBetweenGestures;
}

// A figure needs at least two animations to have a gesture. Without one the timer is not set
// again, and the figure stays idle.
void Npc::changeAct() {
    if (body_->getAnimateCount() > kGesture)
        setAction(kGesture);
}

void Npc::stepAnimation() {
    if (action_ != kGesture || !body_->isEnd())
        return body_->updateFrame();
    setAction(kIdle);
    scheduleOnce(&Npc::changeAct, getNextTime());
}

void Npc::doInGameAnimation() {
    Unit::doInGameAnimation();
    applyAlphaToBody();
}

// The name plate

void Npc::setSelectedEffect(bool on) {
    setSelect(on, SelectRing::Npc);
    // A special NPC's plate stays whether or not it is selected.
    if (type_ == 0)
        setShowName(on);
}

void Npc::setShowName(bool show) {
    if (!show)
        removeChildByTag(unit_tag::kName);
    else if (!getChildByTag(unit_tag::kName))
        addNameLabel(*this, unit_tag::kName, name_, name_plate::kCyan, bodyTop() - kHeadGap);
    // Worked out from the base each time, 140 or 175, so repeated calls do not add up.
    setTouchHeight(touchHeight + (show ? kNameHeight : 0));
}

void Npc::setType(uint8_t type) {
    type_ = type;
    setShowSpecialName(type != 0);
}

// Name and title both carry the name's tag. Finding it means a plate is already up, and that plate
// is left as it was built. The title stands 20 above the name, at -30.
void Npc::setShowSpecialName(bool show) {
    if (!show || getChildByTag(unit_tag::kName))
        return;
    engine::LabelTTF* name = addNameLabel(*this, unit_tag::kName, name_, name_plate::kCyan, kSpecialNameY);
    if (!name_.empty() && vipLevel_ >= 1 && vipLevel_ <= kMaxVipLevel)
        addVipBadge(*name);
    addNameLabel(*this, unit_tag::kName, title_, rgb::kGreen, kSpecialNameY - name_plate::kLineHeight);
    setTouchHeight(touchHeight + kNameHeight);
}

// Hangs the badge left of the name and moves the name right by the same distance, to keep the pair
// roughly centred. At level 8 that distance is 20: a name 100 wide then spans -30 to 70, and the
// badge ends at -50. If the badge can't be created, the name stays centred.
void Npc::addVipBadge(engine::Node& nameLabel) {
    MyResourceManager* cache = MyResourceManager::getInstance(true);
    const std::string path = "uieffect/vip/vip" + std::to_string(vipLevel_) + ".xml";
    auto* badge = ui::SimpleAnimat::createFromPathAndSrcId(cache, path, "gif");
    if (!badge)
        return;
    cache->setResourceInfo(badge->getCellResource(), true, kBadgeReleaseLevel, 0);
    badge->play();
    badge->setEnableCyc(true);

    const float halfWidth = vipLevel_ > kMaxNarrowVipLevel ? 20 : 10;
    badge->setScaleY(-1);
    badge->setAnchorPoint({1, 0.5f});
    badge->setPosition(-halfWidth, nameLabel.getContentSize().height / 2);
    nameLabel.addChild(badge);
    nameLabel.setPositionX(halfWidth);
}

// The icon row

void Npc::addIconArr() {
    iconCodes_.clear();
    for (const auto [bit, code] : kServiceIcons) {
        // Only the shared icon is held back when it repeats. With bits 13, 8 and 5 set, 13 gives
        // 24, 8 is skipped and 5 gives the teleport sign, so the row is 24, 100.
        const bool repeated = code == kSharedIcon && std::ranges::count(iconCodes_, code) > 0;
        if ((use_ >> bit & 1) && !repeated)
            iconCodes_.push_back(code);
    }
}

void Npc::showIcon(bool show) {
    if (!show)
        return;
    // Copied before the codes are derived anew, so that a row whose services are unchanged is kept
    // and its animations run on.
    const std::vector<uint8_t> shown = iconCodes_;
    addIconArr();
    if (iconCodes_ == shown && getChildByTag(unit_tag::kIconRow))
        return;
    removeChildByTag(unit_tag::kIconRow);
    buildIconRow();
}

void Npc::buildIconRow() {
    qv::QVNode* row = qv::QVNode::create();
    row->setContentSize({int(iconCodes_.size()) * kIconSize - 1, kIconSize});
    row->setAnchorPoint({0.5f, 0.5f});
    // The next update lifts it over a name.
    row->setPosition(0, bodyTop() - kHeadGap);

    // Moves on by the width of each piece, since the teleport sign is wider than an icon. A code
    // without an icon takes no room.
    float x = 0;
    for (size_t place = 0; place < iconCodes_.size(); ++place) {
        if (iconCodes_[place] == kTeleportIcon) {
            x += showTran(row, {x, 0});
        } else if (qv::UICompoment* icon = UtilExt::getIcon(iconCodes_[place])) {
            icon->setPosition(x, 0);
            row->addChild(icon, 1, kFirstIconTag + int(place));
            x += icon->getContentSize().width;
        }
    }
    addChild(row, kIconRowZ, unit_tag::kIconRow);
}

// Runs every frame, so the row follows the name's coming and going without being told. With the
// body's top at -120 it sits at -140, or at -175 over a name.
void Npc::placeIconRow() {
    if (engine::Node* row = getChildByTag(unit_tag::kIconRow))
        row->setPosition(0, bodyTop() - kHeadGap - (getChildByTag(unit_tag::kName) ? kNameHeight : 0));
}

float Npc::showTran(engine::Node* node, engine::Point point) {
    if (ui::SimpleAnimat* sign = loopingAnimation("uieffect/wm_transfer/chuansong.xml", "chuansong")) {
        sign->setPosition(point + kTeleportSign.centre());
        node->addChild(sign);
    }
    // Given even if the animation did not load, so the icons after it keep their places.
    return kTeleportSign.width;
}

} // namespace quivane
