#pragma once

// What the upgrade and the evolution pages of a pet card share: a copy of the card they work on, the
// collection screen beneath them, which they keep open while they last, a close that lets no later touch
// through, the slots of the cards spent on it with the plus marks of empty ones, and the card's detail asked
// for again as they close.

#include "Classes/app/screen/Screen.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/select/PetCardSelectListener.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

class PetCardTraining : public Screen, public PetCardSelectListener {
public:
    void setClosedEvent() override;
    PetCardInfoBase* getMasterPetCard() override { return masterCard_.get(); }
    bool IsWillClose() override { return !isVisible(); }
    void closeUI() override { setClosedEvent(); }

    const Layout& layout() const { return layout_; }

protected:
    PetCardTraining();

    /// Autoreleased; null without its layout. Given a card, the page works on a copy and is marked as opened
    /// with one. The collection's `slot` points at the page while it lasts.
    template <typename Page>
    static Page* createPage(PetCardInfoBase* card, engine::WeakRef<Page> PetCardUI::*slot);
    /// Clears the collection's `slot` if it still points at this page.
    template <typename Page> void leaveCollection(engine::WeakRef<Page> PetCardUI::*slot);

    /// The detail of the card, in `mode`; nothing without a card.
    void askDetail(uint8_t mode);
    /// A page opened with a card has the collection show that card's detail again as it goes.
    void askCollectionDetail();
    void showPlus(const std::string& slot);
    /// Whether a touch of a slot may open the card picker: not while a picker is open, nor without a card,
    /// of which the player is told `noCard`.
    bool mayOpenPicker(TextId noCard) const;
    /// Keeps copies of the chosen `cards`, one a slot of `slotCount`, in `copies`, and shows each in its slot
    /// `slotName(index)` as `cellOf(copy, slotSize)`; an empty slot shows the plus mark.
    template <typename Card, typename CellOf>
    void fillSlots(const std::vector<PetCardInfoBase*>& cards, size_t slotCount,
                   std::string (*slotName)(size_t), std::vector<std::unique_ptr<Card>>& copies,
                   CellOf cellOf);

    engine::Ref<PetCardUI> collection_;
    std::unique_ptr<PetCardInfoBase> masterCard_;
    bool openedWithCard_ = false;
};

template <typename Page>
Page* PetCardTraining::createPage(PetCardInfoBase* card, engine::WeakRef<Page> PetCardUI::*slot) {
    Page* page = engine::create<Page>();
    if (!page)
        return nullptr;
    if (card) {
        page->openedWithCard_ = true;
        page->setMasterPetCard(card);
    }
    if (page->collection_)
        page->collection_.get()->*slot = page;
    return page;
}

template <typename Page> void PetCardTraining::leaveCollection(engine::WeakRef<Page> PetCardUI::*slot) {
    if (collection_ && (collection_.get()->*slot).is(static_cast<const Page*>(this)))
        (collection_.get()->*slot).reset();
}

template <typename Card, typename CellOf>
void PetCardTraining::fillSlots(const std::vector<PetCardInfoBase*>& cards, size_t slotCount,
                                std::string (*slotName)(size_t), std::vector<std::unique_ptr<Card>>& copies,
                                CellOf cellOf) {
    copies.clear();
    for (size_t index = 0; index < slotCount; ++index) {
        const std::string slot = slotName(index);
        layout_.empty(slot);
        if (index >= cards.size() || !cards[index]) {
            showPlus(slot);
            continue;
        }
        auto copy = std::make_unique<Card>(static_cast<const Card&>(*cards[index]));
        if (Layout::Component* holder = layout_.get(slot))
            layout_.fill(slot, cellOf(*copy, holder->getContentSize()));
        copies.push_back(std::move(copy));
    }
}

/// The cards, still owned by the list.
template <typename Card>
std::vector<PetCardInfoBase*> cardPointers(const std::vector<std::unique_ptr<Card>>& cards) {
    std::vector<PetCardInfoBase*> pointers;
    for (const auto& card : cards)
        pointers.push_back(card.get());
    return pointers;
}

/// The ids of the cards, as a request lists them.
template <typename Card> std::vector<uint64_t> cardIds(const std::vector<std::unique_ptr<Card>>& cards) {
    std::vector<uint64_t> ids;
    for (const auto& card : cards)
        ids.push_back(card->id);
    return ids;
}

/// Plays the level-up effect `file` once, on `parent`, a little below the middle of `area`.
void playLevelUp(engine::Node& parent, engine::Size area, const char* file, const char* sprite);

} // namespace quivane
