/*
 * Reads a topic's questions with their answers, and finds a question by its kind or id. Both
 * finders return pointers into the set's own vector, so they hold only while the set lives and its
 * questions are left unchanged.
 */
#include "Classes/quest/question/AllQuestions.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/quest.h"

#include <algorithm>

namespace quivane {
namespace {

AnswerOption readOption(NetPackage& package) {
    AnswerOption option;
    // The order of the pops is that of the package, not that of the struct, where optionId comes
    // last.
    option.optionId = package.popU32();
    option.text = package.popString();
    option.next = package.popU32();
    return option;
}

Question readQuestion(NetPackage& package) {
    Question question;
    question.id = package.popU32();
    question.text = package.popString();
    question.kind = package.popU8();
    question.options = readList<uint8_t>(package, readOption);
    return question;
}

} // namespace

AllQuestions::AllQuestions(uint32_t topic) : Response(msg::GetQuestionsReply), topicId(topic) {}

void AllQuestions::read(NetPackage& package) {
    // Read into a local first, so a truncated reply leaves questions as it was instead of half
    // filled.
    auto read = readList<uint8_t>(package, readQuestion);
    if (!package.truncated())
        questions = std::move(read);
}

const Question* openingQuestion(const AllQuestions& set) {
    // Kinds 2, 1, 1 give the second question; kinds 2, 3 have no opening one and fall back to the
    // front.
    const auto first = std::ranges::find(set.questions, Question::kFirst, &Question::kind);
    if (first != set.questions.end())
        return &*first;
    return set.questions.empty() ? nullptr : &set.questions.front();
}

const Question* questionWithId(const AllQuestions& set, uint32_t id) {
    const auto found = std::ranges::find(set.questions, id, &Question::id);
    return found != set.questions.end() ? &*found : nullptr;
}

} // namespace quivane
