// An NPC's questions on a topic, asked from its menu.

#include "Classes/quest/question/NpcQuestion.h"

#include "Classes/net/NetPackage.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "quivanelab/ui/UIScrollView.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using sample::makeId;

const sample::Id kScout = makeId(sample::kNpcUnit, 106);
constexpr uint32_t kTopic = 7;

/// Beside the scout in the fields, who asks about them.
class NpcQuestions : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kField, {10, 21}); }

    NpcMenu* askTheScout() {
        tapUnit(kScout);
        tapUnit(kScout);
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            ADD_FAILURE() << "the menu was not built";
        // The topic's button is named "questiontopic" and tagged with the topic's place, as the guide finds
        // it.
        const auto topic = find("questiontopic");
        EXPECT_TRUE(topic && topic->node->getTag() == 0);
        if (!tapText("The ways of the fields"))
            return nullptr;
        EXPECT_EQ(server.next(0x3600).u32(), kTopic);
        waitForReplies();
        return NpcMenu::getNpcMenu();
    }

    NpcQuestion* panel() const { return findNode<NpcQuestion>(); }

    void answer(const std::string& words) {
        ASSERT_TRUE(tapText(words));
        runFrames(2);
    }
};

TEST_F(NpcQuestions, ThreeAnswersLeadThroughTheTopicAndTheReplyClosesTheMenu) {
    NpcMenu* menu = askTheScout();
    ASSERT_TRUE(menu && panel());
    EXPECT_FALSE(menu->getMenuList()->isVisible());
    EXPECT_TRUE(showsText("What do the pond slimes fear most?"));
    EXPECT_EQ(panel()->shownOptions(), 2u);
    saveScreenshot("npc_question");
    // Each answer's button is named "question" and tagged from 10, as the guide finds it.
    std::vector<std::pair<std::string, int>> buttons;
    for (const Widget& shown : widgets()) {
        if ((shown.name == "question" || shown.name == "b1") && panel()->findChildRecursion(shown.node)) {
            buttons.emplace_back(shown.name, shown.node->getTag());
            // The button and its row take touches, and the button's parent does not clip it.
            auto* button = dynamic_cast<LayoutView::Component*>(shown.node);
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->isEnable());
            auto* parent = dynamic_cast<LayoutView::Component*>(button->getParent());
            EXPECT_TRUE(parent && !parent->isClipBounds());
        }
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre(std::pair("question", 10), std::pair("question", 11)));

    answer("Salt and sunlight");
    EXPECT_TRUE(showsText("Which path leads to the Barrow Downs?"));
    // The answer of several lines makes its row taller, and the next row starts below it.
    const Widget longer = *findText("The western path");
    const Widget shorter = *findText("The east road by the river");
    EXPECT_GT(longer.rect.size.height, shorter.rect.size.height);
    EXPECT_GT(shorter.rect.origin.y, longer.rect.origin.y + longer.rect.size.height - 1);
    // The row's back grows with it.
    for (auto* row : findAll<LayoutView::Component>()) {
        if (row->getTag() != NpcQuestion::kFirstRowTag || !row->getParent())
            continue;
        // The row itself, in the pane's container, takes touches.
        if (dynamic_cast<qv::UIScrollView*>(row->getParent()->getParent())) {
            EXPECT_TRUE(row->isEnable());
        }
        for (engine::Node* child : row->getChildren()) {
            auto* part = dynamic_cast<LayoutView::Component*>(child);
            if (part && part->getWidth() == row->getWidth()) {
                EXPECT_EQ(part->getHeigh(), row->getHeigh());
            }
        }
    }
    saveScreenshot("npc_question_long_answer");

    answer("The east road by the river");
    answer("Nobody: he guards himself");
    sample::Request submitted = server.next(0x3602);
    EXPECT_EQ(submitted.id(), kScout);
    EXPECT_EQ(submitted.u32(), kTopic);
    EXPECT_EQ(submitted.u32(), 100u);
    waitForReplies();
    runFor(0.2);
    EXPECT_FALSE(NpcMenu::getNpcMenu());
}

TEST_F(NpcQuestions, AWrongAnswerIsRefusedInRedAndStillClosesTheMenu) {
    ASSERT_TRUE(askTheScout());
    answer("Loud songs");
    answer("The east road by the river");
    answer("A band of goblin raiders");
    waitForReplies();
    EXPECT_EQ(warningLine(), "That is not what the scouts say. Try again tomorrow.");
    runFor(0.2);
    EXPECT_FALSE(NpcMenu::getNpcMenu());
}

TEST_F(NpcQuestions, ARepeatedSetLeavesTheOpenPanelWhereItIs) {
    ASSERT_TRUE(askTheScout() && panel());
    answer("Salt and sunlight");
    push(Packet(0x3601).u8(1).u32(1).string("Another question?").u8(1).u8(0));
    runFrames(2);
    EXPECT_EQ(findAll<NpcQuestion>().size(), 1u);
    EXPECT_TRUE(showsText("Which path leads to the Barrow Downs?"));
    EXPECT_FALSE(showsText("Another question?"));
}

TEST_F(NpcQuestions, CloseGoesBackToTheList) {
    NpcMenu* menu = askTheScout();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tap("close"));
    runFor(0.2);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

TEST_F(NpcQuestions, ActionsAnswerWithAnOptionOfTheShownQuestionOrGoBack) {
    NpcMenu* menu = askTheScout();
    ASSERT_TRUE(menu && panel());
    const auto act = [this](const std::string& name, const void* data) {
        auto action = engine::makeRef<ui::Action>(name);
        action->setActionData(data);
        ui::ActionEvent event(nullptr, action.get());
        panel()->itemAction(nullptr, &event);
        runFrames(2);
    };
    // An option that is not on screen is passed over.
    const AnswerOption stranger;
    act("question", &stranger);
    EXPECT_TRUE(showsText("What do the pond slimes fear most?"));
    act("question", &panel()->shown()->options.front());
    EXPECT_TRUE(showsText("Which path leads to the Barrow Downs?"));
    act("closeNQ", nullptr);
    runFor(0.2);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

} // namespace
} // namespace test
