// The question set of an NPC's topic, read from literal bodies.

#include "Classes/quest/question/AllQuestions.h"

#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

/// Two questions: the gate, of kind 0 with two answers, and the reason, of kind 1 with none.
Packet twoQuestions() {
    // The layout is a count byte, then for each question its id, text, kind byte and answer count
    // byte, and for each answer its id, text and the id of the question that follows.
    Packet set(0x3601);
    set.u8(2);
    set.u32(0xFFFFFFFF).string("Who guards the gate?").u8(0).u8(2);
    // This answer leads to 7, the id of the second question; the next one leads to 0, which no
    // question here has.
    set.u32(11).string("The captain").u32(7);
    set.u32(12).string("Nobody").u32(0);
    set.u32(7).string("Why?").u8(1).u8(0);
    return set;
}

TEST(AllQuestions, EachQuestionCarriesItsKindAndAnswersThatNameTheQuestionThatFollows) {
    AllQuestions questions(42);
    ASSERT_TRUE(readsWhole(questions, twoQuestions()));
    EXPECT_EQ(questions.topicId, 42u) << "the topic is not on the wire";
    ASSERT_EQ(questions.questions.size(), 2u);
    const Question& gate = questions.questions[0];
    EXPECT_EQ(gate.id, 0xFFFFFFFFu);
    EXPECT_EQ(gate.text, "Who guards the gate?");
    EXPECT_EQ(gate.kind, 0);
    ASSERT_EQ(gate.options.size(), 2u);
    EXPECT_EQ(gate.options[0].optionId, 11u);
    EXPECT_EQ(gate.options[0].text, "The captain");
    EXPECT_EQ(gate.options[0].next, 7u);
    EXPECT_EQ(gate.options[1].next, 0u);
    EXPECT_THAT(questions.questions[1].options, IsEmpty());
}

TEST(AllQuestions, StartWithTheFirstOfKindOneElseTheFirst) {
    // Gives every question one answer that leads to its own id plus one, so neighbouring ids form
    // a chain.
    const auto set = [](std::initializer_list<std::pair<uint32_t, uint8_t>> questions) {
        Packet packet = Packet(0x3601).u8(questions.size());
        for (const auto& [id, kind] : questions)
            packet.u32(id).string("Q").u8(kind).u8(1).u32(9).string("A").u32(id + 1);
        auto read = std::make_unique<AllQuestions>(7);
        EXPECT_TRUE(readsWhole(*read, packet));
        return read;
    };
    // The kinds are 0, 1, 1, so the start is id 2: neither the first of all nor the last of kind
    // 1.
    EXPECT_EQ(openingQuestion(*set({{1, 0}, {2, 1}, {3, 1}}))->id, 2u);
    // No question is of kind 1, so the first one opens; kind 2 earns no preference.
    EXPECT_EQ(openingQuestion(*set({{4, 0}, {5, 2}}))->id, 4u);
    EXPECT_EQ(openingQuestion(*set({})), nullptr);
    // Kept in a variable because the checks below follow its answers: 1 leads to 2, and 2 leads to
    // 3, which is not in the set.
    const auto chain = set({{1, 0}, {2, 0}});
    EXPECT_EQ(questionWithId(*chain, chain->questions[0].options[0].next)->id, 2u);
    EXPECT_EQ(questionWithId(*chain, chain->questions[1].options[0].next), nullptr);
    EXPECT_EQ(chain->questions[0].options[0].optionId, 9u);
}

TEST(AllQuestions, BothCountsReachTheirLargestByte) {
    Packet set(0x3601);
    // One question with 255 answers, the most that a count byte can hold.
    set.u8(255).u32(1).string("First").u8(1).u8(255);
    for (uint32_t option = 0; option < 255; ++option)
        set.u32(option).string("").u32(option + 2);
    // Ids 2 to 255 make 254 more questions, which with the first come to the 255 announced.
    for (uint32_t question = 2; question <= 255; ++question)
        set.u32(question).string("").u8(2).u8(0);
    AllQuestions questions(1);
    ASSERT_TRUE(readsWhole(questions, set));
    ASSERT_EQ(questions.questions.size(), 255u);
    EXPECT_EQ(questions.questions[0].options.size(), 255u);
    EXPECT_EQ(questions.questions[254].id, 255u);
}

TEST(AllQuestions, ACutSetIsRefusedAndKeepsTheSetBefore) {
    const Packet set = twoQuestions();
    AllQuestions questions(1);
    ASSERT_TRUE(readsWhole(questions, set));
    // Every cut is read into the object that already holds the full set, so a reader that cleared
    // or filled it before knowing the body was whole would change the size checked below.
    EXPECT_THAT(cutsTaken(set, [&](NetPackage& body) { questions.read(body); }), IsEmpty());
    EXPECT_EQ(questions.questions.size(), 2u);
}

} // namespace
} // namespace test
