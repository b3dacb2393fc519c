/*
 * Switches one screen between the inbox and the compose page, making each on its first showing and
 * keeping it as a child node afterwards, and passes the server's mailbox replies on to the page
 * that they concern. Taking every mail's attachments runs as a chain: the reply with the ids goes
 * to the inbox, whose queue names the next mail to ask for, and each successful take removes its
 * id and asks for the one then at the front. Bag items go to the compose page first, and the bag's
 * cells change only once that page has accepted the step.
 */
#include "Classes/social/mail/MailMenuUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/mail.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailListUI.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kDeleted{TextFile::Warning, 22};
constexpr TextId kSent{TextFile::Warning, 223};
constexpr TextId kNothingToTake{TextFile::Warning, 564};

/// The new-player guide's step during which a failed take closes the guide.
constexpr int kGuideTakeStep = 5;

} // namespace

// The page turn runs on an already open screen as well as on a new one, so calling this with
// another page number switches the screen in place. Null comes back when no screen could be had.
MailMenuUI* MailMenuUI::node(int page) {
    MailMenuUI* menu = openOrMake([] { return engine::create<MailMenuUI>(); });
    if (menu)
        menu->initUI(page);
    return menu;
}

MailMenuUI::MailMenuUI() {
    replies_.on(msg::GetMailListReply, {this, &MailMenuUI::onList});
    replies_.on(msg::MailDeleteReply, {this, &MailMenuUI::onDeleted});
    replies_.on(msg::SendMailReply, {this, &MailMenuUI::onSent});
    replies_.on(msg::MailDetailReply, {this, &MailMenuUI::onDetail});
    replies_.on(msg::MailGetItemReply, {this, &MailMenuUI::onTaken});
    replies_.on(msg::MailGetAllItemReply, {this, &MailMenuUI::onTakeAllList});
    replies_.on(msg::MailOneKeyDeleteAllReply, {this, &MailMenuUI::onAllDeleted});
}

void MailMenuUI::initUI(int page) {
    // A repeated call for the shown page does nothing, so it sends no second request and leaves
    // the page's contents alone. A new screen starts at kNoPage, which lets the first turn to
    // either page through.
    if (page == page_)
        return;
    page_ = int8_t(page);
    if (page == kInbox) {
        // Opening the inbox is enough to clear the count and the icon; no mail has to be read for
        // it.
        userData().unreadMailCount = 0;
        if (MailRepair* column = MailRepair::getInstance())
            column->setMailIcon(false);
        // The other page is only hidden. Its pointer stays valid, so a reply that arrives after a
        // turn still reaches the page it belongs to.
        if (compose_)
            compose_->setVisible(false);
        if (!inbox_) {
            inbox_ = MailListUI::node();
            addChild(inbox_);
        }
        inbox_->setVisible(true);
        inbox_->init();
    } else if (page == kCompose) {
        if (inbox_)
            inbox_->setVisible(false);
        if (!compose_) {
            compose_ = MailInputUI::node();
            addChild(compose_);
        }
        compose_->setVisible(true);
        // Without its layout the page has no bag.
        if (MenuManage* stack = getControllerMenuManage(); stack && bag())
            bag()->setMenuMange(stack);
        compose_->init();
    }
}

void MailMenuUI::onEnter() {
    Screen::onEnter();
    // node() turns the page before the caller has put the screen anywhere, when there may be no
    // stack to hand over yet; this makes up for it. A first turn to the compose page after
    // entering is covered by initUI instead.
    if (Packsack* panel = bag())
        panel->setMenuMange(getControllerMenuManage());
}

Packsack* MailMenuUI::bag() const {
    return compose_ ? compose_->getPacksack() : nullptr;
}

bool MailMenuUI::addItem(PropItemDisplay* item, int32_t amount) {
    // The compose page is asked last, after the cheap checks, and may itself refuse. Returning
    // here leaves the bag's cell showing its old count.
    if (page_ != kCompose || !item || !compose_ || !compose_->addItem(item, amount))
        return false;
    if (ItemShow* cell = bag() ? bag()->getItemShow(item->slot) : nullptr; cell && cell->getData()) {
        // With 10 pieces in the cell, attaching 3 leaves 7 to show; attaching all 10 leaves 0, and
        // the cell is emptied instead of showing a zero.
        const int32_t left = cell->getData()->count - amount;
        if (left < 1)
            cell->setEmpty();
        else
            cell->updateItemNum(int16_t(left));
    }
    return true;
}

bool MailMenuUI::delItem(PropItemDisplay* item) {
    if (page_ != kCompose || !item || !compose_ || !compose_->delItem(item))
        return false;
    // The cell is redrawn from the bag's own record of that slot, so no count has to be added back
    // to what addItem subtracted.
    if (ItemShow* cell = bag() ? bag()->getItemShow(item->slot) : nullptr)
        cell->updateItem(bag()->getPropItemDisplay(item->slot));
    return true;
}

// Replies.

void MailMenuUI::onSent(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    showError(kSent);
    // The input is cleared only after a success; a refused mail keeps what the player wrote.
    if (compose_)
        compose_->resetInput();
}

void MailMenuUI::onList(NetPackage& package) {
    closeNetWait();
    auto reply = std::make_unique<MailListReponse>();
    reply->read(package);
    if (package.truncated() || !inbox_)
        return;
    // An empty list still goes on to the inbox after its message, so that it replaces the rows
    // held before.
    if (reply->rows.empty())
        showError(reply->emptyText);
    inbox_->setMailList(std::move(reply));
}

void MailMenuUI::onDetail(NetPackage& package) {
    auto reply = std::make_unique<MailInfoReponse>(package.succeeded());
    reply->read(package);
    closeNetWait();
    if (package.truncated())
        return;
    if (!reply->success)
        return showError(reply->GetErrorMsg());
    if (inbox_)
        inbox_->setMailInfo(std::move(reply));
}

void MailMenuUI::onTaken(NetPackage& package) {
    closeNetWait();
    // The id stands ahead of both the refusal and the success text, so it must be popped before
    // either is read.
    const UnitId mailId = package.popUnitId();
    if (!package.succeeded()) {
        showRefusal(package);
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance();
            guide && guide->getSecondeType() == kGuideTakeStep)
            guide->setClose(true);
        return;
    }
    const std::string serverText = package.popString();
    if (package.truncated() || !inbox_)
        return;
    if (const MailInfoReponse* open = inbox_->getMailInfoReponse(); open && open->info.id == mailId)
        inbox_->mailRemoveItem(serverText);
    // Taking all goes on with the next mail.
    auto& pending = inbox_->pendingTakes();
    if (pending.empty())
        return;
    // The answered mail is looked up by id, not assumed to be at the front. With A, B, C queued, a
    // reply for B leaves A, C, and A is asked for next.
    if (const auto found = std::ranges::find(pending, mailId); found != pending.end())
        pending.erase(found);
    takeNextPending();
}

void MailMenuUI::takeNextPending() {
    // Callers must have checked inbox_ first. The front id stays queued while its request is under
    // way; onTaken removes it when the reply succeeds.
    auto& pending = inbox_->pendingTakes();
    if (pending.empty())
        return;
    // Coming from onTakeAllList the wait is still showing, while onTaken has already closed it, so
    // a new one is opened only where needed.
    if (!isNetWaiting())
        showNetWait();
    SendHandler::mailGetItem(pending.front());
}

void MailMenuUI::onDeleted(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    showError(kDeleted);
    if (!inbox_)
        return;
    const UnitId mailId = package.popUnitId();
    if (!package.truncated())
        inbox_->delMail(mailId);
}

void MailMenuUI::onTakeAllList(NetPackage& package) {
    // Unlike the other handlers, this one does not close the wait at the start: on success the
    // same wait carries over to the first take.
    MailOneKeyGetReponse reply(package.succeeded());
    reply.read(package);
    if (!reply.success || package.truncated()) {
        closeNetWait();
        return showError(reply.GetErrorMsg());
    }
    if (!inbox_)
        return;
    inbox_->setOneKeyGetList(reply);
    // The ids wait for a later list while no mail is open; the wait that asked for them ends, since nothing
    // more is asked, and would otherwise run out into a time-out for a request that was answered.
    if (!inbox_->getMailInfoReponse())
        return closeNetWait();
    if (inbox_->pendingTakes().empty()) {
        closeNetWait();
        return showError(kNothingToTake);
    }
    takeNextPending();
}

void MailMenuUI::onAllDeleted(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    // The list is not emptied here but asked for afresh; onList closes the wait opened below when
    // the new page arrives.
    SendHandler::getMailList(MailListUI::kRowsPerPage, 1, 0);
    if (inbox_)
        inbox_->setMailInfo(nullptr);
    showNetWait();
}

} // namespace quivane
