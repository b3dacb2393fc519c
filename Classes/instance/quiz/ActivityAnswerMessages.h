#pragma once

// The messages of the activity quiz: the question set that the client asks for once, and the totals that it
// reports when the set is done or the player quits. The client scores the answers itself from the set.

#include "Classes/net/AbstractMessage.h"

#include <vector>

namespace quivane {

/// Body: u8, u8, u8 start at once, string confirm text, string, u8 countdown seconds, u8 seconds a
/// question, u32 experience of a right answer, u32 experience of a missed question, u8 n, then n questions:
/// string text, u8 k, then k options: string text, u8 kind.
class ActivityAnswerResponse : public Response {
public:
    class ActivityAnswerOption {
    public:
        enum Kind : uint8_t { kWrong = 0, kRight = 1, kMissed = 2 };

        static ActivityAnswerOption read(NetPackage& package);

        std::string text;
        /// A `Kind`; any other value counts as neither right nor missed.
        uint8_t kind = kWrong;
    };

    class ActivityAnswerProgram {
    public:
        virtual ~ActivityAnswerProgram() = default;
        static ActivityAnswerProgram read(NetPackage& package);

        std::string text;
        std::vector<ActivityAnswerOption> options;
    };

    ActivityAnswerResponse();

    /// A short body leaves the set as it was.
    void read(NetPackage& package) override;

    uint8_t firstByte = 0;
    uint8_t secondByte = 0;
    /// Not 0: the quiz starts when the set arrives; 0: the player is asked first.
    uint8_t startAtOnce = 0;
    std::string confirmText;
    std::string secondText;
    uint8_t countdown = 0;  ///< Seconds before the first question.
    uint8_t answerTime = 0; ///< Seconds for each question.
    uint32_t rightExp = 0;
    uint32_t missedExp = 0;
    std::vector<ActivityAnswerProgram> programs;
};

class ActivityAnswerRequest : public Request {
public:
    ActivityAnswerRequest();
};

/// Body: u8 right answers, u8 missed questions, u32 experience.
class ActivityAnswerResultRequest : public Request {
public:
    ActivityAnswerResultRequest(uint8_t right = 0, uint8_t missed = 0, uint32_t experience = 0);
    void write(NetPackage& package) const override;

    uint8_t rightNum;
    uint8_t missedNum;
    uint32_t experience;
};

} // namespace quivane
