/*
 * Shows plaza players as cards in a scroll pane and keeps them current while replies and photo
 * downloads come in. A request leaves through `askForWindow`; its reply reaches `onWindow`, which
 * replaces `cards_` and has `initListData` rebuild the pages. A flower reply or a finished
 * download redraws one item through `updateListItem`. The place of a card in `cards_` ties these
 * together: it picks the page and the item, and is the frame's tag when the card is touched. The
 * friends and followed lists ask for a window at once, while the base list stays empty until a
 * search brings one.
 */
#include "Classes/social/plaza/SquarePlayerList.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/JsonText.h"
#include "Classes/social/plaza/SquarePlayerSearchExact.h"
#include "Classes/social/plaza/SquarePlayerSearchFuzzy.h"
#include "Classes/social/plaza/SquareUtils.h"
#include "Classes/social/plaza/photo/SquareResManager.h"
#include "Classes/social/plaza/profile/SquarePlayerDetail.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "guangchang/ui_gc_quanbuwanjia.gui.xml";
constexpr char kPane[] = "77";
// Both the window's first page and the pattern from which `initListData` copies the other two.
constexpr char kFirstPage[] = "78";
constexpr char kPrevious[] = "5";
constexpr char kNext[] = "6";
constexpr char kFrame[] = "0";
// Marks the text view that `fillSignature` adds to an item, so that the next redraw finds it
// instead of adding a second one.
constexpr int kSignatureTag = 255;

constexpr Rgb kManName = 0x0590bb;
constexpr Rgb kWomanName = 0xe776d2;
constexpr uint32_t kManSignature = 0x0018ff;
constexpr uint32_t kWomanSignature = 0xd800ff;

// The cast gives null for a null node as well as for one of another type, so callers pass what
// they looked up without checking it.
void takeNoTouch(engine::Node* node) {
    if (auto* component = dynamic_cast<qv::UICompoment*>(node))
        component->setEnable(false);
}

// The text view is made when an item is first drawn and reused afterwards, since the same item
// shows different players as windows change.
void fillSignature(LayoutView item, const SquareCardData& card) {
    auto* holder = item.get("10");
    if (!holder)
        return;
    auto* view = dynamic_cast<TextShow*>(holder->getChildByTag(kSignatureTag));
    if (!view) {
        view = TextShow::node(int(holder->getContentSize().width));
        holder->addChild(view, 0, kSignatureTag);
    }
    view->clearText();
    // The player's own words, put into the rich-text view as plain text: markup in them shows as written
    // rather than restyling the card.
    view->setText(card.signature, card.isMan() ? kManSignature : kWomanSignature);
}

} // namespace

SquarePlayerList* SquarePlayerList::create() {
    return engine::create<SquarePlayerList>();
}

SquarePlayerListFriend* SquarePlayerListFriend::create() {
    return engine::create<SquarePlayerListFriend>();
}

SquarePlayerListConcern* SquarePlayerListConcern::create() {
    return engine::create<SquarePlayerListConcern>();
}

SquarePlayerList::SquarePlayerList() : qv::UICompoment(0, 0) {}

// `init` hands the photo client a plain pointer to this list, so it has to be withdrawn before the
// object goes.
SquarePlayerList::~SquarePlayerList() {
    // The plaza may have ended the photo client already; no new one is made for this.
    if (PhotoRequest* client = PhotoRequest::existing())
        client->removeRequestListener(this);
}

bool SquarePlayerList::init() {
    if (!layout_.open(*this, kLayout))
        return false;
    // The layout's main root, whatever its name, and the containers by their names.
    takeNoTouch(layout_.mainRoot());
    for (const char* container : {"root", "totalcontainers"})
        takeNoTouch(layout_.find(container));
    PhotoRequest::getInstance()->addRequestListener(this);
    layout_.onTap(kPrevious, [this] { turn(false); });
    layout_.onTap(kNext, [this] { turn(true); });
    layout_.onTap("b1", [] { openScreen(SquarePlayerSearchFuzzy::create()); });
    layout_.onTap("b2", [] { openScreen(SquarePlayerSearchExact::create()); });
    layout_.onTap(kFrame, {this, &SquarePlayerList::openProfile});
    replies_.onSuccess(msg::SquarePlayerListRqReply, {this, &SquarePlayerList::onWindow});
    replies_.on(msg::SquareFlowersSendRqReply, {this, &SquarePlayerList::onFlowers});
    // With no cards yet this creates the scroll list and hides the layout's sample items, so
    // nothing unfilled shows before the first reply.
    initListData(0, 0, 0);
    // `kind()` is virtual, so this has to run in `init`: in the base constructor it would still
    // give 0 for the derived lists.
    if (kind() != 0) {
        layout_.hide("b1", "b2");
        askForWindow(0, true);
    }
    return true;
}

bool SquarePlayerListConcern::init() {
    if (!SquarePlayerList::init())
        return false;
    // A successful follow reply changes who belongs in this list, so the window now held is asked
    // for again, without the wait display. A failed one leaves the list alone.
    replies_.on(msg::SquareConcernRqReply, [this](NetPackage& package) {
        if (package.succeeded())
            askForWindow(uint32_t(std::max(windowStart(), 0)), false);
    });
    return true;
}

// `startPage` counts pages, not cards. A window is three pages of four, so one reply fills at most
// twelve items.
void SquarePlayerList::askForWindow(uint32_t startPage, bool wait) {
    SendHandler::squarePlayerListRq(startPage, kPagesPerWindow, kCardsPerPage, kind());
    if (wait)
        showNetWait();
}

// Called by the scroll list, which got this object as its page source in `initListData`. The start
// is raised to 0 before the cast, as -1 would turn into page 4294967295.
void SquarePlayerListFriend::requestPage(int, int, int startPage) {
    askForWindow(uint32_t(std::max(startPage, 0)), true);
}

void SquarePlayerListConcern::requestPage(int, int, int startPage) {
    askForWindow(uint32_t(std::max(startPage, 0)), true);
}

// The whole window is read before anything changes, so a truncated reply leaves the old cards in
// place. `cards_` must be replaced before `initListData`, which draws from it.
void SquarePlayerList::onWindow(NetPackage& package) {
    SquareCardWindow window = SquareCardWindow::read(package);
    if (package.truncated())
        return;
    listKind_ = window.listKind;
    cards_ = std::move(window.cards);
    initListData(window.pageTotal, window.startPage, int(cards_.size()));
}

void SquarePlayerList::onFlowers(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // u32 plaza id, u32 new total, then two bytes and a u32 that the flower screen reads.
    const uint32_t id = package.popU32();
    const uint32_t total = package.popU32();
    package.popU8();
    package.popU8();
    package.popU32();
    // Checked only after the unused fields are taken too, so a body cut short anywhere changes no
    // card.
    if (package.truncated())
        return;
    // The reply gives the new total, not a difference, so it is assigned. A player outside the
    // window held is passed over.
    for (size_t index = 0; index < cards_.size(); ++index) {
        if (cards_[index].id == id) {
            cards_[index].flowers = total;
            return updateListItem(int(index), &cards_[index]);
        }
    }
}

// Runs for each new window: the scroll list is made once and then reset, pages are added or
// removed to suit `count`, and the items are redrawn.
void SquarePlayerList::initListData(int pageTotal, int startPage, int count) {
    qv::UIScrollView* pane = layout_.scrollView(kPane);
    if (!pane)
        return;
    if (!list_) {
        list_ = ui::UIScrollCacheList::create(pane);
        if (!list_)
            return;
        list_->setPageChangeCallback(this);
        addChild(list_);
    }
    list_->initCachePageList(kCardsPerPage, count, pageTotal, kPagesPerWindow, this);
    list_->onRequestSuccess(count, startPage, pageTotal, false);
    if (auto* first = layout_.find(kFirstPage))
        first->setTag(0);
    const float pageWidth = layout_.sizeOf(kFirstPage).width;
    for (int page = 1; page < kPagesPerWindow; ++page) {
        // A page stays when at least one card falls on it. With 5 cards page 1 stays (5 < 5 is
        // false) and page 2 goes (5 < 9); with 4 cards both go.
        if (count < kCardsPerPage * page + 1) {
            pane->removeComponentByTag(page);
        } else if (!pane->getComponentByTag(page)) {
            if (auto* copy = layout_.copy(kFirstPage, page)) {
                copy->setTag(page);
                copy->setPositionX(pageWidth * float(page));
                pane->addComponent(copy);
            }
        }
    }
    // Goes through all twelve places, not just the filled ones, so that cards of a fuller window
    // before this one are hidden.
    for (int index = 0; index < kCardsPerPage * kPagesPerWindow; ++index)
        updateListItem(index, size_t(index) < cards_.size() ? &cards_[size_t(index)] : nullptr);
    updatePageButton();
}

// Place 6 is on page 6 / 4 = 1, in the item named 6 % 4 + 1 = "3". Page 0 is found by its layout
// name, the others by their tag. A page that was removed is skipped.
void SquarePlayerList::updateListItem(int index, const SquareCardData* card) {
    qv::UIScrollView* pane = layout_.scrollView(kPane);
    engine::Node* page = index < kCardsPerPage
                             ? layout_.find(kFirstPage)
                             : (pane ? pane->getComponentByTag(index / kCardsPerPage) : nullptr);
    if (!page)
        return;
    const std::string itemName = std::to_string(index % kCardsPerPage + 1);
    auto* itemNode = LayoutView(page).find(itemName);
    if (!itemNode)
        return;
    if (!card) {
        itemNode->setVisible(false);
        return;
    }
    itemNode->setVisible(true);
    const LayoutView item(itemNode);
    if (auto* frame = item.get(kFrame)) {
        // `openProfile` reads this tag back as the place in `cards_`.
        frame->setTag(index);
        frame->setLayerRect(SquareResManager::getFrameWithSex(card->isMan()));
    }
    if (auto* photo = item.get("1")) {
        qv::SharedImage picture =
            card->photo.empty() ? nullptr : SquareResManager::getPhotoImageWithPath(card->photo);
        // Without a picture the card shows the one for the player's sex; `onRequestResult` draws
        // the item again once a download ends.
        photo->setLayerRect(picture ? SquareResManager::createLayerRectWithImage(std::move(picture))
                                    : SquareResManager::getPhotoWithSex(card->isMan()));
    }
    if (auto* sex = item.get("2"))
        sex->setLayerRect(SquareResManager::getSexIcon(card->isMan()));
    item.setText("3", card->name, card->isMan() ? kManName : kWomanName);
    item.setText("4", SquareUtils::getCacheAgeFromIndex(card->age));
    item.setText("41", SquareUtils::getCacheRegionFromIndex(card->region));
    item.setNumber("5", card->flowers);
    fillSignature(item, *card);
}

// Pages count from 0: of three, page 0 has no previous button and page 2 no next one. Without a
// list both are hidden.
void SquarePlayerList::updatePageButton() {
    const int page = list_ ? list_->getPageIndex() : 0;
    const int total = list_ ? list_->getPageMax() : 0;
    layout_.setVisible(kPrevious, page > 0);
    layout_.setVisible(kNext, page < total - 1);
}

void SquarePlayerList::turn(bool forward) {
    if (list_ && (forward ? list_->nextPage(false) : list_->prePage(false)))
        updatePageButton();
}

void SquarePlayerList::onPageChanged(ui::UIScrollCacheList*) {
    updatePageButton();
}

// Results of other request types are ignored. A download is matched by file name, not by the
// card's full path, and redrawing the item looks its picture up again.
void SquarePlayerList::onRequestResult(PhotoRequestPack pack) {
    if (pack.getType() != PhotoRequest::kDownload)
        return;
    for (size_t index = 0; index < cards_.size(); ++index) {
        if (getFileNameFromPath(cards_[index].photo) == pack.getResult())
            return updateListItem(int(index), &cards_[index]);
    }
}

// The tag is checked against the cards held now, as the window may have changed since the frame
// was tagged.
void SquarePlayerList::openProfile(Layout::Component& frame) {
    const int index = frame.getTag();
    if (index >= 0 && size_t(index) < cards_.size())
        openScreen(SquarePlayerDetail::create(cards_[size_t(index)]));
}

} // namespace quivane
