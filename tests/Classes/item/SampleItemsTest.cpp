// The sample's items are real ones: whatever the stand-in gives, sells, pays or shows is made from a template
// of its own, with a kind, a price, a stack and words that are its own, and never from a placeholder. Besides
// the roles' own, each module's lists and details are asked for as the client asks.
#include "Classes/item/PackMessages.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/vip/VipMessages.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace quivane;
using testing::IsEmpty;

constexpr uint32_t kSlimeMission = 1002;
/// The shops of the town and of the other currencies.
constexpr uint32_t kShopKeepers[] = {102, 105, 106, 108, 109, 110, 111};
/// The modules that give, show or pay items as rewards and prizes, each with a list of its own.
constexpr std::string_view kPrizeGivers[] = {
    "ActivePoints",  "Activities",  "DailyTasks",   "DownloadReward",
    "DungeonGifts",  "DungeonRun",  "Dungeons",     "FirstRank",
    "FirstRecharge", "GiftCode",    "LeaderBoards", "LimitAchievements",
    "LoginRewards",  "Mail",        "OnlineGift",   "Recruits",
    "RewardBoard",   "RewardItems", "Roulette",     "SignIn",
    "Tower",         "Vip",         "WishingWell"};

/// What the names of the things that hold others say, of either case.
constexpr std::string_view kContainerWords[] = {"hest", "bag", "Bag", "ouch", "Casket", "casket"};

TEST(SampleItemTemplates, EachIsAnItemOfItsOwnWithKindPriceAndStack) {
    const std::set<uint8_t> kinds{
        sample::Item::kEquipment,      sample::Item::kConsumable, sample::Item::kGem,
        sample::Item::kMaterial,       sample::Item::kUnstorable, sample::Item::kRecipe,
        sample::Item::kQuickConsumable};
    std::map<std::string, std::string> namedBy;
    for (const auto& [id, made] : sample::itemTemplates()) {
        SCOPED_TRACE(std::to_string(id) + " " + made.name);
        EXPECT_FALSE(made.name.empty());
        EXPECT_TRUE(kinds.contains(made.kind));
        EXPECT_GT(made.price, 0u);
        EXPECT_GT(made.icon, 0u);
        EXPECT_FALSE(made.description.empty());
        const auto [first, fresh] = namedBy.emplace(made.description, made.name);
        EXPECT_TRUE(fresh || first->second == made.name) << "its words are those of " << first->second;
        if (made.kind == sample::Item::kEquipment) {
            EXPECT_NE(made.subtype, 0) << "equipment is worn somewhere";
            EXPECT_EQ(made.stackLimit(), 1);
        }
        EXPECT_FALSE(sample::isPlaceholder(sample::itemOf(id, 1)));
        // A bag or a chest opens, to items of templates of their own.
        const bool isContainer = std::ranges::any_of(kContainerWords, [&](std::string_view word) {
            return made.name.find(word) != std::string::npos;
        });
        EXPECT_TRUE(!isContainer || !made.holds.empty()) << "it cannot be opened";
        // What opens is used up as it is opened, and its detail says so; what is given to a friend is not
        // used on oneself.
        EXPECT_TRUE(made.holds.empty() || made.kind == sample::Item::kConsumable) << "it opens";
        const uint32_t flags = sample::itemOf(id, 1).flags;
        EXPECT_FALSE((flags & sample::Item::kIntimacy) && (flags & sample::Item::kUsable))
            << "it is for a friend";
        for (const auto& [held, count] : made.holds) {
            const sample::ItemTemplate* inside = sample::itemTemplate(held);
            ASSERT_TRUE(inside) << "it holds " << held << ", of no template";
            EXPECT_TRUE(count > 0 && count <= inside->stackLimit()) << inside->name;
        }
    }
    EXPECT_THAT(sample::clashingTemplates(), IsEmpty()) << "two templates of one id";
    EXPECT_TRUE(sample::isPlaceholder(sample::itemOf(999999)));
}

/// Things that the bag, the forge and the VIP screen show side by side, each pair once of one picture.
TEST(SampleItemTemplates, ThingsShownSideBySideWearPicturesOfTheirOwn) {
    const std::pair<const char*, const char*> pairs[] = {{"Friendship Charm", "Crypt Ring"},
                                                         {"Lucky Charm", "Jade Ring"},
                                                         {"Guild Seal", "Old Key"},
                                                         {"Old Key", "Lucky Key"},
                                                         {"Frost Gem", "Sapphire"},
                                                         {"Frost Crystal", "Moonstone"},
                                                         {"Lucky Stone", "Moonstone"},
                                                         {"Banner of Valour", "Return Scroll"},
                                                         {"Gold Pouch", "Gold Coin"},
                                                         {"Old Coin", "Gold Coin"},
                                                         {"VIP 1 gift bag", "VIP 2 gift bag"},
                                                         {"Snow Crown", "Velvet Hat"}};
    const auto iconOf = [](const std::string& name) {
        const auto& templates = sample::itemTemplates();
        const auto found =
            std::ranges::find_if(templates, [&](const auto& each) { return each.second.name == name; });
        return found == templates.end() ? uint16_t(0) : found->second.icon;
    };
    for (const auto& [one, other] : pairs) {
        ASSERT_NE(iconOf(one), 0u) << one;
        ASSERT_NE(iconOf(other), 0u) << other;
        EXPECT_NE(iconOf(one), iconOf(other)) << one << " and " << other;
    }
}

/// The demo hero (0), or a newcomer of that profession.
class SampleItems : public InGame, public testing::WithParamInterface<uint8_t> {
protected:
    void prepare(sample::Realm& realm) override {
        sample::forgetPlaceholders();
        if (GetParam() == 0)
            return;
        sample::Role& role = realm.state<sample::Role>();
        role.newcomer = true;
        role.profession = GetParam();
    }
};

TEST_P(SampleItems, NoneThatTheRoleOwnsIsOfferedOrEarnsIsAPlaceholder) {
    server.with([&](sample::Realm& realm) {
        sample::Containers& own = realm.state<sample::Containers>();
        for (const auto place : {sample::Place::Bag, sample::Place::Equipment, sample::Place::FashionBag,
                                 sample::Place::Warehouse}) {
            for (const auto& [slot, item] : own.at(place).items)
                EXPECT_FALSE(sample::isPlaceholder(item)) << item.templateId << " " << item.name;
        }
        const sample::Quests& quests = realm.state<sample::Quests>();
        for (const auto* missions : {&quests.missions, &quests.later}) {
            for (const sample::QuestMission& mission : *missions) {
                for (const sample::Item& item : mission.rewards)
                    EXPECT_FALSE(sample::isPlaceholder(item)) << mission.name << ": " << item.name;
            }
        }
        const auto prizes = sample::prizesOf(realm);
        for (const std::string_view giver : kPrizeGivers) {
            const auto found = prizes.find(std::string(giver));
            ASSERT_NE(found, prizes.end()) << giver << " lists no prizes";
            EXPECT_FALSE(found->second.empty()) << giver;
            for (const sample::Item& item : found->second) {
                EXPECT_FALSE(sample::isPlaceholder(item))
                    << giver << ": " << item.templateId << " " << item.name;
                EXPECT_GT(item.count, 0) << giver << ": " << item.name;
                EXPECT_LE(item.count, sample::stackLimitOf(item))
                    << giver << ": " << item.name << " overflows its stack";
            }
        }
        // The slimes' reward weapon is one that the role can wield.
        const auto slimes = std::ranges::find(quests.later, kSlimeMission, &sample::QuestMission::id);
        ASSERT_NE(slimes, quests.later.end());
        const sample::Item& weapon = slimes->rewards.front();
        EXPECT_EQ(weapon.kind, sample::Item::kEquipment);
        EXPECT_EQ(weapon.wornType, sample::firstWeapon(realm.state<sample::Role>().profession).wornType);
    });
    SendHandler::reqRoleBagDetailCache();
    SendHandler::reqEquipDetailCache();
    SendHandler::reqFashBagDetailCache();
    for (const uint32_t keeper : kShopKeepers)
        SendHandler::sendMessage(NpcPackRequest(toUnitId(sample::makeId(sample::kNpcUnit, keeper))));
    waitForReplies();
    EXPECT_TRUE(server.received(0x2600));
    EXPECT_THAT(sample::placeholdersSent(), IsEmpty());
}

// The demo hero, and a newcomer warrior, spearman, archer and mage.
INSTANTIATE_TEST_SUITE_P(Roles, SampleItems, testing::Values(0, 1, 11, 21, 31));

/// A request of the packet's type and body, as the client sends it.
class RawRequest : public quivane::Request {
public:
    explicit RawRequest(const sample::Packet& packet) : quivane::Request(packet.type), body_(packet.body) {}
    void write(NetPackage& package) const override {
        package.pushDataToBody(body_.data(), uint32_t(body_.size()));
    }

private:
    sample::Bytes body_;
};

using Requests = std::vector<sample::Packet>;

/// Of each template, a request that has the same bytes after its type.
Requests each(uint16_t type, std::initializer_list<uint32_t> templates) {
    Requests asked;
    for (const uint32_t templateId : templates)
        asked.push_back(sample::Packet(type).u32(templateId));
    return asked;
}

sample::Id idOf(sample::Realm& realm, sample::Place place, uint32_t templateId) {
    for (const auto& [slot, item] : realm.state<sample::Containers>().at(place).items) {
        if (item.templateId == templateId)
            return item.id;
    }
    ADD_FAILURE() << "no " << templateId << " to ask about";
    return {};
}

constexpr uint32_t kBlade = 106;
constexpr uint32_t kRoseCoat = 501;

/// What a module lists, shows, sells or gives its items by: the requests, made from the demo hero's state.
struct ItemList {
    const char* module;
    Requests (*requests)(sample::Realm&);
};

std::ostream& operator<<(std::ostream& out, const ItemList& list) {
    return out << list.module;
}

const ItemList kItemLists[] = {
    {"ActivityShop",
     [](sample::Realm&) {
         Requests asked = each(0x7D04, {1, 2, 3, 4, 5, 6, 7, 8});
         asked.emplace_back(0x7D00);
         return asked;
     }},
    {"MysteryShop",
     [](sample::Realm&) {
         // Both sets of six, with the free refresh between them.
         Requests asked{sample::Packet(0x7B00)};
         std::ranges::copy(each(0x7B06, {201, 401, 301, 6311, 411, 409}), std::back_inserter(asked));
         asked.push_back(sample::Packet(0x7B04).u8(0));
         std::ranges::copy(each(0x7B06, {128, 203}), std::back_inserter(asked));
         return asked;
     }},
    {"Mall",
     [](sample::Realm&) {
         return each(0x4E04, {9101, 9102, 9201, 9202, 9203, 9204, 9205, 9206, 9207, 9211,
                              9212, 9213, 9214, 9141, 9142, 9143, 9144, 9145, 9221, 9222});
     }},
    {"AuctionMarket",
     [](sample::Realm&) {
         Requests asked;
         for (const uint32_t templateId :
              {103, 104, 105, 106, 111, 112, 113, 115, 116, 117, 301, 302, 303, 201, 202})
             asked.push_back(sample::Packet(0x4023).id({}).u32(templateId).u32(0).u8(50).u8(0));
         return asked;
     }},
    {"AuctionOrders",
     [](sample::Realm&) {
         Requests asked;
         for (uint8_t page = 0; page < 3; ++page)
             asked.push_back(sample::Packet(0x400A).id({}).u32(page).u8(10).u8(0).u8(0));
         return asked;
     }},
    {"Awakening",
     [](sample::Realm& realm) {
         return Requests{sample::Packet(0x7701).u8(1).id(idOf(realm, sample::Place::Bag, kBlade))};
     }},
    {"FashionCompose",
     [](sample::Realm& realm) {
         const sample::Id coat = idOf(realm, sample::Place::FashionBag, kRoseCoat);
         // The coat's info, its finer fashion and the two gems that come with it.
         return Requests{sample::Packet(0x5F10).id(coat).u8(3),
                         sample::Packet(0x5F16).id(coat).u8(3).id({}).u8(3),
                         sample::Packet(0x5F16).id(coat).u8(3).u32(302).u32(0).u8(4),
                         sample::Packet(0x5F16).id(coat).u8(3).u32(303).u32(0).u8(4)};
     }},
    {"Forge",
     [](sample::Realm& realm) {
         Requests asked = each(0x2B50, {401, 402, 6321, 901});
         asked.push_back(sample::Packet(0x5800).u8(1).id(idOf(realm, sample::Place::Bag, kBlade)));
         return asked;
     }},
    {"GemWorks",
     [](sample::Realm&) {
         return each(0x5F04, {301, 302, 303, 311, 312, 313, 321, 322, 401, 402, 102, 106});
     }},
    {"HeroHall",
     [](sample::Realm&) {
         return Requests{sample::Packet(0x434F).u8(0), sample::Packet(0x434F).u8(1),
                         sample::Packet(0x434F).u8(2)};
     }},
    {"Manor",
     [](sample::Realm&) {
         Requests asked = each(0x6318, {7101, 7102, 7103});
         asked.emplace_back(0x6316);
         return asked;
     }},
    {"Marriage",
     [](sample::Realm&) {
         Requests asked = each(0x2B50, {6351, 6352, 6353, 6354});
         asked.emplace_back(0x7200);
         return asked;
     }},
    {"OtherPlayers",
     [](sample::Realm& realm) {
         Requests asked;
         for (const auto& [mapId, region] : realm.state<sample::World>().regions) {
             for (const sample::OtherPlayer& player : region.players)
                 asked.push_back(sample::Packet(0x2206).u32(player.roleId));
         }
         return asked;
     }},
    {"SoulStones", [](sample::Realm&) { return each(0x670C, {8801}); }},
    {"Transformation", [](sample::Realm&) { return Requests{sample::Packet(0x732B)}; }},
    {"AutoFight",
     [](sample::Realm&) {
         Requests asked = each(0x5914, {5001, 5002, 5003, 5004});
         asked.push_back(sample::Packet(0x5912).u8(0));
         asked.push_back(sample::Packet(0x5912).u8(1));
         return asked;
     }},
};

class SampleItemLists : public InGame, public testing::WithParamInterface<ItemList> {};

TEST_P(SampleItemLists, HoldNoPlaceholder) {
    Requests asked;
    server.with([&](sample::Realm& realm) { asked = GetParam().requests(realm); });
    sample::forgetPlaceholders();
    for (const sample::Packet& request : asked)
        SendHandler::sendMessage(RawRequest(request));
    waitForReplies();
    ASSERT_TRUE(server.received(asked.front().type));
    EXPECT_THAT(sample::placeholdersSent(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modules, SampleItemLists, testing::ValuesIn(kItemLists),
                         [](const auto& info) { return std::string(info.param.module); });

using SampleItemReplies = InGame;

TEST_F(SampleItemReplies, EveryModulesAnswerToAnEmptyRequestHoldsNoPlaceholder) {
    sample::forgetPlaceholders();
    server.rehearse();
    EXPECT_THAT(sample::placeholdersSent(), IsEmpty());
}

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
    // The sign-in gives 300 gold coins and the achievements 500 and 2000: the request does not say which
    // row asked, so the detail names no count of the three.
    constexpr uint32_t kGoldCoin = 6001;
    constexpr uint8_t kMaterial = 4;
    ASSERT_NE(open(ItemDetail::RewardItemInfoNode(kGoldCoin, kMaterial)), nullptr);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(showsText("Gold Coin"));
    for (const char* count : {"300", "500", "2000"})
        EXPECT_FALSE(showsText(count)) << count;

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
