#pragma once

// A confirm box: a text, one or two buttons, and on request a check box and a countdown. `PopUpNode` queues
// and removes them; screens open theirs through "Classes/app/screen/ConfirmBoxes.h".

#include "Classes/app/screen/Layout.h"
#include "Classes/hud/message/PopUpEvent.h"
#include "Classes/hud/message/PopUpTimeOverListener.h"
#include "engine/base/WeakListener.h"
#include "quivanelab/core/Lifetime.h"
#include "quivanelab/ui/text/TextAttribute.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class TextShow;

class PopUpUI : public ui::UIComponent, public ui::ActionListener {
public:
    /// A box without a holder, at the centre of the screen and at scale 0; null when its layout is missing.
    /// `text` is markup. The commands name the buttons' actions, and an empty one hides its button.
    static PopUpUI* createPopUpUI(const std::string& okCommand, const std::string& cancelCommand,
                                  const std::string& text, ui::ActionListener* listener,
                                  Rgb textColor = rgb::kWhite, bool withCheckBox = false);

    bool init(const std::string& okCommand, const std::string& cancelCommand, const std::string& text,
              ui::ActionListener* listener, Rgb textColor, bool withCheckBox);

    /// Scales the box in and counts down. The holder calls it.
    void update(float seconds) override;
    /// Tells the listener, and closes the box.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// A closed box takes no touches and calls nobody. Its holder removes it at the next update.
    void setIsClosed(bool closed);
    bool getIsClosed() const { return closed_; }

    /// Expires with the box.
    std::weak_ptr<PopUpUI> watch() const { return lifetime_.watch(); }

    // The look.

    /// An empty caption leaves the button as it is.
    void setOkCancelString(const std::string& ok, const std::string& cancel);
    /// Markup, in white.
    void setContentString(const std::string& text);
    /// Without its markup.
    std::string getContentString() const;
    void setTextAnchor(qv::TextAnchor anchor);
    qv::TextAnchor getTextAnchor() const;
    /// The buttons work only at 1.
    void setPopUIScale(float scale);
    /// Shrinks the box to nothing, from where `update` grows it.
    void restartScaling();
    void setBlackScreen(bool wanted) { blackScreen_ = wanted; }
    bool wantsBlackScreen() const { return blackScreen_; }

    engine::Node* getOkButton() const;
    engine::Node* getCancelButton() const;
    /// What the OK button sends; its name is the OK command.
    const ui::Action* getOkAction() const { return okAction_.get(); }
    /// What the cancel button sends; its name is the cancel command, empty when the box has no cancel.
    const ui::Action* getCancelAction() const { return cancelAction_.get(); }

    // The countdown.

    /// A time of 0 or less shows and never runs out.
    void setTime(float seconds, PopUpTimeOverListener* listener, bool closeWhenOver);
    float getTime() const { return secondsLeft_; }
    /// True once the countdown has run out, for a box that stays open after it.
    bool hasRunOut() const { return ranOut_; }

    // Touches.

    /// It hears of touches on the check box.
    void setTouchListener(ui::UECompTouchListener* listener);
    /// Of the box itself; the buttons keep theirs.
    void setTouchUnable() { setEnable(false); }
    virtual bool getTouchEnable() const { return touchEnabled_; }
    virtual void setTouchEnable(bool enabled) { touchEnabled_ = enabled; }
    bool testCacheTouch(const qv::TouchEvent& event) override;

    // What the holder and the features know the box by.

    /// Null once the listener has gone.
    ui::ActionListener* getActionListener() const { return listener_.get(); }
    /// Whether the box was given a listener that has gone since.
    bool listenerGone() const { return hadListener_ && !listener_; }
    /// Any address, for `PopUpNode::closePListener`.
    void setPListener(const void* tag) { ownerTag_ = tag; }
    const void* getPListener() const { return ownerTag_; }
    void setUIPriority(uint8_t priority) { priority_ = priority; }
    uint8_t getUIPriority() const { return priority_; }
    void setUIEvent(PopUpEvent event) { event_ = event; }
    PopUpEvent getUIEvent() const { return event_; }

    /// Data A travels with the OK action and data B with the cancel action.
    void setActionDataA(intptr_t data);
    intptr_t getActionDataA() const { return dataA_; }
    void setActionDataB(intptr_t data);
    intptr_t getActionDataB() const { return dataB_; }

private:
    /// Loads the layout, shows the buttons that have a command, and puts the box at the centre at scale 0.
    bool createUI(bool withOk, bool withCancel, const std::string& text, Rgb textColor, bool withCheckBox);
    void buildButtons(bool withOk, bool withCancel);
    bool buildTexts(const std::string& text, Rgb color);
    void showContent(const std::string& text, Rgb color);
    bool acceptsTouches() const;
    void onOk();
    void onCheckBox(qv_uiedit::UEComponent& checkBox);
    void answer(ui::Action* action);
    void countDown(float seconds);
    void updateTime();

    Layout layout_;
    engine::Ref<ui::Action> okAction_;
    engine::Ref<ui::Action> cancelAction_;
    engine::Ref<TextShow> content_;
    engine::Ref<TextShow> countdown_;
    // The opener's, which may go while the box waits: it then answers nobody.
    engine::WeakListener<ui::ActionListener> listener_;
    engine::WeakListener<ui::UECompTouchListener> touchListener_;
    engine::WeakListener<PopUpTimeOverListener> timeOverListener_;
    bool hadListener_ = false;
    const void* ownerTag_ = nullptr;
    intptr_t dataA_ = 0;
    intptr_t dataB_ = 0;
    PopUpEvent event_ = PopUpEvent::None;
    float secondsLeft_ = 0;
    int32_t shownSeconds_ = 0;
    float growth_ = 0;
    uint8_t priority_ = 0;
    bool closed_ = false;
    bool closeWhenTimeOver_ = true;
    bool ranOut_ = false;
    bool touchEnabled_ = false;
    bool blackScreen_ = false;
    qv::Lifetime<PopUpUI> lifetime_{this};
};

} // namespace quivane
