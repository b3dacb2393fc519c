// What the game gives a few times a day gives it again after dawn, by the realm's day clock: each limit is
// used up, or comes used up, and holds until dawn, and the first use after dawn is answered as on a new day.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/MessageType.h"
#include "tests/support/game/InGame.h"

#include <functional>
#include <string>

namespace test {
namespace {

using quivane::SendHandler;

/// Ember, the demo hero's mount that is old enough for super fosters.
constexpr uint64_t kEmber = 7001;
/// The demo hero's dungeon whose entries of the day are all used.
constexpr int32_t kUsedUpDungeon = 12;
/// The activity shop's dragon egg, two a day.
constexpr uint32_t kDragonEgg = 1;
constexpr uint8_t kSuperFoster = 3;
/// The clock starts at half past nine; the next dawn, at six, is twenty and a half hours on.
constexpr double kToDawn = 20.5 * 3600 + 60;

sample::Request readerOf(const sample::Packet& packet) {
    return {.body = packet.body};
}

/// The hall's head: points, two titles, the bar's two ends and the rank, then the free duels left.
bool freeDuelsLeft(const sample::Packet& head) {
    sample::Request hall = readerOf(head);
    hall.u32();
    hall.string();
    hall.string();
    hall.u16();
    hall.u16();
    hall.u32();
    return hall.u8() > 0;
}

/// The activity list: the smith's errand is still to do.
bool smithsErrandOpen(const sample::Packet& list) {
    sample::Request points = readerOf(list);
    points.u32();
    const uint8_t chests = points.u8();
    for (uint8_t chest = 0; chest < chests; ++chest) {
        points.u32();
        points.u8();
        points.u32();
        points.u8();
        points.u32();
    }
    const uint32_t activities = points.u32();
    for (uint32_t activity = 0; activity < activities; ++activity) {
        points.u32();
        const std::string name = points.string();
        const uint8_t limit = points.u8();
        const uint8_t progress = points.u8();
        if (name == "Visit the smith")
            return progress < limit;
        points.u32();
        points.u8();
        points.u32();
        points.u8();
        points.u32();
        points.u8();
        points.u32();
    }
    return false;
}

bool answered(const sample::Packet& reply) {
    return reply.result == 0;
}

struct DailyLimit {
    const char* name;
    /// Spends the limit once, or asks how much of it is left.
    std::function<void()> ask;
    uint16_t reply;
    /// Whether the reply gives what the limit allows.
    std::function<bool(const sample::Packet&)> open;
    /// How often it is given today before the limit holds.
    int givenToday;
};

const DailyLimit kLimits[] = {
    {"the hall's free duels", SendHandler::getPKRobotChallenge, 0x4341, freeDuelsLeft, 0},
    {"a dungeon's entries", [] { SendHandler::enterUnderCity(kUsedUpDungeon, 1, 0); }, 0x4302, answered, 0},
    {"a mount's super fosters", [] { SendHandler::MountsFosterSend(kSuperFoster, kEmber); }, 0x600A, answered,
     2},
    {"the activity shop's daily offer", [] { SendHandler::activityShopBuy(kDragonEgg, 1); }, 0x7D03, answered,
     2},
    {"the day's share", [] { SendHandler::WeiboConfirm(1); }, 0x3C0E,
     [](const sample::Packet& thanks) {
         return readerOf(thanks).string().find("coupons") != std::string::npos;
     },
     1},
    {"the day's activities", SendHandler::getActiveInof, 0x5401, smithsErrandOpen, 0},
};

class DailyLimits : public InGame {
protected:
    sample::Packet askFor(const DailyLimit& limit) {
        server.forgetRequests();
        limit.ask();
        waitForReplies();
        return server.lastSent(limit.reply);
    }
};

TEST_F(DailyLimits, EachRenewsAtDawnAndNotBefore) {
    // The smith's errand, asked for from its go button, counts at once.
    SendHandler::sendMessage(quivane::Request(quivane::MessageType(0x2819)));
    waitForReplies();
    for (const DailyLimit& limit : kLimits) {
        for (int given = 0; given < limit.givenToday; ++given)
            EXPECT_TRUE(limit.open(askFor(limit))) << limit.name << " gives today";
        EXPECT_FALSE(limit.open(askFor(limit))) << limit.name << " holds today";
    }

    server.advance(kToDawn - 3600);
    runFrames(2);
    for (const DailyLimit& limit : kLimits)
        EXPECT_FALSE(limit.open(askFor(limit))) << limit.name << " holds until dawn";

    server.advance(3600);
    runFrames(2);
    for (const DailyLimit& limit : kLimits) {
        const sample::Packet reply = askFor(limit);
        EXPECT_EQ(reply.type, limit.reply) << limit.name;
        EXPECT_TRUE(limit.open(reply)) << limit.name << " is given again after dawn";
    }
}

} // namespace
} // namespace test
