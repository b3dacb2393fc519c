#pragma once

// The monthly card page of the VIP screen: the player's two cards side by side, whether each is held, how
// long it still runs, what it pays each day, and the claim of today's payment. It stands in for the level
// page, as a child of the VIP screen, and counts nothing down itself.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/reward/monthcard/MonthCardInfo.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <array>
#include <optional>

namespace quivane {

class QVVipMonth final : public ui::UIComponent, public ui::ActionListener, public OpenInstance<QVVipMonth> {
public:
    /// The tag of the panel's layout among its children.
    static constexpr int kLayoutTag = 69;
    static constexpr int kCards = 2;

    /// Made on the first call with `create`; the caller adds it to the VIP screen. Null when it is not there.
    static QVVipMonth* getInstance(bool create);

    /// "{0%d}{1%s}": the remaining time in whole seconds, minutes, hours or days, rounded up.
    static std::string formatRemainTime(int seconds);

    bool init() override;
    /// Runs every frame and has nothing to do: the page counts nothing down.
    void update(float seconds) override;
    /// The page goes through its tabs and its close button.
    virtual void setClosedEvent() {}

    /// The tabs as this page has them: "yueka" down.
    void setButtonState();
    /// A touch on a card's item cell, which shows nothing more.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// Card 1 or 2 of the last list, or null.
    const MonthCardInfo* card(int number) const;

private:
    void onCards(NetPackage& package);
    void onClaimed(NetPackage& package);
    void upDateUI();
    void drawAttInfo(int number);
    void drawItemShow(int number);
    void drawAttrContent(const char* pane, const std::vector<std::string>& lines);
    void claim(int number);
    void closeSelf();
    void closeScreen();
    void backToLevelPage();
    void openPrivileges();

    Layout layout_;
    Replies replies_;
    std::array<std::optional<MonthCardInfo>, kCards> cards_;
};

} // namespace quivane
