// The rewards and prizes of the stand-in are real items: every list of every module that gives, shows or pays
// them holds items made from their templates, and a detail that several reward screens ask for by template id
// is answered once.
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/vip/VipMessages.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <gmock/gmock.h>

#include <functional>

namespace test {
namespace {

using namespace quivane;

/// The modules that give, show or pay items as rewards and prizes, each with a list of its own.
constexpr std::string_view kPrizeGivers[] = {
    "ActivePoints",  "Activities",  "DailyTasks",   "DownloadReward",
    "DungeonGifts",  "DungeonRun",  "Dungeons",     "FirstRank",
    "FirstRecharge", "GiftCode",    "LeaderBoards", "LimitAchievements",
    "LoginRewards",  "Mail",        "OnlineGift",   "Recruits",
    "RewardBoard",   "RewardItems", "Roulette",     "SignIn",
    "Tower",         "Vip",         "WishingWell"};

/// The demo hero (0), or a newcomer of that profession.
class SampleRewardItems : public InGame, public testing::WithParamInterface<uint8_t> {
protected:
    void prepare(sample::Realm& realm) override {
        if (GetParam() == 0)
            return;
        sample::Role& role = realm.state<sample::Role>();
        role.newcomer = true;
        role.profession = GetParam();
    }
};

TEST_P(SampleRewardItems, EveryPrizeListHoldsRealItemsThatFitTheirStacks) {
    server.with([&](sample::Realm& realm) {
        const auto prizes = sample::prizesOf(realm);
        for (const std::string_view giver : kPrizeGivers) {
            const auto found = prizes.find(std::string(giver));
            ASSERT_NE(found, prizes.end()) << giver << " lists no prizes";
            EXPECT_FALSE(found->second.empty()) << giver;
            for (const sample::Item& item : found->second) {
                SCOPED_TRACE(std::string(giver) + ": " + std::to_string(item.templateId) + " " + item.name);
                EXPECT_FALSE(sample::isPlaceholder(item));
                EXPECT_GT(item.count, 0);
                EXPECT_LE(item.count, sample::stackLimitOf(item)) << "more than one stack holds";
            }
        }
    });
}

// The demo hero, and a newcomer warrior, spearman, archer and mage.
INSTANTIATE_TEST_SUITE_P(Roles, SampleRewardItems, testing::Values(0, 1, 11, 21, 31));

using SampleRewardDetails = OnBareStage;

TEST_F(SampleRewardDetails, AnItemOnTheListsOfSeveralScreensIsDescribedOnce) {
    // Healing draughts are among the goods of the VIP gifts, the recruits, the tower and the leader boards,
    // which ask with one request, and among the rewards of the sign-in, the achievements and the login, which
    // ask with another. A sapphire is a VIP gift too, and a gem, which the gem works describe. An Iron Sword
    // is on none of the lists.
    constexpr uint32_t kHealingDraught = 201;
    constexpr uint32_t kSapphire = 302;
    constexpr uint32_t kIronSword = 102;
    constexpr uint8_t kConsumable = 2;
    const struct {
        std::function<ItemDetail*()> ask;
        const char* words;
    } asks[] = {
        {[] { return ItemDetail::vipNode(kHealingDraught); }, "Restores 300 HP when drunk."},
        {[] { return ItemDetail::RewardItemInfoNode(kHealingDraught, kConsumable); },
         "Restores 300 HP when drunk."},
        {[] { return ItemDetail::vipNode(kSapphire); }, "Set it into a socket for wisdom."},
    };
    for (const auto& [ask, words] : asks) {
        SCOPED_TRACE(words);
        const uint64_t sent = server.traffic().packetsSent;
        ASSERT_NE(open(ask()), nullptr);
        waitForReplies();
        runFrames(2);
        EXPECT_EQ(server.traffic().packetsSent, sent + 1);
        EXPECT_TRUE(showsText(words));
    }
    const uint64_t sent = server.traffic().packetsSent;
    SendHandler::sendMessage(QVVIPGoodsDetailRequest(kIronSword));
    waitForReplies();
    EXPECT_EQ(server.traffic().packetsSent, sent) << "no reward screen describes what none of them lists";
}

} // namespace
} // namespace test
