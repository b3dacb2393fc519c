#pragma once

// The screen of the player's own guild: a frame of five tabs whose first, the information page, it draws
// itself (name, position, level, members, the guild's four figures and the announcement, which a position
// with the right may edit); the other four are pages of their own that it makes as their tab is touched.
// From the information page the player contributes and opens the guild shop.
//
// It stands on the game menu's stack, or as a child of the guild list when the player looks at the own guild
// there.

#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextInputAreaUI.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "Classes/legion/LegionRecords.h"
#include "engine/base/Ref.h"

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class ComboxTextInputArea;
class LegionNotifyCenter;
class MenuManage;
class TextShow;

enum GetInfoType : int {
    GIT_LIST = 0, ///< A child of the guild list, which it leaves when it closes.
    GIT_MENU = 1, ///< A screen of a stack.
};

enum tELegionType : int { LT_INFO = 0, LT_MEMBERS = 1, LT_SKILLS = 2, LT_MANOR = 3, LT_MISSION = 4 };

class LegionGetInfo : public Screen, public TextInputUIListener, public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan6.gui.xml";
    /// The page of the tab that is open, other than the information page.
    static constexpr int kPageTag = 100;
    static constexpr int kAnnouncementLimit = 200;
    static constexpr int kLowestShopLevel = 3;

    /// Asks for the guild's information itself.
    static LegionGetInfo* node(GetInfoType mode, LegionNotifyCenter* centre);
    /// Shows that record at once.
    static LegionGetInfo* node(GetInfoType mode, const TE& record, LegionNotifyCenter* centre);

    LegionGetInfo(GetInfoType mode, LegionNotifyCenter* centre);
    ~LegionGetInfo() override;

    bool init() override;
    /// The announcement changed, or a delete met an empty one: the count is written again.
    void textChange() override;
    void doDeleteBackward() override;
    void setClosedEvent() override { setClosed(); }
    void onUIHandler(_LegionUIType type, int value) override;

    /// Closes the whole frame as its mode asks; the tab pages close it so.
    void QuitInfo();
    /// Asks for the guild's information again.
    void ReloadInfo() { GetInfo(); }

    GetInfoType mode() const { return mode_; }
    int guildLevel() const { return level_; }
    tELegionType currentTab() const;

private:
    void GetInfo();
    void HandleGetInfo(NetPackage& package);
    void ShowGetInfo(const TE& record);
    /// The count of the announcement, against its limit.
    void UpdatePageShow();
    void SetModifyAnnoun(uint8_t rights);
    void ModifyAnnoun();
    void HandleModifyAnnoun(NetPackage& package);
    void setOtherTableUnSelected(tELegionType tab, qv::UICompoment* toggle);
    void openTabPage(tELegionType tab);
    void addTabPage(engine::Node* page);
    /// The stack that holds the frame, or in the guild list the list's.
    MenuManage* stack() const;
    /// Opens a screen over the frame.
    void openAbove(MenuController* screen);
    void openShop();
    void contribute();

    /// The toggle of the selected tab; null until `init`.
    ui::UEPToggleButton* currentTab_ = nullptr;
    LegionNotifyCenter* centre_;
    /// Null until `init`.
    engine::Ref<ComboxTextInputArea> announcement_;
    engine::Ref<TextShow> count_;
    int level_ = 0;
    GetInfoType mode_;
};

} // namespace quivane
