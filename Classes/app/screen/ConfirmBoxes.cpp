/*
 * Opens confirm boxes in the scene's pop-up holder and routes what they report to the handlers of
 * the request. openConfirmBox makes an Answers node, hands it to the new box as its listener and
 * then makes it the box's child. ConfirmBoxes goes through the same function but also keeps weak
 * references, so that its owner can ask whether a box is still open and close them all when it
 * goes.
 */
#include "Classes/app/screen/ConfirmBoxes.h"

#include "Classes/app/GameSetData.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "engine/base/Log.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <algorithm>

namespace quivane {
namespace {

/// Turns what a box reports into calls of its handlers. It is a child of the box, and so lasts as long.
class Answers : public engine::Node,
                public ui::ActionListener,
                public ui::UECompTouchListener,
                public PopUpTimeOverListener {
public:
    explicit Answers(const ConfirmBox& box) : box_(box) {}

    // Whatever is not okCommand counts as cancel: with an okCommand of "buy", the name "buy" runs
    // onOk and any other name runs onCancel.
    void itemAction(ui::UIComponent*, ui::ActionEvent* event) override {
        (event->name() == box_.okCommand ? box_.onOk : box_.onCancel)();
    }

    using UECompTouchListener::onTouchFromUEComp;
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* checkBox) override {
        box_.onCheck(LayoutView(checkBox).isChecked(name));
    }

    void timeOver(PopUpEvent) override { box_.onTimeOver(); }

private:
    // A copy, since the request may be a temporary, as in ask and tell, and be gone when a button
    // is pressed.
    ConfirmBox box_;
};

// A box can be flagged closed while its node still exists, so a live reference alone does not make
// it open.
bool isOpen(const std::weak_ptr<PopUpUI>& watched) {
    const auto box = watched.lock();
    return box && !box->getIsClosed();
}

} // namespace

PopUpUI* ConfirmBoxes::ask(std::string markup, Callback<> onOk, Callback<> onCancel) {
    return open({.text = std::move(markup), .onOk = std::move(onOk), .onCancel = std::move(onCancel)});
}

PopUpUI* ConfirmBoxes::tell(std::string markup, Callback<> onOk) {
    return open({.text = std::move(markup), .onOk = std::move(onOk), .withCancel = false});
}

PopUpUI* ConfirmBoxes::open(const ConfirmBox& box) {
    // Forgets boxes that were closed or destroyed, so that the list does not grow with every
    // opening.
    std::erase_if(boxes_, std::not_fn(isOpen));
    PopUpUI* opened = openConfirmBox(box);
    if (opened)
        boxes_.push_back(opened->watch());
    return opened;
}

bool ConfirmBoxes::anyOpen() const {
    return std::ranges::any_of(boxes_, isOpen);
}

void ConfirmBoxes::closeAll() {
    // The member list is emptied before the first box is closed, so the loop walks a local list
    // that a call back into this object cannot change.
    for (const auto& watched : std::exchange(boxes_, {})) {
        if (const auto box = watched.lock())
            box->setIsClosed(true);
    }
}

PopUpUI* openConfirmBox(const ConfirmBox& box) {
    PopUpNode* holder = popUpHolder();
    if (!holder) {
        engine::log("a confirm box was dropped: this scene has no place for one");
        return nullptr;
    }
    auto* answers = engine::create<Answers>(box);
    // Without a cancel button the cancel command is passed empty, whatever cancelCommand holds.
    PopUpUI* opened = holder->createPopUpUI(box.okCommand, box.withCancel ? box.cancelCommand : std::string(),
                                            box.text, answers, box.priority, box.event, box.subject, 0, false,
                                            rgb::kWhite, box.withCheckBox);
    if (!opened)
        return nullptr;
    opened->addChild(answers);
    opened->setTouchListener(answers);
    opened->setOkCancelString(box.okCaption, box.cancelCaption);
    if (box.owner)
        opened->setPListener(box.owner);
    if (box.seconds > 0)
        opened->setTime(box.seconds, answers, box.closeWhenTimeOver);
    return opened;
}

PopUpUI* showNoticeBox(std::string markup, std::string okCommand) {
    return openConfirmBox(
        {.text = std::move(markup), .withCancel = false, .okCommand = std::move(okCommand)});
}

void closeConfirmBox(PopUpEvent event) {
    if (auto* holder = PopUpNode::getInstance())
        holder->closeEvent(event);
}

void keepDoNotAskAgain(const qv::UICompoment* box) {
    // A null box fails both casts and leaves the stored state as it is.
    if (const auto* check = dynamic_cast<const qv_uiedit::UECheckBox*>(box))
        GameSetData::getInstance()->setCheck(check->getIsChecked());
    else if (const auto* tick = dynamic_cast<const qv_uiedit::UEToggleButton*>(box))
        GameSetData::getInstance()->setCheck(tick->getIsChecked());
}

PopUpNode* popUpHolder() {
    PopUpHost* host = PopUpHost::current();
    return host ? host->getPopUpNode() : nullptr;
}

} // namespace quivane
