// The card picker in its sale and evolution modes, its limit, and the rows that one picker leaves to the
// next.

#include "Classes/pet/select/PetCardSelect.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/pet/select/PetCardSelectListener.h"
#include "Classes/pet/skill/PetCardSkill.h"
#include "Classes/pet/upgrade/PetCardUpgrade.h"
#include "tests/Classes/pet/PetCardScreens.h"

namespace test {
namespace {

using namespace quivane;

// Drives the card picker against a scripted server. A reply is set for the list request, 0x6630
// for a sale and 0x662a for evolution materials, then the picker is opened and its rows, totals
// and requests are read back. The rows belong to the class and not to one picker, so the next
// picker can fill what the last one built, and builtRows() counts them across pickers. On a first
// opening they are built over several frames, so a test must let frames run as well as replies
// arrive. The evolution test also plays the screen behind the picker.
class Picking : public OnPetCardStage {
protected:
    PetCardSelect& openSale(int limit) {
        PetCardSelect* made = open(PetCardSelect::create(nullptr, PetCardSelect::kSale, limit));
        waitForReplies();
        // Replies alone are not enough on a first opening: rows come seven a frame, so a capacity
        // of 30 takes five frames before the picker can show itself.
        runFor(0.5);
        EXPECT_TRUE(made && made->isVisible());
        return *made;
    }
    static Packet saleList(std::initializer_list<uint64_t> ids) {
        Packet list(0x6631);
        // The count goes first and must match the blocks that follow, as nothing else in the
        // packet marks where the list ends.
        list.u16(ids.size());
        for (uint64_t id : ids) {
            sample::PetCard card;
            card.id = id;
            // The name is made from the id, so rowOf("Card 7") finds the card with id 7.
            card.name = "Card " + std::to_string(id);
            sample::writePetCardBlock(list, card);
        }
        return list;
    }
    /// The materials an evolution may take: a head that the picker passes over, then the cards.
    static Packet materialList(std::initializer_list<uint64_t> ids) {
        Packet list(0x662b);
        list.u8(1).string("Ember").u16(3).u16(ids.size());
        for (uint64_t id : ids) {
            sample::PetCard card;
            card.id = id;
            card.name = "Card " + std::to_string(id);
            sample::writePetCardBlock(list, card);
        }
        return list;
    }
};

/// An evolution screen as the picker sees it through its listener: its main card and the materials it holds.
class Evolution : public PetCardSelectListener {
public:
    Evolution() {
        // Both ids also stand in the material list: 77 to show that the main card is left out of
        // it, and 2 to show that a held material arrives already picked.
        main.id = 77;
        held.id = 2;
    }
    void setMasterPetCard(PetCardInfoBase*) override {}
    void setSupplementPetCard(const std::vector<PetCardInfoBase*>& cards) override {
        // Ids are kept and not the pointers, because the picker is gone soon after it hands the
        // cards over and the test compares the list later. A new choice replaces the old one.
        chosen.clear();
        for (const PetCardInfoBase* card : cards)
            chosen.push_back(card->id);
    }
    // Hands out the address of a member, as does the method below, so this object must outlive a
    // picker that may still ask it.
    PetCardInfoBase* getMasterPetCard() override { return &main; }
    std::vector<PetCardInfoBase*> getSupplementPetCard() override { return {&held}; }
    bool IsWillClose() override { return false; }
    void closeUI() override {}

    PetCardInfoBase main;
    PetCardInfoBase held;
    std::vector<uint64_t> chosen;
};

TEST_F(Picking, SellingARareCardAsksFirstAndTheListComesBackWithoutTheSoldCards) {
    PetCardSelect& sale = openSale(50);
    EXPECT_TRUE(sale.layout().isVisible("b2"));
    EXPECT_EQ(sale.cards().size(), 15u) << "all but the called card and those of the magic array";
    EXPECT_TRUE(rowOf("Tide Pup").isVisible("txxs6"));
    EXPECT_FALSE(rowOf("Tide Pup").isVisible("txxs3"));
    EXPECT_EQ(rowOf("Tide Pup").textOf("tx3"), "45");
    pick("Tide Pup");
    pick("Storm Hawk");
    // Tide Pup brings 45, which leaves 511 for Storm Hawk; the total follows the picks before
    // anything is sent.
    EXPECT_EQ(sale.layout().textOf("tx6"), "556");
    saveScreenshot("pet-sale-picked");

    tap("b2");
    ASSERT_TRUE(waitForConfirm()) << "the hawk's quality is 12";
    EXPECT_EQ(confirmText(), "A rare card is among those you chose. Sell them all the same?");
    confirm();
    sample::Request sold = server.next(0x6632);
    // A 16-bit count comes first, then the ids in the order of picking: 9004 is Tide Pup and 9003
    // is Storm Hawk.
    EXPECT_EQ(sold.u16(), 2u);
    EXPECT_EQ(sold.u64(), 9004u);
    EXPECT_EQ(sold.u64(), 9003u);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "Sold for 556 gold.");
    EXPECT_TRUE(server.received(0x6600)) << "the collection is told";
    // Fifteen cards less the two sold: the picker asks for the list again after a sale and stays
    // open, with picks and total cleared.
    EXPECT_EQ(sale.cards().size(), 13u);
    EXPECT_TRUE(sale.selected().empty());
    EXPECT_EQ(sale.layout().textOf("tx6"), "0");
    EXPECT_TRUE(sale.isVisible());
}

TEST_F(Picking, AfterSellingEveryCardARefusedListClosesThePickerWithoutAWord) {
    server.replyTo(0x6630, saleList({1, 2}));
    openSale(50);
    // Set after the first list has arrived. The picker opens with two cards, and the refusal meets
    // its second request, sent once the sale has gone through.
    server.replyTo(0x6630, Packet::refusal(0x6631, "You have no cards to sell."));
    // The sale's text is the server's markup, as its refusals are.
    server.replyTo(0x6632, Packet(0x6633).string(R"(<f color="ff00ff00">Sold for 90 gold.</f>)"));
    pick("Card 1");
    pick("Card 2");
    // No box comes between this tap and the sale, unlike the sale of the rare hawk, so the test
    // has nothing to confirm.
    tap("b2");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(warningLine(), "Sold for 90 gold.") << "the sale's own text, and no refusal after it";
}

TEST_F(Picking, ARefusalWhileTheRowsAreBuiltClosesThePickerOnceTheyAreDone) {
    server.replyTo(0x6630, Packet::refusal(0x6631, "The market is closed."));
    // Opened without openSale(), which expects a visible picker at its end, while this one closes.
    open(PetCardSelect::create(nullptr, PetCardSelect::kSale, 50));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The market is closed.");
    runFor(0.5);
    EXPECT_EQ(picker(), nullptr);
    // A picker that went at once would leave the shared rows half built for the next one; the full
    // count shows that building ran to its end.
    EXPECT_EQ(PetCardSelect::builtRows(), size_t(PetCardUI::getPetCardMax()));
}

// While the first list is on its way the rows are built seven a frame, never all at once, and the picker
// stays hidden until the list has come.
TEST_F(Picking, TheRowsAreBuiltSevenAFrameWhileTheListIsOnItsWay) {
    // The count is shared between pickers, so the test has to start from zero: rows kept from an
    // earlier picker would leave nothing to build.
    ASSERT_EQ(PetCardSelect::builtRows(), 0u);
    const size_t capacity = size_t(PetCardUI::getPetCardMax());
    // More than 22 rows are needed, so that three batches of seven still leave some unbuilt and
    // the capacity cuts no batch short.
    ASSERT_GT(capacity, 1u + 3 * 7);
    // An empty set of packets leaves the request unanswered, which keeps the picker waiting until
    // the push below.
    server.replyTo(0x6630, std::vector<Packet>{});
    PetCardSelect* sale = open(PetCardSelect::create(nullptr, PetCardSelect::kSale, 50));
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(server.received(0x6630));
    for (int frame = 0; frame < 3; ++frame) {
        const size_t before = PetCardSelect::builtRows();
        ASSERT_LT(before, capacity);
        runFrames(1);
        EXPECT_EQ(PetCardSelect::builtRows() - before, 7u) << "frame " << frame;
    }
    EXPECT_FALSE(sale->isVisible());
    push(saleList({1, 2}));
    // Time for the remaining rows: with a capacity of 30, nine are left after the three frames and
    // take two more.
    runFor(1);
    EXPECT_EQ(PetCardSelect::builtRows(), capacity);
    EXPECT_TRUE(sale->isVisible());
    EXPECT_EQ(sale->cards().size(), 2u);
}

TEST_F(Picking, TheLimitHidesTheUnpickedRowsAndTheNextPickerBuildsNoRows) {
    server.replyTo(0x6630, saleList({1, 2, 3}));
    PetCardSelect& sale = openSale(2);
    // A row that takes the touch itself, though it carries the template's name "1", asks for no detail: only
    // its icon does.
    {
        const LayoutView row = rowOf("Card 3");
        auto* root = dynamic_cast<Layout::Component*>(row.root());
        ASSERT_NE(root, nullptr);
        // These two could catch the touch meant for the root. They are shown again below, as the
        // checks on the limit read "an".
        row.get("an")->setVisible(false);
        row.get("nk")->setVisible(false);
        root->setEnable(true);
        tap(*root);
        EXPECT_FALSE(server.received(0x6602));
        tap(*row.get("1"));
        EXPECT_EQ(server.next(0x6602).u64(), 3u);
        quivane::closeNetWait();
        root->setEnable(false);
        row.get("an")->setVisible(true);
        row.get("nk")->setVisible(true);
    }
    // With a limit of 2, the first pick leaves the other rows open and the second closes those not
    // picked. Picking Card 2 again puts it back, which opens them and leaves one card selected.
    pick("Card 1");
    EXPECT_TRUE(rowOf("Card 3").isVisible("an"));
    pick("Card 2");
    EXPECT_FALSE(rowOf("Card 3").isVisible("an"));
    EXPECT_FALSE(rowOf("Card 3").isVisible("button1"));
    EXPECT_TRUE(rowOf("Card 2").isVisible("an")) << "a picked card can be put back";
    pick("Card 2");
    EXPECT_TRUE(rowOf("Card 3").isVisible("an"));
    EXPECT_EQ(sale.selected().size(), 1u);

    // The rows past the list stand out of it, and the guide finds no toggle there.
    EXPECT_EQ(PetCardSelect::row(3).root()->getParent(), nullptr);
    // Three cards fill rows 0 to 2. Row 3 is built but has no parent, so index 3 gives null
    // although the row exists, as a negative index does.
    EXPECT_NE(PetCardSelect::row(2).root()->getParent(), nullptr);
    EXPECT_EQ(sale.getPetCardWithIndex(2), PetCardSelect::row(2).find("button1"));
    EXPECT_EQ(sale.getPetCardWithIndex(3), nullptr);
    EXPECT_EQ(sale.getPetCardWithIndex(-1), nullptr);

    tap("close");
    runFrames(2);
    ASSERT_EQ(picker(), nullptr);
    // Read while no picker is open: the rows outlive the one that built them.
    const size_t rows = PetCardSelect::builtRows();
    EXPECT_EQ(rows, size_t(PetCardUI::getPetCardMax()));
    server.replyTo(0x6630, saleList({7}));
    open(PetCardSelect::create(nullptr, PetCardSelect::kSale, 2));
    // No extra half second is given, which a picker that had to build its rows would need.
    waitForReplies();
    ASSERT_NE(picker(), nullptr);
    EXPECT_TRUE(picker()->isVisible()) << "the kept rows are filled as the list arrives";
    EXPECT_EQ(PetCardSelect::builtRows(), rows);
    EXPECT_EQ(rowOf("Card 7").textOf("tx2"), "Card 7");
    EXPECT_TRUE(picker()->selected().empty());
    // Row 1 held a card in the last picker. With one card listed now it must leave the list, or an
    // old card would show beneath Card 7.
    EXPECT_EQ(PetCardSelect::row(1).root()->getParent(), nullptr);
}

TEST_F(Picking, EvolutionMaterialsCountTowardsWhatTheEvolutionTakes) {
    Evolution evolution;
    server.replyTo(0x662a, materialList({77, 1, 2, 3}));
    PetCardSelect* made = open(PetCardSelect::create(&evolution, PetCardSelect::kEvolveMaterial, 2));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(server.next(0x662a).u64(), 77u) << "the list is asked for the main card";
    waitForReplies();
    runFor(0.5);
    ASSERT_EQ(picker(), made);
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(made->cards().size(), 3u) << "the main card is no material of its own";
    // The held material is a different object from the listed card, so the match has to go by id:
    // 2 from the listener meets 2 in the list.
    ASSERT_EQ(made->selected().size(), 1u) << "the material held already";
    EXPECT_EQ(made->selected().front()->id, 2u);
    EXPECT_TRUE(made->layout().isVisible("jhwz"));
    EXPECT_EQ(made->layout().textOf("tx2"), "1/2") << "counted against the picker's limit";
    EXPECT_FALSE(made->layout().isVisible("b1")) << "shown only once the materials are complete";
    EXPECT_FALSE(rowOf("Card 1").isVisible("txxs3"));

    // One held and one picked make 2/2, so the button appears and the unpicked rows close, as they
    // do at the sale's limit.
    pick("Card 1");
    EXPECT_EQ(made->layout().textOf("tx2"), "2/2");
    EXPECT_TRUE(made->layout().isVisible("b1"));
    EXPECT_FALSE(rowOf("Card 3").isVisible("an"));
    tap("nk");
    EXPECT_EQ(warningLine(), "You have chosen all the cards that this evolution takes.");
    tap("b1");
    runFrames(2);
    // The held material comes first and the new pick after it; the tap at the limit has added
    // nothing.
    EXPECT_THAT(evolution.chosen, testing::ElementsAre(2u, 1u));
    EXPECT_EQ(picker(), nullptr);

    // An empty list is a proper reply and carries no text of refusal, so the picker has to supply
    // the message itself before it closes.
    server.replyTo(0x662a, materialList({}));
    open(PetCardSelect::create(&evolution, PetCardSelect::kEvolveMaterial, 2));
    waitForReplies();
    runFor(0.5);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(warningLine(), "You have no cards that this evolution can take.");
}

TEST_F(Picking, WithoutTheirLayoutsThePickerAndTheCardPagesAreNotMadeAndAskNothing) {
    PetCardInfoBase card = mainCardOf(storeCard(9003));
    struct Case {
        const char* layout;
        std::function<engine::Node*()> make;
    };
    // Two of the lambdas hold the card by reference, so it is declared before them and lives
    // through the loop.
    const Case cases[] = {
        {PetCardSelect::kLayout, [] { return PetCardSelect::create(nullptr, PetCardSelect::kSale, 50); }},
        {PetCardUpgrade::kLayout, [&card] { return PetCardUpgrade::create(&card); }},
        {PetCardSkill::kLayout, [&card] { return PetCardSkill::create(&card); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.layout);
        loseFile(each.layout);
        // Older requests are forgotten before the page is made, so that the checks below see what
        // this case alone sends.
        server.forgetRequests();
        EXPECT_EQ(each.make(), nullptr);
        // The frames give a request that is put off until later the chance to show itself before
        // its absence is checked.
        runFrames(2);
        EXPECT_FALSE(server.received(0x6630));
        EXPECT_FALSE(server.received(0x661a));
        EXPECT_FALSE(server.received(0x6602)) << "a page that never opened gives no detail back";
        // The collection must not be left holding a page that failed to open.
        EXPECT_EQ(collection_->selectScreen.get(), nullptr);
        EXPECT_EQ(collection_->upgradeScreen.get(), nullptr);
        EXPECT_EQ(collection_->skillScreen.get(), nullptr);
    }
}

} // namespace
} // namespace test
