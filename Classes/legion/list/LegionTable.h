#pragma once

// The list of all guilds, which a player pages through fifty at a time: each guild's name and short name,
// level, members, the two joining requirements coloured by whether the player meets them, and how it takes
// new members. A touch on a guild opens the player's own guild frame or the join dialog of that guild.

#include "Classes/app/screen/Screen.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "Classes/legion/LegionPager.h"
#include "Classes/legion/LegionRecords.h"

#include <map>
#include <optional>
#include <vector>

namespace quivane {

class LegionNotifyCenter;

class LegionTable : public Screen, public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan1.gui.xml";

    /// Opens the list on the main stack and asks for the first page.
    static LegionTable* node(const UnitId* npc, LegionNotifyCenter* centre);

    LegionTable(const UnitId* npc, LegionNotifyCenter* centre);
    ~LegionTable() override;

    bool init() override;
    void onUIHandler(_LegionUIType type, int value) override;

    void TablePage(int page);
    /// The list view's entries before and after the rows.
    void ViewPageButtonUpCallBack(engine::Node*) { TablePage(currentPage() - 1); }
    void ViewPageButtonDownCallBack(engine::Node*) { TablePage(currentPage() + 1); }
    /// The join dialog's news of a successful join to that guild. It names the guild rather than leaving it
    /// to the selected row, which a page that came meanwhile may have cleared or moved onto another guild.
    void changeStatus(const UnitId& guild);
    /// Asks about a guild without naming one; nothing listens for the answer.
    void LookInfo();
    /// Shows the cached page of the view page in sight, and its number in `pageLabel`.
    void ViewPageComCallBack(engine::Node* view);
    void setPageLabel(Layout::Component* label) { pageLabel_ = label; }
    /// One page of rows on a canvas of its own, tagged 100 and autoreleased.
    engine::Node* GetPageNode(int page, std::vector<TE> records);
    /// One guild's row: a copy of the template tagged `tag`, at (0, y), its toggle readied and carrying
    /// `record`, and its labels filled; not yet in a list. `size` is the row's, which the copy has already.
    /// Null without the template.
    Layout::Component* CreateLegionItem(int tag, engine::Size size, float y, const TE* record);

    int currentPage() const { return pager_.page(); }
    const LegionPager& pager() const { return pager_; }
    int pageCount() const { return totalPages_; }
    /// The cached records of a page, or null.
    const std::vector<TE>* cachedPage(int page) const;

private:
    void HandleTablePage(NetPackage& package);
    void ShowPageEx(int page);
    void fillRow(LayoutView row, const TE& record) const;
    void onRowTouched(Layout::Component& toggle);
    void scrollPage(bool forward);

    LegionNotifyCenter* centre_;
    /// A copy: the NPC may leave the map while the list is open.
    std::optional<UnitId> npc_;
    Layout::Component* pageLabel_ = nullptr;
    int totalPages_ = 0;
    /// Signed, as each guild's second requirement that it is compared with.
    int32_t ownValue_ = 0;
    std::map<int, std::vector<TE>> pages_;
    LegionPager pager_;
};

} // namespace quivane
