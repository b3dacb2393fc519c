// Feeding cards to a pet card: the picker's totals, the preview, the confirmation and the level-up.

#include "Classes/pet/upgrade/PetCardUpgrade.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/item/ItemShow.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/pet/PetCardScreens.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::EndsWith;

// The id of the card that most of these tests upgrade. In the store it is at level 31 of 40 and
// can take 540 more experience.
constexpr uint64_t kStormHawk = 9003;

// Fixture that opens the upgrade page with a card of its own and reads what the page and its
// picker show. Figures with a gain are drawn by labels nested in one another, so part of the
// helpers walk such chains in place of reading the layout's text.
class Upgrading : public OnPetCardStage {
protected:
    PetCardUpgrade& openWith(PetCardInfoBase card) {
        // The page is given a pointer, so the card is first copied into a member that outlives the
        // call. Tests also change this member and hand it to the page again.
        main_ = card;
        page_ = open(PetCardUpgrade::create(&main_));
        EXPECT_NE(page_, nullptr);
        return *page_;
    }
    void openFeedPicker() {
        tap("bt1");
        waitForReplies();
        // The picker is in place only after its list has come and it has had time to appear. A
        // failed check here leaves this helper alone, not the test that called it.
        runFor(0.5);
        ASSERT_NE(picker(), nullptr);
        ASSERT_TRUE(picker()->isVisible());
    }
    const Layout& surface() { return picker()->layout(); }
    /// The experience total with its green bonus, as the picker shows it.
    std::string experienceShown() {
        // Without a bonus the total is plain text of the layout, such as "10". With one the
        // layout's text is empty and the total stands in labels, read as "586+116".
        const std::string plain = surface().textOf("tx4");
        return plain.empty() ? labelsOf(surface().get("tx4")) : plain;
    }
    static std::string labelsOf(engine::Node* node) {
        std::string text;
        if (!node)
            return text;
        for (engine::Node* child : node->getChildren()) {
            // A label's own text comes before that of its children, so a chain of nested labels
            // reads from left to right. Children that are no labels are skipped with all that is
            // under them.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                text += label->getString() + labelsOf(label);
        }
        return text;
    }
    /// Whether the labels made in code under `node` (tag 200) are all in the pet card pages' face.
    static bool madeInTheirFace(engine::Node* node) {
        // The chain starts at the label with tag 200. Its absence counts as a failure, so a text
        // that was not made in code cannot pass.
        auto* first = node ? dynamic_cast<engine::LabelTTF*>(node->getChildByTag(200)) : nullptr;
        if (!first)
            return false;
        for (engine::LabelTTF* label = first; label;) {
            if (label->getFontName() != "Default")
                return false;
            engine::LabelTTF* next = nullptr;
            // The first child that is a label is the next link; later ones are not looked at.
            for (engine::Node* child : label->getChildren())
                next = next ? next : dynamic_cast<engine::LabelTTF*>(child);
            label = next;
        }
        return true;
    }

    /// The level-up effect that plays over the page within a second, or null.
    ui::SimpleAnimat* levelUp() {
        // The effect is looked for after every single frame and returned as soon as it is there,
        // so that its place and speed are read before it can end. When there is none, all 30
        // frames pass, which also gives the page time to act on the reply.
        for (int frame = 0; frame < 30; ++frame) {
            runFrames(1);
            for (engine::Node* child : page_->getSurface()->getMainRoot()->getChildren())
                if (auto* effect = dynamic_cast<ui::SimpleAnimat*>(child))
                    return effect;
        }
        return nullptr;
    }
    bool levelUpPlays() { return levelUp() != nullptr; }
    /// The plus mark of an empty feed slot, or null.
    const ui::SimpleAnimat* plusMarkOf(const std::string& slot) {
        for (engine::Node* child : page_->layout().get(slot)->getChildren())
            if (const auto* mark = dynamic_cast<const ui::SimpleAnimat*>(child))
                return mark;
        return nullptr;
    }
    /// Feeds one card of a common quality to the page's card, previewed.
    void feedOne(uint64_t id = 9004) {
        feed_.id = id;
        feed_.quality = 1;
        feed_.materialExp = 10;
        // Handing over feed cards makes the page ask for a preview. Waiting for it here leaves no
        // request open when the caller taps the upgrade button.
        page_->setSupplementPetCard({&feed_});
        waitForReplies();
    }

    // The cards are owned by the fixture, while the page is owned by the screen it was opened on,
    // so its pointer must not be used once the page has closed.
    PetCardInfoBase main_;
    PetCardInfoUpgrade feed_;
    PetCardUpgrade* page_ = nullptr;
};

// One upgrade from start to end: picking five cards, the preview, the question for a rare card,
// the request and the reply that replaces the page's card.
TEST_F(Upgrading, FeedCardsAddUpToTheCapAndTheUpgradeLevelsTheCardUp) {
    PetCardUpgrade& page = openWith(mainCardOf(storeCard(kStormHawk)));
    EXPECT_EQ(page.layout().textOf("tx1"), "Storm Hawk");
    EXPECT_EQ(page.layout().textOf("tx2"), "Lv.31/40");
    EXPECT_EQ(page.layout().textOf("m"), "210-260");
    EXPECT_TRUE(page.layout().isVisible("b4"));
    EXPECT_FALSE(page.layout().isVisible("b3"));

    openFeedPicker();
    EXPECT_EQ(picker()->mode(), PetCardSelect::kUpgradeFeed);
    EXPECT_EQ(PetCardSelect::builtRows(), size_t(PetCardUI::getPetCardMax()));
    // The called card and those of the magic array are not offered, nor the card itself.
    ASSERT_EQ(picker()->cards().size(), 14u);
    EXPECT_EQ(picker()->cards().front()->name, "Moss Turtle");
    EXPECT_EQ(rowOf("Tide Pup").textOf("tx3"), "22") << "its feed experience";
    EXPECT_EQ(rowOf("Tide Pup").textOf("tx1"), "5/40");
    saveScreenshot("pet-upgrade-picker");

    // 22 + 30 + 78 + 220 + 236 experience, and a fifth of each rounded down: 4 + 6 + 15 + 44 + 47.
    for (const char* name : {"Tide Pup", "Glow Moth", "Shade Cat", "Sky Serpent"})
        pick(name);
    // The first four give 350 and a bonus of 69, together 419, which is below the 540 that the
    // card can take.
    EXPECT_TRUE(rowOf("Moss Turtle").isVisible("an")) << "below the cap, more may be picked";
    // The fifth adds 236 and 47 and brings the sum to 702. The bonus is rounded for each card: a
    // fifth of the whole 586 would be 117 and not the 116 shown.
    pick("Stone Golem");
    EXPECT_EQ(surface().textOf("tx3"), "4370");
    EXPECT_EQ(experienceShown(), "586+116");
    EXPECT_EQ(surface().textOf("tx5"), "0") << "702 is past the 540 it can take";
    EXPECT_FALSE(rowOf("Moss Turtle").isVisible("an")) << "the cap stops the picking";
    EXPECT_TRUE(rowOf("Stone Golem").isVisible("an")) << "a picked card can still be put back";
    saveScreenshot("pet-upgrade-picked");

    tap("b1");
    sample::Request preview = server.next(0x6614);
    EXPECT_EQ(preview.u64(), kStormHawk);
    // The server is asked about the whole sum with its bonus and not about the 540 that can be
    // used; the two figures stand side by side on the page afterwards.
    EXPECT_EQ(preview.u32(), 702u);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(page.feedCards().size(), 5u);
    EXPECT_EQ(labelsOf(page.layout().get("tx2")), "Lv.31+9/40");
    // The gains come from the preview and are only shown. The attack itself changes with the reply
    // to the upgrade, to 210 + 36 = 246 and 260 + 45 = 305.
    EXPECT_EQ(labelsOf(page.layout().get("m")), "210(+36)-260(+45)");
    EXPECT_TRUE(madeInTheirFace(page.layout().get("tx2")));
    EXPECT_TRUE(madeInTheirFace(page.layout().get("m")));
    EXPECT_EQ(page.layout().textOf("xhjb1"), "4370");
    EXPECT_EQ(page.layout().textOf("hdjy1"), "702");
    EXPECT_EQ(page.layout().textOf("mjjy1"), "540");
    EXPECT_TRUE(page.layout().isVisible("b3"));
    saveScreenshot("pet-upgrade-preview");

    sample::PetCard levelled = storeCard(kStormHawk);
    levelled.level = 40;
    levelled.attackLow += 36;
    levelled.attackHigh += 45;
    levelled.expToCap = 0;
    // The server's own answer is switched off so that the level-up can be watched from the moment
    // the prepared reply is pushed.
    server.replyTo(0x6616, std::vector<Packet>{});
    tap("b3");
    ASSERT_TRUE(waitForConfirm()) << "the golem is of a rare quality";
    EXPECT_EQ(confirmText(), "A rare card is among those you feed. Feed it all the same?");
    confirm();
    sample::Request upgrade = server.next(0x6616);
    EXPECT_EQ(upgrade.u64(), kStormHawk);
    // The number of cards comes before their ids and has to be right before the loop reads that
    // many.
    ASSERT_EQ(upgrade.u16(), 5u);
    std::vector<uint64_t> fed;
    for (int card = 0; card < 5; ++card)
        fed.push_back(upgrade.u64());
    EXPECT_THAT(fed, ElementsAre(9004u, 9010u, 9008u, 9011u, 9007u)) << "in the order picked";
    Packet upgraded(0x6617);
    server.push(sample::writePetCardBlock(upgraded, levelled));
    // The level-up plays in the middle of the page's main root, 30 below, a frame each 0.035 s.
    const ui::SimpleAnimat* effect = levelUp();
    ASSERT_NE(effect, nullptr);
    const engine::Size root = page.getSurface()->getMainRoot()->getContentSize();
    EXPECT_FLOAT_EQ(effect->getPositionX(), root.width * 0.5f);
    EXPECT_FLOAT_EQ(effect->getPositionY(), root.height * 0.5f - 30);
    EXPECT_EQ(effect->getZOrder(), 1);
    EXPECT_FLOAT_EQ(effect->getFrameInterval(), 0.035f);
    waitForReplies();
    EXPECT_TRUE(server.received(0x6600)) << "the collection is asked again";
    EXPECT_EQ(page.layout().textOf("tx2"), "Lv.40/40");
    EXPECT_EQ(page.layout().textOf("m"), "246-305");
    EXPECT_TRUE(page.feedCards().empty());
    EXPECT_FALSE(page.layout().isVisible("b3"));
    EXPECT_TRUE(page.layout().isVisible("b4"));
    EXPECT_EQ(page.layout().textOf("hdjy1"), "");
    // The plus mark is back, near the top right corner of each empty slot.
    for (const char* slot : {"bt1", "bt6"}) {
        const ui::SimpleAnimat* plus = plusMarkOf(slot);
        ASSERT_NE(plus, nullptr) << slot;
        EXPECT_FLOAT_EQ(plus->getPositionX(), page.layout().get(slot)->getContentSize().width - 15) << slot;
        EXPECT_FLOAT_EQ(plus->getPositionY(), 15) << slot;
        EXPECT_EQ(plus->getZOrder(), 1) << slot;
    }
    saveScreenshot("pet-upgrade-done");

    // The card has reached 40 of 40, so an empty feed slot answers with a warning and opens no
    // picker.
    tap("bt2");
    EXPECT_EQ(warningLine(), "This card is at its highest level.");
    EXPECT_EQ(picker(), nullptr);
}

// The small figures bring out two limits. A tenth of 5 is half a point and is dropped for each
// card, and the picking stops once the sum is above the 20 that the card can take, not when it
// equals it.
TEST_F(Upgrading, TheBonusIsRoundedDownCardByCardAndPickingStopsOnlyPastTheCap) {
    sample::PetCard main = storeCard(kStormHawk);
    main.bonusPercent = 10;
    main.expToCap = 20;
    openWith(mainCardOf(main));
    Packet list(0x6613);
    const std::pair<const char*, uint32_t> feeds[] = {{"A", 5}, {"B", 5},  {"C", 9},
                                                      {"D", 1}, {"E", 10}, {"F", 2}};
    list.u16(std::size(feeds));
    for (uint32_t index = 0; index < std::size(feeds); ++index) {
        sample::PetCard card;
        card.id = 100 + index;
        card.name = feeds[index].first;
        // The figure that changes from card to card is the experience it gives as feed.
        sample::writePetCardBlock(list, card).u32(feeds[index].second).u32(10);
    }
    server.replyTo(0x6612, list);
    openFeedPicker();

    pick("A");
    pick("B");
    // Rounding the sum in place of each card would give a tenth of 10, which is 1, and the text
    // would read "10+1".
    EXPECT_EQ(experienceShown(), "10") << "half a point each is no bonus";
    EXPECT_EQ(surface().textOf("tx5"), "10");
    pick("C");
    pick("D");
    EXPECT_EQ(experienceShown(), "20");
    EXPECT_EQ(surface().textOf("tx5"), "0");
    // 5 + 5 + 9 + 1 is 20 without any bonus, just the cap, so nothing more is needed and yet the
    // marks stay.
    EXPECT_TRUE(rowOf("E").isVisible("an")) << "reaching the cap exactly still lets the player pick";

    pick("E");
    // The last card is the first to give a whole point of bonus, a tenth of 10. The total of 31
    // passes the cap of 20 and closes the picking for F.
    EXPECT_EQ(experienceShown(), "30+1");
    EXPECT_TRUE(madeInTheirFace(surface().get("tx4")));
    EXPECT_FALSE(rowOf("F").isVisible("an"));
    tap(*rowOf("F").get("nk"));
    EXPECT_EQ(warningLine(), "These cards already give all the experience this card can take.");
    // Picking a card a second time puts it back, so the total falls to 20 again.
    pick("E");
    EXPECT_TRUE(rowOf("F").isVisible("an")) << "putting one back opens the picking again";
}

TEST_F(Upgrading, APickerOfTheMainCardMarksTheHeldOneAndHandsOnTheOneTouched) {
    PetCardUpgrade& page = openWith(mainCardOf(storeCard(kStormHawk)));
    // This mode chooses the card to upgrade and not its feed. It lists 20 cards, the page's own
    // among them, where the feed list of the same store offers 14.
    open(PetCardSelect::create(&page, PetCardSelect::kUpgradeMain, 1));
    waitForReplies();
    runFor(0.5);
    ASSERT_NE(picker(), nullptr);
    ASSERT_EQ(picker()->cards().size(), 20u);
    EXPECT_TRUE(rowOf("Storm Hawk").isChecked("an")) << "the page's card";
    EXPECT_FALSE(rowOf("Storm Hawk").isVisible("button1"));
    // The bonus reaches the page's card through the picker's list, so opening the picker changes
    // the card that the page already holds.
    EXPECT_EQ(page.getMasterPetCard()->bonusPercent, 20) << "only this list carries the bonus";

    // The detail that the touch asks for goes to the collection screen, which is not open here.
    tap(*rowOf("Ember Fox").get("1"));
    sample::Request detail = server.next(0x6602);
    EXPECT_EQ(detail.u64(), 9001u);
    EXPECT_EQ(detail.u8(), 10) << "the picker's mode plus ten";
    // Nothing here takes the reply that would end the wait, so it is closed by hand before the
    // next touch.
    quivane::closeNetWait();

    pick("Ember Fox");
    runFrames(2);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(page.getMasterPetCard()->name, "Ember Fox");
    EXPECT_EQ(page.layout().textOf("tx2"), "Lv.24/40");
}

TEST_F(Upgrading, TheClientRefusesFeedingWithoutACardOrAtTheTopLevel) {
    open(PetCardUpgrade::create(nullptr));
    // A page without a card has nothing to list feed for, so the client answers by itself and the
    // server is not asked.
    tap("bt1");
    EXPECT_EQ(warningLine(), "Choose the card to upgrade first.");
    EXPECT_FALSE(server.received(0x6612));
}

// A feed list with no card but the one being upgraded says so and closes the picker; one other card is
// offered.
TEST_F(Upgrading, AFeedListOfNothingButTheCardItselfClosesThePickerWithAWord) {
    openWith(mainCardOf(storeCard(kStormHawk)));
    struct Case {
        std::vector<uint64_t> listed;
        bool offered;
    };
    const Case cases[] = {{{}, false}, {{kStormHawk}, false}, {{9004}, true}, {{kStormHawk, 9004}, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.listed));
        Packet list(0x6613);
        list.u16(each.listed.size());
        for (uint64_t id : each.listed)
            sample::writePetCardBlock(list, storeCard(id)).u32(10).u32(5);
        server.replyTo(0x6612, list);
        // The warning of the round before would otherwise still be read, both where the same text
        // is expected and where none is.
        TopMessage::getInstance()->closeWarning();
        tap("bt1");
        waitForReplies();
        runFor(0.5);
        if (!each.offered) {
            EXPECT_EQ(picker(), nullptr);
            EXPECT_EQ(warningLine(), "You have no other cards to feed it.");
            continue;
        }
        ASSERT_NE(picker(), nullptr);
        EXPECT_TRUE(picker()->isVisible());
        EXPECT_EQ(warningLine(), "");
        // The upgraded card may stand in the server's list, as in the last case, and is left out
        // by the picker itself.
        ASSERT_EQ(picker()->cards().size(), 1u);
        EXPECT_EQ(picker()->cards().front()->id, 9004u);
        // The picker is closed before the next round, so that the tap on "bt1" reaches the page.
        tap("close");
        runFrames(2);
        ASSERT_EQ(picker(), nullptr);
    }
}

TEST_F(Upgrading, OverALayoutThatShowsAllThePageHidesItsCardAndButtonUntilItHasACard) {
    // These layouts show all their parts from the start. The page therefore has to hide what does
    // not apply by itself and cannot rely on how the layout was saved.
    useContraryLayouts(Contrary::On);
    PetCardUpgrade* page = open(PetCardUpgrade::create(nullptr));
    ASSERT_NE(page, nullptr);
    for (const char* name : {"b3", "cw", "ms", "ms1"})
        EXPECT_FALSE(page->layout().isVisible(name)) << name;
    main_ = mainCardOf(storeCard(kStormHawk));
    page->setMasterPetCard(&main_);
    for (const char* name : {"cw", "ms", "ms1"})
        EXPECT_TRUE(page->layout().isVisible(name)) << name;
    EXPECT_FALSE(page->layout().isVisible("cwno"));
    EXPECT_FALSE(page->layout().isVisible("b3")) << "no feed cards yet";
}

TEST_F(Upgrading, OnlyFeedCardsOfTheRareQualitiesAskFirst) {
    PetCardUpgrade& page = openWith(mainCardOf(storeCard(kStormHawk)));
    // A refused upgrade changes neither the card nor the feed, so every round starts from the same
    // state without a new page.
    server.replyTo(0x6616, Packet::refusal(0x6617, "Not now."));
    for (const uint8_t quality : {1, 2, 3, 14, 15, 16, 17}) {
        PetCardInfoUpgrade feed;
        feed.id = 9004;
        feed.quality = quality;
        feed.materialExp = 10;
        page.setSupplementPetCard({&feed});
        waitForReplies();
        tap("b3");
        // The values lie on both sides of each limit: 2 and 15 are sent at once, 3 and 14 ask
        // first.
        if (quality >= 3 && quality <= 14) {
            ASSERT_TRUE(waitForConfirm()) << int(quality);
            cancel();
            // Requests of the earlier rounds were taken out when they were read, so any 0x6616
            // found here would come from the cancelled box.
            EXPECT_FALSE(server.received(0x6616)) << int(quality);
        } else {
            EXPECT_EQ(server.next(0x6616).u64(), kStormHawk) << int(quality);
            waitForReplies();
        }
    }
}

// The question can stay open while the page changes under it. On confirming, the page has to look
// at the feed cards it holds now and not at those it had when it asked.
TEST_F(Upgrading, TheRareFeedBoxFeedsNothingOnceAnUpgradeHasSpentItsCards) {
    PetCardUpgrade& page = openWith(mainCardOf(storeCard(kStormHawk)));
    PetCardInfoUpgrade feed;
    feed.id = 9004;
    feed.quality = 5;
    feed.materialExp = 10;
    page.setSupplementPetCard({&feed});
    waitForReplies();
    tap("b3");
    ASSERT_TRUE(waitForConfirm());
    // An upgrade of the card done meanwhile, as another tap before the box would have sent.
    Packet upgraded(0x6617);
    // The reply clears the feed cards although the box is still open, which is checked before the
    // box is confirmed.
    push(sample::writePetCardBlock(upgraded, storeCard(kStormHawk)));
    runFrames(2);
    ASSERT_TRUE(page.getSupplementPetCard().empty());
    confirm();
    waitForReplies();
    EXPECT_FALSE(server.received(0x6616)) << "the box's feed cards are gone";
}

TEST_F(Upgrading, APreviewWithoutGainsShowsNoGreenAndARefusalKeepsTheFeedCards) {
    PetCardUpgrade& page = openWith(mainCardOf(storeCard(kStormHawk)));
    // A preview whose gains are all 0. The texts must then read as without a preview, with no "+0"
    // in them.
    server.replyTo(0x6614, Packet(0x6615).u64(kStormHawk).u8(0).u32(0).u32(0).u32(0));
    PetCardInfoUpgrade feed;
    feed.id = 9004;
    feed.quality = 1;
    feed.materialExp = 101;
    main_.bonusPercent = 50;
    // The bonus has to be on the page's card before the feed is handed over, because the sum is
    // worked out at that moment: 101 + 50 = 151, with the half point dropped.
    page.setMasterPetCard(&main_);
    page.setSupplementPetCard({&feed});
    sample::Request withBonus = server.next(0x6614);
    EXPECT_EQ(withBonus.u64(), kStormHawk);
    EXPECT_EQ(withBonus.u32(), 151u) << "101 and half of it, rounded down";
    waitForReplies();
    EXPECT_EQ(labelsOf(page.layout().get("tx2")), "Lv.31/40");
    EXPECT_EQ(labelsOf(page.layout().get("m")), "210-260");

    // A new main card while feed cards are held asks for their plain sum.
    page.setMasterPetCard(&main_);
    sample::Request plain = server.next(0x6614);
    EXPECT_EQ(plain.u64(), kStormHawk);
    EXPECT_EQ(plain.u32(), 101u);
    waitForReplies();

    server.replyTo(0x6616, Packet::refusal(0x6617, "The trainer is away."));
    tap("b3");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The trainer is away.");
    // A refusal must leave the feed as it was, so that the player can try again without picking
    // the cards anew.
    EXPECT_EQ(page.feedCards().size(), 1u);
    EXPECT_TRUE(page.layout().isVisible("b3"));
}

TEST_F(Upgrading, TheCardAndItsFeedShowTheirIconsWithoutTheListsMarks) {
    sample::PetCard locked = storeCard(kStormHawk);
    locked.locked = true;
    PetCardUpgrade& page = openWith(mainCardOf(locked));
    // The lock is set on the page's card itself and the card is handed over again, so the missing
    // mark is due to the page and not to an unlocked card.
    main_.locked = 1;
    page.setMasterPetCard(&main_);
    PetCardInfoUpgrade feed;
    feed.id = 9004;
    feed.iconId = 3;
    feed.quality = 1;
    feed.locked = 1;
    page.setSupplementPetCard({&feed});
    waitForReplies();
    // The first slot holds the card to upgrade, the second is the first feed slot. Their icons
    // differ, so a mix-up of the two would show.
    for (const auto& [slot, icon] : {std::pair{"11", locked.icon}, {"bt1", uint16_t(3)}}) {
        SCOPED_TRACE(slot);
        const ItemShow* cell = nullptr;
        for (engine::Node* child : page.layout().get(slot)->getChildren())
            cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->getData());
        EXPECT_EQ(cell->getData()->iconId, icon);
        EXPECT_FALSE(cell->getChildByTag(kPetCardLockTag)) << "no lock mark";
    }
    saveScreenshot("pet-upgrade-locked");
}

TEST_F(Upgrading, TouchingTheCardAsksForItsDetail) {
    PetCardUpgrade& page = openWith(mainCardOf(storeCard(kStormHawk)));
    // The collection, which takes the reply, is left out: its detail pop-up would cover the page.
    server.replyTo(0x6602, std::vector<Packet>{});
    // Both parts of the page lead to the same request, which carries 1 as its second figure.
    for (const char* name : {"cw", "1"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(page.layout().isVisible(name));
        tap(name);
        sample::Request detail = server.next(0x6602);
        EXPECT_EQ(detail.u64(), kStormHawk);
        EXPECT_EQ(detail.u8(), 1);
        EXPECT_TRUE(netWaitShown());
        quivane::closeNetWait();
    }

    // Marked closed, as the picker closes it, the page takes no touch until it has gone.
    server.forgetRequests();
    page.closeUI();
    ui::UESurfaceNode* surface = page.layout().surface();
    // The touch is handed straight to the page's listener, since the page must refuse it by its
    // own closed mark even when a touch still gets that far.
    surface->getTouchListener()->onTouchFromUEComp(surface, page.layout().get("cw"));
    page_ = nullptr;
    runFrames(3);
    sample::Request asked = server.next(0x6602);
    EXPECT_EQ(asked.u64(), kStormHawk);
    // The second figure tells the two requests apart: a touch would have sent 1. No further
    // request follows, so the touch was dropped.
    EXPECT_EQ(asked.u8(), 0) << "only the detail that the going page asks for";
    EXPECT_FALSE(server.received(0x6602));
}

TEST_F(Upgrading, AnUpgradeThatKeepsTheLevelSoundsWithoutTheLevelUp) {
    openWith(mainCardOf(storeCard(kStormHawk)));
    feedOne();
    // The number of sounds is noted first, so that the one checked below is known to have come
    // after this point.
    const size_t heard = host.audio().effects.size();
    server.replyTo(0x6616, std::vector<Packet>{});
    tap("b3");
    ASSERT_TRUE(server.received(0x6616));
    Packet upgraded(0x6617);
    // The reply is the stored card unchanged, at level 31 as before. The feed is still spent, and
    // the sound is played without the effect.
    push(sample::writePetCardBlock(upgraded, storeCard(kStormHawk)));
    EXPECT_FALSE(levelUpPlays());
    ASSERT_GT(host.audio().effects.size(), heard);
    EXPECT_THAT(host.audio().effects.back().path, EndsWith("bsxq.mp3"));
    EXPECT_TRUE(page_->feedCards().empty());
}

// The upgrade's reply is the card that was upgraded; another card chosen while it was on its way stays the
// page's card, and the spent feed cards go.
TEST_F(Upgrading, AnUpgradeAnsweredAfterAnotherCardWasChosenLeavesThatCard) {
    PetCardUpgrade& page = openWith(mainCardOf(storeCard(kStormHawk)));
    feedOne();
    server.replyTo(0x6616, std::vector<Packet>{});
    tap("b3");
    ASSERT_TRUE(server.received(0x6616));
    // The upgrade is still unanswered. Ending its wait lets another card be chosen in the
    // meantime, as the test needs.
    quivane::closeNetWait();
    PetCardInfoBase other = mainCardOf(storeCard(9001));
    page.setMasterPetCard(&other);
    sample::PetCard levelled = storeCard(kStormHawk);
    levelled.level = 40;
    Packet upgraded(0x6617);
    // The reply carries the id of the first card while the page holds 9001. Its level of 40 must
    // not be written to the card now shown, which stays at 24.
    push(sample::writePetCardBlock(upgraded, levelled));
    EXPECT_FALSE(levelUpPlays());
    waitForReplies();
    EXPECT_EQ(page.getMasterPetCard()->id, 9001u);
    EXPECT_EQ(page.layout().textOf("tx1"), other.name);
    EXPECT_EQ(page.getMasterPetCard()->level, 24);
    // The feed was spent by the upgrade whichever card is shown now, so it goes all the same, and
    // the collection is asked for again to bring in both changes.
    EXPECT_TRUE(page.feedCards().empty());
    EXPECT_TRUE(server.received(0x6600));
}

} // namespace
} // namespace test
