// CardEvolving a pet card: the preview of both sides and the materials it takes, the picker of the materials,
// the evolution and the evolved card's detail, and the refusals on the way.

#include "Classes/pet/evolve/PetCardEvolution.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "tests/Classes/pet/PetCardScreens.h"
#include "tests/support/game/Received.h"

#include <optional>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;

// Reef Crab is at its cap of 40 and can evolve, with Tide Pup and Mist Deer as its two materials.
// Storm Hawk is below its cap and serves for the refusals.
constexpr uint64_t kStormHawk = 9003;
constexpr uint64_t kTidePup = 9004;
constexpr uint64_t kReefCrab = 9014;
constexpr uint64_t kMistDeer = 9017;

// The helpers read the page through page_, so a test sets it to null once the page is about to go
// and uses none of them afterwards.
class CardEvolving : public OnPetCardStage {
protected:
    // Returns with the preview already answered and drawn. The preview request stays on the
    // server's record, so a test can still take it with next, or must forget it before looking for
    // a later one.
    PetCardEvolution& openWith(uint64_t id) {
        main_ = mainCardOf(storeCard(id));
        page_ = open(PetCardEvolution::create(&main_));
        EXPECT_NE(page_, nullptr);
        waitForReplies();
        runFrames(2);
        return *page_;
    }
    const Layout& shown() const { return page_->layout(); }
    // The odd colour stands for a missing or empty label. It equals none of the colours expected
    // below, so such a label fails the comparison instead of passing as black.
    Rgb colourOf(const std::string& name) const {
        const auto* label = shown().get<qv_uiedit::UELabel>(name);
        return label && label->getLabel() ? label->getLabel()->getColor().rgb() : 0x123456;
    }
    /// The icon and colour class of the card cell in `slot`, or none.
    std::optional<std::pair<int, int>> cellIn(const std::string& slot) const {
        // A slot can also hold the plus mark, and a cell may carry no data; both are passed over.
        // The first cell with data decides.
        for (engine::Node* child : shown().get(slot)->getChildren())
            if (const auto* cell = dynamic_cast<const ItemShow*>(child); cell && cell->getData())
                return std::pair{int(cell->getData()->iconId), int(cell->getData()->quality)};
        return std::nullopt;
    }
    // Looks only among the siblings of the collection, where the detail pop-ups are placed, and
    // counts them so that a doubled opening shows up as 2.
    size_t detailsOpen() {
        size_t count = 0;
        for (engine::Node* child : collection_->getParent()->getChildren())
            count += dynamic_cast<PetCardDetail*>(child) != nullptr;
        return count;
    }

    // The page is given the address of this record and tells records apart by address, so it is a
    // member that outlives openWith and not a local there.
    PetCardInfoBase main_;
    PetCardEvolution* page_ = nullptr;
};

TEST_F(CardEvolving, TheMaterialsArePickedAndTheEvolvedCardOpensInItsDetail) {
    PetCardEvolution& page = openWith(kReefCrab);
    // The preview is asked for by card id as soon as the page has its card.
    EXPECT_EQ(server.next(0x6628).u64(), kReefCrab);
    EXPECT_EQ(collection_->evolutionScreen.get(), &page);
    EXPECT_TRUE(shown().isVisible("cw")) << "the card's side, which the layout hides";
    EXPECT_FALSE(shown().isVisible("cwno"));
    EXPECT_EQ(shown().textOf("tx1"), "Reef Crab");
    EXPECT_EQ(shown().textOf("xl1"), "Sea");
    EXPECT_EQ(shown().textOf("tx2"), "Lv.40/40");
    EXPECT_EQ(shown().textOf("tx4"), "Lv.1/50") << "the next form starts again below a higher cap";
    EXPECT_EQ(shown().textOf("tx3"), "Reef Crab");
    EXPECT_EQ(shown().textOf("xl2"), "Sea");
    EXPECT_EQ(shown().textOf("tx5"), "Water cardX2");
    EXPECT_TRUE(shown().isVisible("cw1"));
    EXPECT_FALSE(shown().isVisible("cw1no"));
    EXPECT_TRUE(shown().isVisible("b2")) << "no materials yet";
    EXPECT_FALSE(shown().isVisible("b1"));
    const ui::SimpleAnimat* plus = nullptr;
    // Finds the first animation in the slot; the colour cells and other children are not of that
    // type.
    for (engine::Node* child : shown().get("1")->getChildren())
        plus = plus ? plus : dynamic_cast<ui::SimpleAnimat*>(child);
    ASSERT_NE(plus, nullptr) << "the plus mark";
    // The mark sits 15 in from the slot's right edge: in a slot 80 wide, x is 65.
    EXPECT_EQ(plus->getPosition(), engine::Point(shown().sizeOf("1").width - 15, 15));
    EXPECT_EQ(plus->getZOrder(), 1);
    saveScreenshot("pet-evolution-preview");

    // The slot touched does not decide where a material goes. The third is touched here, yet the
    // two picked cards will fill the slots from the first on.
    tap("3");
    waitForReplies();
    runFor(0.5);
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->mode(), PetCardSelect::kEvolveMaterial);
    EXPECT_EQ(picker()->layout().textOf("tx1"), "Water card")
        << "the picker labels its list from the preview";
    EXPECT_EQ(picker()->layout().textOf("tx2"), "0/2") << "at most the two the preview asks for";
    ASSERT_EQ(picker()->cards().size(), 2u);
    pick("Tide Pup");
    pick("Mist Deer");
    saveScreenshot("pet-evolution-picker");
    // This is the picker's own "b1": the page's button of that name is still hidden, as checked
    // above. The tap on "b1" further down is the page's.
    tap("b1");
    runFrames(2);
    EXPECT_EQ(picker(), nullptr);
    ASSERT_EQ(page.supplementCards().size(), 2u);
    EXPECT_TRUE(shown().isVisible("b1"));
    EXPECT_FALSE(shown().isVisible("b2"));
    const sample::PetCard pup = storeCard(kTidePup);
    // The grade has to go through QualityToColor before it can be compared with what the cell
    // holds.
    EXPECT_EQ(cellIn("1"), std::pair(int(pup.icon), int(QualityToColor(pup.quality))))
        << "the first material";
    EXPECT_EQ(cellIn("3"), std::nullopt) << "an empty slot";

    // Read now, because the page and its surface are gone by the time the animation's place is
    // checked.
    const engine::Size area = page.layout().surface()->getContentSize();
    const size_t sounds = host.audio().effects.size();
    tap("b1");
    // The reads consume the body in order: the id of the card that evolves, a 16-bit count of 2,
    // then the material ids in the order in which they were picked.
    sample::Request evolve = server.next(0x662c);
    EXPECT_EQ(evolve.u64(), kReefCrab);
    ASSERT_EQ(evolve.u16(), 2u);
    const uint64_t first = evolve.u64();
    EXPECT_THAT((std::vector<uint64_t>{first, evolve.u64()}), ElementsAre(kTidePup, kMistDeer));
    page_ = nullptr;
    const ui::SimpleAnimat* levelUp = nullptr;
    // Steps one frame at a time to meet the animation as soon as the new detail holds it, and
    // gives up after 30 frames. Running on until the replies are in could miss an animation that
    // ends by itself.
    for (int frame = 0; frame < 30 && !levelUp; ++frame) {
        runFrames(1);
        if (PetCardDetail* shownDetail = findNode<PetCardDetail>()) {
            for (engine::Node* child : shownDetail->getChildren())
                levelUp = levelUp ? levelUp : dynamic_cast<ui::SimpleAnimat*>(child);
        }
    }
    ASSERT_NE(levelUp, nullptr);
    // The middle of the page's area, 30 lower on the y axis: an area of 960 by 640 gives (480,
    // 290).
    EXPECT_EQ(levelUp->getPosition(), engine::Point(area.width * 0.5f, area.height * 0.5f - 30));
    EXPECT_EQ(levelUp->getZOrder(), 1);
    // Exactly one sound was added since the count was taken, so the last one must be the
    // evolution's.
    ASSERT_EQ(host.audio().effects.size(), sounds + 1);
    EXPECT_THAT(host.audio().effects.back().path, testing::EndsWith("jinhua.mp3"));
    waitForReplies();
    EXPECT_EQ(findNode<PetCardEvolution>(), nullptr);
    EXPECT_EQ(collection_->evolutionScreen.get(), nullptr);
    EXPECT_TRUE(server.received(0x6600)) << "the collection is asked again";
    EXPECT_FALSE(server.received(0x6602)) << "the evolved card is shown, not the old one asked again";
    PetCardDetail* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detailsOpen(), 1u);
    // The detail comes from the evolution's reply: the level has gone from 40 back to 1, as the
    // preview promised.
    EXPECT_EQ(detail->reply().card->quality, 7);
    EXPECT_EQ(detail->reply().card->level, 1);
    EXPECT_EQ(detail->reply().mode, 0) << "opened for a card";
    saveScreenshot("pet-evolution-done");
    server.with([](sample::Realm& realm) {
        EXPECT_EQ(sample::petCards(realm).find(kTidePup), nullptr) << "the materials are spent";
        EXPECT_EQ(sample::petCards(realm).find(kMistDeer), nullptr);
    });
}

TEST_F(CardEvolving, EachSideAsksForTheCardsDetailAndCloseLetsNoLaterTouchThrough) {
    PetCardEvolution& page = openWith(kReefCrab);
    // Unanswered, so that no detail pop-up covers the page between the taps.
    server.replyTo(0x6602, std::vector<Packet>{});
    // The card's side and its cell both ask with mode 1, the evolved side and its cell with mode
    // 2. The card id is the same for both, so the mode alone tells the sides apart.
    const struct {
        const char* name;
        uint8_t mode;
    } taps[] = {{"cw", 1}, {"11", 1}, {"22", 2}, {"cw1", 2}};
    for (const auto& each : taps) {
        server.forgetRequests();
        tap(each.name);
        sample::Request asked = server.next(0x6602);
        EXPECT_EQ(asked.u64(), kReefCrab) << each.name;
        EXPECT_EQ(asked.u8(), each.mode) << each.name;
        EXPECT_TRUE(netWaitShown()) << each.name;
        // No reply will come to end this wait, so the test ends it before the next tap.
        quivane::closeNetWait();
    }
    // Marked closed but not yet gone, as the picker or an evolution leaves it, the page still asks.
    server.forgetRequests();
    page.setClosedEvent();
    ui::UESurfaceNode* surface = page.layout().surface();
    // The listener is called directly, so the touch reaches the page whatever the closing mark
    // does to ordinary taps.
    surface->getTouchListener()->onTouchFromUEComp(surface, shown().get("cw"));
    sample::Request asked = server.next(0x6602);
    EXPECT_EQ(asked.u64(), kReefCrab);
    EXPECT_EQ(asked.u8(), 1);
    quivane::closeNetWait();
    // Takes the closing mark back, so that the page can be used further and closed by its own
    // button below.
    page.setClosed(false);
    server.restore(0x6602);

    // An action raised on the page as a listener asks nothing of it.
    server.forgetRequests();
    // Both arguments are null, so the page must not look into them either.
    static_cast<ui::ActionListener&>(page).itemAction(nullptr, nullptr);
    runFrames(1);
    EXPECT_FALSE(server.received(0x662c));
    EXPECT_EQ(findNode<PetCardEvolution>(), &page);

    // Holds the page beyond its closing, so that its layout can still be read after the tap.
    const engine::Ref<PetCardEvolution> kept(&page);
    tap("close");
    ASSERT_TRUE(page.layout().surface());
    EXPECT_TRUE(page.layout().surface()->isForceDisableAllTouch());
    page_ = nullptr;
}

// A page opened for no card gets its card later, from the collection: the evolved card's detail then opens in
// the collection's mode.
TEST_F(CardEvolving, APageOpenedWithoutACardShowsTheEvolvedCardInTheCollectionsMode) {
    page_ = open(PetCardEvolution::create(nullptr));
    ASSERT_NE(page_, nullptr);
    EXPECT_TRUE(shown().isVisible("b2")) << "the idle button, which the layout hides";
    main_ = mainCardOf(storeCard(kReefCrab));
    // The record goes in before the materials, because a new record empties the list of materials.
    page_->setMasterPetCard(&main_);
    waitForReplies();
    runFrames(2);
    PetCardInfoBase pup = mainCardOf(storeCard(kTidePup));
    PetCardInfoBase deer = mainCardOf(storeCard(kMistDeer));
    // Hands over the choice as the picker would, without opening one. This also shows "b1", which
    // the tap below needs.
    page_->setSupplementPetCard({&pup, &deer});
    server.forgetRequests();
    tap("b1");
    page_ = nullptr;
    runFrames(3);
    waitForReplies();
    EXPECT_EQ(findNode<PetCardEvolution>(), nullptr);
    PetCardDetail* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    // The mode follows how the page was created, not what it holds at the end: it has a card by
    // now, but was opened with null, so the mode is 1 and not 0.
    EXPECT_EQ(detail->reply().mode, 1);
    EXPECT_EQ(detailsOpen(), 1u);
    EXPECT_FALSE(server.received(0x6602)) << "opened for no card, it asks for none as it goes";
}

TEST_F(CardEvolving, AnotherRecordClearsTheMaterialsAndOnlyFiveAreKept) {
    PetCardEvolution& page = openWith(kReefCrab);
    // Sized once and never grown, so the pointers taken in the loop below stay valid.
    std::vector<PetCardInfoBase> cards(7);
    std::vector<PetCardInfoBase*> handed;
    for (size_t index = 0; index < cards.size(); ++index) {
        cards[index].id = 500 + index;
        handed.push_back(&cards[index]);
    }
    page.setSupplementPetCard(handed);
    EXPECT_EQ(page.supplementCards().size(), 5u);
    // Seven cards with ids 500 to 506 are handed over. The first five are kept, in order, so the
    // last one is 504.
    EXPECT_EQ(page.supplementCards().back()->id, 504u);
    EXPECT_TRUE(shown().isVisible("b1")) << "the picker's choice shows the button whatever its number";

    server.forgetRequests();
    // Handing back the same pointer counts as the same record: the preview is asked for anew but
    // the materials remain. The reply then sets the buttons by comparing the number of materials,
    // 5, with the 2 required.
    page.setMasterPetCard(page.getMasterPetCard());
    EXPECT_EQ(server.next(0x6628).u64(), kReefCrab) << "the same record asks the preview again";
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(page.supplementCards().size(), 5u) << "and keeps the materials";
    EXPECT_TRUE(shown().isVisible("b2")) << "five are not the two the preview asks for";
    EXPECT_FALSE(shown().isVisible("b1"));

    // Going from five materials to two has to clear the slots beyond the second, not just fill the
    // first two.
    page.setSupplementPetCard({handed[0], handed[1]});
    EXPECT_TRUE(cellIn("2"));
    EXPECT_EQ(cellIn("3"), std::nullopt) << "the third material's cell went with it";
    // The buttons are set the wrong way round by hand, so that the checks below can pass only if
    // the preview's reply sets them.
    shown().hide("b1");
    shown().show("b2");
    page.setMasterPetCard(page.getMasterPetCard());
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(shown().isVisible("b1")) << "two are what the preview asks for";
    EXPECT_FALSE(shown().isVisible("b2"));

    // A hidden page counts as closing; handed a card, or none, it shows again.
    for (PetCardInfoBase* card : {static_cast<PetCardInfoBase*>(nullptr), page.getMasterPetCard()}) {
        page.setVisible(false);
        EXPECT_TRUE(page.IsWillClose());
        page.setMasterPetCard(card);
        EXPECT_FALSE(page.IsWillClose()) << (card ? "a card" : "no card");
    }
    waitForReplies();
    runFrames(2);

    // A copy with equal contents at another address. The page compares the address, not the card
    // id, so this one empties the materials although the id is unchanged.
    PetCardInfoBase same = *page.getMasterPetCard();
    page.setMasterPetCard(&same);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(page.supplementCards().empty()) << "another record, even of the same card, starts afresh";
    EXPECT_EQ(cellIn("1"), std::nullopt) << "the first material's cell is gone";
    const ui::SimpleAnimat* plus = nullptr;
    for (engine::Node* child : shown().get("1")->getChildren())
        plus = plus ? plus : dynamic_cast<const ui::SimpleAnimat*>(child);
    EXPECT_NE(plus, nullptr) << "the plus mark is back";
}

// Names take the colour of their grade's class, tags the colour that they name.
TEST_F(CardEvolving, ThePreviewColoursNamesByTheirGradeAndTagsByTheirOwnColour) {
    PetCardEvolution& page = openWith(kReefCrab);
    Packet preview(0x6629);
    // After the card id come the two sides, each with grade, icon, level, cap, name, tag and tag
    // colour. The material follows with grade, name, number and the state of the slots.
    preview.u64(kReefCrab);
    preview.u8(7).u16(1).u16(40).u16(40).string("Reef Crab").string("Sea").u8(4);
    preview.u8(11).u16(3).u16(1).u16(50).string("Reef Crab").string("Deep").u8(2);
    preview.u8(12).string("Water card").u16(2).u8(1);
    // The usual preview was already drawn by openWith. This answer is used by the second request,
    // which handing back the same record sends.
    server.replyTo(0x6628, preview);
    page.setMasterPetCard(page.getMasterPetCard());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(colourOf("tx1"), 0xF19C9Fu) << "grade 7 is of class 4";
    EXPECT_EQ(colourOf("xl1"), 0xF19C9Fu) << "tag colour 4";
    EXPECT_EQ(colourOf("tx3"), 0xEB6100u) << "grade 11 is of class 5";
    EXPECT_EQ(colourOf("xl2"), 0x3D84DCu) << "tag colour 2";
    EXPECT_EQ(colourOf("tx5"), 0xEB6100u) << "the material's grade 12 is of class 5";
    EXPECT_EQ(page.materialColour(), 5) << "kept for the picker's label";
    // Icon 1 with class 4 for grade 7 on the card's side; below, icon 3 with class 5 for grade 11
    // on the evolved side.
    EXPECT_EQ(cellIn("11"), std::pair(1, 4));
    EXPECT_EQ(cellIn("22"), std::pair(3, 5));
}

TEST_F(CardEvolving, APreviewOfAnotherCardThanThePagesChangesNothing) {
    PetCardEvolution& page = openWith(kReefCrab);
    ASSERT_EQ(shown().textOf("tx5"), "Water cardX2");
    Packet late(0x6629);
    // Only this id differs from what the page waits for in form. The rest of the message is
    // complete and unlike the drawn preview, so if any checked part were taken over, the text or
    // the state below would show it.
    late.u64(kTidePup);
    late.u8(3).u16(2).u16(10).u16(40).string("Tide Pup").string("Sea").u8(1);
    late.u8(4).u16(2).u16(1).u16(50).string("Tide Pup").string("Sea").u8(1);
    push(late.u8(3).string("Fire card").u16(3).u8(PetCardEvolution::kMaterialsRefused));
    runFrames(1);
    EXPECT_EQ(shown().textOf("tx5"), "Water cardX2");
    EXPECT_EQ(shown().textOf("tx1"), "Reef Crab");
    EXPECT_NE(page.previewState(), PetCardEvolution::kMaterialsRefused);
}

TEST_F(CardEvolving, RefusalsLeaveTheScreenAsItWas) {
    // A card below its cap: the preview refuses the material slots.
    PetCardEvolution& page = openWith(kStormHawk);
    EXPECT_EQ(page.previewState(), PetCardEvolution::kMaterialsRefused);
    // In this state a slot answers with a warning and does not open the picker.
    tap("1");
    EXPECT_EQ(warningLine(), "You have no other cards to feed it.");
    EXPECT_EQ(picker(), nullptr);

    tap("b2");
    EXPECT_FALSE(server.received(0x662c)) << "the second button does nothing";
    // An empty choice shows "b1" too, which lets the test send an evolution that the server has to
    // refuse.
    page.setSupplementPetCard({});
    tap("b1");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "Raise the card to its highest level first.");
    EXPECT_EQ(findNode<PetCardEvolution>(), &page) << "a refused evolution keeps the screen open";

    // Unlike the refusal of the slots, which is a state within a good preview, this refuses the
    // preview itself. The name drawn before must remain.
    server.replyTo(0x6628, Packet::refusal(0x6629, "That pet card is gone."));
    page.setMasterPetCard(page.getMasterPetCard());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "That pet card is gone.");
    EXPECT_EQ(shown().textOf("tx1"), "Storm Hawk");

    server.forgetRequests();
    tap("close");
    page_ = nullptr;
    runFrames(3);
    sample::Request detail = server.next(0x6602);
    EXPECT_EQ(detail.u64(), kStormHawk) << "closing without evolving asks the card's detail again";
    EXPECT_EQ(detail.u8(), 0);
    // The detail was asked for but the test does not wait for its answer, so it ends the wait
    // itself.
    quivane::closeNetWait();
}

TEST_F(CardEvolving, ALaterEvolutionReplyReplacesTheEarlierAndOneDetailOpens) {
    openWith(kReefCrab);
    sample::PetCard before = storeCard(kReefCrab);
    sample::PetCard after = before;
    // The two replies are for the same card id and differ in level and cap, so the cap of 50
    // checked at the end tells which one was kept.
    after.level = 1;
    after.maxLevel = 50;
    sample::Packet first(0x662D);
    sample::writePetCardDetail(first, before, 0);
    sample::Packet second(0x662D);
    sample::writePetCardDetail(second, after, 0);
    server.forgetRequests();
    // The answers come in the frame in which the player closes the screen.
    const auto close = find("close");
    ASSERT_TRUE(close);
    // Plain touches, with no frame run after them, leave the page closing but still present when
    // both replies arrive.
    touch(engine::TouchPhase::Began, close->rect.centre());
    touch(engine::TouchPhase::Ended, close->rect.centre());
    // The replies go straight to the handler, one after the other, so that both are taken before
    // the next frame and the order is certain.
    SendHandler::checkPackages(*received(first));
    SendHandler::checkPackages(*received(second));
    page_ = nullptr;
    runFrames(3);
    waitForReplies();
    EXPECT_EQ(findNode<PetCardEvolution>(), nullptr);
    EXPECT_TRUE(server.received(0x6600)) << "the collection is asked again";
    EXPECT_FALSE(server.received(0x6602)) << "the card before it evolved is not asked for";
    EXPECT_EQ(detailsOpen(), 1u);
    PetCardDetail* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->reply().card->maxLevel, 50) << "the later reply replaced the earlier";
}

TEST_F(CardEvolving, AMaterialSlotTouchedWhileThePickerIsOpenOpensNoSecondPicker) {
    PetCardEvolution& page = openWith(kReefCrab);
    ui::UESurfaceNode* surface = page.layout().surface();
    ASSERT_TRUE(surface && surface->getTouchListener());
    // As the layout tells the page of a touch on a slot, the picker above it or not.
    const auto touchSlot = [&] {
        surface->getTouchListener()->onTouchFromUEComp(surface, shown().get("2"));
        // Gives a second picker time to open, so that the count afterwards means something.
        waitForReplies();
        runFrames(2);
    };
    tap("3");
    waitForReplies();
    runFrames(2);
    ASSERT_NE(picker(), nullptr);
    touchSlot();
    EXPECT_EQ(findAll<PetCardSelect>().size(), 1u);

    // Closes the picker without a choice. The same touch is then repeated to show that the open
    // picker was what held it back, not the way the touch is sent.
    picker()->setClosedEvent();
    runFrames(3);
    ASSERT_EQ(picker(), nullptr);
    touchSlot();
    EXPECT_NE(picker(), nullptr) << "with no picker open the same touch opens one";
}

TEST_F(CardEvolving, WithoutAMasterCardTheSlotsAskForOne) {
    useContraryLayouts(Contrary::On);
    PetCardEvolution* page = open(PetCardEvolution::create(nullptr));
    ASSERT_NE(page, nullptr);
    page_ = page;
    EXPECT_FALSE(shown().isVisible("b1")) << "nothing to evolve yet";
    EXPECT_TRUE(shown().isVisible("b2"));
    EXPECT_TRUE(shown().isVisible("cwno"));
    EXPECT_FALSE(server.received(0x6628));
    tap("2");
    EXPECT_EQ(warningLine(), "Choose the card to evolve first.");
    // The empty evolved side is touched as well. The check at the end covers both this tap and the
    // closing: without a card, neither may ask for a detail.
    tap("cw1no");
    tap("close");
    runFrames(3);
    EXPECT_FALSE(server.received(0x6602)) << "it was opened for no card";
}

} // namespace
} // namespace test
