#pragma once

// The notification column in the HUD's top right corner. Its first row holds the durability figure, the new
// mail, the level-up arrow, the manor's harvest, the better equipment, the mystery shop and the caravan; a
// hidden icon gives its place to those after it. Its second row, packed from the right, holds the
// transformation, the online and login rewards, the download reward, the first recharge and the activity
// shop. Below lies the instance frame with the revive count and the undercity counter. A touch on an icon
// opens what it stands for. Its state lives in `UserData` and in the online-reward statics, so the column of
// the next map shows the same.
//
// The layout's coordinates grow downward from the display's top left corner.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <array>

namespace quivane {

class MailRepair : public ui::UIComponent,
                   public ui::UECompTouchListener,
                   public OpenInstance<MailRepair, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "kuang/ui_zhujiemian_naijiu.gui.xml";

    // Child tags on the components.
    static constexpr int kLevelUpEffectTag = 100;
    static constexpr int kHarvestEffectTag = 99;
    static constexpr int kPartTag = 99;
    static constexpr int kDownloadHighlightTag = 998;
    static constexpr int kOnlineRewardHighlightTag = 600;
    static constexpr int kLoginRewardHighlightTag = 51;
    static constexpr int kFirstRechargeHighlightTag = 103;

    static constexpr int kEquipParts = 7;

    /// The one column, made when there is none. Autoreleased; null when the layout is missing.
    static MailRepair* node();
    /// `instance`: null outside the game scene.
    static MailRepair* getInstance() { return openInstance(); }

    ~MailRepair() override;

    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;

    virtual bool getSlicedDownRewardAvailable() const { return slicedDownRewardAvailable_; }
    /// Changes nothing on screen.
    virtual void setSlicedDownRewardAvailable(bool available) { slicedDownRewardAvailable_ = available; }

    // The first row. Each re-places the row.

    /// A new envelope rings.
    void setMailIcon(bool show);
    /// Below level 10 it only forgets the hint.
    void setLvUpShow(bool show);
    void showManorMatureIcon(bool show);
    /// Only on the open world.
    void setEquipChangePopupShow(bool show);
    void setMysteryShopIconShow(int value);
    void setRunBusinessIconShow(int value);
    /// Shows the figure while a part is worn, in the tint of its state.
    void updateEquipIcon();
    static bool equipIconShow();

    // The second row.

    /// Only while the reward is available, and not in an instance.
    void setShowSlicedDownBtn(bool show);
    void setSecondButtonVisibile(bool visible);
    void hideHSUI(bool visible);

    void updatePosition();
    void updateSecondPosition();

    // What the icons open.

    void openMailUI();
    void openSkillUI();
    void openManor();
    void openEquipChangePopup();
    void openSlicedDownReward();
    /// The hall of heroes, or the offer to leave it when the player is in it.
    static void openPKRobot();

    // The timers and counts: MailRepairTimers.cpp.

    static inline bool haveOnLineReward = false;
    static inline int8_t onlineRewardState = -1; ///< 0 counting down, 1 claimable, -1 none.
    static inline int32_t onlineRewardTimes = -1;
    static inline int32_t totalRewardTimes = -1;

    void setHaveOnLineReward(uint8_t state, int seconds, int total);
    void setCanGetOnLineReward();
    void setOnLineRewardOver();
    void setOlineRewardVisible(bool visible);
    void addHaveRewardAction();
    void removeHaveRewardAction();

    void setHaveLoginRewardReward();
    void setLoginRewardOver();

    void setAvatarTime(int seconds);
    void setAvatarButtonVisible(bool show);

    void showFirstRechargeIcon(bool show, bool withHighlight);
    void showFirstRechargeIconEffect(bool on);
    void closeFirstRecahrgeIcon();
    void showRechargeTime();
    void showRechargeTimeX();

    void showTOFReviveCount(uint8_t left, uint8_t maximum);

    // Ticks, each every second.
    void updateOLRewardTime(float seconds);
    void updateAvatar(float seconds);
    void updateFirstRechargeTime(float seconds);
    void updateUndercityTickCount(float seconds);

    bool init() override;

private:
    // The components that both the column's building and its timers show or hide.
    static constexpr const char* kRechargeFrame = "sckuang";
    static constexpr const char* kInstanceFrame = "yjfbk";
    static constexpr const char* kRevivesWord = "cswz";
    static constexpr const char* kRevivesCount = "csnum";
    static constexpr const char* kUndercityWord = "sjwz";
    static constexpr const char* kUndercityCount = "sjnum";
    static constexpr const char* kGuildDungeonWord = "sysj";

    /// Takes out what the canvas holds, and either hides it or shows it with that looping animation.
    void showIconAnimat(bool show, const char* canvasName, const char* effectPath, const char* spriteName);
    void inSceneChangeMap();
    void initAvatarButtonAndLabel();
    void initFirstRechargeIconUI();
    /// The display guard of the online reward.
    static bool mayChangeOnlineReward();
    void writeOnlineTime(const std::string& text);
    void showRechargeText(const std::string& text, Rgb color);

    void repairEquipment();
    void openMysteryShop();
    void openCaravan();
    void openOnlineReward();
    void openTransformation();
    void openFirstRecharge();
    void openLoginReward();
    void openActivityShop();

    Layout layout_;
    /// Of the icons that follow the durability figure.
    std::array<engine::Point, 6> basePositions_{};
    int32_t mailBobOffset_ = 5;
    float mailBobTimer_ = 0;
    bool avatarLabelPendingClear_ = true;
    float avatarSeconds_ = 0;
    bool slicedDownBtnShown_ = false;
    bool slicedDownRewardAvailable_ = false;
};

} // namespace quivane
