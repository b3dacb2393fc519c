/*
 * Keeps a scrolling card list, the side panel and the records behind them in step. init() asks for
 * the list and leaves the screen hidden; onList() builds the layout once and swaps in the new
 * records, update() makes entries over several frames, and updatePetCardUI() fills them. entries_
 * and links_ run side by side by index. links_, currentCard_ and the slots' user data point into
 * cardList_, so they are cleared before that list is replaced. Later replies change single records
 * in place, and pop-ups opened by onDetail() can hand their card to a waiting trainer.
 */
#include "Classes/pet/collection/PetCardUI.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/evolve/PetCardEvolution.h"
#include "Classes/pet/magic/PetMagicArrayUI.h"
#include "Classes/pet/select/PetCardSelect.h"
#include "Classes/pet/skill/PetCardSkill.h"
#include "Classes/pet/summon/PetCardObtain.h"
#include "Classes/pet/upgrade/PetCardUpgrade.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <optional>

namespace quivane {
namespace {

constexpr TextId kFirstNote{TextFile::UtilExt, 259};
constexpr TextId kSecondNote{TextFile::UtilExt, 260};
// The text itself holds a number: openMagicArray() turns it into an integer and compares the
// player's level with it, so the entry has to stay a plain number.
constexpr TextId kMagicArrayLevel{TextFile::Warning, 559};
constexpr TextId kMagicArrayLocked{TextFile::Warning, 560};
constexpr char kNoteGap[] = "    ";
constexpr int kMostSoldAtOnce = 50;
/// A list this short has nothing to spring back from.
constexpr size_t kRowsWithoutBounce = 3;

bool magicArrayOpen() {
    return PetMagicArrayUI::getInstance() != nullptr;
}

} // namespace

// The new screen is not taken from create() but found again through openInstance(). Peeking gives
// null when no screen is open, so a caller that peeks must check the result.
PetCardUI* PetCardUI::getInstance(bool peek) {
    if (!openInstance() && !peek)
        engine::create<PetCardUI>();
    return openInstance();
}

PetCardUI::~PetCardUI() {
    GetRewardMainUI::closeIfOpen();
    cardList_.reset();
    PetCardSelect::releaseStore();
    closeNetWait();
    // Sent even when no list ever came, since nothing here asks whether one did.
    SendHandler::sendMessage(PetCardCleanNew());
    upgradeScreen = nullptr;
    evolutionScreen = nullptr;
    skillScreen = nullptr;
    selectScreen = nullptr;
    needsBuild_ = true;
}

bool PetCardUI::init() {
    SendHandler::sendMessage(PetCardListRequest());
    replies_.on(msg::PetCardListReply, {this, &PetCardUI::onList});
    replies_.on(msg::PetCardDetailReply, {this, &PetCardUI::onDetail});
    replies_.on(msg::PetCardChanged, {this, &PetCardUI::onCardChanged});
    listWait_.show({this, &PetCardUI::giveUpUnlessShown});
    // There is no layout to show yet; onList() makes the screen visible once it has been built.
    setVisible(false);
    return true;
}

// The world comes back whoever hid it, and also when nothing had.
void PetCardUI::setClosedEvent() {
    setClosed();
    if (const auto* scene = GameScene::getInstance(); scene && scene->getGameWorld())
        scene->getGameWorld()->setVisible(true);
}

// Building.

void PetCardUI::createPetCardUI() {
    // Each list that arrives whole comes through here, but the layout is built only once and later
    // lists reuse its entries. needsBuild_ stays true when the layout cannot be opened, which is
    // how onList() learns of it.
    if (!needsBuild_)
        return;
    if (!openLayout(kLayout, Presentation::FullScreen))
        return;
    needsBuild_ = false;
    layout_.setChecked("button1", false);
    layout_.setChecked("button2", true);
    // The tab of this screen is marked and takes no taps; the other one leads to showMounts().
    layout_.setEnabled("button2", false);
    layout_.hide("1");
    layout_.onTap("close", {this, &PetCardUI::close});
    layout_.onTap("1", {this, &PetCardUI::touchEntry});
    layout_.onTap("nk", {this, &PetCardUI::touchEntry});
    // panelCard_ is read when the tap comes, not now, so the slot opens whichever card the panel
    // shows at that moment.
    layout_.onTap("wpp", [this] { touchCard(panelCard_); });
    layout_.onTap("b0", {this, &PetCardUI::openMagicArray});
    layout_.onTap("b1", {this, &PetCardUI::openSummoning});
    layout_.onTap("b2", {this, &PetCardUI::openSale});
    layout_.onTap("button1", {this, &PetCardUI::showMounts});
    makeEntry();
    // The first entry exists now. update() makes the others frame by frame, and building_ records
    // that it is scheduled.
    building_ = true;
    scheduleUpdate();
}

// Adds one copy of the template and its empty link together, so that index i means the same row in
// entries_ and links_. The copy's tag is kEntryTag + i, which touchEntry() relies on. Without the
// template nothing is added, and update() sees that the count stood still.
void PetCardUI::makeEntry() {
    const Layout::Component* pattern = layout_.find("1");
    engine::Node* entry = layout_.copy("1", kEntryTag + int(entries_.size()));
    if (!pattern || !entry)
        return;
    // Each entry stands one template's height below the one before it.
    entry->setPosition({pattern->getPositionX(),
                        pattern->getPositionY() + float(entries_.size()) * pattern->getContentSize().height});
    entries_.emplace_back(entry);
    links_.push_back(nullptr);
}

// 52 cards against a capacity of 50 give 52 entries. A negative capacity counts as 0, because
// converted to size_t as it stands it would become a huge number.
size_t PetCardUI::wantedEntries() const {
    // A list that holds more cards than its capacity still shows each of them: a card past the capacity
    // would otherwise be the player's and out of reach, never to be seen, called or sold.
    const size_t held = cardList_ ? cardList_->cards.size() : 0;
    // The capacity comes from the server: the entries made for it stop at the most cards that a list can
    // carry, as those beyond could never show one, and a capacity in the tens of thousands would have the
    // screen build entries for minutes.
    const size_t slots = std::min(size_t(std::max(petCardMax, 0)), PetCardListResponse::kMostCards);
    return std::max(slots, held);
}

// A positive time makes one entry and then calls itself with -5. From there each call makes one
// more and counts up through -4, -3, -2 and -1 to 0, six in all, so one frame makes seven. A time
// of 0 makes a single entry, which is how onList() calls it. The call that finds enough entries
// stops the schedule and fills the list.
void PetCardUI::update(float seconds) {
    if (entries_.size() >= wantedEntries()) {
        if (cardList_) {
            building_ = false;
            unscheduleUpdate();
            closeNetWait();
            updatePetCardUI();
        }
        return;
    }
    const size_t before = entries_.size();
    makeEntry();
    if (entries_.size() == before)
        return; // Without its template the list cannot grow.
    if (seconds < 0)
        update(seconds + 1);
    if (seconds > 0)
        update(-5);
}

// Entry i takes card i of the list. Entries past the last card leave the pane but stay in
// entries_, ready for a longer list.
void PetCardUI::updatePetCardUI() {
    const size_t count = cardList_ ? cardList_->cards.size() : 0;
    qv::UIScrollView* view = layout_.scrollView("hd");
    if (view) {
        view->lookAt(0, 0, false);
        if (count <= kRowsWithoutBounce)
            view->setEnableElasticity(false);
    }
    layout_.setVisible("hd", count != 0);
    layout_.setVisible("nokasm", count == 0);

    auto* pane = layout_.get("hd");
    // Found afresh while filling: fillAPetCard() reports true for a called card. When none is
    // called this stays null, and the panel below shows its empty form.
    currentCard_ = nullptr;
    for (size_t index = 0; index < entries_.size(); ++index) {
        engine::Node* entry = entries_[index];
        if (index < count) {
            PetCardInfo* card = cardList_->cards[index].get();
            LayoutView(entry).setEnabled("an", false);
            if (fillAPetCard(card, entry))
                currentCard_ = card;
            if (!entry->getParent() && pane)
                pane->addComponent(entry);
        } else {
            // Link and slot data go back to null, so that an entry taken out of the list cannot
            // lead to a card it showed before.
            links_[index] = nullptr;
            LayoutView(entry).get("1")->setUserData(nullptr);
            if (entry->getParent() && pane)
                pane->removeComponent(entry);
        }
    }
    // Only now are the entries in or out of the pane for good, so the bounds are worked out after
    // the loop.
    if (view)
        view->resetBounds();
    fillCurPetCardInfo(currentCard_);
    layout_.setText("cys1", qv::stringFormat("{0%d}/{1%d}", int(count), petCardMax));
}

bool PetCardUI::fillAPetCard(PetCardInfo* card, LayoutView entry) {
    if (!card || !entry)
        return false;
    entry.setNumber("tx0", card->level);
    entry.setText("tx1", card->name, petCardNameColor(*card));
    entry.setText("hsxl", card->seriesText, petCardSeriesColor(*card));
    entry.setVisible("dqzz", card->arraySlot != 0);
    entry.setNumber("tx2", card->rating);
    entry.setText("tx3", petCardRange(*card));
    entry.setText("tx4", card->infoText);
    if (auto* slot = entry.get("1")) {
        showPetCardIn(entry, "1", *card, true);
        slot->setUserData(card);
    }
    // A view that belongs to entries_ has its link set to the card just drawn. Any other view is
    // drawn as well but changes no link.
    const auto at = std::ranges::find(entries_, entry.root(), [](const auto& node) { return node.get(); });
    if (at != entries_.end())
        links_[size_t(at - entries_.begin())] = card;
    // Entries are reused, so both marks are cleared first. A called card shows `dqzh` and returns
    // at once; `bkzh` can therefore appear only on a card that is not called.
    entry.hide("dqzh", "bkzh");
    if (card->called == 1) {
        entry.show("dqzh");
        return true;
    }
    entry.setVisible("bkzh", card->callBlocked == 1);
    return false;
}

void PetCardUI::fillCurPetCardInfo(PetCardInfo* card) {
    // Kept for the tap on `wpp`. It may point to a record of cardList_ or to ownCard_, which is
    // why onList() clears it too.
    panelCard_ = card;
    if (!card) {
        layout_.hide("nk1");
        layout_.show("nk2");
        return;
    }
    layout_.show("nk1");
    layout_.hide("nk2");
    showPetCardIn(layout_, "wpp", *card, false);
    if (auto* slot = layout_.get("wpp"))
        slot->setUserData(card);
    LayoutView panel = layout_.inside("nk1");
    panel.setNumber("ms2", card->level);
    panel.setText("ms0", card->name, petCardNameColor(*card));
    panel.setText("hsxl", card->seriesText, petCardSeriesColor(*card));
    panel.setNumber("ms3", card->rating);
    panel.setText("ms", petCardRange(*card));
    panel.setText("ms1", card->infoText);
    // Both marks give the first note, four spaces and the second note. With neither the text is
    // empty, which wipes the notes of the card shown before.
    std::string notes;
    if (card->listMark1 != 0)
        notes += text(kFirstNote) + kNoteGap;
    if (card->listMark2 != 0)
        notes += text(kSecondNote);
    panel.setText("txwz1", notes);
}

// Keeping the list current.

void PetCardUI::redraw(size_t index) {
    if (index < entries_.size())
        fillAPetCard(links_[index], entries_[index].get());
}

void PetCardUI::refreshPetCard(const PetCardInfo* card) {
    if (!card)
        return;
    std::optional<size_t> given;
    std::optional<size_t> current;
    for (size_t index = 0; index < links_.size() && !(given && (current || !currentCard_)); ++index) {
        if (!links_[index])
            continue;
        if (!given && links_[index]->id == card->id)
            given = index;
        if (currentCard_ && links_[index] == currentCard_)
            current = index;
    }
    if (!given)
        return;
    PetCardInfo* record = links_[*given];
    // The record is changed where it lies, so links_, the slot data and currentCard_ go on
    // pointing at it.
    record->copy(card);
    if (!currentCard_) {
        if (record->called == 1)
            currentCard_ = record;
        return redraw(*given);
    }
    PetCardInfo* previous = currentCard_;
    // One card at a time counts as called. When B is called while A still is, currentCard_ moves
    // to B, A's flag drops to 0 and B's entry is drawn again.
    if (record->called == 1) {
        currentCard_ = record;
        if (previous == record)
            return;
        previous->called = 0;
        return redraw(*given);
    }
    // The card that was called no longer is, so no card counts as called until a later state names
    // one.
    if (previous == record) {
        currentCard_ = nullptr;
        return;
    }
    redraw(*given);
}

void PetCardUI::updatePetCard(const PetCardInfo* card) {
    if (!card)
        return;
    // The whole record is overwritten in place, so pointers to it stay good. An id that the list
    // does not hold changes nothing.
    for (size_t index = 0; index < links_.size(); ++index) {
        if (links_[index] && links_[index]->id == card->id) {
            *links_[index] = *card;
            return redraw(index);
        }
    }
}

engine::Node* PetCardUI::getAPetWithIndex(int index) const {
    if (index < 0 || size_t(index) >= entries_.size())
        return nullptr;
    engine::Node* entry = entries_[size_t(index)];
    return entry->getParent() ? LayoutView(entry).get("1") : nullptr;
}

// Replies.

void PetCardUI::onList(NetPackage& package) {
    // A refusal closes the screen even if it already shows a list. A reply cut short, below,
    // closes only a screen that was never built and otherwise leaves the old list standing.
    if (!package.succeeded()) {
        closeNetWait();
        showRefusal(package);
        return setClosedEvent();
    }
    auto list = std::make_unique<PetCardListResponse>();
    list->read(package);
    if (package.truncated())
        return giveUpUnlessShown();
    if (CMountsUI* mounts = CMountsUI::getInstance(true))
        mounts->setVisible(false);
    createPetCardUI();
    // Still true here means that the layout could not be opened, so there is nothing to show.
    if (needsBuild_)
        return giveUpUnlessShown();
    setVisible(true);
    // No entry may point into the list that goes.
    currentCard_ = nullptr;
    panelCard_ = nullptr;
    std::ranges::fill(links_, nullptr);
    for (const auto& entry : entries_)
        if (auto* slot = LayoutView(entry.get()).find("1"))
            slot->setUserData(nullptr);
    // This frees the old records, so it must come after the pointers to them are cleared. The
    // capacity has to be set before update(), which reads it through wantedEntries().
    cardList_ = std::move(list);
    petCardMax = cardList_->cardMax;
    // When an earlier list left enough entries, the new cards are drawn within this call.
    update(0);
    // building_ keeps a schedule that createPetCardUI() has just started from being started twice.
    if (entries_.size() < wantedEntries() && !building_) {
        building_ = true;
        scheduleUpdate();
    }
}

void PetCardUI::giveUpUnlessShown() {
    // A hidden screen left in the stack would be the one that every later opening finds.
    closeNetWait();
    if (needsBuild_)
        setClosedEvent();
}

// Whichever screen asked for the detail, the chat's pet list among them, it opens here as well.
void PetCardUI::onDetail(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    auto reply = engine::makeRef<PetCardDetailResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    if (PetCardDetail* popUp = PetCardDetail::create(reply, PetCardDetail::kOwnCard)) {
        // The mode tells which picker asked. The callback set here runs as the pop-up leaves, with
        // this same reply as its argument; the other modes get none.
        switch (reply->mode) {
        case kDetailOfUpgradePicker:
            popUp->setCloseCB(this, {this, &PetCardUI::DetailCloseCB1});
            break;
        case kDetailOfSkillPicker:
            popUp->setCloseCB(this, {this, &PetCardUI::DetailCloseCB2});
            break;
        case kDetailOfEvolutionPicker:
            popUp->setCloseCB(this, {this, &PetCardUI::DetailCloseCB3});
            break;
        default:
            break;
        }
        openScreenAbove(*this, popUp);
    }
    if (magicArrayOpen()) {
        showNetWait();
        SendHandler::sendMessage(PetMagicArrayInfoRequest());
    }
    // Brings the new-card flag of the list's record in line with the reply, and draws the entry
    // again only when the flag has changed.
    for (size_t index = 0; index < links_.size(); ++index) {
        PetCardInfo* card = links_[index];
        if (card && card->id == reply->card->id) {
            if (card->isNew != reply->card->isNew) {
                card->isNew = reply->card->isNew;
                redraw(index);
            }
            break;
        }
    }
}

void PetCardUI::onCardChanged(NetPackage& package) {
    if (!package.succeeded()) {
        closeNetWait();
        return showRefusal(package);
    }
    // Read into a local first, so that a reply cut short leaves ownCard_, and a panel that may be
    // showing it, untouched. The marks follow the card in the body, so the two reads must keep
    // their order.
    PetCardInfo card;
    card.read(package);
    card.readListMarks(package);
    if (package.truncated())
        return;
    ownCard_ = std::move(card);
    updatePetCard(&ownCard_);
    // The panel points to ownCard_, a member that outlives the reply. A pushed card that is not
    // called leaves the panel in its empty form.
    if (layout_.surface())
        fillCurPetCardInfo(ownCard_.called != 0 ? &ownCard_ : nullptr);
}

// The pickers' detail pop-ups.

namespace {

/// The reply's card as a main card, with the reply's bonus.
PetCardInfoBase mainCardOf(engine::Object* detailReply) {
    // A null object or one of another type leaves the card as it was constructed.
    PetCardInfoBase card;
    if (const auto* reply = dynamic_cast<PetCardDetailResponse*>(detailReply)) {
        card.resetByPetInfo(reply->card.get());
        card.bonusPercent = reply->bonusPercent;
    }
    return card;
}

} // namespace

// Runs from the pop-up's onExit(). The trainer gets a pointer to a local, good only during the
// call. Trainer and picker are checked separately, since either may be gone by then.
void PetCardUI::DetailCloseCB1(engine::Object* detailReply) {
    PetCardInfoBase card = mainCardOf(detailReply);
    if (upgradeScreen)
        upgradeScreen->setMasterPetCard(&card);
    if (selectScreen)
        selectScreen->setClosedEvent();
}

void PetCardUI::DetailCloseCB2(engine::Object* detailReply) {
    PetCardInfoBase card = mainCardOf(detailReply);
    if (skillScreen)
        skillScreen->setMasterPetCard(&card);
    if (selectScreen)
        selectScreen->setClosedEvent();
}

void PetCardUI::DetailCloseCB3(engine::Object* detailReply) {
    PetCardInfoBase card = mainCardOf(detailReply);
    if (evolutionScreen)
        evolutionScreen->setMasterPetCard(&card);
    if (selectScreen)
        selectScreen->setClosedEvent();
}

// Touches.

void PetCardUI::touchCard(PetCardInfo* card) {
    // An entry without a card has a null link, and a tap on it ends here.
    if (!card)
        return;
    SendHandler::sendMessage(PetCardDetailRequest(card->id, kDetailOfCollection));
    showNetWait();
}

void PetCardUI::touchEntry(Layout::Component& component) {
    // Tag 203 means entry 3. A component whose tag falls outside the entries' range finds no link
    // and the tap is dropped.
    const int index = component.getTag() - kEntryTag;
    if (index >= 0 && size_t(index) < links_.size())
        touchCard(links_[size_t(index)]);
}

void PetCardUI::close() {
    setClosedEvent();
    // Closing leaves the whole frame, so a mount screen that is open goes as well; peeking avoids
    // making one just to close it.
    if (CMountsUI* mounts = CMountsUI::getInstance(true))
        mounts->setClosedEvent();
    if (ui::UESurfaceNode* surface = layout_.surface())
        surface->setforceDisableAllTouch(true);
}

void PetCardUI::openMagicArray() {
    // A level equal to the number in the text is enough; only a lower one gets the notice.
    if (playerLevel() < qv::stringToInt(text(kMagicArrayLevel))) {
        // The box answers to nobody, and so stays when the collection goes.
        showNoticeBox(text(kMagicArrayLocked), "yinld_ok");
        return;
    }
    openScreenAbove(*this, PetMagicArrayUI::create());
}

void PetCardUI::openSummoning() {
    openScreenAbove(*this, PetCardObtain::create());
}

void PetCardUI::openSale() {
    // The picker of the sale list, up to fifty cards at once.
    openScreenAbove(*this, PetCardSelect::create(nullptr, PetCardSelect::kSale, kMostSoldAtOnce));
}

void PetCardUI::showMounts() {
    // The tap has moved the marks, so they are set back: this screen may stay beneath the mounts
    // and be seen again.
    layout_.setChecked("button1", false);
    layout_.setChecked("button2", true);
    CMountsUI* mounts = CMountsUI::getInstance(true);
    // A mount screen already in the scene is shown again and the collection closes. Otherwise one
    // is opened above, and this method leaves the collection open.
    if (mounts && mounts->getParent()) {
        mounts->setVisible(true);
        return setClosedEvent();
    }
    openScreenAbove(*this, CMountsUI::getInstance(false));
}

} // namespace quivane
