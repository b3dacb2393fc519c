// The topics on which NPCs ask questions, the questions of each, and whether an answer is right.

#include "sample/server/modules/World.h"

namespace sample {
namespace {

// Lets the scout offer one topic, sends all its questions at once, and judges a single answer by
// comparing it with one number. The handlers keep no state: neither the questions sent nor the
// answers given are remembered between requests.
constexpr uint16_t kTopicsAsked = 0x3604;
constexpr uint16_t kTopics = 0x3605;
constexpr uint16_t kQuestionsAsked = 0x3600;
constexpr uint16_t kQuestions = 0x3601;
constexpr uint16_t kAnswerGiven = 0x3602;
constexpr uint16_t kAnswerTaken = 0x3603;

constexpr uint32_t kScout = 106;
constexpr uint32_t kFieldLore = 7;
constexpr uint32_t kRightAnswer = 100;

struct Option {
    uint32_t id;
    std::string text;
    // Where the option leads: the id of another question, or a closing number such as 100 or 101.
    uint32_t next;
};

struct Question {
    uint32_t id;
    std::string text;
    uint8_t kind;
    std::vector<Option> options;
};

// The links, not the order in the list, form the chain. Question 1 leads to 2 and 2 to 3 whichever
// option is taken, so only question 3 decides: option 31 ends at 100, the right answer, and 32 at
// 101.
const std::vector<Question>& fieldLore() {
    static const std::vector<Question> questions{
        {2,
         "Which path leads to Barrow Hill?",
         0,
         {{21,
           "The western path past the old oak, where the standing stones lean together and the grass grows "
           "grey",
           3},
          {22, "The east road by the river", 3}}},
        {1, "What do the pond slimes fear most?", 1, {{11, "Salt and sunlight", 2}, {12, "Loud songs", 2}}},
        {3,
         "Who guards Gorrum, the ogre chief?",
         0,
         {{31, "Nobody: he guards himself", kRightAnswer}, {32, "A band of goblin raiders", 101}}},
    };
    return questions;
}

void onTopics(Realm& realm, Request& request) {
    Packet topics(kTopics);
    // Any other NPC gets an empty list, not a refusal.
    if (request.id() == makeId(kNpcUnit, kScout))
        topics.u8(1).u32(kFieldLore).string("The ways of the fields");
    else
        topics.u8(0);
    realm.send(topics);
}

void onQuestions(Realm& realm, Request& request) {
    if (request.u32() != kFieldLore)
        return realm.send(Packet::refusal(kQuestions, "The scout has nothing to ask about that."));
    const auto& questions = fieldLore();
    Packet set = Packet(kQuestions).u8(questions.size());
    for (const Question& question : questions) {
        set.u32(question.id).string(question.text).u8(question.kind).u8(question.options.size());
        for (const Option& option : question.options)
            set.u32(option.id).string(option.text).u32(option.next);
    }
    realm.send(set);
}

void onAnswer(Realm& realm, Request& request) {
    // Read only to get past the id that stands before the topic.
    request.id();
    const uint32_t topic = request.u32();
    const uint32_t answer = request.u32();
    if (topic != kFieldLore || answer != kRightAnswer)
        return realm.send(
            Packet::refusal(kAnswerTaken, "That is not what the scouts say. Try again tomorrow."));
    realm.send(Packet(kAnswerTaken));
}

const Module kNpcQuiz([](Routes& routes) {
    routes.on(kTopicsAsked, onTopics);
    routes.on(kQuestionsAsked, onQuestions);
    routes.on(kAnswerGiven, onAnswer);
});

} // namespace
} // namespace sample
