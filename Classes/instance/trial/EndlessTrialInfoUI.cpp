/*
 * Fills the trial's panel from its layout once, then keeps it current from the server's messages.
 * init() looks up the shop button and two labels, draws the ring and registers a handler for each
 * message type; after that the handlers do the work. Those defined here pop their fields in the
 * order they were sent and test truncated() before using them. The ring links two paths:
 * openShop() takes it off and the shop countdown puts it back, with kRingTag on the button telling
 * whether it is there.
 */
#include "Classes/instance/trial/EndlessTrialInfoUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/instance/battlefield/EventPanel.h"
#include "Classes/instance/trial/EndlessTrialScreens.h"
#include "Classes/instance/trial/EndlessTrialShop.h"
#include "Classes/net/messages/event.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

constexpr char kShopButton[] = "slsd";
constexpr char kStoneLabel[] = "2";
constexpr char kPercentLabel[] = "4";
constexpr char kRingFile[] = "uieffect/effect_000245/output/effect.xml";
constexpr char kRingSprite[] = "000245";
constexpr float kRingScale = 0.8f;
constexpr int32_t kWarningSeconds = 2;

} // namespace

EndlessTrialInfoUI* EndlessTrialInfoUI::getInstance() {
    return openOrMake([] { return create(); });
}

EndlessTrialInfoUI* EndlessTrialInfoUI::create() {
    return engine::create<EndlessTrialInfoUI>();
}

bool EndlessTrialInfoUI::init() {
    // The layout is opened only after the base class is ready, and everything below needs its
    // components, so a failure of either ends here.
    if (!UIComponent::init() || !openEventPanel(layout_, *this, kLayout))
        return false;
    layout_.setEnabled(kShopButton, true);
    layout_.onTap(kShopButton, {this, &EndlessTrialInfoUI::openShop});
    shopButton = layout_.get(kShopButton);
    // A view of a lone label finds it by its own name.
    stoneLabel = layout_.get(kStoneLabel);
    percentLabel = layout_.get(kPercentLabel);
    // The panel starts with the ring on; the first opening of the shop removes it.
    drawQuanQuan(shopButton, kRingTag);
    // The first count comes from the user data; later ones arrive through onStones().
    LayoutView(stoneLabel).setNumber(kStoneLabel, MainController::userData->getEndLessStoneCount());
    LayoutView(percentLabel).setText(kPercentLabel, "100%");
    replies_.onAnswer(msg::EndlessTrialOver, {this, &EndlessTrialInfoUI::onOver});
    replies_.onAnswer(msg::EndlessTrialWarning, {this, &EndlessTrialInfoUI::onWarning});
    replies_.onAnswer(msg::EndlessTrialStones, {this, &EndlessTrialInfoUI::onStones});
    replies_.onAnswer(msg::EndlessTrialTitledCountdown, showTitledNotice);
    replies_.onAnswer(msg::EndlessTrialShopCountdown, {this, &EndlessTrialInfoUI::onShopCountdown});
    replies_.onAnswer(msg::EndlessTrialPercent, {this, &EndlessTrialInfoUI::onPercent});
    return true;
}

void EndlessTrialInfoUI::onEnter() {
    scheduleUpdate();
    UIComponent::onEnter();
}

void EndlessTrialInfoUI::drawQuanQuan(engine::Node* node, int tag) {
    // The tag is the guard against doubles: a second countdown while the ring is still on adds
    // nothing.
    if (!node || node->getChildByTag(tag))
        return;
    ui::SimpleAnimat* ring = ui::SimpleAnimat::createFromPathAndSrcId(kRingFile, kRingSprite);
    if (!ring)
        return;
    ring->play(false);
    ring->setEnableCyc(true);
    const engine::Size size = node->getContentSize();
    // Half the node's size, moved 4 to the left: a node of 100 by 40 gets its ring at (46, 20).
    ring->setPosition(size.width / 2 - 4, size.height / 2);
    ring->setScale(kRingScale);
    node->addChild(ring, 0, tag);
}

void EndlessTrialInfoUI::removeQuanQuan(engine::Node* node, int tag) {
    if (node)
        node->removeChildByTag(tag, true);
}

void EndlessTrialInfoUI::openShop() {
    // The shop is made before the ring is touched, so the ring stays on when the shop cannot be
    // built.
    EndlessTrialShop* shop = EndlessTrialShop::create();
    if (!shop)
        return;
    removeQuanQuan(shopButton, kRingTag);
    openScreen(shop);
}

// Body: four u32 figures of the run.
void EndlessTrialInfoUI::onOver(NetPackage& package) {
    const int32_t a = package.popI32();
    const int32_t b = package.popI32();
    const int32_t c = package.popI32();
    const int32_t d = package.popI32();
    // One test after the four reads covers them all: a result is shown with every figure or not at
    // all.
    if (package.truncated())
        return;
    if (EndlessTrialResult* result = EndlessTrialResult::create(a, b, c, d))
        openScreen(result);
}

void EndlessTrialInfoUI::onWarning(NetPackage& package) {
    const std::string warning = package.popString();
    if (!package.truncated())
        showWarning(warning, rgb::kRed, kWarningSeconds);
}

// Body: u32 stones, then a notice that may be empty.
void EndlessTrialInfoUI::onStones(NetPackage& package) {
    const int32_t stones = package.popI32();
    if (package.truncated())
        return;
    // Set before the notice is read, so a package cut off inside the notice still updates the
    // stones.
    LayoutView(stoneLabel).setNumber(kStoneLabel, stones);
    const std::string notice = package.popString();
    if (package.truncated() || notice.empty())
        return;
    // Without a current game menu the notice is dropped; the count is already shown.
    if (GameMenu* menu = GameMenu::current())
        menu->postMessage(notice);
}

// Body: u32 seconds, the countdown's pattern. Something new waits in the shop.
void EndlessTrialInfoUI::onShopCountdown(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    const std::string pattern = package.popString();
    if (package.truncated())
        return;
    // Puts the ring back if the shop was opened since the last countdown.
    drawQuanQuan(shopButton, kRingTag);
    showTimedNotice(pattern, float(seconds));
}

void EndlessTrialInfoUI::onPercent(NetPackage& package) {
    const int32_t percent = package.popI32();
    if (!package.truncated())
        LayoutView(percentLabel).setText(kPercentLabel, std::to_string(percent) + "%");
}

} // namespace quivane
