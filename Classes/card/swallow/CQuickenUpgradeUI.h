#pragma once

// A card's running automatic upgrade: the time left, the diamond price of finishing it at once and the
// speed-ups still allowed, with a button that asks the player to confirm the speed-up. The divination screen
// feeds it from its state reply and counts the time down; the speed-up's answer goes to that screen.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class TextShow;

/// What the dialog shows, as the state reply gives it.
struct _DRAW_STRING_CONTENT {
    int32_t remainingTime = 0; ///< Seconds.
    uint32_t experience = 0;   ///< Kept, not shown.
    uint32_t diamondPrice = 0;
    uint8_t remainingSpeedUps = 0;
    std::string confirmText; ///< The server's question in the confirm box.
};

class CQuickenUpgradeUI final : public Screen, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "xuehun/ui_xuehun_tanchu.gui.xml";

    static CQuickenUpgradeUI* node();
    // No destructor clears the screen's reference: the screen holds the dialog by a handle, which empties
    // as the dialog goes, and so the next status opens a new one whichever road took this one away.

    bool init() override;
    /// Closes the speed-up question too.
    void setClosedEvent() override;

    /// Stores; draws nothing.
    void setDrawContent(unsigned int remainingTime, unsigned int experience, unsigned int diamondPrice,
                        unsigned char remainingSpeedUps, std::string confirmText);
    void setRemainTime(int seconds) { content_.remainingTime = seconds; }
    /// The three numbers anew, and the captions and buttons for the speed-ups left.
    void drawData();

    /// White, centred, with a thick outline, at `point`.
    static TextShow* getTextShow(const std::string& text, engine::Point point);
    /// Asks whether to speed up; the answer goes to the divination screen.
    void confirmBox();
    void setCurrentNumberVisible(int remainingSpeedUps);
    void setCurrentButtonVisible(int remainingSpeedUps);

    /// "confirm" speeds up the divination screen's card at once.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    const _DRAW_STRING_CONTENT& content() const { return content_; }
    const Layout& layout() const { return layout_; }

private:
    void drawNumber(const std::string& labelName, const std::string& text);

    _DRAW_STRING_CONTENT content_;
};

} // namespace quivane
