#pragma once

// The paged list of the player's friends beside the manor. A row shows the friend's name with the VIP mark
// and a mark when the friend's fields want water; touching a row visits that friend's manor. Pages come from
// the server, fifty friends at a time.

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/uiedit/widget/UIBufferList.h"
#include "quivanelab/uiedit/widget/UIListItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv_uiedit {
class UEComponent;
}

namespace ui {
class UIScrollList;
}

namespace quivane {

class Layout;
class NetPackage;

struct ManorFriend_Item {
    uint32_t roleId = 0;
    std::string name;
    bool canHelp = false; ///< The friend's fields can be watered.
    int vipLevel = 0;

    static ManorFriend_Item read(NetPackage& package);
};

/// A friend list page.
struct ManorFriendPage {
    uint8_t pageCount = 0;
    uint8_t pageNumber = 0; ///< From 1.
    std::vector<ManorFriend_Item> entries;
    std::string emptyText; ///< Shown in place of a list without entries.

    static ManorFriendPage read(NetPackage& package);
};

class ManorFriendListItem : public ui::UIListBaseItem {
public:
    /// Autoreleased; null without the row template.
    static ManorFriendListItem* node(const ManorFriend_Item& entry, const Layout& layout);

    void setSelected(bool selected, bool byTouch) override;
    void setHelpFlagVisible(bool visible);
    const ManorFriend_Item& entry() const { return entry_; }

private:
    ManorFriend_Item entry_;
    engine::Node* selectionMark_ = nullptr;
    engine::Node* helpMark_ = nullptr;
};

class ManorFriendList : public qv::QVNode, private ui::PageRequest {
public:
    /// The layout makes the rows and hears the page buttons; it outlives the list.
    static ManorFriendList* node(const Layout& layout);
    explicit ManorFriendList(const Layout& layout) : layout_(layout) {}

    void initListData(NetPackage& package);
    /// 0 while no friend of the page is selected.
    uint32_t getSelectedFriendId() const;
    void setUnSelect();
    ManorFriendListItem* searchFriendWithRoleId(uint32_t roleId) const;
    void hideCanHelpInFriendListWithFriendID(uint32_t roleId);
    /// True when it was one of the page buttons, and the page has been turned.
    bool onTouchFromListPageButton(std::string_view name, qv_uiedit::UEComponent* component);
    void updateFriendDesc(bool show, const std::string& text);

    const std::vector<ManorFriend_Item>& entries() const { return entries_; }

private:
    void requestPage(int linesPerPage, int bufferPages, int page) override;
    void updateListUI(int pageCount, int pageIndex, int count);
    void createList();
    qv_uiedit::UEComponent* pageRow(const std::string& caption) const;

    const Layout& layout_;
    ui::UIScrollList* list_ = nullptr;
    std::vector<ManorFriend_Item> entries_;
    /// An empty page stopped the pane's dragging, which the next page with friends gives back.
    bool draggingStopped_ = false;
};

} // namespace quivane
