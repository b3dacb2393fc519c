// One skill of a pet card: its cost or the server's note, and learning it against the stand-in's cards.

#include "Classes/pet/detail/PetCardSkillDetail.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "engine/base/Ref.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "tests/support/game/InGame.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;

// Ember Fox and its first skill, "Fire Bite".
constexpr uint64_t kFox = 9001;
constexpr uint32_t kBite = 11;

// Answers that differ from the server's usual ones are set before openSkill, because the pop-up
// asks for its detail as it opens. After that, a test either pushes a reply unasked or draws one
// out with a tap.
class PetCardSkillDetails : public InGame {
protected:
    // Checks the two requests of the opening in order: the detail with card id and skill id, then,
    // once that is answered, the skill page with the card id alone. next takes a request off the
    // record, so the received check after it could find only a second one.
    PetCardSkillDetail& openSkill() {
        openScreen(PetCardSkillDetail::create(kFox, kBite));
        EXPECT_EQ(server.next(0x661C).body, Packet(0).u64(kFox).u32(kBite).body);
        waitForReplies();
        EXPECT_EQ(server.next(0x661A).body, Packet(0).u64(kFox).body) << "the skill page reloads";
        EXPECT_FALSE(server.received(0x661A)) << "once";
        // The card skill screen beneath ends the wait when its page comes.
        closeNetWait();
        runFrames(2);
        return *findNode<PetCardSkillDetail>();
    }
    static LayoutView view(PetCardSkillDetail& detail) { return detail.getSurface(); }
};

TEST_F(PetCardSkillDetails, ALearnableSkillShowsItsCostAndLearningAsksAgain) {
    // The collection opens first, so that learning has a held card to update: the rating of 3400
    // read below must have become 3500 after the tap.
    openScreen(PetCardUI::getInstance(false));
    waitForReplies();
    ASSERT_TRUE(runUntil([] { return PetCardUI::getInstance(true)->entryCount() == 30; }));
    runFrames(1);
    ASSERT_EQ(PetCardUI::getInstance(true)->currentPetCard()->rating, 3400u);
    PetCardSkillDetail& detail = openSkill();
    EXPECT_EQ(textOf("tx1"), "Fire Bite");
    EXPECT_EQ(textOf("tx2"), "Active skill");
    EXPECT_EQ(textOf("tx4"), "3");
    EXPECT_TRUE(isShown("nk3"));
    EXPECT_FALSE(isShown("nk4"));
    EXPECT_TRUE(isShown("hfjb"));
    EXPECT_FALSE(isShown("hfzsb"));
    EXPECT_EQ(textOf("tx5"), "800");
    EXPECT_TRUE(showsText("Strikes the foe in front"));
    saveScreenshot("pet_card_skill_detail");

    // An index rather than an iterator marks the end of the sounds so far, since an iterator could
    // become invalid as more are added.
    const size_t heard = host.audio().effects.size();
    tap("but1");
    EXPECT_EQ(server.next(0x661E).body, Packet(0).u64(kFox).u32(kBite).body);
    waitForReplies();
    // This takes one detail request and the next check finds none left, so learning asks for the
    // detail exactly once.
    EXPECT_TRUE(server.next(0x661C).type) << "the detail is asked for again";
    EXPECT_FALSE(server.received(0x661C));
    EXPECT_EQ(PetCardUI::getInstance(true)->currentPetCard()->rating, 3500u)
        << "the collection holds the card as learning left it";
    // Counts afresh at each call, and only from index heard onwards, so sounds played while the
    // screens opened are left out. With heard at 4 and six sounds now, it looks at the last two.
    const auto learned = [&] {
        return std::ranges::count_if(host.audio().effects.begin() + ptrdiff_t(heard),
                                     host.audio().effects.end(),
                                     [](const auto& sound) { return sound.path.ends_with("/bsxq.mp3"); });
    };
    EXPECT_EQ(learned(), 1);
    waitForReplies();
    closeNetWait();
    EXPECT_EQ(textOf("tx4"), "4");
    EXPECT_NE(detail.detail(), nullptr);

    // Sets the answer to the next learn request. The level text must then stay at the 4 that the
    // successful learning brought.
    server.replyTo(0x661E, Packet::refusal(0x661F, "You have too little gold."));
    tap("but1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too little gold.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(textOf("tx4"), "4");
}

TEST_F(PetCardSkillDetails, LearningWithoutTheCollectionOpenMakesNoCollectionOfItsOwn) {
    openSkill();
    // getInstance(true) gives null instead of making a collection, so looking for one does not
    // itself cause what this test rules out.
    ASSERT_EQ(PetCardUI::getInstance(true), nullptr);
    // Drops what the opening sent, so the checks below see only what follows the tap.
    server.forgetRequests();
    tap("but1");
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(server.received(0x661C)) << "the detail is asked for again";
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    EXPECT_FALSE(server.received(0x6600)) << "no list for a collection that nobody opened";
    EXPECT_FALSE(server.received(0x662F)) << "the cards keep their marks of new ones";
}

TEST_F(PetCardSkillDetails, TheCostIsInGoldOrDiamondsAndTheNoteTakesItsPlace) {
    openSkill();
    // Each case follows one that showed the contrary, starting from the gold cost that the pop-up opened
    // with.
    const struct {
        // State 1 shows "nk3" with the cost, marked by "hfjb" for kind 1 and "hfzsb" for kind 2.
        // State 2 shows "nk4" alone, although a kind and a cost are sent with it.
        uint8_t learnState, costKind;
        uint32_t cost;
        // The names stand in the order in which the loop below visits them, with one space
        // between, because the two strings are compared whole.
        const char* shown;
    } cases[] = {{1, 2, 900, "nk3 hfzsb"}, {2, 1, 950, "nk4"}, {1, 1, 990, "nk3 hfjb"}};
    for (const auto& [learnState, costKind, cost, shown] : cases) {
        Packet reply(0x661D);
        reply.string("Fire Bite").string("Active skill").string("Bites <b>hard</b>.").u16(7).u16(3);
        // The reply comes unasked, so the same open pop-up is redrawn for each case and must undo
        // what the case before it showed.
        push(reply.u8(learnState).u8(costKind).u32(cost).string("At its highest level."));
        runFrames(1);
        std::string visible;
        // In the first case "nk3" goes in without a space, "hfjb" is hidden and skipped, and
        // "hfzsb" follows with a space, giving "nk3 hfzsb". One comparison thus covers what shows
        // and what must not.
        for (const char* name : {"nk3", "hfjb", "hfzsb", "nk4"})
            if (isShown(name))
                visible += (visible.empty() ? "" : " ") + std::string(name);
        EXPECT_EQ(visible, shown) << int(learnState) << " " << int(costKind);
        if (learnState == 1) {
            EXPECT_EQ(textOf("tx5"), std::to_string(cost));
        }
    }
    EXPECT_TRUE(showsText("Bites <b>hard</b>.")) << "the description is plain text";
}

TEST_F(PetCardSkillDetails, ClosingLearnsNothingMore) {
    openSkill();
    // Both touches come before the pop-up has gone.
    for (const char* name : {"close", "but1"}) {
        // "but1" must still be found after "close" was touched, or the second touch would prove
        // nothing. No frame is run between the two.
        const auto at = find(name);
        ASSERT_TRUE(at);
        touch(engine::TouchPhase::Began, at->rect.centre());
        touch(engine::TouchPhase::Ended, at->rect.centre());
    }
    runFrames(2);
    EXPECT_EQ(findNode<PetCardSkillDetail>(), nullptr);
    EXPECT_FALSE(server.received(0x661E));
}

TEST_F(PetCardSkillDetails, AnActionReportedToThePopUpChangesNothing) {
    PetCardSkillDetail& detail = openSkill();
    server.forgetRequests();
    // Calls the listener interface directly, with the names of real buttons among others: a
    // reported action must neither learn nor close, as a touch on those buttons would.
    ui::ActionListener& listener = detail;
    for (const char* name : {"but1", "close", "delete"}) {
        // The reference keeps the action alive while the event is given a bare pointer to it.
        auto action = engine::makeRef<ui::Action>(name);
        ui::ActionEvent event(nullptr, action.get());
        listener.itemAction(nullptr, &event);
    }
    runFrames(2);
    EXPECT_EQ(findNode<PetCardSkillDetail>(), &detail);
    EXPECT_FALSE(detail.getClosed());
    EXPECT_FALSE(server.received(0x661E));
    EXPECT_FALSE(server.received(0x661C));
}

TEST_F(PetCardSkillDetails, WithoutItsLayoutNothingIsAsked) {
    loseFile("ui_zhaohuan2.gui.xml");
    // create is called directly because openSkill expects a pop-up and its requests. A wait left
    // on the screen here would have no reply to end it.
    EXPECT_EQ(PetCardSkillDetail::create(kFox, kBite), nullptr);
    runFrames(2);
    EXPECT_FALSE(server.received(0x661C));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(PetCardSkillDetails, ASkillThatCannotBeLearnedShowsOnlyTheNote) {
    Packet reply(0x661D);
    // The first number, 3, selects the picture "skillicon/3.png" checked below. State 2 then hides
    // the cost panel although kind 2 and a cost of 40 are sent.
    reply.string("Fire Howl").string("Passive").string("Warms the pack.").u16(3).u16(5).u8(2).u8(2).u32(40);
    server.replyTo(0x661C, reply.string("<f color=\"ffe8b01a\">Learn it at level 30.</f>"));
    PetCardSkillDetail& detail = openSkill();
    EXPECT_FALSE(isShown("nk3"));
    EXPECT_TRUE(isShown("nk4"));
    EXPECT_TRUE(showsText("Learn it at level 30."));
    saveScreenshot("pet_card_skill_note");
    // The skill's picture, upright in the middle of its canvas.
    const engine::Node* holder = view(detail).get("jineng");
    const engine::Sprite* icon = nullptr;
    // Keeps the first sprite among the children; later ones do not replace it.
    for (engine::Node* child : holder->getChildren())
        icon = icon ? icon : dynamic_cast<const engine::Sprite*>(child);
    ASSERT_NE(icon, nullptr);
    // Loads the same picture again to compare textures, which relies on both loads giving the same
    // one.
    const engine::Ref<engine::Sprite> expected(ui::UIResourcesManage::create("skillicon/3.png", false));
    ASSERT_TRUE(expected);
    EXPECT_EQ(icon->getTexture(), expected->getTexture());
    // The vertical flip turns about the anchor, so with the anchor in the middle the picture keeps
    // to the same rectangle.
    EXPECT_EQ(icon->getScaleY(), -1);
    EXPECT_EQ(icon->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(icon->getPosition(),
              (engine::Point{holder->getContentSize().width / 2, holder->getContentSize().height / 2}));

    const auto holders = {"nk4", "ms1", "jineng"};
    std::vector<int> before;
    for (const char* holder : holders)
        before.push_back(view(detail).get(holder)->getChildrenCount());
    // A second drawing has to replace the views of the first. If it only added its own, the counts
    // noted above would grow with each redraw.
    detail.updateUI();
    runFrames(1);
    // Walks the noted counts in step with the holders, so both loops must go through them in the
    // same order.
    size_t index = 0;
    for (const char* holder : holders)
        EXPECT_EQ(view(detail).get(holder)->getChildrenCount(), before[index++])
            << holder << " holds one view";
}

TEST_F(PetCardSkillDetails, ADetailOfAnotherLearnStateShowsNeitherPanel) {
    // The layout shows both panels; the pop-up hides them until a state names one.
    Packet reply(0x661D);
    reply.string("Fire Bite").string("Active skill").string("Strikes the foe.").u16(7).u16(3);
    // State 3 is neither of the two that name a panel. The cost and the note are sent all the
    // same, and the skill's name must still be drawn.
    server.replyTo(0x661C, reply.u8(3).u8(1).u32(800).string("Not yet."));
    openSkill();
    EXPECT_EQ(textOf("tx1"), "Fire Bite");
    EXPECT_FALSE(isShown("nk3"));
    EXPECT_FALSE(isShown("nk4"));
}

TEST_F(PetCardSkillDetails, ARefusedDetailIsShownAndKeepsTheLastDrawing) {
    openSkill();
    server.forgetRequests();
    push(Packet::refusal(0x661D, "That card has no such skill."));
    runFrames(1);
    EXPECT_EQ(warningLine(), "That card has no such skill.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(server.received(0x661A)) << "the skill page is not asked to reload";
    EXPECT_EQ(textOf("tx1"), "Fire Bite");
}

} // namespace
} // namespace test
