#pragma once

// The inbox page of the mail screen: the server's pages of the player's mail, the open mail with its body,
// attachments and money, and what the player does with it: take its attachments or those of every mail,
// delete it or every mail, reply. The deletions ask first, unless the player has said not to.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/social/mail/MailMessages.h"
#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/uiedit/widget/UIBufferList.h"
#include "quivanelab/uiedit/widget/UIListItem.h"

#include <deque>
#include <memory>

namespace ui {
class UIScrollList;
}

namespace quivane {

class MailListUI;

/// One row of the list: the envelope, read or not, and the caption.
class MListItem : public ui::UIListBaseItem {
public:
    /// A copy of the surface's row template showing `row`. Autoreleased; null without the template.
    static MListItem* node(const MAIL_ITEM& row, ui::UESurfaceNode* surface);

    void setSelected(bool selected, bool byTouch) override;
    const MAIL_ITEM* getMailItem() const { return &row_; }
    void removeItem() {}

private:
    void updateUI();
    /// The page that holds the row's list, which keeps the record that the row copied.
    MailListUI* listPage() const;

    /// Its own copy: the list's rows move when one is deleted.
    MAIL_ITEM row_;
    LayoutView parts_;
};

class MailListUI : public qv::QVNode, public ui::PageRequest, public TextLinkListener {
public:
    /// The mails of a page when the server has more than one.
    static constexpr uint8_t kRowsPerPage = 25;

    static MailListUI* node();
    ~MailListUI() override;

    /// Asks for the first page of mail.
    bool init() override;
    virtual void setClosedEvent() {}
    /// The list control asks for a page that it does not hold.
    void requestPage(int linesPerPage, int bufferPages, int startPage) override;

    // The mail screen's replies.

    void setMailList(std::unique_ptr<MailListReponse> reply);
    /// Null when no mail is open any more.
    void setMailInfo(std::unique_ptr<MailInfoReponse> reply);
    void setOneKeyGetList(const MailOneKeyGetReponse& reply);
    /// The open mail's attachments have been taken; `serverText` comes before the question to delete it.
    void mailRemoveItem(const std::string& serverText);
    void delMail(const UnitId& id);
    /// The mail's row in the held list has been opened.
    void markRead(const UnitId& id);
    MailInfoReponse* getMailInfoReponse() const { return mail_.get(); }
    /// The mails whose attachments taking all has still to take, first first.
    std::deque<UnitId>& pendingTakes() { return pending_; }

    /// For the new-player guide: opens the first mail of that send type and title. 0 before any list, -1
    /// when none matches, else 1.
    int setSelectBySendTypeAndTitle(uint8_t sendType, const std::string& title);

    const MailListReponse* getMailList() const { return list_.get(); }
    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }

    /// A touched link of the body.
    void textLink(const std::string& link, engine::Point worldPoint) override;
    ui::UIScrollList* listControl() const { return rows_; }

private:
    enum class Confirming : uint8_t { None, AfterTaking, Deleting };

    void onOtherTap(Layout::Component& component);

    void makeList();
    /// Redraws the open mail: body, remaining time, attachments and buttons.
    void updateContent();
    void updateContentItem();
    void itemDetail(size_t index);
    void askDeleteAll();
    void deleteOpenMail();
    void takeAllAttachments();
    void takeAttachments();
    void reply();
    /// `kind` says which setting the box's check box is for.
    void confirmDelete(const std::string& question, Confirming kind);
    void confirmed(UnitId mailId, Confirming kind);
    /// Whose row is selected now, or null.
    const MAIL_ITEM* selectedRow() const;

    Layout layout_;
    ConfirmBoxes boxes_;
    std::unique_ptr<MailListReponse> list_;
    std::unique_ptr<MailInfoReponse> mail_;
    ui::UIScrollList* rows_ = nullptr; ///< A child of the list's pane once the first list has come.
    int rowsPerPage_ = 0;              ///< Fixed by the first list that has rows.
    std::deque<UnitId> pending_;
};

} // namespace quivane
