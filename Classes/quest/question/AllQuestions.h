#pragma once

// The questions that an NPC asks on one topic. Each answer names the question that follows it; the answer
// that has none to follow is the one sent back.

#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

struct AnswerOption {
    std::string text;
    uint32_t next = 0; ///< The question that follows, and what is sent when none does.
    uint32_t optionId = 0;
};

struct Question {
    /// The kind of the question that a set starts with; one of a higher kind ends it instead.
    static constexpr uint8_t kFirst = 1;
    static constexpr uint8_t kFirstClosing = 2;

    uint32_t id = 0;
    std::string text;
    uint8_t kind = 0;
    /// The answers. The count that the reply gives before them, the question's `optionCount`, is their size.
    std::vector<AnswerOption> options;
};

class AllQuestions : public Response {
public:
    explicit AllQuestions(uint32_t topic);
    void read(NetPackage& package) override;

    uint32_t topicId; ///< Not sent: the topic that was asked for.
    std::vector<Question> questions;
};

/// The first question of kind 1, else the first; null for an empty set.
const Question* openingQuestion(const AllQuestions& set);
/// The first question with that id, or null.
const Question* questionWithId(const AllQuestions& set, uint32_t id);

} // namespace quivane
