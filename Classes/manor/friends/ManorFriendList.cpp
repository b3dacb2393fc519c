/*
 * Shows one page of friends as rows copied from a layout and turns touches on them into server
 * requests. A package comes in through initListData, which stores the page's entries, rebuilds the
 * rows from them and then shows or hides the hint for an empty page. The row order and the order
 * of entries_ match, so a line index from the list also finds the friend's record. Turning a page
 * goes the other way: the list calls requestPage, and the reply arrives as a new package.
 */
#include "Classes/manor/friends/ManorFriendList.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/manor/view/ManorNote.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/widget/UIScrollList.h"

namespace quivane {
namespace {

constexpr TextId kPreviousPage{TextFile::NpcMenu, 33};
constexpr TextId kNextPage{TextFile::NpcMenu, 34};

constexpr char kPane[] = "hygd";
constexpr char kRow[] = "f1";
constexpr char kSelectionMark[] = "xz";
constexpr char kName[] = "h1";
constexpr char kHelpMark[] = "f11";
constexpr char kEmptyHint[] = "hyhcsm";

constexpr uint8_t kPageSize = 50;
constexpr float kPageCaptionSize = 18;
constexpr Rgb kPageCaptionColour = 0x00ff00;

// Null is let through, so the result of a lookup can be passed without a check.
void takeNoTouch(qv_uiedit::UEComponent* component) {
    if (component)
        component->setEnable(false);
}

} // namespace

// The pops must keep this order, since the values are taken from the package one after another.
// Only the value 1 counts as help wanted.
ManorFriend_Item ManorFriend_Item::read(NetPackage& package) {
    ManorFriend_Item entry;
    entry.roleId = package.popU32();
    entry.name = package.popString();
    entry.canHelp = package.popU8() == 1;
    entry.vipLevel = package.popU8();
    return entry;
}

ManorFriendPage ManorFriendPage::read(NetPackage& package) {
    ManorFriendPage page;
    page.pageCount = package.popU8();
    page.pageNumber = package.popU8();
    page.entries = readList<uint8_t>(package, ManorFriend_Item::read);
    // The hint text is in the package only when the page has no entries, so reading it after a
    // filled page would take bytes that are not there for it.
    if (page.entries.empty())
        page.emptyText = package.popString();
    return page;
}

// The missing row template is checked before the item is made. The marks and the name are optional
// parts: a layout without one gives a row without it, and the pointers kept for later changes stay
// null.
ManorFriendListItem* ManorFriendListItem::node(const ManorFriend_Item& entry, const Layout& layout) {
    auto* row = layout.copy(kRow);
    if (!row)
        return nullptr;
    auto* item = engine::create<ManorFriendListItem>();
    item->entry_ = entry;
    takeNoTouch(row);
    const LayoutView parts(row);
    if (auto* mark = parts.find(kSelectionMark)) {
        takeNoTouch(mark);
        parts.setChecked(kSelectionMark, false);
        item->selectionMark_ = mark;
    }
    if (auto* name = parts.find(kName))
        UtilExt::addVipSp(name, entry.name, entry.vipLevel, qv::COLOR_WHITE);
    if (auto* help = parts.find(kHelpMark)) {
        help->setVisible(entry.canHelp);
        item->helpMark_ = help;
    }
    item->initNode(row, {0, 0}, true);
    return item;
}

// Selecting from code sends the visit request as a touch does, because byTouch is only handed on
// to the base. Deselecting sends nothing.
void ManorFriendListItem::setSelected(bool selected, bool byTouch) {
    // Every touch visits, the friend on screen too: a visit that was refused may be tried again.
    if (selected) {
        SendHandler::enterFriendManorRq(entry_.roleId);
        showNetWait();
    }
    UIListBaseItem::setSelected(selected, byTouch);
    if (selectionMark_)
        LayoutView(selectionMark_->getParent()).setChecked(kSelectionMark, selected);
}

void ManorFriendListItem::setHelpFlagVisible(bool visible) {
    if (helpMark_)
        helpMark_->setVisible(visible);
}

ManorFriendList* ManorFriendList::node(const Layout& layout) {
    return engine::create<ManorFriendList>(layout);
}

// The page is read whole into a local first, so a truncated package leaves the entries and rows on
// screen as they were. The server counts pages from 1 and the list from 0: page 1 becomes index 0.
void ManorFriendList::initListData(NetPackage& package) {
    ManorFriendPage page = ManorFriendPage::read(package);
    if (package.truncated())
        return;
    // The entries must be in place before updateListUI, which builds its rows from entries_ and
    // not from the page.
    entries_ = std::move(page.entries);
    updateListUI(page.pageCount, int(page.pageNumber) - 1, int(entries_.size()));
    updateFriendDesc(entries_.empty(), page.emptyText);
}

// The page buttons are made from the same template as the friend rows, with a centred caption in
// place of a friend. Null without the template.
qv_uiedit::UEComponent* ManorFriendList::pageRow(const std::string& caption) const {
    auto* row = layout_.copy(kRow);
    if (!row)
        return nullptr;
    takeNoTouch(row);
    const LayoutView parts(row);
    if (parts.has(kSelectionMark)) {
        takeNoTouch(parts.find(kSelectionMark));
        parts.setChecked(kSelectionMark, false);
    }
    row->setVisible(true);
    auto* label = uprightLabel(caption, kPageCaptionSize, kPageCaptionColour);
    label->setUnderLine(engine::Color3::fromRgb(kPageCaptionColour));
    place(row, label, align::kCenter);
    return row;
}

// When no list can be made, list_ stays null and the next page tries again through updateListUI.
void ManorFriendList::createList() {
    auto* pane = layout_.scrollView(kPane);
    list_ = ui::UIScrollList::node(pane);
    if (!list_)
        return;
    list_->setButtonNode(pageRow(text(kPreviousPage)), pageRow(text(kNextPage)));
}

// The list is made with the first page and emptied for later ones. The order matters: old rows go,
// the page size is set, the new rows are added, and onRequestSuccess closes the request.
void ManorFriendList::updateListUI(int pageCount, int pageIndex, int count) {
    if (list_)
        list_->removeAll();
    else
        createList();
    if (!list_)
        return;
    const engine::Size row = layout_.sizeOf(kRow);
    // The content is as high as its rows together: 3 friends in rows 40 high make 120. Passing
    // this object makes the list ask requestPage for further pages.
    list_->initPageBufferList({row.width, float(count) * row.height}, int(row.height), pageCount, 1, this);
    for (const ManorFriend_Item& entry : entries_)
        list_->addLineNode(ManorFriendListItem::node(entry, layout_));
    // The pane's scrolling is touched only when a page is empty or an earlier empty page stopped
    // it; otherwise the pane keeps the setting it came with.
    if (auto* pane = layout_.scrollView(kPane); pane && (count == 0 || draggingStopped_)) {
        pane->setEnableScrollY(count > 0);
        draggingStopped_ = count == 0;
    }
    list_->onRequestSuccess(count, pageIndex, pageCount, false);
}

// Turns the list's index back into the server's count from 1, so index 1 asks for page 2. The
// reply is handled by initListData.
void ManorFriendList::requestPage(int, int, int page) {
    SendHandler::friendManorRq(kPageSize, uint8_t(page + 1));
    showNetWait();
}

// The selected index alone is not enough: the row itself must still say it is selected, as
// setUnSelect clears the row. The index must also lie within entries_ before it is used there.
uint32_t ManorFriendList::getSelectedFriendId() const {
    if (!list_)
        return 0;
    const int index = list_->getSelectedIndexInNowPage();
    auto* item = dynamic_cast<ManorFriendListItem*>(list_->getListItem(index));
    if (index < 0 || size_t(index) >= entries_.size() || !item || !item->selected())
        return 0;
    return entries_[size_t(index)].roleId;
}

// Passing false keeps setSelected from sending a visit request.
void ManorFriendList::setUnSelect() {
    if (!list_)
        return;
    if (auto* item =
            dynamic_cast<ManorFriendListItem*>(list_->getListItem(list_->getSelectedIndexInNowPage())))
        item->setSelected(false, false);
}

// Searches the page on screen only; a friend on another page gives null. The position in entries_
// serves as the line number in the list.
ManorFriendListItem* ManorFriendList::searchFriendWithRoleId(uint32_t roleId) const {
    if (!list_)
        return nullptr;
    for (size_t index = 0; index < entries_.size(); ++index)
        if (entries_[index].roleId == roleId)
            return dynamic_cast<ManorFriendListItem*>(list_->getListItem(int(index)));
    return nullptr;
}

// Only the mark on the row changes; canHelp in the stored entry keeps the value it was read with.
void ManorFriendList::hideCanHelpInFriendListWithFriendID(uint32_t roleId) {
    if (auto* row = searchFriendWithRoleId(roleId))
        row->setHelpFlagVisible(false);
}

// False until the first page has made the list.
bool ManorFriendList::onTouchFromListPageButton(std::string_view name, qv_uiedit::UEComponent* component) {
    return list_ && list_->onTouchFromUEComp(name, component);
}

// The words are set only when the hint is shown, so hiding it may pass an empty text.
void ManorFriendList::updateFriendDesc(bool show, const std::string& words) {
    if (!layout_.has(kEmptyHint))
        return;
    layout_.setVisible(kEmptyHint, show);
    if (!show)
        return;
    showManorNote(layout_, kEmptyHint, words, qv::TextAnchor::Center);
}

} // namespace quivane
