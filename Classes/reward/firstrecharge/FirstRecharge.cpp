/*
 * Opens the offer as a modal screen, hangs looping effects on its layout and asks the server for
 * the promised rewards. The last complete answer is kept in `info_`, and the reward detail can be
 * opened only from it. The static functions reach the screen through the open instance and do
 * nothing when there is none. The edition picks both the layout and the set of effects, so the two
 * must change together.
 */
#include "Classes/reward/firstrecharge/FirstRecharge.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

#include <optional>

namespace quivane {
namespace {

constexpr char kLayout[] = "chongzhi/ui_shouchong.gui.xml";
constexpr char kFramedLayout[] = "chongzhi/ui_shouchong1.gui.xml";
constexpr char kTimeLeft[] = "2";
constexpr char kEffects[] = "totalcontainers";
constexpr char kRewardCanvas[] = "1";
constexpr char kRewardFrame[] = "sc";
constexpr char kRecharge[] = "b1";
constexpr char kRewardDetail[] = "b2";
constexpr float kFrameSeconds = 0.1f;

std::string effectFile(const char* id) {
    return std::string("uieffect/shouchong/effect_") + id + "/effect.xml";
}

/// Adds a looping effect to the holder, at `at` or, without it, at the holder's centre. A missing holder or
/// effect adds nothing.
void addEffect(const LayoutView& layout, const char* id, const char* holderName,
               std::optional<engine::Point> at = std::nullopt) {
    engine::Node* holder = layout.find(holderName);
    ui::SimpleAnimat* animation = holder ? loopingAnimation(effectFile(id), id) : nullptr;
    // Covers both failures at once: without a holder no animation is even loaded.
    if (!animation)
        return;
    animation->setFrameInterval(kFrameSeconds);
    const engine::Size size = holder->getContentSize();
    // The point is in the holder's own coordinates. Without `at`, a holder of 200 by 80 gets its
    // effect at (100, 40).
    animation->setPosition(at.value_or(engine::Point{size.width * 0.5f, size.height * 0.5f}));
    holder->addChild(animation);
}

} // namespace

FirstRecharge* FirstRecharge::getInstance() {
    // The result of `create` is dropped and the instance asked for again, so the caller gets the
    // registered screen whether it was just made or already there.
    if (!openInstance())
        engine::create<FirstRecharge>();
    return openInstance();
}

void FirstRecharge::setShowLeftTime(const std::string& shown, const qv::Color& colour) {
    FirstRecharge* screen = openInstance();
    qv_uiedit::UELabel* label = screen ? screen->timeLeft_ : nullptr;
    // Null without an open screen, and also when the layout has no label of that name.
    if (!label)
        return;
    label->setTextColor(colour);
    // The countdown calls this again and again; the text is set only when it differs, while the
    // colour is set each time.
    if (label->getText() != shown)
        label->setText(shown);
}

void FirstRecharge::focusCloseUI() {
    if (FirstRecharge* screen = openInstance())
        screen->setClosedEvent();
}

FirstRecharge::~FirstRecharge() {
    // `reqInfo` puts up the wait, and it must not outlast the screen when the player leaves before
    // the answer.
    closeNetWait();
}

bool FirstRecharge::framedEdition() {
    return ThirdSdkMgr::isSingapore() || ThirdSdkMgr::isVnVersion();
}

bool FirstRecharge::init() {
    if (!openLayout(framedEdition() ? kFramedLayout : kLayout, Presentation::Modal))
        return false;
    // The layout owns the label; this pointer is only borrowed, and can be looked up only once the
    // layout is open.
    timeLeft_ = layout_.find<qv_uiedit::UELabel>(kTimeLeft);
    layout_.onTap(kRecharge, {this, &FirstRecharge::openRecharge});
    layout_.onTap(kRewardDetail, {this, &FirstRecharge::showRewardDetail});
    replies_.onAnswer(msg::FirstRechargeInfoReply, {this, &FirstRecharge::onInfo});
    // Chosen by the same test as the layout above, since the effects hang on that layout's
    // controls.
    if (framedEdition())
        showActionX();
    else
        showAction();
    // Asked last, when the handler for the answer is already registered.
    reqInfo();
    return true;
}

void FirstRecharge::showAction() {
    addEffect(layout_, "001001", kEffects, engine::Point{637, 376});
    addEffect(layout_, "001002", kRewardCanvas, engine::Point{350, 230});
    addEffect(layout_, "001003", kEffects, engine::Point{680, 285});
    addEffect(layout_, "001004", kEffects, engine::Point{102, 255});
    addEffect(layout_, "001008", kEffects, engine::Point{442, 396});
}

// The framed layout centres three effects on their controls instead of placing them by point. The
// Vietnamese edition shows just those three; the other framed one adds the two placed by point,
// five in all.
void FirstRecharge::showActionX() {
    addEffect(layout_, "001001", kRecharge);
    if (!ThirdSdkMgr::isVnVersion()) {
        addEffect(layout_, "001002", kRewardCanvas, engine::Point{350, 230});
        addEffect(layout_, "001003", kEffects, engine::Point{680, 285});
    }
    addEffect(layout_, "001004", kRewardFrame);
    addEffect(layout_, "001008", kRewardDetail);
}

void FirstRecharge::reqInfo() {
    SendHandler::sendMessage(FirstRechargeInfoRequest());
    showNetWait();
}

void FirstRecharge::onInfo(NetPackage& package) {
    // A refusal carries only a text to show, and leaves an earlier `info_` as it was.
    if (!package.succeeded()) {
        const std::string reason = package.popString();
        if (!package.truncated())
            showError(reason);
        return;
    }
    // Read into a fresh object, so that an answer cut short is dropped whole and never replaces a
    // good one with half a list.
    auto info = std::make_unique<FirstRechargeInfoRespone>();
    info->read(package);
    if (package.truncated())
        return;
    info_ = std::move(info);
    refreshShowData();
}

void FirstRecharge::openRecharge() {
    setClosedEvent();
    // The recharge screen takes this one's place; an edition without one leaves the offer closed.
    MenuManage* stack = mainScreenStack();
    if (MenuController* recharge = CardRecharge::node(); stack && recharge)
        stack->setMenuController(recharge, true);
}

void FirstRecharge::showRewardDetail() {
    // Before the first good answer `info_` is null, and an answer may promise nothing; `front()`
    // on an empty list would be undefined.
    if (info_ && !info_->secondRewards.empty())
        openScreen(ItemDetail::firstRechargeNode(info_->secondRewards.front().rewardId));
}

} // namespace quivane
