#pragma once

// The reward hub: a window of four tabs, activity points, the reward board, the gift code and the daily
// sign-in, with the page of one of them inside. It keeps a stack of its own for that page, so a tab always
// starts afresh. At most one hub is open, and the screens that lead elsewhere close it.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class GetRewardMainUI : public Screen {
public:
    /// The tabs, as `updateToggleButton` takes them.
    enum _kRewardType : int32_t { kActivePoints = 0, kRewards = 1, kGiftCode = 2, kSignIn = 3 };
    /// The first tab, as `create` and `init` take it: any other value, as `kNoFirstTab`, opens none.
    enum FirstTab : int32_t {
        kNoFirstTab = -1,
        kRewardsFirst = 0,
        kActivePointsFirst = 1,
        kGiftCodeFirst = 2
    };

    /// The open hub, or null.
    static GetRewardMainUI* getInstance() { return m_pRewardInstance; }
    /// On the reward board, with the category of that row (from 1) chosen. Autoreleased; null when its layout
    /// is missing.
    static GetRewardMainUI* node(int32_t rewardRow, int32_t second);
    /// On that `FirstTab`, with the board's first category.
    static GetRewardMainUI* create(int32_t tab);
    /// For the screens that lead away from the rewards.
    static void closeIfOpen();

    GetRewardMainUI(int32_t rewardRow, int32_t second);
    ~GetRewardMainUI() override;

    bool init(int32_t tab);
    /// Shows the world again, whether or not the hub hid it.
    void setClosedEvent() override;
    void update(float seconds) override;

    void updateToggleButton(_kRewardType kind);
    void addHuoYueDu();
    void addJiangLi(int32_t rewardRow, int32_t second);
    void addCDKey();
    void addSignIn();

    /// The page inside, or null.
    MenuController* page() const { return tabs_.getController(); }

private:
    /// The hub made last, while it lives.
    static inline GetRewardMainUI* m_pRewardInstance = nullptr;

    static GetRewardMainUI* made(engine::Ref<GetRewardMainUI> hub, int32_t tab);
    void switchTo(void (GetRewardMainUI::*add)());

    int32_t rewardRow_ = 1;
    int32_t second_ = 0;
    MenuManage tabs_{this};
};

} // namespace quivane
