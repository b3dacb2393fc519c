#pragma once

// Confirm boxes that close with their owner, and never call it afterwards.
//
//     boxes_.ask(text(kReallyDelete, escapeMarkup(name)), {this, &FriendListUI::delPlayer});
//     boxes_.open({.text = invitation, .onOk = accept, .priority = 2, .seconds = 30});

#include "Classes/app/screen/Callback.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/hud/message/PopUpEvent.h"

#include <string>
#include <vector>

namespace qv {
class UICompoment;
}

namespace quivane {

class PopUpNode;
class PopUpUI;

struct ConfirmBox {
    std::string text{}; ///< Markup.
    Callback<> onOk{};
    Callback<> onCancel{};
    bool withCancel = true;
    std::string okCommand = "ok";         ///< What the OK button sends.
    std::string cancelCommand = "cancel"; ///< What the cancel button sends, when there is one.
    std::string okCaption{};              ///< Empty for the usual one.
    std::string cancelCaption{};

    uint8_t priority = 0; ///< Of the boxes that wait, the highest is shown.
    PopUpEvent event = PopUpEvent::None;
    intptr_t subject = 0; ///< Whom or what it is about: some events allow one box for each.

    /// "Do not ask again". Its state is in `GameSetData::getCheck` when `onOk` is called.
    bool withCheckBox = false;
    Callback<bool> onCheck{};

    float seconds = 0; ///< Above 0, a countdown is shown.
    Callback<> onTimeOver{};
    bool closeWhenTimeOver = true;

    /// Whose box it is, for `PopUpNode::closePListener`: the screen that asks, where its box is tied to it.
    const void* owner = nullptr;
};

/// Every opening gives the box, or null when it was refused: for an empty text, as a duplicate, or because
/// the scene has no `PopUpHost`. The pointer is good until the next frame.
class ConfirmBoxes {
public:
    ConfirmBoxes() = default;
    ~ConfirmBoxes() { closeAll(); }
    ConfirmBoxes(const ConfirmBoxes&) = delete;
    ConfirmBoxes& operator=(const ConfirmBoxes&) = delete;

    /// With OK and cancel.
    PopUpUI* ask(std::string markup, Callback<> onOk, Callback<> onCancel = {});
    /// With OK alone.
    PopUpUI* tell(std::string markup, Callback<> onOk = {});
    PopUpUI* open(const ConfirmBox& box);

    bool anyOpen() const;
    /// Calls no handler.
    void closeAll();

private:
    std::vector<std::weak_ptr<PopUpUI>> boxes_;
};

/// A box without an owner, which stays until it is answered. Its handlers must not refer to a screen.
PopUpUI* openConfirmBox(const ConfirmBox& box);
/// The same with OK alone, which only closes it.
PopUpUI* showNoticeBox(std::string markup, std::string okCommand = "ok");
/// Closes the oldest box of that event, whoever opened it.
void closeConfirmBox(PopUpEvent event);

/// Keeps the "do not ask again" state of `box`, a check box or a tick, for the next box that shares it;
/// nothing for another kind of component.
void keepDoNotAskAgain(const qv::UICompoment* box);

/// The scene's holder, made when there is none. Null when the scene has no `PopUpHost`.
PopUpNode* popUpHolder();

} // namespace quivane
