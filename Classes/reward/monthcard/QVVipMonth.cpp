/*
 * Draws the two monthly cards and sends the claim of a day's payment. Opening the layout asks the
 * server for the cards; the reply fills `cards_`, and the drawing methods read from there through
 * `card()`, whose numbers run from 1 as the layout's component names do. The reply to a claim
 * changes the button and the mark directly, without a new list. The tabs and the close button
 * first close this page, then look up the VIP screen without creating it.
 */
#include "Classes/reward/monthcard/QVVipMonth.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/reward.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/QVVipPrivilege.h"
#include "Classes/reward/vip/VipPanes.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "vip/ui_yueka.gui.xml";
constexpr char kCardsFrame[] = "yuekakuang";
constexpr const char* kDescriptionPanes[] = {"huadong1", "huadong2"};
constexpr char kItemAction[] = "item";
constexpr int kItemCellTag = 10000;

constexpr TextId kExpired{TextFile::Warning, 216};

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

} // namespace

QVVipMonth* QVVipMonth::getInstance(bool create) {
    // Without `create` this only looks, so it also tells whether a page is open.
    if (!openInstance() && create)
        engine::create<QVVipMonth>();
    return openInstance();
}

std::string QVVipMonth::formatRemainTime(int seconds) {
    if (seconds <= 0)
        return text(kExpired);
    // Each bound still belongs to the smaller unit: 60 seconds are told in seconds, 61 in minutes,
    // 3600 still in minutes and 86401 in days.
    const char unit = seconds <= kMinute ? TimeUnit::Seconds
                      : seconds <= kHour ? TimeUnit::Minutes
                      : seconds <= kDay  ? TimeUnit::Hours
                                         : TimeUnit::Days;
    return UtilExt::secondToString(seconds, unit);
}

bool QVVipMonth::init() {
    // Without its page nothing waits for the cards: the wait would hold the VIP screen until it timed out.
    if (!layout_.open(*this, kLayout))
        return false;
    // The VIP screen beneath is the modal one; the page only covers the world as the level page does.
    layout_.coverWorld();
    showNetWait();
    SendHandler::reqMonthCardVip();
    layout_.surface()->setTag(kLayoutTag);
    if (auto* frame = layout_.get(kCardsFrame))
        frame->setEnableChildren(true);
    setButtonState();
    hangVipTabBadge(layout_, "vip", 6);
    hangVipTabBadge(layout_, "yueka", 7);
    scheduleUpdate();

    layout_.onTap("close", {this, &QVVipMonth::closeScreen});
    layout_.onTap("vip", {this, &QVVipMonth::backToLevelPage});
    layout_.onTap("tq", {this, &QVVipMonth::openPrivileges});
    // The tap gives an index from 0, while the cards and their components count from 1.
    layout_.onTapOneOf(numbered("but", 1, kCards), [this](int index) { claim(index + 1); });
    replies_.onSuccess(msg::ReqMonthCardVipReply, {this, &QVVipMonth::onCards});
    replies_.onSuccess(msg::ReqMonthCardRewardReply, {this, &QVVipMonth::onClaimed});
    return true;
}

void QVVipMonth::update(float) {}

void QVVipMonth::setButtonState() {
    markVipTab(layout_, VipPage::MonthCards);
}

// Stays null for both numbers until the first list has arrived.
const MonthCardInfo* QVVipMonth::card(int number) const {
    if (number < 1 || number > kCards || !cards_[size_t(number - 1)])
        return nullptr;
    return &*cards_[size_t(number - 1)];
}

void QVVipMonth::onCards(NetPackage& package) {
    MonthCardInfo first = MonthCardInfo::read(package);
    MonthCardInfo second = MonthCardInfo::read(package);
    // Both cards are read before either is stored, so a short package leaves the last list and its
    // drawing as they were.
    if (package.truncated())
        return;
    cards_[0] = std::move(first);
    cards_[1] = std::move(second);
    upDateUI();
    drawItemShow(1);
    drawItemShow(2);
}

// Needs both cards present, as the result of `card()` is not checked here: `onCards` stores the
// two before it calls this.
void QVVipMonth::upDateUI() {
    for (int number = 1; number <= kCards; ++number)
        drawAttrContent(kDescriptionPanes[number - 1], card(number)->descriptions);
    drawAttInfo(1);
    drawAttInfo(2);
}

void QVVipMonth::drawAttrContent(const char* pane, const std::vector<std::string>& lines) {
    std::vector<std::string> markups;
    for (const std::string& line : lines)
        markups.push_back(qv::stringFormat("<a>{0%s}<br/></a>", line));
    rewriteTextPane(layout_.scrollView(pane), markups);
}

void QVVipMonth::drawAttInfo(int number) {
    const MonthCardInfo* shown = card(number);
    if (!shown)
        return;
    for (const char* part : {"nouse", "des"})
        layout_.setVisible(numbered(part, number), !shown->owned);
    for (const char* part : {"shengyushijian", "shijian", "mtlq", "liquan", "number"})
        layout_.setVisible(numbered(part, number), shown->owned);
    // For a held card the button and the mark exclude each other: while `claimedToday` is false
    // "but1" is up, and once it is true "ylq1" takes its place.
    layout_.setVisible(numbered("but", number), shown->owned && !shown->claimedToday);
    layout_.setVisible(numbered("ylq", number), shown->claimedToday);
    layout_.setText(numbered("shijian", number), formatRemainTime(shown->remainSeconds));
    layout_.setNumber(numbered("number", number), shown->dailyAmount);
}

void QVVipMonth::drawItemShow(int number) {
    const MonthCardInfo* shown = card(number);
    const std::string holder = numbered("itemimage", number);
    if (!shown)
        return;
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, layout_.sizeOf(holder), true);
    // Card 1's cell gets 10001 and card 2's 10002, as tag and as action data alike.
    cell->setTag(kItemCellTag + number);
    cell->setItemAction(kItemCellTag + number, this, kItemAction);
    cell->updateItem(int16_t(shown->iconId), 0, int8_t(shown->quality), 0);
    cell->setTryDrag(true);
    cell->setEnableChildren(false);
    layout_.fill(holder, cell);
}

void QVVipMonth::itemAction(ui::UIComponent*, ui::ActionEvent*) {}

void QVVipMonth::claim(int number) {
    const MonthCardInfo* shown = card(number);
    if (!shown)
        return;
    showNetWait();
    // The server is asked by card id, not by the card's place on the page.
    SendHandler::reqMonthCardReward(shown->cardId);
}

void QVVipMonth::onClaimed(NetPackage& package) {
    const uint8_t number = package.popU8();
    const uint8_t claimed = package.popU8();
    const std::string message = package.popString();
    // The check comes after all three fields, so a short reply changes nothing and shows no text.
    if (package.truncated())
        return;
    // Only a card of the page changes its look; the text shows whatever the number.
    if ((number == 1 || number == 2) && layout_.isVisible(numbered("but", number))) {
        // A claimed byte of 1 swaps the button for the mark; any other value leaves the button up.
        // `cards_` still holds what the last list said.
        layout_.setVisible(numbered("but", number), claimed != 1);
        if (claimed == 1)
            layout_.show(numbered("ylq", number));
    }
    showError(message);
}

void QVVipMonth::closeSelf() {
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

void QVVipMonth::closeScreen() {
    QVVipMainScene::isMainSceneClose = true;
    // Nothing after this call uses a member of the page, which may be gone by then.
    closeSelf();
    if (QVVipMainScene* screen = QVVipMainScene::getInstance(false))
        screen->setClosedEvent();
}

void QVVipMonth::backToLevelPage() {
    closeSelf();
    if (QVVipMainScene* screen = QVVipMainScene::getInstance(false))
        screen->showLevelPage();
}

void QVVipMonth::openPrivileges() {
    closeSelf();
    QVVipMainScene* screen = QVVipMainScene::getInstance(false);
    // The panel is made only when there is a VIP screen to hold it, and one that already has a
    // parent is not added a second time.
    QVVipPrivilege* panel = screen ? QVVipPrivilege::getInstance(true) : nullptr;
    if (panel && !panel->getParent())
        screen->addChild(panel);
}

} // namespace quivane
