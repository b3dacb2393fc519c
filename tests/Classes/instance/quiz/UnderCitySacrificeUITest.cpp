// The guild dungeon's sacrifice quiz: the server's questions one at a time, an answer, a time-out, a wrong
// answer, giving up, and the progress row.

#include "Classes/instance/quiz/UnderCitySacrificeUI.h"

#include "Classes/net/SendHandler.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

const sample::Id kAltar{7, 0, 0, 0, 0, 0, 0, 0};
/// The question's own id, apart from the altar's.
const sample::Id kAsked{9, 1, 0, 0, 0, 0, 0, 0};

class SacrificeQuiz : public InGame {
protected:
    UnderCitySacrificeUI* quiz() const { return UnderCitySacrificeUI::getInstance(); }
    LayoutView view() const { return LayoutView(quiz() ? quiz()->getSurface() : nullptr); }

    void sacrifice() {
        const UnitId altar = toUnitId(kAltar);
        SendHandler::reqLegionUndercitySacrifice(altar);
        waitForReplies();
        ASSERT_NE(quiz(), nullptr);
    }
    void answer(char letter) { tap(*view().inside(std::string(1, letter)).get("dati")); }
    /// The question id of the last answer that `sent` took.
    sample::Id askedAbout{};

    /// The letter of the next answer sent, and the question's number.
    std::pair<std::string, uint32_t> sent() {
        sample::Request request = server.next(0x790D);
        EXPECT_EQ(request.id(), kAltar);
        askedAbout = request.id();
        const uint32_t id = request.u32();
        return {request.string(), id};
    }
    int litCells() const {
        int lit = 0;
        for (int cell = 0; cell < 8; ++cell) {
            engine::Node* shown = view().get("xjjdk")->getChildByTag(cell);
            lit += shown && shown->isVisible() && LayoutView(shown).isVisible("t2");
        }
        return lit;
    }
    /// Until the quiz shows question `id` of the server's, whose progress row lights the questions before it.
    bool waitsForAnswer(uint32_t id) {
        return runUntil([&] {
            return quiz() && quiz()->state() == UnderCitySacrificeUI::kUnanswered && quiz()->timeLeft() > 0 &&
                   view().get("xjjdk")->getChildByTag(int(id) - 1) && litCells() == int(id) - 1;
        });
    }
};

Packet question(uint32_t id, uint32_t done, uint32_t length) {
    Packet packet(0x790C);
    packet.id(kAltar).u32(done).u32(length).u32(20).id(kAsked).u32(id).string("Which?");
    return packet.string("1").string("2").string("3").string("4");
}

TEST_F(SacrificeQuiz, WithoutItsLayoutAQuestionOpensNothing) {
    loseFile("dati/ui_dati.gui.xml");
    server.push(question(1, 0, 3));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_EQ(findNode<UnderCitySacrificeUI>(), nullptr);
}

TEST_F(SacrificeQuiz, OneAnswerAQuestionATimeOutGivesUpOnceAndAWrongAnswerCloses) {
    server.replyTo(0x790D, std::vector<Packet>{});
    sacrifice();
    // The activity quiz's title, tallies and picture go; the sacrifice's title and progress heading come.
    for (const char* name : {"dabiaoti", "tongji", "umn1"})
        EXPECT_FALSE(view().isVisible(name)) << name;
    for (const char* name : {"dabiaoti1", "jdbt"})
        EXPECT_TRUE(view().isVisible(name)) << name;
    EXPECT_TRUE(view().isVisible("xjjdk"));
    EXPECT_EQ(litCells(), 0);
    answer('a');
    EXPECT_TRUE(view().isVisible("e"));
    answer('b');
    EXPECT_EQ(sent(), std::make_pair(std::string("A"), 1u));
    EXPECT_FALSE(server.received(0x790D)) << "the spinner keeps a second touch from the answers";
    EXPECT_FALSE(view().isVisible("f"));
    // Until its judgement comes the question is unanswered, so its time still runs out and gives it up.
    runFor(21);
    EXPECT_EQ(sent(), std::make_pair(std::string("ERROR"), 1u));
    EXPECT_EQ(quiz()->state(), UnderCitySacrificeUI::kUnanswered);
    push(Packet(0x790E).u8(0).u32(1));
    waitForReplies();
    EXPECT_TRUE(view().isVisible("zhengque0"));
    saveScreenshot("sacrifice_quiz_answered");

    // The second question, left to run out: "ERROR" goes once, and the countdown stays at 0.
    push(question(2, 1, 3));
    ASSERT_TRUE(waitsForAnswer(2));
    EXPECT_EQ(litCells(), 1);
    EXPECT_FALSE(view().isVisible("e"));
    EXPECT_FALSE(view().isVisible("zhengque0"));
    runFor(21);
    EXPECT_EQ(sent(), std::make_pair(std::string("ERROR"), 2u));
    EXPECT_EQ(askedAbout, kAsked);
    runFor(3);
    EXPECT_FALSE(server.received(0x790D));
    EXPECT_EQ(quiz()->timeLeft(), 0);
    answer('c');
    EXPECT_FALSE(server.received(0x790D)) << "given up already";

    // The server's judgement of the time-out: wrong, and the quiz closes after the effect.
    push(Packet(0x790E).u8(1).u32(0));
    runFrames(1);
    EXPECT_EQ(quiz()->state(), UnderCitySacrificeUI::kFailed);
    ASSERT_TRUE(runUntil([this] { return quiz() == nullptr; }));

    server.replyTo(0x790D, Packet(0x790E).u8(1).u32(0));
    sacrifice();
    answer('d');
    EXPECT_EQ(sent().first, "D");
    // The wrong answer's effect stands long enough to be read before the quiz closes.
    runFor(1);
    ASSERT_NE(quiz(), nullptr) << "the quiz says that the answer was wrong before it closes";
    EXPECT_EQ(quiz()->state(), UnderCitySacrificeUI::kFailed);
    EXPECT_FALSE(view().get("zhuangtai")->getChildren().empty()) << "the effect of a wrong answer";
    saveScreenshot("sacrifice_quiz_wrong");
    ASSERT_TRUE(runUntil([this] { return quiz() == nullptr; }));
}

TEST_F(SacrificeQuiz, ThreeRightAnswersEndTheQuizAndClosingGivesUpEvenAfterARightOne) {
    sacrifice();
    for (const char letter : {'a', 'b', 'c'}) {
        ASSERT_TRUE(waitsForAnswer(uint32_t(letter - 'a' + 1))) << letter;
        answer(letter);
    }
    ASSERT_TRUE(runUntil([this] { return quiz() == nullptr; }));

    server.replyTo(0x790D, Packet(0x790E).u8(0).u32(1));
    sacrifice();
    answer('a');
    sent();
    waitForReplies();
    EXPECT_EQ(quiz()->state(), UnderCitySacrificeUI::kRightGoOn);
    server.forgetRequests();
    // Judged, the question takes no touch while the judgement's effect plays, of two seconds; then it takes
    // one as the choice but sends nothing more.
    answer('b');
    EXPECT_EQ(quiz()->choice(), 0) << "during the effect";
    runFor(3);
    answer('c');
    EXPECT_EQ(quiz()->choice(), 2);
    EXPECT_FALSE(server.received(0x790D));
    tap("close");
    EXPECT_EQ(sent(), std::make_pair(std::string("ERROR"), 1u));
    runFrames(2);
    EXPECT_EQ(quiz(), nullptr);
}

TEST_F(SacrificeQuiz, AJudgementCutShortJudgesNothingAndTheQuestionMayBeAnsweredAgain) {
    server.replyTo(0x790D, Packet(0x790E).u8(0));
    sacrifice();
    answer('a');
    EXPECT_EQ(sent().first, "A");
    waitForReplies();
    runFrames(1);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(quiz()->state(), UnderCitySacrificeUI::kUnanswered);

    server.replyTo(0x790D, Packet(0x790E).u8(0).u32(0));
    answer('b');
    EXPECT_EQ(sent().first, "B");
    waitForReplies();
    EXPECT_EQ(quiz()->state(), UnderCitySacrificeUI::kRightEnd);
    ASSERT_TRUE(runUntil([this] { return quiz() == nullptr; }));
}

TEST_F(SacrificeQuiz, RefusalsAndTheQuietSignal) {
    // A refused question shows its text and opens nothing.
    push(Packet::refusal(0x790C, "The altar is cold."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The altar is cold.");
    EXPECT_EQ(quiz(), nullptr);

    server.replyTo(0x790D, Packet::refusal(0x790E, "Too late."));
    sacrifice();
    answer('b');
    waitForReplies();
    EXPECT_EQ(warningLine(), "Too late.");
    EXPECT_EQ(quiz()->state(), UnderCitySacrificeUI::kFailed);
    ASSERT_TRUE(runUntil([this] { return quiz() == nullptr; }));

    sacrifice();
    push(Packet(0xD0A2));
    runFrames(2);
    EXPECT_EQ(quiz(), nullptr);
}

// The time-out goes out with the countdown's canvas: without one, the question's time runs out unsaid.
TEST_F(SacrificeQuiz, WithoutItsCountdownTheTimeRunsOutUnsaid) {
    changeFile("dati/ui_dati.gui.xml", [](std::string layout) {
        const size_t name = layout.find("name=\"daojishi\"");
        EXPECT_NE(name, std::string::npos);
        return name == std::string::npos ? layout : layout.replace(name, 15, "name=\"nocount\"");
    });
    allowMissing("daojishi");
    server.replyTo(0x790D, std::vector<Packet>{});
    sacrifice();
    ASSERT_FALSE(view().find("daojishi"));
    runFor(21);
    EXPECT_LE(quiz()->timeLeft(), 0);
    EXPECT_FALSE(server.received(0x790D));
}

TEST_F(SacrificeQuiz, TheProgressRowGrowsWithEachQuestionsLengthUpToAHundredCells) {
    const auto cells = [this] {
        int made = 0;
        for (engine::Node* child : view().get("xjjdk")->getChildren())
            made += child->getTag() >= 0 && child->isVisible();
        return made;
    };
    push(question(9, 1, 2));
    waitForReplies();
    ASSERT_NE(quiz(), nullptr);
    const int before = cells();
    push(question(9, 3, 4));
    waitForReplies();
    EXPECT_EQ(cells(), before + 2);
    EXPECT_EQ(litCells(), 3);
    push(question(9, 0, 1));
    waitForReplies();
    EXPECT_EQ(cells(), before + 2) << "a shorter row leaves the cells of the longer one";
    EXPECT_EQ(litCells(), 2) << "the first cell goes out; the cells beyond the row stay as they were";
    push(question(9, 2, 3));
    waitForReplies();
    EXPECT_EQ(cells(), before + 2);
    EXPECT_EQ(litCells(), 2);
    // The row takes as many cells as the quiz has questions, past its own width if it must.
    const float room = view().sizeOf("xjjdk").width / view().sizeOf("jdt1").width;
    push(question(9, 0, 20));
    waitForReplies();
    ASSERT_LT(room, 20);
    EXPECT_EQ(cells(), before + 18);
    EXPECT_EQ(view().get("xjjdk")->getChildByTag(19)->getPositionX(),
              view().get("jdt1")->getPositionX() + 19 * view().sizeOf("jdt1").width);
    // A corrupt length makes no more than a hundred cells.
    push(question(9, 0, 4'000'000'000u));
    waitForReplies();
    EXPECT_EQ(cells(), before + 98);
}

// A cell's lit mark is its own child: a "t2" deeper inside the cell is left as the layout has it.
TEST_F(SacrificeQuiz, OnlyACellsOwnLitMarkFollowsTheProgress) {
    changeFile("dati/ui_dati.gui.xml", [](std::string layout) {
        const auto tagAt = [&layout](size_t name) {
            const size_t open = layout.rfind('<', name) + 1;
            return layout.substr(open, layout.find(' ', open) - open);
        };
        const size_t cell = layout.find("name=\"jdt1\"");
        const size_t lit = layout.find("name=\"t2\"", cell);
        EXPECT_NE(lit, std::string::npos);
        if (cell == std::string::npos || lit == std::string::npos)
            return layout;
        const std::string canvas = tagAt(cell);
        const std::string image = tagAt(lit);
        const size_t start = layout.rfind('<', lit);
        const std::string close = "</" + image + ">";
        const size_t end = layout.find(close, lit) + close.size();
        const std::string wrapped =
            "<" + canvas +
            " name=\"lamp\" x=\"0\" y=\"0\" width=\"36\" height=\"20\" visible=\"true\" "
            "enable=\"false\"><childs>" +
            layout.substr(start, end - start) + "</childs></" + canvas + ">";
        return layout.replace(start, end - start, wrapped);
    });
    push(question(1, 0, 2));
    waitForReplies();
    ASSERT_NE(quiz(), nullptr);
    for (int tag : {0, 1}) {
        engine::Node* shown = view().get("xjjdk")->getChildByTag(tag);
        ASSERT_NE(shown, nullptr) << tag;
        EXPECT_TRUE(shown->isVisible()) << tag;
        EXPECT_TRUE(LayoutView(shown).inside("lamp").isVisible("t2")) << tag;
    }
}

} // namespace
} // namespace test
