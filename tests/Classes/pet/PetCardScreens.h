#pragma once

// What the tests of the card picker and the card pages share: cards as the collection hands them on, and the
// rows of the picker.

#include "Classes/pet/PetCardInfo.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/select/PetCardSelect.h"
#include "sample/server/modules/PetCards.h"
#include "tests/support/game/GameTest.h"

namespace test {

/// A main card as the collection builds it from the store's card of that id: the block and the bonus.
inline quivane::PetCardInfoBase mainCardOf(const sample::PetCard& card) {
    quivane::PetCardInfoBase made;
    made.id = card.id;
    made.name = card.name;
    made.iconId = card.icon;
    made.level = card.level;
    made.maxLevel = card.maxLevel;
    made.quality = card.quality;
    made.rangeLow = card.attackLow;
    made.rangeHigh = card.attackHigh;
    made.infoText = card.kind;
    made.expToCap = card.expToCap;
    made.seriesText = card.series;
    made.seriesColour = card.seriesColour;
    made.bonusPercent = card.bonusPercent;
    return made;
}

/// The collection screen stands open behind the screens under test, as it does in the game.
class OnPetCardStage : public OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        collection_ = open(quivane::PetCardUI::getInstance(false));
        waitForReplies();
        runFor(1);
        server.forgetRequests();
    }
    void TearDown() override {
        collection_.reset();
        OnBareStage::TearDown();
    }

    sample::PetCard storeCard(uint64_t id) {
        sample::PetCard found;
        server.with([&](sample::Realm& realm) {
            if (const sample::PetCard* card = sample::petCards(realm).find(id))
                found = *card;
        });
        EXPECT_EQ(found.id, id);
        return found;
    }

    quivane::PetCardSelect* picker() { return findNode<quivane::PetCardSelect>(); }
    /// The row of the picker's card of that name.
    quivane::LayoutView rowOf(const std::string& name) {
        const auto& cards = picker()->cards();
        for (size_t index = 0; index < cards.size(); ++index) {
            if (cards[index]->name == name)
                return quivane::PetCardSelect::row(index);
        }
        ADD_FAILURE() << name << " is not listed";
        return {};
    }
    void pick(const std::string& name) {
        if (const quivane::LayoutView row = rowOf(name))
            tap(*row.get("an"));
        runFrames(1);
    }

    engine::Ref<quivane::PetCardUI> collection_;
};

} // namespace test
