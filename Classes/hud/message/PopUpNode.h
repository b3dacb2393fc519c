#pragma once

// The holder of a scene's confirm boxes. It refuses duplicates, shows the one box of highest priority,
// removes the closed ones, and removes itself with the last.

#include "Classes/app/screen/Rgb.h"
#include "Classes/hud/message/PopUpEvent.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace quivane {

class PopUpNode;
class PopUpUI;

/// A layer or scene that gives the holder a place. Confirm boxes go to the newest host that is alive.
class PopUpHost {
public:
    /// Null while there is none.
    static PopUpHost* current();

    PopUpHost(const PopUpHost&) = delete;
    PopUpHost& operator=(const PopUpHost&) = delete;

    /// The holder, made with `PopUpNode::initPopUpNode` and added when there is none.
    virtual PopUpNode* getPopUpNode() = 0;

protected:
    PopUpHost();
    ~PopUpHost();
};

class PopUpNode : public ui::UIComponent {
public:
    /// Null while there is none.
    static PopUpNode* getInstance();
    /// Makes the holder unless it exists, and returns it. The caller adds it to a space whose y grows
    /// downward.
    static PopUpNode* initPopUpNode();
    /// Removes the holder, if any, with all its boxes.
    static void release();

    /// Shows or hides the present holder and those to come.
    static void setCreateFutureVisiable(bool visible);
    /// While on, the newest box is the one shown.
    static void setOrderByCreateTime(bool on);

    void onEnter() override;
    void update(float seconds) override;

    /// Shows or queues a box; see `PopUpUI`. Null for an empty text, and for a duplicate that `event`
    /// forbids.
    PopUpUI* createPopUpUI(const std::string& okCommand, const std::string& cancelCommand,
                           const std::string& text, ui::ActionListener* listener, uint8_t priority = 0,
                           PopUpEvent event = PopUpEvent::None, intptr_t dataA = 0, intptr_t dataB = 0,
                           bool blackScreen = false, Rgb textColor = rgb::kWhite, bool withCheckBox = false);

    /// The oldest box of that event that is still open, or null. The event goes by its low byte.
    PopUpUI* getPopUIByEvent(PopUpEvent event) const;
    /// The box that waits for an answer now, or null.
    PopUpUI* getShownPopUp() const;

    // These close the oldest open box that matches; the event goes by its low byte.
    void closePriority(uint8_t priority);
    void closeEvent(PopUpEvent event);
    // These close all that match.
    void closeByActionListener(const ui::ActionListener* listener);
    void closePListener(const void* tag);

private:
    /// Oldest first.
    std::vector<engine::Ref<PopUpUI>> boxes() const;
    /// By the whole event id.
    PopUpUI* firstOpen(PopUpEvent event) const;
    bool checkUI(PopUpEvent event, intptr_t dataA) const;
    void checkClose(const PopUpUI& closed);
    void showUI();
    void createBlackScreen(bool on);
};

} // namespace quivane
