// The activity quiz, once a day: its question set and the totals that the client reports; and the three
// questions that the guild dungeon's sacrifice asks, one at a time, judged as they are answered.

#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

constexpr uint16_t kQuizAsked = 0x6200;
constexpr uint16_t kQuizSet = 0x6201;
constexpr uint16_t kTotalsSent = 0x6202;
constexpr uint16_t kTotalsTaken = 0x6203;

constexpr uint16_t kSacrificeMade = 0x790B;
constexpr uint16_t kSacrificeQuestion = 0x790C;
constexpr uint16_t kSacrificeAnswer = 0x790D;
constexpr uint16_t kSacrificeJudged = 0x790E;

enum Kind : uint8_t { kWrong = 0, kRight = 1, kMissed = 2 };
/// The experience of a right answer, and of one missed or left unanswered.
constexpr uint32_t kRightExp = 50;
constexpr uint32_t kMissedExp = 10;

struct Option {
    std::string text;
    uint8_t kind;
};

struct QuizQuestion {
    std::string text;
    std::vector<Option> options;
};

const std::vector<QuizQuestion>& quizQuestions() {
    static const std::vector<QuizQuestion> questions{
        {"Which herb closes a wound fastest?",
         {{"Silverleaf", kRight}, {"Ashroot", kWrong}, {"Marsh reed", kWrong}, {"I do not know", kMissed}}},
        {"How many gates has the old town wall?",
         {{"Two", kWrong}, {"Four", kRight}, {"Nine", kWrong}, {"I do not know", kMissed}}},
        {"What do the river ferrymen ask as a toll?",
         {{"A song", kRight}, {"A copper", kWrong}, {"Nothing", kWrong}}},
        {"Which star guides the caravans at night?",
         {{"The Lantern", kRight}, {"The Anvil", kWrong}, {"I do not know", kMissed}, {"The Crown", kWrong}}},
    };
    return questions;
}

struct SacrificeQuestion {
    std::string text;
    std::array<std::string, 4> answers;
    std::string right;
};

const std::array<SacrificeQuestion, 3>& sacrificeQuestions() {
    static const std::array<SacrificeQuestion, 3> questions{{
        {"Who founded the guild's first hall?",
         {"The smith Orla", "A wandering monk", "The river king", "Nobody"},
         "A"},
        {"What burns on the dungeon's altar?", {"Pine resin", "Old maps", "Salt", "Moonwater"}, "B"},
        {"How many seals guard the deep vault?", {"One", "Three", "Seven", "Twelve"}, "C"},
    }};
    return questions;
}

/// Shows a refusal of the set in a box rather than on the warning line.
constexpr uint8_t kRefusalInABox = 1;

/// Whether the role has handed in today's quiz; the next one comes at dawn.
struct QuizOfTheDay {
    static constexpr bool kPerRole = true;
    uint32_t day = 0;
    bool taken = false;

    void newDay() { taken = false; }
};

struct Quiz {
    uint8_t right = 0;
    uint8_t missed = 0;
    uint32_t experience = 0;
    size_t sacrificeAt = 0;
    Id altar{};
};

/// The role's last set: none given, given, or its totals taken. The client may report one set's totals again
/// (a quit during the last answer's effect, or a hero who died in the quiz): that pays nothing and is not
/// answered, as the quiz has had its summary.
struct QuizSetGiven {
    enum Stage : uint8_t { kNone, kGiven, kTaken };
    static constexpr bool kPerRole = true;
    Stage stage = kNone;
};

void onQuizAsked(Realm& realm, Request&) {
    if (ofToday<QuizOfTheDay>(realm).taken)
        return realm.send(Packet(kQuizSet, 1)
                              .string("You have answered today's quiz. A new one comes at dawn.")
                              .u8(kRefusalInABox));
    realm.state<QuizSetGiven>().stage = QuizSetGiven::kGiven;
    Packet set(kQuizSet);
    set.u8(1).u8(0).u8(0).string("The quiz of the day begins. Join in?").string("");
    set.u8(3).u8(10).u32(kRightExp).u32(kMissedExp);
    set.u8(quizQuestions().size());
    for (const QuizQuestion& question : quizQuestions()) {
        set.string(question.text).u8(question.options.size());
        for (const Option& option : question.options)
            set.string(option.text).u8(option.kind);
    }
    realm.send(set);
}

void onTotals(Realm& realm, Request& request) {
    QuizSetGiven::Stage& stage = realm.state<QuizSetGiven>().stage;
    if (stage == QuizSetGiven::kTaken)
        return;
    if (stage == QuizSetGiven::kNone)
        return realm.send(Packet::refusal(kTotalsTaken, "You are in no quiz."));
    QuizOfTheDay& today = ofToday<QuizOfTheDay>(realm);
    if (today.taken)
        return realm.send(Packet::refusal(kTotalsTaken, "Today's quiz has been answered already."));
    Quiz& quiz = realm.state<Quiz>();
    quiz.right = request.u8();
    quiz.missed = request.u8();
    quiz.experience = request.u32();
    // The client counts the answers; the experience that it reports must be what they are worth.
    const uint32_t earned = quiz.right * kRightExp + quiz.missed * kMissedExp;
    if (quiz.right + quiz.missed > quizQuestions().size() || quiz.experience != earned)
        return realm.send(Packet::refusal(kTotalsTaken, "Those totals do not add up."));
    today.taken = true;
    stage = QuizSetGiven::kTaken;
    realm.send(Packet(kTotalsTaken));
    gainExperience(realm, earned);
}

void askSacrificeQuestion(Realm& realm) {
    const Quiz& quiz = realm.state<Quiz>();
    const SacrificeQuestion& question = sacrificeQuestions()[quiz.sacrificeAt];
    Packet packet(kSacrificeQuestion);
    packet.id(quiz.altar).u32(quiz.sacrificeAt).u32(sacrificeQuestions().size()).u32(20);
    packet.id(makeId(kNpcUnit, 900 + uint32_t(quiz.sacrificeAt))).u32(uint32_t(quiz.sacrificeAt) + 1);
    packet.string(question.text);
    for (const std::string& answer : question.answers)
        packet.string(answer);
    realm.send(packet);
}

void onSacrifice(Realm& realm, Request& request) {
    askTheSacrifice(realm, request.id());
}

void onSacrificeAnswer(Realm& realm, Request& request) {
    Quiz& quiz = realm.state<Quiz>();
    request.id();
    request.id();
    const uint32_t id = request.u32();
    const std::string answer = request.string();
    if (id != quiz.sacrificeAt + 1)
        return realm.send(Packet::refusal(kSacrificeJudged, "That question is over."));
    const bool right = answer == sacrificeQuestions()[quiz.sacrificeAt].right;
    const bool last = quiz.sacrificeAt + 1 == sacrificeQuestions().size();
    realm.send(Packet(kSacrificeJudged).u8(right ? 0 : 1).u32(right && !last ? 1 : 0));
    if (!right || last) {
        quiz.sacrificeAt = 0;
        if (right)
            sacrificeAnswered(realm, quiz.altar);
        else
            sacrificeMissed(realm, quiz.altar);
        return;
    }
    ++quiz.sacrificeAt;
    askSacrificeQuestion(realm);
}

const Module kQuiz([](Routes& routes) {
    routes.on(kQuizAsked, onQuizAsked);
    routes.on(kTotalsSent, onTotals);
    routes.on(kSacrificeMade, onSacrifice);
    routes.on(kSacrificeAnswer, onSacrificeAnswer);
});

} // namespace

void askTheSacrifice(Realm& realm, const Id& altar) {
    Quiz& quiz = realm.state<Quiz>();
    quiz.altar = altar;
    quiz.sacrificeAt = 0;
    askSacrificeQuestion(realm);
}

} // namespace sample
