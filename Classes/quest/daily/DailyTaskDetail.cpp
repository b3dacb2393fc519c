/*
 * Shows one daily card in a modal pop-up and sends the player's choice about it to the server. The
 * mode picks which texts and which pair of buttons are visible. Accepting sends at once, while
 * abandoning and quick finishing first ask in a box. Because the board can change while that box
 * is open, the award seen at construction is compared with the board's before either request goes
 * out.
 */
#include "Classes/quest/daily/DailyTaskDetail.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "engine/base/Create.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kLayout[] = "richangrenwu/ui_richang_tanchu.gui.xml";
constexpr float kTextSize = 18;
constexpr char kFont[] = "song";

constexpr TextId kQuickFinishCost{TextFile::Menu, 178};
constexpr TextId kTooFewDiamonds{TextFile::Menu, 179};
constexpr TextId kReallyAbandon{TextFile::Menu, 180};

/// A label that fills the component, its words in the middle.
void fillWithWords(LayoutView view, std::string_view name, const std::string& words) {
    // A layout without this component just goes without the words.
    const Layout::Component* component = view.get(name);
    if (!component)
        return;
    engine::LabelTTF* label = uprightLabel(words, kTextSize, rgb::kWhite, kFont);
    label->setDimensions({float(component->getWidth()), float(component->getHeigh())});
    label->setHorizontalAlignment(engine::TextAlignment::Center);
    label->setVerticalAlignment(engine::VerticalAlignment::Center);
    view.fillCentered(name, label);
}

} // namespace

DailyTaskDetail* DailyTaskDetail::node(Mode mode, uint8_t index, std::string goalText, qv::UICompoment* icon,
                                       std::string description, int32_t price, MenuManage* stack) {
    return engine::create<DailyTaskDetail>(mode, index, std::move(goalText), icon, std::move(description),
                                           price, stack);
}

DailyTaskDetail::DailyTaskDetail(Mode mode, uint8_t index, std::string goalText, qv::UICompoment* icon,
                                 std::string description, int32_t price, MenuManage* stack)
    : mode_(mode), index_(index), goal_(std::move(goalText)), icon_(icon),
      description_(std::move(description)), price_(price), stack_(watchChain(stack)) {
    // Looks only at a board that is already open. Without one, or with an index past its tasks,
    // award_ stays empty.
    if (const DailyTaskUI* board = DailyTaskUI::getInstance(false); board && index < board->tasks().size())
        award_ = board->tasks()[index].award;
}

bool DailyTaskDetail::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    if (mode_ == kAccepted) {
        fillWithWords(layout_, "task3", goal_);
        layout_.hide("task2");
    }
    if (icon_)
        layout_.fillCentered("task6", icon_.get());
    std::string description = description_;
    // Breaks are dropped, not replaced by spaces: "ab\ncd" becomes "abcd". The label is given the
    // component's width instead. The work is done on a copy, so description_ keeps its breaks.
    std::erase(description, '\n');
    fillWithWords(layout_, "task5", description);
    // Handlers are attached to all four buttons below; hiding is what limits each mode to its own
    // two.
    if (mode_ == kOnOffer)
        layout_.hide("button3", "button4");
    else
        layout_.hide("button1", "button2");

    layout_.onTap("button1", {this, &DailyTaskDetail::accept});
    layout_.onTap("button2", {this, &DailyTaskDetail::setClosedEvent});
    layout_.onTap("button3", {this, &DailyTaskDetail::askToAbandon});
    layout_.onTap("button4", {this, &DailyTaskDetail::askToQuickFinish});
    return true;
}

void DailyTaskDetail::accept() {
    // Closes without waiting for the answer, which the board handles in its own reply handler.
    SendHandler::dailyTaskAccept(index_);
    showNetWait();
    setClosedEvent();
}

bool DailyTaskDetail::cardStillStands() const {
    const DailyTaskUI* board = DailyTaskUI::getInstance(false);
    // With no board there is nothing to compare, so the request is let through.
    if (!board)
        return true;
    if (!award_ || index_ >= board->tasks().size())
        return false;
    const DailyTaskInfo& task = board->tasks()[index_];
    const uint8_t state = mode_ == kAccepted ? DailyTaskInfo::kAccepted : DailyTaskInfo::kOpen;
    // A detail made for a taken card of kind 3 and value 7 fails here if its place now holds value
    // 5, or the same award in the open state. A new card equal in all three would pass.
    return task.state == state && task.award.kind == award_->kind && task.award.value == award_->value;
}

void DailyTaskDetail::sendForCardAndClose(void (*request)(uint8_t)) {
    // The pop-up closes in both cases; a card that has changed merely sends nothing.
    if (cardStillStands()) {
        request(index_);
        showNetWait();
    }
    setClosedEvent();
}

void DailyTaskDetail::askToAbandon() {
    boxes_.open({.text = text(kReallyAbandon),
                 .onOk = [this] { sendForCardAndClose(&SendHandler::dailyTaskAbandon); },
                 .okCommand = "abandon_ok",
                 .cancelCommand = "abandon_no"});
}

void DailyTaskDetail::askToQuickFinish() {
    // A price of 20 passes with exactly 20 diamonds; with 19 the player is offered a recharge, and
    // the detail stays open.
    if (userData().getDiamond() < price_) {
        boxes_.open({.text = text(kTooFewDiamonds, price_),
                     .onOk =
                         [this] {
                             // The chain is looked up when the player answers, since it may have
                             // gone while the box was open.
                             if (MenuManage* stack = stack_.lock().get())
                                 openRecharge(stack);
                         },
                     .okCommand = "recharge_ok",
                     .cancelCommand = "recharge_no"});
        return;
    }
    boxes_.open({.text = text(kQuickFinishCost, price_),
                 .onOk = [this] { sendForCardAndClose(&SendHandler::dailyTaskQuickFinish); },
                 .okCommand = "quickFinish_ok",
                 .cancelCommand = "quickFinish_no"});
}

} // namespace quivane
