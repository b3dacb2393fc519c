/*
 * Keeps the figures of a running upgrade and draws them on request. setDrawContent only stores
 * into content_, so drawData must follow before the player sees the change. The button's road to a
 * speed-up leads through confirmBox, whose answer goes to the divination screen, while the
 * "confirm" action skips the question and sends the request itself. With no SwallowHost installed,
 * both roads end without a request.
 */
#include "Classes/card/swallow/CQuickenUpgradeUI.h"

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/card/CCardAtt.h"
#include "Classes/card/swallow/SwallowHost.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr int kNumberOutline = 8;
constexpr char kConfirmAction[] = "confirm";

} // namespace

CQuickenUpgradeUI* CQuickenUpgradeUI::node() {
    return engine::create<CQuickenUpgradeUI>();
}

bool CQuickenUpgradeUI::init() {
    // Modal: the divination's cards and draw buttons beneath would otherwise take the touches beside it.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("but1", {this, &CQuickenUpgradeUI::confirmBox});
    // With no speed-up left the button is only there to be seen.
    layout_.onTap("but2", [] {});
    return true;
}

void CQuickenUpgradeUI::setClosedEvent() {
    // The question is closed by the same event that confirmBox opened it with; the two must stay
    // equal, or the box would outlast the dialog.
    closeConfirmBox(PopUpEvent::QuickenUpgrade);
    setClosed(true);
}

void CQuickenUpgradeUI::setDrawContent(unsigned int remainingTime, unsigned int experience,
                                       unsigned int diamondPrice, unsigned char remainingSpeedUps,
                                       std::string confirmText) {
    content_.remainingTime = int32_t(remainingTime);
    content_.experience = experience;
    content_.diamondPrice = diamondPrice;
    content_.remainingSpeedUps = remainingSpeedUps;
    content_.confirmText = std::move(confirmText);
}

TextShow* CQuickenUpgradeUI::getTextShow(const std::string& text, engine::Point point) {
    TextShow* view = TextShow::node(0, kNumberOutline, qv::COLOR_BLACK);
    view->setText(text, rgb::kWhite, qv::TextAnchor::Center);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition(point);
    return view;
}

void CQuickenUpgradeUI::drawNumber(const std::string& labelName, const std::string& text) {
    Layout::Component* label = layout_.find(labelName);
    if (!label)
        return;
    // The same label is drawn again whenever the figures change, so the old number goes first, or
    // the digits would pile up.
    label->removeAllChildren();
    const engine::Size size = label->getContentSize();
    label->addChild(getTextShow(text, {size.width * 0.5f, size.height * 0.5f}));
}

void CQuickenUpgradeUI::drawData() {
    drawNumber("tssj", UtilExt::secondToString(content_.remainingTime, TimeUnit::Seconds));
    drawNumber("diamondshowed", std::to_string(content_.diamondPrice));
    drawNumber("cs", std::to_string(content_.remainingSpeedUps));
    setCurrentNumberVisible(content_.remainingSpeedUps);
    setCurrentButtonVisible(content_.remainingSpeedUps);
}

// Changes the three captions together or not at all: a layout that lacks one of them keeps the
// state it has. A count of 1 shows "csms" and "cs", a count of 0 only "csms1".
void CQuickenUpgradeUI::setCurrentNumberVisible(int remainingSpeedUps) {
    if (!layout_.has("csms") || !layout_.has("cs") || !layout_.has("csms1"))
        return;
    const bool left = remainingSpeedUps >= 1;
    layout_.setVisible("csms", left);
    layout_.setVisible("cs", left);
    layout_.setVisible("csms1", !left);
}

void CQuickenUpgradeUI::setCurrentButtonVisible(int remainingSpeedUps) {
    if (!layout_.has("but1") || !layout_.has("but2"))
        return;
    const bool left = remainingSpeedUps >= 1;
    layout_.setVisible("but1", left);
    layout_.setVisible("but2", !left);
}

void CQuickenUpgradeUI::confirmBox() {
    openConfirmBox({.text = content_.confirmText,
                    .onOk =
                        [] {
                            // The screen is looked up when the player answers, not when the box
                            // opens, and the lambda captures nothing of the dialog, so the answer
                            // does not depend on either still being there.
                            if (SwallowHost* divine = SwallowHost::divine())
                                divine->quickenConfirmed();
                        },
                    .okCommand = "QuickenConfirm",
                    .priority = 0,
                    .event = PopUpEvent::QuickenUpgrade});
}

void CQuickenUpgradeUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || event->name() != kConfirmAction)
        return;
    // The card is the one the countdown follows, which need not be the card tapped last.
    if (SwallowHost* divine = SwallowHost::divine())
        SendHandler::quickenUpgarde(divine->getFollowedCard());
}

} // namespace quivane
