#pragma once

// The guild frame's member page: the members fifty to a page with name, profession, level, position and a
// column that switches between two figures and the time offline, the count of those online, and the action
// menu on a member. The leader and the deputy also reach the applications, the invitation by name and the
// rank rights from here. The caravan screen opens it too, without a frame, to pick an escort.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "Classes/legion/LegionPager.h"
#include "Classes/legion/LegionRecords.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <map>
#include <vector>

namespace quivane {

class LegionGetInfo;
class LegionNotifyCenter;
class TextShow;

class LegionMembers : public ui::UIComponent, public ILegionUIHandler, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan2.gui.xml";
    /// What the last column shows.
    enum ColumnMode : int { kFirstFigure = 0, kSecondFigure = 1, kOnline = 2, kColumnModes = 3 };
    /// The leader's entry of the action menu that opens the member's position dialog.
    static constexpr char kPositionCommand[] = "legionauth";

    /// Both may be null: the caravan screen has neither.
    static LegionMembers* node(LegionGetInfo* frame, LegionNotifyCenter* centre);

    LegionMembers(LegionGetInfo* frame, LegionNotifyCenter* centre);
    ~LegionMembers() override;

    bool init() override;
    void onUIHandler(_LegionUIType type, int value) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    void MembersPage(int page);
    /// The list's entries before and after the rows.
    void ViewPageButtonUpCallBack(engine::Node*) { MembersPage(currentPage() - 1); }
    void ViewPageButtonDownCallBack(engine::Node*) { MembersPage(currentPage() + 1); }
    void ReloadMembers();

    /// The last column's text for a member.
    static std::string columnValue(const ME& member, ColumnMode mode);
    /// The action menu's entries for a member, as the player's position and the caravan allow.
    static std::vector<int32_t> menuItems(const ME& member, bool isPlayer, uint8_t ownPosition, bool caravan);

    int currentPage() const { return pager_.page(); }
    const LegionPager& pager() const { return pager_; }
    ColumnMode columnMode() const { return mode_; }
    const ME& selectedMember() const { return selected_; }

private:
    void HandleMembers(NetPackage& package);
    void HandleAction(NetPackage& package);
    void ShowPage(int page);
    void refreshInPlace(int page, const std::vector<ME>& members);
    void fillRow(LayoutView row, const ME& member) const;
    void showCount();
    void showHeader();
    void switchColumn();
    void onRowTouched(Layout::Component& toggle);
    void openMenu(engine::Point worldPoint);
    void hideManagement();
    void close();
    void back();
    void scrollPage(bool forward);
    template <typename Page> void openChild(Page* page);

    LegionNotifyCenter* centre_;
    engine::WeakRef<LegionGetInfo> frame_; ///< The frame that holds this page; it may go first.
    Layout layout_;
    Replies replies_;
    LegionPager pager_;
    TextShow* count_ = nullptr;
    int totalPages_ = 0;
    int totalMembers_ = 0;
    int online_ = 0;
    ME selected_;
    ColumnMode mode_ = kFirstFigure;
    std::map<int, std::vector<ME>> pages_;
    bool refreshing_ = false;
};

} // namespace quivane
