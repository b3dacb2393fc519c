// The quiz map: the invitation's answer, the start, two questions with their revealed tiles, the result and
// the ways off the map. A right answer wins the gold that its reveal shows, paid then; the result sums it up
// and adds the experience of taking part.

#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/RoleChanges.h"

#include <utility>

namespace sample {
namespace {

constexpr uint16_t kJoin = 0x6F03;
constexpr uint16_t kJoinReply = 0x6F04;
constexpr uint16_t kStart = 0x6F05;
constexpr uint16_t kQuestion = 0x6F06;
constexpr uint16_t kRevealed = 0x6F07;
constexpr uint16_t kExit = 0x6F08;
constexpr uint16_t kExitMap = 0x6F09;
constexpr uint16_t kOut = 0x6F0A;
constexpr uint16_t kResult = 0x6F0C;

constexpr uint8_t kStartSeconds = 3;
constexpr uint8_t kAnswerSeconds = 6;
/// The gold of the first question, which the role answers right, and the experience of the whole quiz. A
/// question's reward total is the gold that the role holds if it answers right; the second question, which
/// the role misses, offers none, so that the panel's reward ends on the result's gold.
constexpr uint32_t kFirstGold = 600;
constexpr uint32_t kQuizExperience = 120;

struct QuizMap {
    bool arriving = false;
    /// The role has asked to leave, and is told so on the map that it reaches.
    bool leaving = false;
};

void ask(Realm& realm, uint32_t visit, float at, uint8_t lives, uint32_t total, const std::string& question) {
    realm.after(at, [=](Realm& later) {
        if (stillOnVisit(later, kQuizMap, visit))
            later.send(Packet(kQuestion).u8(lives).u8(kAnswerSeconds).u32(total).string(question));
    });
}

/// The reveal floats the gold won, which reaches the purse with it.
void reveal(Realm& realm, uint32_t visit, float at, uint8_t outcome, uint8_t lives, uint16_t x, uint16_t y,
            uint32_t gold, const std::string& broadcast) {
    realm.after(at, [=](Realm& later) {
        if (!stillOnVisit(later, kQuizMap, visit))
            return;
        later.send(Packet(kRevealed).u8(outcome).u8(lives).u16(x).u16(y).u32(gold).string(broadcast));
        changePurse(later, kGoldPurse, gold);
    });
}

void greet(Realm& realm) {
    auto& quiz = realm.state<QuizMap>();
    if (!quiz.arriving || !isOnMap(realm, kQuizMap))
        return;
    quiz.arriving = false;
    realm.send(Packet(kStart).u8(kStartSeconds).u8(2).string("Stand on the tile of your answer!"));
    const uint32_t visit = eventVisit(realm);
    const float first = kStartSeconds;
    ask(realm, visit, first, 3, kFirstGold,
        "Which herb closes a wound fastest? Left: Silverleaf, right: Ashroot.");
    reveal(realm, visit, first + kAnswerSeconds + 0.5f, 1, 3, 10, 20, kFirstGold, "Silverleaf it was!");
    const float second = first + kAnswerSeconds + 2;
    ask(realm, visit, second, 3, kFirstGold, "How many gates has the old town wall? Left: two, right: four.");
    // The role stood on the wrong tile: a heart goes, and no gold.
    reveal(realm, visit, second + kAnswerSeconds + 0.5f, 0, 2, 14, 20, 0, "");
    realm.after(second + kAnswerSeconds + 3, [visit](Realm& later) {
        if (!stillOnVisit(later, kQuizMap, visit))
            return;
        // Right answers, lives left, the experience and the gold won.
        later.send(Packet(kResult).u8(1).u8(1).u8(2).u32(kQuizExperience).u32(kFirstGold));
        gainExperience(later, kQuizExperience);
    });
}

const Module kQuizMapModule([](Routes& routes) {
    routes.on(kJoin, [](Realm& realm, Request& request) {
        if (request.u8() != 1)
            return realm.send(Packet(kJoinReply));
        realm.send(Packet(kJoinReply));
        realm.state<QuizMap>().arriving = true;
        enterEventMap(realm, kQuizMap, "Meadow", kQuizKind);
    });
    routes.on(kExit, [](Realm& realm, Request&) {
        if (isOnMap(realm, kQuizMap))
            leaveEventMap(realm);
    });
    // The quiz's panel, which hears the box of a role put out, goes with its map: the role that leaves is
    // told so on the map that it reaches.
    routes.on(kExitMap, [](Realm& realm, Request&) {
        if (!isOnMap(realm, kQuizMap))
            return realm.send(Packet::refusal(kOut, "You are in no quiz.").u8(0));
        realm.state<QuizMap>().leaving = true;
        leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, greet);
    routes.when(Moment::MapEntered, [](Realm& realm) {
        if (!isOnMap(realm, kQuizMap) && std::exchange(realm.state<QuizMap>().leaving, false))
            noticeLine(realm, "You left the quiz.");
    });
});

} // namespace
} // namespace sample
