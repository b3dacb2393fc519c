#pragma once

// The player's pet card collection, the other tab of the mount screen's frame: every card in a scrolling
// list, the called card in the side panel, the count against the capacity, and the ways on to the magic
// array, summoning and the sale. It is also the hub of the pet card screens: each card detail that the server
// sends while it is open becomes a detail pop-up here, the trainers and the picker register with it while
// they live, and the others keep its list current through `refreshPetCard` and `updatePetCard`. There is one
// at a time; when it goes it tells the server that the player has seen the new cards.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pet/PetCardInfo.h"
#include "engine/base/WeakRef.h"

#include <memory>
#include <vector>

namespace quivane {

class PetCardEvolution;
class PetCardListResponse;
class PetCardSelect;
class PetCardSkill;
class PetCardUpgrade;

// The one instance, `petcardUI`, is kept by `OpenInstance`.
class PetCardUI final : public Screen, public OpenInstance<PetCardUI> {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan_kuang.gui.xml";
    /// The copies of the entry template are tagged from here on.
    static constexpr int kEntryTag = 200;

    /// The open screen. With `peek` false one is made when there is none: hidden, it asks for the list.
    static PetCardUI* getInstance(bool peek);
    /// How many cards the player may hold, as the last list said; 50 until one has come.
    static int getPetCardMax() { return petCardMax; }

    ~PetCardUI() override;
    bool init() override;
    void setClosedEvent() override;
    /// The build step: makes the entries, about seven a frame, then fills them.
    void update(float seconds) override;
    /// As the node's own.
    void setVisible(bool visible) override { Screen::setVisible(visible); }

    /// Takes a new state of one card into the list and keeps the called card right.
    void refreshPetCard(const PetCardInfo* card);
    /// Takes a new state of one card into its entry, and leaves the called card alone.
    void updatePetCard(const PetCardInfo* card);
    /// The card slot of entry `index`, or null when that entry is not in the list.
    engine::Node* getAPetWithIndex(int index) const;
    /// Draws one entry; true when its card is the called one. Without a card it draws nothing.
    bool fillAPetCard(PetCardInfo* card, LayoutView entry);
    /// The called card's panel, or the panel of no called card.
    void fillCurPetCardInfo(PetCardInfo* card);

    // The close actions of a detail pop-up that a picker asked for: the card goes to the waiting screen as
    // its main card, and the picker closes.
    void DetailCloseCB1(engine::Object* detailReply);
    void DetailCloseCB2(engine::Object* detailReply);
    void DetailCloseCB3(engine::Object* detailReply);

    PetCardInfo* currentPetCard() const { return currentCard_; }
    const PetCardListResponse* cardList() const { return cardList_.get(); }
    size_t entryCount() const { return entries_.size(); }
    /// Entry `index`, shown or not; empty past the last.
    LayoutView entry(size_t index) const { return index < entries_.size() ? entries_[index].get() : nullptr; }

    // The screens of the family, each set by the screen itself while it lives; this screen only reads them.
    // Each empties as its screen goes, whichever road takes it away.
    engine::WeakRef<PetCardUpgrade> upgradeScreen;
    engine::WeakRef<PetCardEvolution> evolutionScreen;
    engine::WeakRef<PetCardSkill> skillScreen;
    engine::WeakRef<PetCardSelect> selectScreen;

private:
    static inline int petCardMax = 50;

    void createPetCardUI();
    void makeEntry();
    void updatePetCardUI();
    /// Draws entry `index` again with its card, as `fillAPetCard` draws it.
    void redraw(size_t index);
    size_t wantedEntries() const;

    void onList(NetPackage& package);
    /// A screen that has shown nothing yet closes: it has no list to show.
    void giveUpUnlessShown();
    void onDetail(NetPackage& package);
    void onCardChanged(NetPackage& package);

    void touchCard(PetCardInfo* card);
    void touchEntry(Layout::Component& component);
    void openMagicArray();
    void openSummoning();
    void openSale();
    void showMounts();
    void close();

    PetCardInfo* currentCard_ = nullptr; ///< Points into `cardList_`.
    PetCardInfo ownCard_;                ///< The last card pushed by the server, with its note flags.
    std::unique_ptr<PetCardListResponse> cardList_;
    std::vector<engine::Ref<engine::Node>> entries_;
    std::vector<PetCardInfo*> links_; ///< The card that each entry shows, or null.
    PetCardInfo* panelCard_ = nullptr;
    bool needsBuild_ = true;
    bool building_ = false;
    NetWait listWait_;
};

} // namespace quivane
