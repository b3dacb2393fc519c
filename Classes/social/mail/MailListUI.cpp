/*
 * Shows the received mails page by page, with the opened mail beside them. `init` or `requestPage`
 * asks the server for rows, `setMailList` fills the list and selects a row, and the selected row
 * asks for its mail, which arrives in `setMailInfo` and is drawn by `updateContent`. `list_` holds
 * the data behind the row widgets in `rows_`, so a deletion or a read mark has to reach both. The
 * mail buttons work on `mail_` and do nothing while it is null. Sending a delete removes no row;
 * `delMail` does that.
 */
#include "Classes/social/mail/MailListUI.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIScrollList.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kLayout[] = "shejiao/ui_youjian_shou.gui.xml";
constexpr char kPane[] = "nrk";
constexpr char kRow[] = "xinjian0";
constexpr char kRowToggle[] = "1";
constexpr char kRowIcon[] = "3";
constexpr char kRowCaption[] = "4";
constexpr char kAttachmentPanel[] = "nk2";
constexpr char kBody[] = "innerframe2";
constexpr char kRemainingTime[] = "shxian";
constexpr char kTakenMark[] = "biaoshi";
constexpr std::array<const char*, 2> kAttachmentCells{"fj1", "fj2"};
constexpr std::array<const char*, 3> kAmounts{"shuliang", "shuliang1", "shuliang2"};

constexpr TextId kAttachmentsWarning{TextFile::Warning, 4};
constexpr TextId kReallyDelete{TextFile::Warning, 5};
constexpr TextId kDeleteAfterTaking{TextFile::Warning, 23};
constexpr TextId kReallyDeleteAll{TextFile::Warning, 565};
constexpr TextId kRemainingBefore{TextFile::Menu, 75};
constexpr TextId kRemainingAfter{TextFile::Menu, 76};
constexpr TextId kCaption{TextFile::Menu, 196};
constexpr TextId kPreviousPage{TextFile::NpcMenu, 33};
constexpr TextId kNextPage{TextFile::NpcMenu, 34};

constexpr char kIconAtlas[] = "atlas_game/output/game1.xml";
constexpr char kIconGroup[] = "youjian";
constexpr auto kIconStyle = qv::UILayerStyle{10};
constexpr uint16_t kIconBorder = 8;

struct Envelope {
    int tile;
    Rgb caption;
};
/// Of a mail from a player (send type 1), unread or read; and of any other.
constexpr Envelope kUnread{7, 0xffff00};
constexpr Envelope kRead{10, 0x999999};
constexpr Envelope kOther{6, 0x0afcfd};
constexpr uint8_t kFromPlayer = 1;

constexpr float kPageCaptionSize = 30;
constexpr Rgb kPageCaptionColour = 0x00ff00;
constexpr int kBodyLineSpacing = 4;

// Accepts null, so that a part which the layout lacks can be passed straight in.
void takeNoTouch(qv_uiedit::UEComponent* component) {
    if (component)
        component->setEnable(false);
}

bool isWebAddress(std::string_view link) {
    return link.starts_with("http://") || link.starts_with("https://");
}

} // namespace

// A row.

MListItem* MListItem::node(const MAIL_ITEM& row, ui::UESurfaceNode* surface) {
    auto* copy = surface ? dynamic_cast<Layout::Component*>(
                               ui::UEEditDecode::getInstance()->copyWithSurface(surface, kRow, 0))
                         : nullptr;
    if (!copy)
        return nullptr;
    copy->setVisible(true);
    // `engine::create` runs `init` before the row's data and parts are set, so `updateUI` has to
    // wait until both are in place.
    auto* item = engine::create<MListItem>();
    item->row_ = row;
    item->parts_ = LayoutView(copy);
    // A tap on a row is the row's. Its copy of the template and the toggle that fills it would otherwise take
    // the tap: the tapped mail never opened, its toggle showed checked beside the open mail's, and a delete
    // then went to the open mail, not to the one that looked chosen.
    takeNoTouch(copy);
    takeNoTouch(item->parts_.get(kRowToggle));
    item->updateUI();
    item->initNode(copy, {0, 0}, true);
    return item;
}

void MListItem::updateUI() {
    // The send type is tested before the read flag, so a mail that is not from a player looks the
    // same before and after reading.
    const Envelope& look = row_.sendType != kFromPlayer ? kOther : row_.read ? kRead : kUnread;
    if (auto* icon = parts_.get(kRowIcon))
        icon->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
            kIconAtlas, kIconGroup, look.tile, kIconStyle, kIconBorder, nullptr));
    parts_.setColor(kRowCaption, look.caption);
    // An empty caption leaves the text that the template brought along.
    if (!row_.caption.empty())
        parts_.setText(kRowCaption, text(kCaption, row_.caption), look.caption);
}

void MListItem::setSelected(bool selected, bool byTouch) {
    // `selected()` still gives the old state here, because the base class is told only further
    // down. A row that is selected again therefore sends no second request.
    if (selected && !this->selected()) {
        // `row_` is the widget's own copy, so the page is told as well, or its list would still
        // hold the mail as unread.
        row_.read = true;
        if (MailListUI* page = listPage())
            page->markRead(row_.id);
        SendHandler::mailDetail(row_.id);
        showNetWait();
        updateUI();
    }
    UIListBaseItem::setSelected(selected, byTouch);
    parts_.setChecked(kRowToggle, selected);
}

MailListUI* MListItem::listPage() const {
    // Climbs from the row's component through its parents. The result is null while the row does
    // not hang in a page, and `setSelected` then skips the page's mark.
    for (engine::Node* node = parts_.root(); node; node = node->getParent())
        if (auto* page = dynamic_cast<MailListUI*>(node))
            return page;
    return nullptr;
}

// The page.

MailListUI* MailListUI::node() {
    // Not `engine::create`, which would call `init` and ask for the list before the screen does.
    const engine::Ref<MailListUI> made = engine::makeRef<MailListUI>();
    // The local reference ends with this function. The extra retain, paired with the autorelease,
    // keeps the page alive until the pool is drained, so the caller has to take hold of it before
    // then.
    made->retain();
    made->autorelease();
    MailListUI* page = made.get();
    // A page whose layout fails is still returned, not null, but none of its buttons is bound.
    if (!page->layout_.open(*page, kLayout))
        return page;
    page->layout_.letTouchesThrough();
    takeNoTouch(page->layout_.get("totalcontainers"));
    page->layout_.hide(kAttachmentPanel);
    page->layout_.onTap("xiexin", [] {
        if (MailMenuUI* screen = MailMenuUI::getInstance())
            screen->initUI(MailMenuUI::kCompose);
    });
    for (size_t index = 0; index < kAttachmentCells.size(); ++index)
        page->layout_.onTap(kAttachmentCells[index], [page, index] { page->itemDetail(index); });
    page->layout_.onTap("qbsc", {page, &MailListUI::askDeleteAll});
    page->layout_.onTap("yjlq", {page, &MailListUI::takeAllAttachments});
    page->layout_.onTap("extraction", {page, &MailListUI::takeAttachments});
    page->layout_.onTap("delete", {page, &MailListUI::deleteOpenMail});
    page->layout_.onTap("reply", {page, &MailListUI::reply});
    // Taps without a handler of their own, such as those on the rows, go on to the scroll list.
    page->layout_.onOtherTap({page, &MailListUI::onOtherTap});
    return page;
}

MailListUI::~MailListUI() = default;

bool MailListUI::init() {
    // Asks for the first page, counted from 0, with one page of buffer.
    SendHandler::getMailList(kRowsPerPage, 1, 0);
    showNetWait();
    return true;
}

void MailListUI::requestPage(int linesPerPage, int bufferPages, int startPage) {
    // The request holds both sizes in one byte each. Clamping turns 300 into 255, where a bare
    // cast would give 44, and raises 0 to 1; a negative start page becomes 0.
    SendHandler::getMailList(uint8_t(std::clamp(linesPerPage, 1, int(UINT8_MAX))),
                             uint8_t(std::clamp(bufferPages, 1, int(UINT8_MAX))),
                             int16_t(std::max(startPage, 0)));
    showNetWait();
}

void MailListUI::onOtherTap(Layout::Component& component) {
    if (rows_)
        rows_->onTouchFromUEComp(component.getName(), &component);
}

void MailListUI::makeList() {
    // Needs `list_` and `rowsPerPage_` to be set already, since the page count and the height of
    // the window come from them.
    rows_ = ui::UIScrollList::node(layout_.scrollView(kPane));
    if (!rows_)
        return;
    // Builds a page button from a copy of the mail row, so that it has the size of a row. It is
    // null if the template cannot be copied.
    auto pageButton = [this](TextId caption) {
        auto* button = layout_.copy(kRow);
        if (!button)
            return button;
        button->setVisible(true);
        // The button takes the tap: the row's toggle in it would take it instead, and the page would not
        // turn.
        takeNoTouch(LayoutView(button).get(kRowToggle));
        auto* label = uprightLabel(text(caption), kPageCaptionSize, kPageCaptionColour);
        label->setUnderLine(engine::Color3::fromRgb(kPageCaptionColour));
        place(button, label, align::kCenter);
        return button;
    };
    rows_->setButtonNode(pageButton(kPreviousPage), pageButton(kNextPage));
    const engine::Size row = layout_.sizeOf(kRow);
    // The window is exactly one page high: six rows of 50 make 300.
    rows_->initPageBufferList({row.width, float(rowsPerPage_) * row.height}, int(row.height),
                              list_->pageCount, 1, this);
}

void MailListUI::setMailList(std::unique_ptr<MailListReponse> reply) {
    if (!reply)
        return;
    // The old list goes here, so pointers into its rows end with it.
    list_ = std::move(reply);
    // The page size comes from the first list that has rows, so that the list never pages by nothing.
    if (!rows_ && !list_->rows.empty()) {
        rowsPerPage_ = int(list_->rows.size());
        makeList();
    } else if (rows_) {
        // Later lists only replace the rows; the widget and its page size stay, even if this page
        // is shorter.
        rows_->removeAll();
    }
    // No list widget exists until some reply has brought rows, so there is nothing to select and
    // the mail view is cleared.
    if (!rows_)
        return setMailInfo(nullptr);
    for (const MAIL_ITEM& row : list_->rows)
        rows_->addLineNode(MListItem::node(row, layout_.surface()));
    // Reported after the rows are in, and before the selection below, which relies on the list's
    // page figures.
    rows_->onRequestSuccess(int(list_->rows.size()), list_->firstPage, list_->pageCount, false);
    // A page without mail shows none: the mail opened from an earlier list is no row of this one.
    if (list_->rows.empty())
        return setMailInfo(nullptr);
    rows_->setSelect(rows_->getPageIndex() * rows_->getSizeInPage(), false);
}

const MAIL_ITEM* MailListUI::selectedRow() const {
    const auto* item = rows_ ? dynamic_cast<MListItem*>(rows_->getSelectedItem()) : nullptr;
    // The list may name an item that is not marked as selected, so both are asked. The pointer
    // leads into the row widget and lasts no longer than it.
    return item && item->selected() ? item->getMailItem() : nullptr;
}

void MailListUI::setMailInfo(std::unique_ptr<MailInfoReponse> reply) {
    // Null is a valid argument: it closes the open mail and empties the view.
    mail_ = std::move(reply);
    updateContent();
}

void MailListUI::updateContent() {
    layout_.empty(kBody);
    if (mail_ && !mail_->info.text.empty()) {
        // The sender's name is escaped because a "<" in it would otherwise be read as markup.
        const std::string markup =
            qv::stringFormat("<f color=\"ffffffff\"><a>{0%s}:</a><br/><p/><p/><a>{1%s}</a></f>",
                             escapeMarkup(mail_->info.senderName), mail_->info.text);
        if (TextShow* view = layout_.setMarkup(kBody, markup)) {
            if (qv::TextLayer* lines = view->getLayer()) {
                lines->setLineSpace(kBodyLineSpacing);
                // The view took the height of the lines before they were spaced, and draws no further.
                view->setContentSize({view->getContentSize().width, lines->getHeight()});
            }
            // Makes this page the receiver of taps on links, which arrive in `textLink`.
            view->setTouch(this);
        }
    }
    // Cleared first, because the time comes from the selected row and not from the mail itself;
    // without such a row the field stays empty.
    layout_.setText(kRemainingTime, "");
    if (const MAIL_ITEM* row = selectedRow(); mail_ && row)
        layout_.setText(kRemainingTime, qv::stringFormat("{0%s}{1%d}{2%s}", text(kRemainingBefore),
                                                         int64_t(row->remainingTime), text(kRemainingAfter)));
    updateContentItem();
}

void MailListUI::updateContentItem() {
    // Everything is reset before it is filled, or a mail with one item would still show the second
    // item of the mail before it.
    for (const char* cell : kAttachmentCells)
        layout_.empty(cell);
    for (const char* amount : kAmounts)
        layout_.setText(amount, "0");
    const MAIL_INFO* mail = mail_ ? &mail_->info : nullptr;
    layout_.setVisible(kAttachmentPanel, mail && mail->hasAttachments());
    if (mail && mail->hasAttachments()) {
        // Bounded by both sides: one item fills one cell, and items beyond the second have no cell
        // to go in.
        for (size_t index = 0; index < std::min(mail->items.size(), kAttachmentCells.size()); ++index) {
            auto* cell = ItemShow::node(ItemShow::kInLayout, true, {0, 0}, true);
            cell->updateItem(mail->items[index].get());
            layout_.fillCentered(kAttachmentCells[index], cell);
        }
        for (size_t index = 0; index < kAmounts.size(); ++index)
            layout_.setNumber(kAmounts[index], int32_t(mail->amounts[index]));
    }
    layout_.setVisible(kTakenMark, mail && mail->taken);
    // Without an open mail both buttons are hidden, along with the mark and the panel above.
    layout_.setVisible("delete", mail != nullptr);
    layout_.setVisible("reply", mail && mail->canReply);
}

void MailListUI::textLink(const std::string& link, engine::Point) {
    // A body is the sender's own words: only a web address is opened.
    if (isWebAddress(link))
        qv::PlatformHelper::openURL(link.c_str(), false);
}

// Actions on the open mail.

void MailListUI::itemDetail(size_t index) {
    MenuManage* stack =
        MailMenuUI::getInstance() ? MailMenuUI::getInstance()->getControllerMenuManage() : nullptr;
    // The second cell can be tapped when the mail has a single item; index 1 is then not below the
    // size and nothing opens.
    if (!mail_ || !stack || index >= mail_->info.items.size())
        return;
    const MAIL_INFO& mail = mail_->info;
    stack->setMenuController(
        ItemDetail::mailItemNode(mail.id, mail.items[index]->unitId, ItemContext::ViewOnly), false);
}

void MailListUI::askDeleteAll() {
    if (!mail_)
        return;
    // With this setting on, the request goes out without a question. `mailRemoveItem` reads the
    // same setting, so a tick stored here also decides what happens after attachments are taken.
    if (GameSetData::getInstance()->getAutoDeleteEmail()) {
        showNetWait();
        return SendHandler::mailOneKeyDeleteAll();
    }
    // The check box writes to the shared `GameSetData` at each change. OK turns that state into
    // the lasting setting, while cancel resets it, so that a tick does not carry over into the
    // next box.
    boxes_.open({.text = text(kReallyDeleteAll),
                 .onOk =
                     [] {
                         showNetWait();
                         SendHandler::mailOneKeyDeleteAll();
                         GameSetData* settings = GameSetData::getInstance();
                         settings->setAutoDeleteEmail(settings->getCheck(), true);
                     },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "deleteAllEmail",
                 .cancelCommand = "back",
                 .withCheckBox = true,
                 .onCheck = [](bool checked) { GameSetData::getInstance()->setCheck(checked); }});
}

void MailListUI::takeAllAttachments() {
    if (!mail_)
        return;
    showNetWait();
    SendHandler::mailGetAllItem();
}

void MailListUI::takeAttachments() {
    if (!mail_)
        return;
    showNetWait();
    // Only asks; the attachments stay on show until `mailRemoveItem` is called.
    SendHandler::mailGetItem(mail_->info.id);
}

void MailListUI::deleteOpenMail() {
    if (!mail_)
        return;
    const MAIL_INFO& mail = mail_->info;
    std::string question = text(kReallyDelete);
    // Items or money put the warning in front of the question, in the same box.
    if (!mail.items.empty() || mail.hasMoney())
        question = text(kAttachmentsWarning) + question;
    // A mail with items is always asked about: this comes before the stored setting is read, and
    // `Confirming::None` shows no check box that could change it.
    if (!mail.items.empty())
        return confirmDelete(question, Confirming::None);
    if (GameSetData::getInstance()->getDeleteEmail()) {
        showNetWait();
        return SendHandler::mailDelete(mail.id);
    }
    confirmDelete(question, Confirming::Deleting);
}

void MailListUI::reply() {
    MailMenuUI* screen = MailMenuUI::getInstance();
    if (!mail_ || !screen)
        return;
    // Copied before the switch to the compose page, so that nothing after it reads `mail_`.
    const std::string sender = mail_->info.senderName;
    screen->initUI(MailMenuUI::kCompose);
    if (MailInputUI* compose = screen->getMailInputUI())
        compose->setName(sender);
}

void MailListUI::mailRemoveItem(const std::string& serverText) {
    if (!mail_)
        return;
    // Ends the wait begun by the request for the attachments; an automatic delete then starts one
    // of its own.
    closeNetWait();
    MAIL_INFO& mail = mail_->info;
    if (GameSetData::getInstance()->getAutoDeleteEmail()) {
        showNetWait();
        SendHandler::mailDelete(mail.id);
    } else {
        const std::string question = text(kDeleteAfterTaking);
        // The server's text, if there is one, goes in front of the question, so one box both
        // reports and asks.
        confirmDelete(serverText.empty() ? question : serverText + question, Confirming::AfterTaking);
    }
    // Comes last, in either case. The local copy is emptied so that the redraw no longer shows
    // what was taken.
    mail.clearAttachments();
    updateContentItem();
}

void MailListUI::confirmDelete(const std::string& question, Confirming kind) {
    // `mail_` must not be null here; the callers check it. The id is copied into the handler, so
    // the answer applies to the mail that was asked about even if another has been opened since.
    const UnitId mailId = mail_->info.id;
    const bool withCheckBox = kind != Confirming::None;
    boxes_.open({.text = question,
                 .onOk = [this, mailId, kind] { confirmed(mailId, kind); },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "deletemail",
                 .cancelCommand = "back",
                 .withCheckBox = withCheckBox,
                 .onCheck = [](bool checked) { GameSetData::getInstance()->setCheck(checked); }});
}

void MailListUI::confirmed(UnitId mailId, Confirming kind) {
    showNetWait();
    SendHandler::mailDelete(mailId);
    GameSetData* settings = GameSetData::getInstance();
    // The kind decides which setting keeps the tick: after taking it is the automatic delete, for
    // a plain delete the skipped question. `None` stores nothing.
    if (kind == Confirming::AfterTaking)
        settings->setAutoDeleteEmail(settings->getCheck(), true);
    else if (kind == Confirming::Deleting)
        settings->setDeleteEmai(settings->getCheck(), true);
}

void MailListUI::delMail(const UnitId& id) {
    if (!list_ || list_->rows.empty())
        return;
    auto& rows = list_->rows;
    const auto found = std::ranges::find(rows, id, &MAIL_ITEM::id);
    if (found == rows.end())
        return;
    // Taken before the erase, which makes `found` invalid.
    const int position = int(found - rows.begin());
    // The data goes before the widget, because removing the line selects the next row, and that
    // row looks itself up in `list_` through `markRead`.
    rows.erase(found);
    if (rows.empty())
        setMailInfo(nullptr);
    // The list then selects the row that took the deleted one's place, which opens that mail.
    if (rows_)
        rows_->removeLineNode(rows_->getStartPage() * rows_->getSizeInPage() + position);
}

void MailListUI::markRead(const UnitId& id) {
    if (!list_)
        return;
    // An id that is no longer in the list is passed over.
    if (const auto found = std::ranges::find(list_->rows, id, &MAIL_ITEM::id); found != list_->rows.end())
        found->read = true;
}

void MailListUI::setOneKeyGetList(const MailOneKeyGetReponse& reply) {
    // A list that comes again, or overlaps one still being taken, adds each mail once.
    for (const UnitId& id : reply.mailIds)
        if (std::ranges::find(pending_, id) == pending_.end())
            pending_.push_back(id);
}

int MailListUI::setSelectBySendTypeAndTitle(uint8_t sendType, const std::string& title) {
    // The result tells three cases apart: 0 while no list has come, -1 if no row matches or there
    // is no list widget, and 1 once a row is selected.
    if (!list_)
        return 0;
    const auto& rows = list_->rows;
    // Type and title must both match exactly; of several such rows the first is taken.
    const auto found = std::ranges::find_if(
        rows, [&](const MAIL_ITEM& row) { return row.sendType == sendType && row.title == title; });
    if (found == rows.end() || !rows_)
        return -1;
    rows_->setSelect(rows_->getStartPage() * rows_->getSizeInPage() + int(found - rows.begin()), false);
    return 1;
}

} // namespace quivane
