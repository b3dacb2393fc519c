// The ways from the collection to the trainers, as a player takes them: a card's detail opens its upgrade or
// skill page, which give the detail back as they close, and the sale button opens the picker.

#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/select/PetCardSelect.h"
#include "Classes/pet/skill/PetCardSkill.h"
#include "Classes/pet/upgrade/PetCardUpgrade.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Walks from the running game into the pet collection and through its pages, with taps and the
// test server's replies. SetUp() leaves the test on the loaded collection. From there
// openDetailOf() opens a card, openFromDetail() goes on to one of its pages and
// closeAndExpectTheDetail() comes back, so they have to be called in that order. The collection's
// own screen pointers are checked on the way: set while a page is open, null once it has closed.
constexpr size_t kStormHawk = 2;

class Trainers : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        tap("nk2");
        ASSERT_TRUE(runUntil([this] { return isShown("3"); }, 2));
        tap("3");
        waitForReplies();
        // The collection can exist while its replies are still due, so the end of the net wait is
        // awaited as well.
        ASSERT_TRUE(runUntil([this] { return PetCardUI::getInstance(true) && !netWaitShown(); }));
    }
    void openDetailOf(size_t index) {
        engine::Node* slot = PetCardUI::getInstance(true)->getAPetWithIndex(int(index));
        ASSERT_NE(slot, nullptr);
        tap(*slot);
        waitForReplies();
        ASSERT_TRUE(runUntil([this] { return findNode<PetCardDetail>() != nullptr; }));
    }
    template <typename Page> Page* openFromDetail(const char* button) {
        tap(button);
        waitForReplies();
        // Expects rather than asserts, since gtest's fatal checks need a void function. The result
        // can be null, which the caller must check.
        EXPECT_TRUE(runUntil([this] { return findNode<Page>() != nullptr; }));
        return findNode<Page>();
    }
    void closeAndExpectTheDetail(const char* card) {
        server.forgetRequests();
        tap("close");
        waitForReplies();
        ASSERT_TRUE(runUntil([this] { return findNode<PetCardDetail>() != nullptr; }));
        EXPECT_TRUE(showsText(card));
    }
};

TEST_F(Trainers, TheDetailOpensEachPageWithItsCardAndTheSaleButtonOpensThePicker) {
    openDetailOf(kStormHawk);
    auto* upgrade = openFromDetail<PetCardUpgrade>("but4");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getMasterPetCard()->id, 9003u);
    EXPECT_EQ(upgrade->getMasterPetCard()->bonusPercent, 20) << "from the detail reply";
    EXPECT_EQ(PetCardUI::getInstance(true)->upgradeScreen.get(), upgrade);
    closeAndExpectTheDetail("Storm Hawk");
    EXPECT_EQ(PetCardUI::getInstance(true)->upgradeScreen.get(), nullptr);

    auto* skills = openFromDetail<PetCardSkill>("but2");
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->layout().textOf("tx12"), "Lv.31/40");
    EXPECT_EQ(PetCardUI::getInstance(true)->skillScreen.get(), skills);
    closeAndExpectTheDetail("Storm Hawk");
    // Closes the detail that came back with the end of the skill page, so that the collection's
    // sale button can be reached.
    tap("close");
    runFrames(5);

    tap("b2");
    waitForReplies();
    // The picker is in the tree before it can be seen, so its visibility is part of the wait.
    ASSERT_TRUE(
        runUntil([this] { return findNode<PetCardSelect>() && findNode<PetCardSelect>()->isVisible(); }));
    PetCardSelect* sale = findNode<PetCardSelect>();
    EXPECT_EQ(sale->mode(), PetCardSelect::kSale);
    EXPECT_EQ(PetCardUI::getInstance(true)->selectScreen.get(), sale);
    EXPECT_EQ(PetCardSelect::builtRows(), 30u) << "as many as the collection says the player may hold";
    tap("close");
    runFrames(3);
    EXPECT_EQ(PetCardUI::getInstance(true)->selectScreen.get(), nullptr);
}

} // namespace
} // namespace test
