// An NPC's questions on a topic, asked from its menu.

#include "Classes/quest/question/NpcQuestion.h"

#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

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
    // Each answer's button is named "question" and tagged from 10, as the guide finds it. The pane lost
    // everything it held to the answers, the layout's row template too.
    const LayoutView panelLayout = findAll<ui::UESurfaceNode>().back();
    ASSERT_TRUE(panelLayout.scrollView("gongneng"));
    for (const engine::Node* held : panelLayout.scrollView("gongneng")->getComponents())
        EXPECT_GE(held->getTag(), NpcQuestion::kFirstRowTag);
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
            // It carries its answer, the option of the shown question at its place.
            const size_t place = size_t(button->getTag() - NpcQuestion::kFirstRowTag);
            ASSERT_LT(place, panel()->shown()->options.size());
            EXPECT_EQ(button->getUserData<const AnswerOption>(), &panel()->shown()->options[place]);
        }
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre(std::pair("question", 10), std::pair("question", 11)));

    answer("Salt and sunlight");
    EXPECT_TRUE(showsText("Which path leads to Barrow Hill?"));
    // The answer of several lines makes its row taller, and the next row starts below it.
    const Widget longer = *findText("The western path");
    const Widget shorter = *findText("The east road by the river");
    EXPECT_GT(longer.rect.size.height, shorter.rect.size.height);
    EXPECT_GT(shorter.rect.origin.y, longer.rect.origin.y + longer.rect.size.height - 1);
    // Only the row and its button grow with the answer: the rest keeps the template's height, which the row
    // of one line has.
    const LayoutView surface = findAll<ui::UESurfaceNode>().back();
    ASSERT_TRUE(panel()->findChildRecursion(surface.root()));
    std::vector<LayoutView::Component*> answerRows;
    for (auto* row : findAll<LayoutView::Component>()) {
        if (row->getTag() >= NpcQuestion::kFirstRowTag && row->getParent() &&
            dynamic_cast<qv::UIScrollView*>(row->getParent()->getParent()))
            answerRows.push_back(row);
    }
    ASSERT_FALSE(answerRows.empty());
    float templateHeight = answerRows.front()->getHeigh();
    for (const auto* row : answerRows)
        templateHeight = std::min(templateHeight, float(row->getHeigh()));
    size_t rows = 0;
    bool grown = false;
    for (auto* row : answerRows) {
        ++rows;
        grown = grown || row->getHeigh() > templateHeight;
        // The row itself, in the pane's container, takes touches.
        EXPECT_TRUE(row->isEnable());
        // The mark's canvas stands at half the row, grown or not, with the picture's middle on its corner.
        LayoutView::Component* mark = LayoutView(row).get("b2");
        ASSERT_TRUE(mark);
        EXPECT_FLOAT_EQ(mark->getPositionY(), row->getHeigh() / 2.0f);
        ASSERT_EQ(mark->getChildrenCount(), 1u);
        const engine::Node* picture = mark->getChildren()[0];
        EXPECT_LT(picture->getScaleY(), 0);
        EXPECT_EQ(picture->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_EQ(picture->getPosition(), engine::Point(0, 0));
        EXPECT_EQ(LayoutView(row).sizeOf("question").height, row->getHeigh());
        for (engine::Node* child : row->getChildren()) {
            if (auto* part = dynamic_cast<LayoutView::Component*>(child);
                part && part->getName() != "question") {
                EXPECT_LE(part->getHeigh(), templateHeight) << part->getName();
            }
            // The answer's text is fitted to its lines, in the game's face at 20, where the template has its
            // label.
            if (auto* words = dynamic_cast<TextShow*>(child)) {
                EXPECT_EQ(int(words->getContentSize().width), words->getLineWidth());
                EXPECT_EQ(words->getFontSize(), 20);
                EXPECT_EQ(words->getFontFace(), "fonts/123.ttf");
                EXPECT_EQ(words->getPosition(), LayoutView(row).get("b3")->getPosition());
            }
        }
    }
    EXPECT_EQ(rows, panel()->shownOptions());
    EXPECT_TRUE(grown);
    // The question scrolls up and down without a slider, and the question, its text and the answers clip.
    LayoutView::Component* canvas = surface.get("neirong");
    const auto views = findAll<qv::UIScrollView>();
    const auto question =
        std::ranges::find_if(views, [&](auto* view) { return canvas->findChildRecursion(view); });
    ASSERT_NE(question, views.end());
    EXPECT_FALSE((*question)->isShowSlider());
    EXPECT_TRUE(canvas->isClipBounds());
    EXPECT_TRUE(surface.get("gongneng")->isClipBounds());
    const auto texts = findAll<TextShow>();
    const auto words =
        std::ranges::find_if(texts, [&](auto* text) { return (*question)->findChildRecursion(text); });
    ASSERT_NE(words, texts.end());
    EXPECT_TRUE((*words)->isClipBounds());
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

// The server's answer to a wrong answer carries a text, which is not read: the menu closes as it does on a
// right one, and nothing is shown.
TEST_F(NpcQuestions, AWrongAnswerClosesTheMenuAsARightOneDoes) {
    ASSERT_TRUE(askTheScout());
    answer("Loud songs");
    answer("The east road by the river");
    answer("A band of goblin raiders");
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "");
    runFor(0.2);
    EXPECT_FALSE(NpcMenu::getNpcMenu());
}

// A topic asked for again once the wait ran out gets its set twice: the second leaves the open panel and the
// answers given so far.
TEST_F(NpcQuestions, ARepeatedSetLeavesTheOpenPanelWhereItIs) {
    server.replyTo(0x3600, std::vector<Packet>{});
    tapUnit(kScout);
    tapUnit(kScout);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("The ways of the fields"));
    runFor(TopMessage::kDefaultWaitSeconds + 1);
    ASSERT_TRUE(tapText("The ways of the fields"));
    const Packet set = Packet(0x3601)
                           .u8(2)
                           .u32(1)
                           .string("Ready?")
                           .u8(1)
                           .u8(1)
                           .u32(11)
                           .string("Yes")
                           .u32(2)
                           .u32(2)
                           .string("Sure?")
                           .u8(0)
                           .u8(1)
                           .u32(12)
                           .string("Quite")
                           .u32(0);
    push(set);
    ASSERT_TRUE(panel());
    answer("Yes");
    ASSERT_TRUE(showsText("Sure?"));
    push(set);
    runFrames(2);
    EXPECT_EQ(findAll<NpcQuestion>().size(), 1u);
    EXPECT_TRUE(showsText("Sure?"));
    EXPECT_FALSE(showsText("Ready?"));
}

// A set that comes after its wait ran out, once the player has asked about another topic, is of the topic it
// was asked for: its answers go to that topic.
TEST_F(NpcQuestions, ALateSetIsOfTheTopicItWasAskedFor) {
    server.replyTo(
        0x3604,
        Packet(0x3605).u8(2).u32(kTopic).string("The ways of the fields").u32(8).string("The old mill"));
    server.replyTo(0x3600, std::vector<Packet>{});
    tapUnit(kScout);
    tapUnit(kScout);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("The ways of the fields"));
    EXPECT_EQ(server.next(0x3600).u32(), kTopic);
    runFor(TopMessage::kDefaultWaitSeconds + 1);
    ASSERT_TRUE(tapText("The old mill"));
    EXPECT_EQ(server.next(0x3600).u32(), 8u);

    push(Packet(0x3601).u8(1).u32(1).string("Ready?").u8(0).u8(1).u32(11).string("Yes").u32(0));
    ASSERT_TRUE(panel());
    EXPECT_FALSE(netWaitShown());
    answer("Yes");
    sample::Request submitted = server.next(0x3602);
    EXPECT_EQ(submitted.id(), kScout);
    EXPECT_EQ(submitted.u32(), kTopic);
}

// An answer is taken on its touch, and the next question's rows replace the touched ones only on the frame
// after it.
TEST_F(NpcQuestions, TheNextQuestionIsBuiltOnTheFrameAfterTheAnswer) {
    ASSERT_TRUE(askTheScout() && panel());
    const Question* first = panel()->shown();
    const auto button = findText("Salt and sunlight");
    ASSERT_TRUE(button);
    touch(engine::TouchPhase::Began, button->rect.centre());
    runFrames(1);
    touch(engine::TouchPhase::Ended, button->rect.centre());
    EXPECT_EQ(panel()->shown(), first) << "the touched rows stay for the rest of the touch";
    runFrames(1);
    EXPECT_NE(panel()->shown(), first);
    EXPECT_TRUE(showsText("Which path leads to Barrow Hill?"));
}

// A set of no questions shows the NPC and nothing to answer, not the layout's own row; close still goes back.
TEST_F(NpcQuestions, AnEmptySetShowsNoQuestionAndNoRows) {
    server.replyTo(0x3600, Packet(0x3601).u8(0));
    NpcMenu* menu = askTheScout();
    ASSERT_TRUE(menu && panel());
    const LayoutView surface = findAll<ui::UESurfaceNode>().back();
    ASSERT_TRUE(panel()->findChildRecursion(surface.root()));
    EXPECT_FALSE(surface.textOf("npcname").empty());
    ASSERT_TRUE(surface.scrollView("gongneng"));
    EXPECT_TRUE(surface.scrollView("gongneng")->getComponents().empty());
    EXPECT_EQ(panel()->shownOptions(), 0u);
    ASSERT_TRUE(tap("close"));
    runFor(0.2);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

// A refused set only ends the wait, even when its body would read as a set.
TEST_F(NpcQuestions, ARefusedSetOnlyEndsTheWait) {
    server.replyTo(0x3600, Packet(0x3601, 1).u8(1).u32(1).string("Refused?").u8(1).u8(0));
    NpcMenu* menu = askTheScout();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

// A next question of the start's kind is shown like any other; one of a closing kind is not shown, and the
// answer that leads to it is sent.
TEST_F(NpcQuestions, ANextQuestionOfAClosingKindSubmitsTheAnswer) {
    server.replyTo(0x3600, Packet(0x3601)
                               .u8(3)
                               .u32(1)
                               .string("Ready?")
                               .u8(1)
                               .u8(1)
                               .u32(11)
                               .string("Yes")
                               .u32(2)
                               .u32(2)
                               .string("Once more?")
                               .u8(1)
                               .u8(1)
                               .u32(12)
                               .string("Enough")
                               .u32(3)
                               .u32(3)
                               .string("Farewell words")
                               .u8(2)
                               .u8(1)
                               .u32(13)
                               .string("Bye")
                               .u32(0));
    ASSERT_TRUE(askTheScout() && panel());
    EXPECT_TRUE(showsText("Ready?"));
    answer("Yes");
    EXPECT_TRUE(showsText("Once more?"));
    answer("Enough");
    EXPECT_FALSE(showsText("Farewell words"));
    sample::Request submitted = server.next(0x3602);
    EXPECT_EQ(submitted.id(), kScout);
    EXPECT_EQ(submitted.u32(), kTopic);
    EXPECT_EQ(submitted.u32(), 3u);
}

// The next question's answers take the place of the last ones in the pane as the player left it: nothing
// scrolls it back.
TEST_F(NpcQuestions, TheNextAnswersStandInThePaneWhereThePlayerLeftIt) {
    constexpr uint8_t kAnswers = 12;
    Packet set = Packet(0x3601).u8(2).u32(1).string("Which one?").u8(1).u8(kAnswers);
    for (uint8_t answer = 1; answer <= kAnswers; ++answer)
        set.u32(answer).string("Answer " + std::to_string(answer)).u32(2);
    set.u32(2).string("And now?").u8(0).u8(kAnswers);
    for (uint8_t answer = 1; answer <= kAnswers; ++answer)
        set.u32(20 + answer).string("Reply " + std::to_string(answer)).u32(0);
    server.replyTo(0x3600, set);
    ASSERT_TRUE(askTheScout() && panel());
    const LayoutView surface = findAll<ui::UESurfaceNode>().back();
    qv::UIScrollView* pane = surface.scrollView("gongneng");
    ASSERT_TRUE(pane);
    const engine::Point middle = viewRect(*pane).centre();
    drag(middle, middle - engine::Point{0, 120});
    runFor(2);
    const float scrolled = pane->getViewPortRect().y;
    ASSERT_GT(scrolled, 0);
    answer("Answer 7");
    ASSERT_TRUE(showsText("And now?"));
    EXPECT_EQ(pane->getViewPortRect().y, scrolled);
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
    EXPECT_TRUE(showsText("Which path leads to Barrow Hill?"));
    act("closeNQ", nullptr);
    runFor(0.2);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

} // namespace
} // namespace test
