// A pet card's skill page: its slots, drawing a new candidate after the server's confirmation, learning it,
// and the detail that comes back as the page closes.

#include "Classes/pet/skill/PetCardSkill.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/detail/PetCardSkillDetail.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/pet/PetCardScreens.h"

namespace test {
namespace {

using namespace quivane;

// Runs the skill page through its requests and replies and reads the outcome from the layout's
// labels, icons and price lines. Opening asks for the card's skills with 0x661A. A draw first asks
// leave with 0x6620, and a confirmed box then sends 0x6622; 0x6624 learns the candidate, which
// moves from slot index 4 to index 3. openWith() creates the page, but open() must put it on the
// stage before the skills are asked for. Later tests push replies unasked, to feed in prices and
// cards of their own.
constexpr uint64_t kEmberFox = 9001;
constexpr uint64_t kMossTurtle = 9002;

class CardSkills : public OnPetCardStage {
protected:
    PetCardSkill& openWith(uint64_t id) { return openWith(mainCardOf(storeCard(id))); }
    PetCardSkill& openWith(const PetCardInfoBase& card) {
        // create() gets a pointer, so the card is first stored in the fixture, where it lasts for
        // the whole test and not just for this call.
        main_ = card;
        page_ = PetCardSkill::create(&main_);
        EXPECT_NE(page_, nullptr);
        return *page_;
    }
    Rgb colourOf(const std::string& name) {
        const auto* label = page_->layout().get<qv_uiedit::UELabel>(name);
        // A missing label gives a fixed colour instead of a crash, so that the comparison in the
        // test reports it.
        return label && label->getLabel() ? label->getLabel()->getColor().rgb() : 0x123456;
    }
    size_t childrenOf(const std::string& name) { return page_->layout().get(name)->getChildren().size(); }
    /// Whether the slot's icon is that picture of `folder`.
    bool showsIcon(size_t slot, const std::string& folder) {
        // Slots count from 0 and the layout's holders from 1, so slot 3 is looked up in
        // skillicon4. The skill reply must have arrived, since the icon id is read from it.
        const std::string path = folder + "/" + std::to_string(page_->skills()->slots[slot]->iconId) + ".png";
        // The picture is loaded afresh and compared by texture, which relies on sprites of one
        // file sharing one texture. A picture that cannot be loaded counts as not shown.
        const engine::Ref<engine::Sprite> expected(ui::UIResourcesManage::create(path, false));
        for (const engine::Node* child :
             page_->layout().get("skillicon" + std::to_string(slot + 1))->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
                return expected && sprite->getTexture() == expected->getTexture();
        return false;
    }

    PetCardInfoBase main_;
    PetCardSkill* page_ = nullptr;
};

TEST_F(CardSkills, ACandidateIsDrawnAfterTheServersWordAndLearnedInPlaceOfTheFourthSkill) {
    // Moss Turtle's grade 2 gives its name colour class 2; its series line is given class 4, which grade 4
    // would map to class 3.
    PetCardInfoBase card = mainCardOf(storeCard(kMossTurtle));
    card.seriesColour = 4;
    PetCardSkill& page = openWith(card);
    // Until the reply comes the page shows the level of the card it was handed; the form with
    // "Lv." arrives with the skills.
    EXPECT_EQ(page.layout().textOf("tx12"), "12/40") << "before the skills come";
    open(&page);
    EXPECT_EQ(server.next(0x661A).u64(), kMossTurtle);
    waitForReplies();
    EXPECT_EQ(page.layout().textOf("tx11"), "Moss Turtle");
    EXPECT_EQ(colourOf("tx11"), qualityColorTable[2]) << "the colour of the grade's class";
    EXPECT_EQ(colourOf("xl1"), qualityColorTable[4]) << "the series line's own colour class";
    EXPECT_EQ(page.layout().textOf("tx12"), "Lv.12/40");
    EXPECT_EQ(page.layout().textOf("tx1"), "2/5");
    EXPECT_EQ(colourOf("tx1"), rgb::kGreen);
    EXPECT_EQ(page.layout().textOf("tx4"), "0/5") << "the fourth skill is not learned yet";
    EXPECT_EQ(colourOf("tx4"), rgb::kWhite);
    EXPECT_EQ(page.layout().textOf("tx5"), "") << "no candidate yet";
    EXPECT_EQ(childrenOf("skillicon5"), 1u) << "only the plus mark";
    EXPECT_EQ(childrenOf("skillicon4"), 2u) << "the grey icon and the plus mark";
    EXPECT_TRUE(showsIcon(3, "skillicongray")) << "not learned yet";
    EXPECT_TRUE(showsIcon(0, "skillicon"));
    EXPECT_TRUE(page.layout().isVisible("txzsb")) << "the first draw is free";
    EXPECT_FALSE(page.layout().isVisible("txszb1"));
    saveScreenshot("pet-skills");
    // The empty candidate slot has no skill to show.
    tap("skillicon5");
    runFrames(2);
    EXPECT_EQ(findNode<PetCardSkillDetail>(), nullptr);
    EXPECT_FALSE(server.received(0x661C));

    tap("b1");
    EXPECT_EQ(server.next(0x6620).u64(), kMossTurtle);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Draw a candidate skill for Moss Turtle? The first draw is free.");
    EXPECT_NE(PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent::OneAtATime), nullptr)
        << "one such box at a time";
    confirm();
    EXPECT_EQ(server.next(0x6622).u64(), kMossTurtle);
    waitForReplies();
    EXPECT_EQ(page.layout().textOf("tx5"), "1/5");
    EXPECT_EQ(childrenOf("skillicon5"), 1u) << "its icon, and no plus mark";
    EXPECT_TRUE(showsIcon(4, "skillicon"));
    // The candidate reply carries the price of the next draw, 20 here, so the free line gives way
    // to the paid one.
    EXPECT_TRUE(page.layout().isVisible("txszb1"));
    EXPECT_EQ(page.layout().textOf("tszsb2"), "20");
    EXPECT_FALSE(page.layout().isVisible("txzsb"));
    saveScreenshot("pet-skills-candidate");

    tap("b3");
    EXPECT_EQ(server.next(0x6624).u64(), kMossTurtle);
    waitForReplies();
    // The 1/5 stood at the fifth text before; learning moves it to the fourth, where 0/5 was, and
    // clears the fifth.
    EXPECT_EQ(page.layout().textOf("tx4"), "1/5") << "the candidate took the fourth place";
    EXPECT_EQ(page.layout().textOf("tx5"), "");
    EXPECT_EQ(page.skills()->slots[4]->skillId, 0u);
    EXPECT_EQ(page.mainCard()->level, 12) << "the learn reply does not change the page's card";

    tap("skillicon1");
    waitForReplies();
    auto* detail = findNode<PetCardSkillDetail>();
    ASSERT_NE(detail, nullptr);
    sample::Request asked = server.next(0x661C);
    EXPECT_EQ(asked.u64(), kMossTurtle);
    EXPECT_EQ(asked.u32(), page.skills()->slots[0]->skillId);
    saveScreenshot("pet-skills-detail");
    detail->setClosedEvent();
    runFrames(2);

    // This reference keeps the surface alive past the end of the page, so that its flag can be
    // read after the tap.
    const engine::Ref<ui::UESurfaceNode> surface(page.layout().surface());
    tap("close");
    EXPECT_TRUE(surface->isForceDisableAllTouch()) << "nothing on the closing page reacts";
    runFrames(2);
    sample::Request again = server.next(0x6602);
    EXPECT_EQ(again.u64(), kMossTurtle);
    // The byte is 0 when the collection asks for the detail and 1 when the open page asks, as a
    // later test checks.
    EXPECT_EQ(again.u8(), 0) << "the collection shows the card's detail again";
}

TEST_F(CardSkills, LevelTextsAreColouredByHowFarTheSkillHasRisen) {
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    // The colour follows the level against its top: 3 of 5 is green, 5 of 5 yellow and 0 of 5
    // white. With skill id 0 the text is empty even at 3 of 5, and its colour is not compared.
    struct Case {
        uint32_t skillId;
        uint16_t level;
        uint16_t maxLevel;
        const char* text;
        Rgb colour;
    };
    // White comes after the others, so that it is set and not left from the layout.
    for (const Case& each : {Case{7, 3, 5, "3/5", rgb::kGreen}, Case{7, 5, 5, "5/5", rgb::kYellow},
                             Case{7, 0, 5, "0/5", rgb::kWhite}, Case{0, 3, 5, "", rgb::kWhite}}) {
        PetCardSkillInfo slot;
        slot.skillId = each.skillId;
        slot.level = each.level;
        slot.maxLevel = each.maxLevel;
        page.createLv(page.layout().get<qv_uiedit::UELabel>("tx2"), &slot);
        EXPECT_EQ(page.layout().textOf("tx2"), each.text) << each.level;
        if (each.skillId) {
            EXPECT_EQ(colourOf("tx2"), each.colour) << each.level;
        }
    }

    PetCardSkillInfo empty;
    empty.plusMark = 1;
    page.createIcon(page.layout().get("skillicon2"), &empty);
    // A count of one also means that nothing the skill reply may have put in this holder is left
    // beside the mark.
    EXPECT_EQ(childrenOf("skillicon2"), 1u) << "an empty slot still shows its plus mark";

    // A learned skill with the plus mark: the icon upright in the middle, the mark in the top right corner.
    PetCardSkillInfo marked = *page.skills()->slots[0];
    marked.plusMark = 1;
    engine::Node* holder = page.layout().get("skillicon3");
    page.createIcon(holder, &marked);
    const engine::Size size = holder->getContentSize();
    const engine::Sprite* icon = nullptr;
    const ui::SimpleAnimat* plus = nullptr;
    // Keeps the first child of each kind, so the icon and the mark may come in either order.
    for (engine::Node* child : holder->getChildren()) {
        icon = icon ? icon : dynamic_cast<const engine::Sprite*>(child);
        plus = plus ? plus : dynamic_cast<const ui::SimpleAnimat*>(child);
    }
    ASSERT_TRUE(icon && plus);
    // Here y grows downwards, so the picture is flipped to stand upright, and a y of 10 lies near
    // the top. In a holder of 60 by 60 the icon is at 30, 30 and the mark at 50, 10.
    EXPECT_LT(icon->getScaleY(), 0);
    EXPECT_FLOAT_EQ(icon->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(icon->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(icon->getPosition().x, size.width / 2);
    EXPECT_FLOAT_EQ(icon->getPosition().y, size.height / 2);
    EXPECT_FLOAT_EQ(plus->getPosition().x, size.width - 10);
    EXPECT_FLOAT_EQ(plus->getPosition().y, 10);
    // Order 1 draws the mark over a sibling at the default order 0, whichever of them was added
    // first.
    EXPECT_EQ(plus->getZOrder(), 1);
}

TEST_F(CardSkills, TheSkillReplyRenewsThePagesCopyOfTheCard) {
    // The page was handed a card that is out of date in every field the skill reply carries.
    const sample::PetCard stored = storeCard(kMossTurtle);
    PetCardInfoBase stale = mainCardOf(stored);
    stale.name = "Old Turtle";
    stale.level = 3;
    stale.maxLevel = 9;
    stale.iconId = storeCard(kEmberFox).icon;
    stale.quality = 17;
    PetCardSkill& page = openWith(stale);
    // Nothing has been asked yet, so the outdated 3/9 is what the page has to show.
    EXPECT_EQ(page.layout().textOf("tx12"), "3/9");
    open(&page);
    waitForReplies();
    EXPECT_EQ(page.mainCard()->name, "Moss Turtle");
    EXPECT_EQ(page.mainCard()->level, stored.level);
    EXPECT_EQ(page.mainCard()->maxLevel, stored.maxLevel);
    EXPECT_EQ(page.mainCard()->iconId, stored.icon);
    EXPECT_EQ(page.mainCard()->quality, stored.quality);
    EXPECT_EQ(page.layout().textOf("tx11"), "Moss Turtle");
    EXPECT_EQ(colourOf("tx11"), qualityColorTable[QualityToColor(stored.quality)]);
    EXPECT_EQ(page.layout().textOf("tx12"), "Lv.12/40");
    const ItemShow* cell = nullptr;
    for (engine::Node* child : page.layout().get("11")->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(cell && cell->getData());
    // The cell holds data of its own, so a page that renewed just its card would still show the
    // old icon here. Its quality is a colour class and not the raw value, hence the conversion,
    // and the casts bring the expected values to the narrow types compared.
    EXPECT_EQ(cell->getData()->iconId, int16_t(stored.icon)) << "the cell is made again from the reply";
    EXPECT_EQ(cell->getData()->quality, int8_t(QualityToColor(stored.quality)));
}

TEST_F(CardSkills, OverALayoutThatShowsAllThePageShowsTheCardAndOneOfItsPriceLines) {
    // Set before the page is created, so that it starts from this layout: a part that the page did
    // not hide itself would stay visible.
    useContraryLayouts(Contrary::On);
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    EXPECT_FALSE(page.layout().isVisible("cwno"));
    EXPECT_TRUE(page.layout().isVisible("cw"));
    EXPECT_TRUE(page.layout().isVisible("txzsb")) << "the first draw is free";
    EXPECT_FALSE(page.layout().isVisible("txszb1"));
    // Taking the card away swaps the two areas, so the test sees both of them shown and hidden.
    page.setMasterPetCard(nullptr);
    EXPECT_FALSE(page.layout().isVisible("cw"));
    EXPECT_TRUE(page.layout().isVisible("cwno"));
}

TEST_F(CardSkills, ALockedCardShowsItsPlainIconAndAConfirmedLearnMovesEvenAnEmptyCandidate) {
    main_ = mainCardOf(storeCard(kMossTurtle));
    // The lock is set before create(), so that the page has a locked card from the start.
    main_.locked = 1;
    page_ = open(PetCardSkill::create(&main_));
    ASSERT_NE(page_, nullptr);
    waitForReplies();
    const ItemShow* cell = nullptr;
    for (engine::Node* child : page_->layout().get("11")->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->getData());
    EXPECT_EQ(cell->getData()->iconId, main_.iconId);
    EXPECT_FALSE(cell->getChildByTag(kPetCardLockTag)) << "no lock mark";
    saveScreenshot("pet-skills-locked");

    // Both conditions are needed for the move to be seen: an empty candidate, and a skill in the
    // fourth slot that the move can wipe out.
    ASSERT_EQ(page_->skills()->slots[4]->skillId, 0u);
    ASSERT_NE(page_->skills()->slots[3]->skillId, 0u);
    sample::PetCard after = storeCard(kMossTurtle);
    // The rating marks the card of this reply, so that it can be recognised in the collection's
    // list.
    after.rating = 4321;
    Packet learned(0x6625);
    // Without this reply the test server turns down learning when no candidate was drawn, as the
    // test of refusals shows. Here it allows it, and the page moves the slot without a check of
    // its own.
    server.replyTo(0x6624, sample::writePetCardBlock(learned, after));
    tap("b3");
    waitForReplies();
    EXPECT_EQ(page_->skills()->slots[3]->skillId, 0u) << "the server allowed it; the empty slot moved";
    EXPECT_EQ(page_->layout().textOf("tx4"), "");
    // Stays 0 when the card is not in the list, so a card that was dropped fails the check too.
    uint32_t listed = 0;
    for (const auto& card : collection_->cardList()->cards)
        listed = card->id == kMossTurtle ? card->rating : listed;
    EXPECT_EQ(listed, 4321u) << "the collection has the card as learning left it";
    EXPECT_THAT(host.audio().effects.back().path, testing::EndsWith("shopbuyitem.mp3"));
}

TEST_F(CardSkills, TheCardAreaAsksForTheCardsDetailAndANewCardClearsWhatHungOnTheLevelText) {
    // Refused, so that no detail pop-up covers the page.
    server.replyTo(0x6602, Packet::refusal(0x6603, "Not now."));
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    for (const char* name : {"cw", "1"}) {
        // Forgotten on each pass, so that the request made through the first name cannot pass for
        // that of the second.
        server.forgetRequests();
        tap(name);
        sample::Request asked = server.next(0x6602);
        EXPECT_EQ(asked.u64(), kMossTurtle) << name;
        EXPECT_EQ(asked.u8(), 1) << name << ": asked from the page";
        waitForReplies();
    }
    // Marked closed but not yet gone, as the picker may leave it, the page still asks.
    server.forgetRequests();
    // No frame is run between the mark and the touch, so the page is still there. The touch goes
    // straight to the listener, since the surface of a closing page no longer reacts to taps.
    page.closeUI();
    ui::UESurfaceNode* surface = page.layout().surface();
    surface->getTouchListener()->onTouchFromUEComp(surface, page.layout().get("cw"));
    sample::Request asked = server.next(0x6602);
    EXPECT_EQ(asked.u64(), kMossTurtle);
    EXPECT_EQ(asked.u8(), 1);
    // The mark is taken back so that the page stays for the rest of the test.
    page.setClosed(false);
    waitForReplies();

    engine::LabelTTF* level = page.layout().get<qv_uiedit::UELabel>("tx12")->getLabel();
    ASSERT_NE(level, nullptr);
    // An empty node is hung on the label to see it cleared. The card set next has the same id as
    // the one shown, so clearing must not depend on the id having changed.
    level->addChild(engine::Node::create());
    PetCardInfoBase other = mainCardOf(storeCard(kMossTurtle));
    page.setMasterPetCard(&other);
    EXPECT_TRUE(level->getChildren().empty());
    waitForReplies();

    page.setMasterPetCard(nullptr);
    server.forgetRequests();
    tap("cwno");
    runFrames(2);
    EXPECT_FALSE(server.received(0x6602)) << "no card, no detail";
    // With a card, closing asks for its detail, as the first test shows; without one there is no
    // id to ask for.
    tap("close");
    runFrames(3);
    EXPECT_FALSE(server.received(0x6602)) << "nor as the page without a card goes";
}

TEST_F(CardSkills, WithoutItsSkillsThePageStillShowsTheDrawsPriceAndSoundsTheLearn) {
    // Set before the page opens, since opening sends this request. The page has to go on working
    // with skills() null.
    server.replyTo(0x661A, Packet::refusal(0x661B, "The trainer is away."));
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    ASSERT_EQ(page.skills(), nullptr);
    ASSERT_FALSE(page.layout().isVisible("txszb1"));

    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    // The price comes with the candidate reply and not from the skill list, so it is shown
    // although the page has no slots to put the candidate in.
    EXPECT_TRUE(page.layout().isVisible("txszb1"));
    EXPECT_FALSE(page.layout().isVisible("txzsb"));
    EXPECT_EQ(page.layout().textOf("tszsb2"), "20");

    // Counted before the tap, so that one new sound is required and an older one cannot pass for
    // it.
    const size_t sounds = host.audio().effects.size();
    tap("b3");
    waitForReplies();
    ASSERT_EQ(host.audio().effects.size(), sounds + 1);
    EXPECT_THAT(host.audio().effects.back().path, testing::EndsWith("shopbuyitem.mp3"));
}

TEST_F(CardSkills, TheRefreshBoxAnswersForTheCardItAskedAbout) {
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    cancel();
    runFrames(2);
    EXPECT_FALSE(server.received(0x6622)) << "cancel draws nothing";
    EXPECT_EQ(page.skills()->slots[4]->skillId, 0u);

    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    PetCardInfoBase other = mainCardOf(storeCard(kEmberFox));
    // The page changes to Ember Fox while the box for Moss Turtle is still open. The box has to
    // keep the id it was made with: taking the page's card at the moment of confirming would send
    // 9001 instead of 9002.
    page.setMasterPetCard(&other);
    waitForReplies();
    ASSERT_EQ(page.mainCard()->id, kEmberFox);
    confirm();
    EXPECT_EQ(server.next(0x6622).u64(), kMossTurtle) << "the box asked about the card shown then";
}

/// A skill page reply for the card: one skill at 2/5, then empty slots, and a free draw.
Packet skillsOf(const sample::PetCard& card) {
    Packet reply(0x661B);
    // The card's head comes first: id, level, top level, icon, quality and name. These are the
    // values from which the page renews its copy of the card.
    reply.u64(card.id).u16(card.level).u16(card.maxLevel).u16(card.icon).u8(card.quality).string(card.name);
    // A slot is a 32-bit skill id and four 16-bit values, of which the second and third are the
    // level and its top: 2 and 5 here, shown as 2/5.
    reply.u32(700).u16(1).u16(2).u16(5).u16(0);
    // No count is sent, so four slots with id 0 make up the five that a reply holds.
    for (int slot = 1; slot < 5; ++slot)
        reply.u32(0).u16(0).u16(0).u16(0).u16(1);
    // The last value is the price of the next draw, and 0 makes it free.
    return reply.u32(0);
}

/// A candidate reply: the card, one slot and the price of the next draw.
Packet candidateOf(uint64_t card, uint32_t skillId, uint32_t price) {
    Packet reply(0x6623);
    // Of the card it holds the id alone, unlike the skill reply, so it names the card but brings
    // nothing to renew the page's copy with.
    reply.u64(card).u32(skillId).u16(3).u16(2).u16(5).u16(0).u32(price);
    return reply;
}

TEST_F(CardSkills, EachReplysLastValueChoosesThePriceLine) {
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    // From a paid draw back to a free one too, so that the free line is shown again, not left as it was.
    for (const uint32_t price : {7u, 0u, 3u, 0u}) {
        // Card and skill are the same on each pass, so the price is the one thing that changes.
        server.push(candidateOf(kMossTurtle, 801, price));
        waitForReplies();
        EXPECT_EQ(page.layout().isVisible("txszb1"), price != 0) << price;
        EXPECT_EQ(page.layout().isVisible("txzsb"), price == 0) << price;
        // On a free draw the paid line is hidden, so its number is not compared.
        if (price != 0) {
            EXPECT_EQ(page.layout().textOf("tszsb2"), std::to_string(price));
        }
    }
    EXPECT_EQ(page.skills()->slots[4]->skillId, 801u);
    EXPECT_EQ(page.skills()->lastValue, 0u) << "the candidate's price is shown, not kept";
}

TEST_F(CardSkills, RepliesAboutAnotherCardLeaveThePageAsItIs) {
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    // Pushed unasked, in the way a late answer would reach a page that has since moved on to
    // another card.
    server.push(candidateOf(kEmberFox, 801, 7));
    waitForReplies();
    EXPECT_EQ(page.skills()->slots[4]->skillId, 0u) << "another card's candidate";
    EXPECT_FALSE(page.layout().isVisible("txszb1"));

    // A candidate for the right card is put in place first, at 2/5, so that a learn reply accepted
    // by mistake would be seen to empty the slot.
    server.push(candidateOf(kMossTurtle, 802, 0));
    waitForReplies();
    Packet learned(0x6625);
    server.push(sample::writePetCardBlock(learned, storeCard(kEmberFox)));
    waitForReplies();
    EXPECT_EQ(page.skills()->slots[4]->skillId, 802u) << "another card learned its candidate";
    EXPECT_EQ(page.layout().textOf("tx5"), "2/5");

    // If taken, this reply would replace the card's name and its slots together, so the id, the
    // name text and the card id of the stored skills are all compared.
    server.push(skillsOf(storeCard(kEmberFox)));
    waitForReplies();
    EXPECT_EQ(page.mainCard()->id, kMossTurtle);
    EXPECT_EQ(page.layout().textOf("tx11"), "Moss Turtle");
    EXPECT_EQ(page.skills()->cardId, kMossTurtle);
}

TEST_F(CardSkills, APageWithoutACardShowsTheSkillsThatReachIt) {
    page_ = open(PetCardSkill::create(nullptr));
    ASSERT_NE(page_, nullptr);
    runFrames(1);
    EXPECT_FALSE(server.received(0x661A)) << "no card, nothing to ask";
    // With no card of its own the page has no id to hold the reply against, so it takes these
    // skills, where a page with a card turns away those of another.
    server.push(skillsOf(storeCard(kMossTurtle)));
    waitForReplies();
    ASSERT_NE(page_->skills(), nullptr);
    EXPECT_EQ(page_->layout().textOf("tx1"), "2/5");
    EXPECT_EQ(page_->mainCard(), nullptr);
}

TEST_F(CardSkills, WithoutItsLayoutThePageDoesNotOpenNorAskForTheSkills) {
    // A modal page without its layout would have no close button to let the player out.
    loseFile(PetCardSkill::kLayout);
    main_ = mainCardOf(storeCard(kMossTurtle));
    EXPECT_EQ(PetCardSkill::create(&main_), nullptr);
    runFrames(2);
    EXPECT_FALSE(server.received(0x661A));
}

TEST_F(CardSkills, RefusalsAreShownAndChangeNothing) {
    PetCardSkill& page = openWith(kMossTurtle);
    open(&page);
    waitForReplies();
    // No reply is scripted for this tap: the test server itself refuses to learn while no
    // candidate has been drawn.
    tap("b3");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Draw a candidate skill first.");
    EXPECT_EQ(page.layout().textOf("tx4"), "0/5");

    server.replyTo(0x6620, Packet::refusal(0x6621, "The trainer is away."));
    tap("b1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The trainer is away.");
    // The refusal stops the draw at its first step, so the request that follows a confirmed box is
    // not sent.
    EXPECT_FALSE(server.received(0x6622));
}

} // namespace
} // namespace test
