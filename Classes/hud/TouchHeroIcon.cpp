/*
 * Shows the local player's state in a layout and keeps it current in two ways. Figures and action
 * bars are polled: update reads the player in each frame and redraws from what it finds. Buffs are
 * pushed: init registers this node as the player's listener, and the callbacks add and remove
 * icons in buffRow_. Casts and channelled skills share skillBar_, with barMode_ telling what the
 * latest bar was made for, while gathering has a bar of its own.
 */
#include "Classes/hud/TouchHeroIcon.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/BufferIcon.h"
#include "Classes/hud/ChargeUI.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/State.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <limits>

namespace quivane {

namespace {

// The layout's components.
constexpr char kWhole[] = "totalcontainers";
constexpr char kFigures[] = "nk1";
constexpr char kMenuButton[] = "nk2";
constexpr char kPortrait[] = "touxiang";
constexpr char kName[] = "mingzi";
constexpr char kLevel[] = "dengji";
constexpr char kExperiencePlace[] = "jingyan";
constexpr char kLeaveTeam[] = "tuizu";
constexpr char kLeaderMark[] = "dz";
constexpr char kTransformedMark[] = "hs";
constexpr char kBuffCanvas[] = "tm";

/// In points per frame.
constexpr float kHpBarStep = 3;
// As a step it makes both limits of the clamp in Bar::show infinite, so the bar takes its target
// width in one go.
constexpr float kAtOnce = std::numeric_limits<float>::infinity();

constexpr float kMessagesShareOfWidth = 0.46f;

constexpr int kBuffPitch = 20;
constexpr float kBuffIndent = 20;
constexpr float kBuffGapAfterMark = 5;
constexpr float kBuffRowBelowBars = 23;

constexpr uint32_t kChargeBarY = 114;

const char* portraitOf(const Player& player) {
    if (player.getNation() == 1)
        return player.getGender() == 0 ? "zjm59" : "zjm58";
    return player.getGender() == 0 ? "zjm56" : "zjm57";
}

// `whole` must be above zero, which the callers check first. The clamp also keeps a negative share
// from being converted to an unsigned number: 1.5 of 2 gives 75, and -0.1 of 2 gives 0.
uint32_t percent(float part, float whole) {
    return uint32_t(std::clamp(part * 100 / whole, 0.f, 100.f));
}

/// Lets go of a bar, which then fades out. That of an action that ran to its end is filled first.
void finishBar(engine::Ref<ChargeUI>& bar, bool completed) {
    if (completed)
        bar->setPercentage(100);
    bar->doFinish();
    // The update methods make a bar when the reference is empty, so the next action gets a new one
    // even while this one still fades.
    bar.reset();
}

} // namespace

TouchHeroIcon* TouchHeroIcon::create() {
    return engine::create<TouchHeroIcon>();
}

TouchHeroIcon::TouchHeroIcon() = default;

bool TouchHeroIcon::init() {
    const GameWorld* world = GameWorld::current();
    if (!world || !layout_.open(*this, "kuang/ui_zhujiemian.gui.xml"))
        return false;
    engine::Node* buffCanvas = layout_.get(kBuffCanvas);
    if (!buffCanvas || !hp_.attach(layout_, "xue", "xue1") || !mp_.attach(layout_, "lan", "lan1"))
        return false;
    user_ = world->getUser();
    // The HP bar is cut to its bounds from the start; the MP bar only once there is a maximum to share.
    hp_.picture->setClipBounds(true);
    // The block takes a tap while another finger holds the joystick: the root's children take a second
    // finger, and the surface that holds the root passes it on.
    layout_.surface()->setEnableChildrenMutiTouch(true);
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnableChildrenMutiTouch(true);
    layout_.surface()->setTouchEnable(false);
    layout_.onTap(kLeaveTeam, [] { SendHandler::quitTeam(); });
    layout_.onTap(kMenuButton, [] { GameScene::getInstance()->showGameMenu(); });

    const UserData& data = *MainController::userData;
    addPortrait();
    updatePlayerName();
    updateVipLevel(data.getVipLevel());
    addExperienceGauge();
    // Sets the starting width at once. updateHPMP alone would let the bar creep from the layout's
    // width to the real one by a few points per frame.
    hp_.show(user_->getHP(), user_->getMaxHP(), kAtOnce);
    updateHPMP();
    updateLevel();

    buffRow_ = upright(ui::UIComponent::create());
    buffCanvas->addChild(buffRow_);
    // Registered only after buffRow_ exists, because the buff callbacks put their icons into it.
    user_->setBufferListner(this);
    updateName();
    if (data.getTeam() && uint32_t(data.getTeam()->getLeaderId()) == user_->getRoleId())
        setLeaderIcon(true);
    scheduleUpdate();
    return true;
}

void TouchHeroIcon::addPortrait() {
    if (engine::Node* frame = layout_.get(kPortrait)) {
        frame->setTag(kPortraitTag);
        place(frame, upright(hudSprite(portraitOf(*user_))), align::kTopLeft);
    }
}

void TouchHeroIcon::addExperienceGauge() {
    engine::Node* placeholder = layout_.get(kExperiencePlace);
    if (!placeholder)
        return;
    experience_ = upright(engine::ProgressTimer::create(hudSprite("zjm47")));
    experience_->setType(engine::ProgressTimer::Type::Bar);
    // Together with the change rate below, this makes an upright gauge: the width stays whole, and
    // the height grows from the edge at y 0.
    experience_->setMidpoint({0.5f, 0});
    experience_->setBarChangeRate({0, 1});
    experience_->setAnchorPoint({0, 0});
    experience_->setPosition(placeholder->getPositionX() - 1, placeholder->getContentSize().height - 1);
    placeholder->getParent()->addChild(experience_, -1);
    // The placeholder goes last, since its position, its height and its parent are all needed to
    // put the gauge where it was.
    placeholder->removeFromParent();
}

void TouchHeroIcon::addVipSp(engine::Node* node, int level, int tag) {
    if (!node)
        return;
    // The old badge goes first: a level whose animation is missing shows none, not the last level's.
    node->removeChildByTag(tag);
    UtilExt::addVipSp(node, level, tag);
    // That flips the badge for a label whose y grows upward, which a layout's does not.
    if (engine::Node* badge = node ? node->getChildByTag(tag) : nullptr)
        badge->setScaleY(1);
}

void TouchHeroIcon::updateVipLevel(int level) {
    // An unchanged level does not restart the animation. The stored level begins at 0, so a player
    // of level 0 gets no badge at the start.
    if (std::exchange(vipLevel_, level) != level)
        addVipSp(layout_.get(kName), level, kVipTag);
}

// Leaves the name's text alone: it shows or hides the mark of the transformed and moves the buff
// row to make room for it. With a mark 24 wide the row is indented by 24 + 5 = 29, otherwise by
// 20.
void TouchHeroIcon::updateName() {
    const bool transformed = user_->getAvatar() == Player::kTransformed;
    layout_.setVisible(kTransformedMark, transformed);
    const float indent =
        transformed ? layout_.sizeOf(kTransformedMark).width + kBuffGapAfterMark : kBuffIndent;
    const float barHeight = mp_.picture->getContentSize().height;
    buffRow_->setPosition(mp_.picture->getPosition() + engine::Point{indent, barHeight + kBuffRowBelowBars});
}

void TouchHeroIcon::updatePlayerName() {
    layout_.setText(kName, user_->getPlayerName());
}

void TouchHeroIcon::setShow(bool show) {
    layout_.setVisible(kFigures, show);
}

void TouchHeroIcon::setLeaderIcon(bool shown) {
    layout_.setVisible(kLeaderMark, shown);
}

engine::Point TouchHeroIcon::getPostStartPosition() const {
    const engine::Size size = layout_.sizeOf(kWhole);
    return {size.width * kMessagesShareOfWidth, size.height};
}

// The figures

void TouchHeroIcon::update(float) {
    // The cast is handled before the channel. When a cast ends, updateCharge must finish the
    // shared bar first, as it knows whether the skill was fired; in the other order updateChannel
    // would let the bar go unfilled.
    updateCharge();
    updateChannel();
    updateGather();
    updateHPMP();
    updateLevel();
}

bool TouchHeroIcon::Bar::attach(const LayoutView& view, const char* pictureName, const char* labelName) {
    layout = view;
    label = labelName;
    picture = view.get(pictureName);
    if (!picture)
        return false;
    // Taken once, while the picture still has its uncut size; show reckons each share from this
    // and not from the narrowed width.
    fullWidth = picture->getContentSize().width;
    return true;
}

void TouchHeroIcon::Bar::show(uint32_t value, uint32_t maximum, float maxStep) {
    // The text is rebuilt only when a figure changes, though this runs in every frame. The stored
    // pair begins as 0 and 0, so a first call with those leaves the layout's own text.
    if (const std::pair now{value, maximum}; std::exchange(figures, now) != now)
        layout.setText(label, UtilExt::numToString(value) + "/" + UtilExt::numToString(maximum));
    // There is no share of a zero maximum, and the division below would fail. The picture keeps
    // its width.
    if (maximum == 0)
        return;
    picture->setClipBounds(true);
    // A value above the maximum counts as full. With a full width of 120, 150 of 200 gives 90; at
    // a step of 3 a full bar goes to 117 in the first frame and reaches 90 in the tenth.
    const auto target = float(double(std::min(value, maximum)) * fullWidth / maximum);
    const float width = picture->getWidth();
    picture->setSize(uint16_t(std::clamp(target, width - maxStep, width + maxStep)), picture->getHeigh());
}

// HP glides to its new width while MP jumps. The button for leaving the team is refreshed here
// too, so it follows the team from frame to frame without a notification.
void TouchHeroIcon::updateHPMP() {
    hp_.show(user_->getHP(), user_->getMaxHP(), kHpBarStep);
    mp_.show(user_->getMP(), user_->getMaxMP(), kAtOnce);
    layout_.setVisible(kLeaveTeam, MainController::userData->getTeam() != nullptr);
}

void TouchHeroIcon::updateLevel() {
    layout_.setNumber(kLevel, user_->getLevel());
    // The product is taken wide: in 32 bits it would wrap from some forty million points of experience on,
    // and the gauge would fall back to nearly empty.
    if (experience_ && user_->getMaxExp() != 0)
        experience_->setPercentage(float(100.0 * user_->getExp() / user_->getMaxExp()));
}

// The bars of casts and of gathering

ChargeUI* TouchHeroIcon::addChargeBar(uint32_t kind) {
    const auto x = uint32_t(engine::Director::instance().getWinSize().width / 2);
    ChargeUI* bar = ChargeUI::getChargeUI(x, kChargeBarY, kind, user_->getGatherLabel());
    addChild(bar);
    return bar;
}

// Stands back during a channelled skill, whose bar belongs to updateChannel. Otherwise it makes
// the bar on the first frame of a cast, advances it, and finishes it once the total is back at
// zero.
void TouchHeroIcon::updateCharge() {
    if (user_->getChannelTimeMax() > 0)
        return;
    if (const float total = user_->getChargeTotal(); total > 0) {
        if (!skillBar_) {
            skillBar_ = addChargeBar(user_->getChargeBarKind());
            barMode_ = BarMode::Cast;
        }
        // The time left is turned into time spent: with 0.5 left of 2 the bar stands at 75.
        skillBar_->setPercentage(percent(total - user_->getChargeLeft(), total));
    } else if (skillBar_ && barMode_ == BarMode::Cast) {
        if (GameWorld* world = GameWorld::current())
            world->removeAbsorbSoulEffect();
        // A cast that fired fills its bar before the fade; one that was broken off fades at the
        // share it had reached.
        finishBar(skillBar_, user_->isSkillFired());
    }
}

// The counterpart of updateCharge for the same bar, idle while a cast has a total. The channel
// time is used as it stands, not subtracted from the total, and the bar fades without being
// filled.
void TouchHeroIcon::updateChannel() {
    if (user_->getChargeTotal() > 0)
        return;
    if (const float total = user_->getChannelTimeMax(); total > 0) {
        if (!skillBar_) {
            skillBar_ = addChargeBar(ChargeUI::kCast);
            barMode_ = BarMode::Channel;
        }
        skillBar_->setPercentage(percent(user_->getChannelTime(), total));
    } else if (skillBar_) {
        finishBar(skillBar_, false);
    }
}

// Works on a separate bar, so it does not wait for casts or channels. gatherDone decides whether
// the bar is filled before it fades.
void TouchHeroIcon::updateGather() {
    if (const float total = user_->getGatherTotal(); total > 0) {
        if (!gatherBar_) {
            gatherBar_ = addChargeBar(ChargeUI::kGathering);
            barMode_ = BarMode::Gather;
        }
        gatherBar_->setPercentage(percent(total - user_->getGatherLeft(), total));
    } else if (gatherBar_) {
        finishBar(gatherBar_, user_->gatherDone);
    }
}

// Buffs

void TouchHeroIcon::initBuffer(const std::vector<State*>& buffs) {
    for (State* buff : buffs)
        addBuffer(buff);
}

void TouchHeroIcon::addBuffer(State* buff) {
    // An icon number of 0 marks a buff without an icon, which takes no place in the row.
    if (buff->iconId == 0)
        return;
    BufferIcon* icon = BufferIcon::getBufferIcon(buff);
    if (!icon)
        return;
    // The count is read before the icon is added, so it is the index of the new place: with two
    // icons there, the third goes to x 40.
    icon->setPosition(engine::Point{buffRow_->getChildrenCount() * kBuffPitch, 0});
    buffRow_->addChild(icon);
}

// Removes the icons of one buff and closes the gaps in the same pass. Of icons at 0, 20 and 40,
// dropping the second moves the third to 20. With a null id nothing is removed, and the row is
// only laid out again.
void TouchHeroIcon::removeBuffer(UnitId* id) {
    int kept = 0;
    for (engine::Node* icon : buffRow_->getChildren()) {
        // The cast relies on buffRow_ holding nothing but the icons that addBuffer puts there.
        if (id && static_cast<BufferIcon*>(icon)->shows(*id))
            icon->removeFromParent();
        else
            icon->setPosition(engine::Point{kept++ * kBuffPitch, 0});
    }
}

} // namespace quivane
