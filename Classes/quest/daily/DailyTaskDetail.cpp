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

DailyTaskDetail* DailyTaskDetail::node(Card card, MenuManage* stack) {
    return engine::create<DailyTaskDetail>(std::move(card), stack);
}

DailyTaskDetail::DailyTaskDetail(Card card, MenuManage* stack)
    : card_(std::move(card)), stack_(watchChain(stack)) {}

bool DailyTaskDetail::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    if (card_.mode == kAccepted) {
        fillWithWords(layout_, "task3", card_.goal);
        layout_.hide("task2");
    }
    layout_.fillCentered("task6", DailyTaskUI::getIcon(card_.awardKind, card_.awardValue));
    std::string description = card_.description;
    std::erase(description, '\n');
    fillWithWords(layout_, "task5", description);
    if (card_.mode == kOnOffer)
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
    SendHandler::dailyTaskAccept(card_.index);
    showNetWait();
    setClosedEvent();
}

bool DailyTaskDetail::cardStillStands() const {
    const DailyTaskUI* board = DailyTaskUI::getInstance(false);
    if (!board)
        return true;
    if (card_.index >= board->tasks().size())
        return false;
    const DailyTaskInfo& task = board->tasks()[card_.index];
    const uint8_t state = card_.mode == kAccepted ? DailyTaskInfo::kAccepted : DailyTaskInfo::kOpen;
    return task.state == state && task.award.kind == card_.awardKind && task.award.value == card_.awardValue;
}

void DailyTaskDetail::sendForCardAndClose(void (*request)(uint8_t)) {
    if (cardStillStands()) {
        request(card_.index);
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
    if (userData().getDiamond() < 0 || uint32_t(userData().getDiamond()) < card_.price) {
        boxes_.open({.text = text(kTooFewDiamonds, card_.price),
                     .onOk =
                         [this] {
                             if (MenuManage* stack = stack_.lock().get())
                                 openRecharge(stack);
                         },
                     .okCommand = "recharge_ok",
                     .cancelCommand = "recharge_no"});
        return;
    }
    boxes_.open({.text = text(kQuickFinishCost, card_.price),
                 .onOk = [this] { sendForCardAndClose(&SendHandler::dailyTaskQuickFinish); },
                 .okCommand = "quickFinish_ok",
                 .cancelCommand = "quickFinish_no"});
}

} // namespace quivane
