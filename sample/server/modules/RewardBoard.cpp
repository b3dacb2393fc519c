// The reward board: four categories of achievement-style entries, the player's achievement points and the
// achievement ranking. What the role has claimed stays claimed. The entries under way follow what they count:
// the role's kills, level, gold and friends; one that reaches its goal can be claimed, and the HUD is told.

#include "sample/server/Realm.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/SharedRanking.h"
#include "sample/server/modules/SocialLists.h"
#include "sample/server/modules/World.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kCategories = 0x5300;
constexpr uint16_t kCategoriesReply = 0x5301;
constexpr uint16_t kEntries = 0x5302;
constexpr uint16_t kEntriesReply = 0x5303;
constexpr uint16_t kClaim = 0x5304;
constexpr uint16_t kClaimReply = 0x5305;
constexpr uint16_t kItemDetail = 0x5306;
constexpr uint16_t kRewardsWaiting = 0x5308;
constexpr uint16_t kWherePackage = 0x5317;
constexpr uint16_t kWherePackageReply = 0x5318;
constexpr uint16_t kPointsChanged = 0x531C;
constexpr uint16_t kPoints = 0x3523;
constexpr uint16_t kPointsReply = 0x3524;
constexpr uint16_t kRanking = 0xD05B;
constexpr uint16_t kRankingReply = 0xD05C;

enum State : uint8_t { kInProgress = 0, kClaimable = 1, kClaimed = 2, kNeedsPackage = 3 };

/// The package that the entries of the far maps need.
constexpr uint32_t kFarMapsPackage = 30;
constexpr uint32_t kPointsOnTheBoard = 1000;
/// The feats that a hero of the sample has earned before the board's entries, for each level.
constexpr uint32_t kFeatsALevel = 10;
// The entries that count the role's own figures.
constexpr uint32_t kReachLevel10 = 201;
constexpr uint32_t kReachLevel30 = 202;
constexpr uint32_t kHoarder = 401;
// Those that count kills, the first only in the field, and the friends made.
constexpr uint32_t kFirstBlood = 101;
constexpr uint32_t kHunter = 102;
constexpr uint32_t kSlayer = 103;
constexpr uint32_t kGoodCompany = 301;
constexpr uint8_t kOpenWorld = 0;

struct Entry {
    uint32_t id;
    Item item;
    std::string title;
    std::string description;
    uint32_t now;
    uint32_t goal;
    uint8_t state;
    uint32_t points;
};

struct Category {
    uint32_t id;
    uint32_t picture;
    std::vector<Entry> entries;

    uint8_t count(std::initializer_list<uint8_t> states) const {
        return uint8_t(std::ranges::count_if(entries, [&](const Entry& entry) {
            return std::ranges::find(states, entry.state) != states.end();
        }));
    }
};

constexpr uint32_t kSpellBook = 6004;
constexpr uint32_t kLuckyCharm = 409;

/// The role's achievements and the feats that they have brought it, `realm.state<Board>()`.
struct Board {
    static constexpr bool kPerRole = true;

    /// A newcomer has claimed nothing yet: each entry counts from nothing, but those of its level and purse.
    static Board startingFor(Realm& realm, uint32_t roleId);

    std::vector<Category> categories{
        {11,
         1,
         {{101, itemOf(kGoldCoin, 500), "First blood", "Defeat a monster in the field.", 1, 1, kClaimable,
           10},
          {102, itemOf(kHealingDraught, 5), "Hunter", "Defeat 50 monsters.", 50, 50, kClaimable, 20},
          {103, itemOf(kRuby), "Slayer", "Defeat 500 monsters.", 212, 500, kInProgress, 50},
          {104, itemOf(kGoldCoin, 2000), "Veteran", "Win a duel in the arena.", 1, 1, kClaimed, 30}}},
        {12,
         2,
         {{201, itemOf(kManaDraught, 5), "Apprentice", "Reach level 10.", 12, 10, kClaimable, 10},
          {202, itemOf(kSapphire), "Journeyman", "Reach level 30.", 12, 30, kInProgress, 40},
          {203, itemOf(kSpellBook), "Far traveller", "Visit the maps beyond Ironpeak.", 0, 1, kNeedsPackage,
           60}}},
        {13,
         3,
         {{301, itemOf(kLuckyCharm), "Good company", "Make a friend.", 1, 1, kClaimed, 10},
          {302, itemOf(kEmerald), "Band of heroes", "Clear a dungeon in a team.", 0, 3, kInProgress, 30}}},
        {14,
         4,
         {{401, itemOf(kTreasureChest), "Hoarder", "Own 100 000 gold at once.", 25000, 100000, kInProgress,
           50}}},
    };
    uint32_t basePoints = 120;

    Category* find(uint32_t id) {
        auto found = std::ranges::find(categories, id, &Category::id);
        return found == categories.end() ? nullptr : &*found;
    }
    Entry* find(uint32_t category, uint32_t id) {
        Category* holder = find(category);
        if (!holder)
            return nullptr;
        auto found = std::ranges::find(holder->entries, id, &Entry::id);
        return found == holder->entries.end() ? nullptr : &*found;
    }
    uint32_t points() const {
        uint32_t sum = basePoints;
        for (const Category& category : categories)
            for (const Entry& entry : category.entries)
                sum += entry.state == kClaimed ? entry.points : 0;
        return sum;
    }
    Entry* entry(uint32_t id) {
        for (Category& category : categories) {
            auto found = std::ranges::find(category.entries, id, &Entry::id);
            if (found != category.entries.end())
                return &*found;
        }
        return nullptr;
    }
    bool anyClaimable() const {
        return std::ranges::any_of(categories,
                                   [](const Category& each) { return each.count({kClaimable}) > 0; });
    }
};

Board Board::startingFor(Realm& realm, uint32_t roleId) {
    Board board;
    const Role& role = realm.stateOf<Role>(roleId);
    if (!isNewcomer(realm, roleId)) {
        // The feats of a hero of the sample grow with the road behind it.
        board.basePoints = kFeatsALevel * role.level;
        return board;
    }
    board.basePoints = 0;
    for (Category& category : board.categories) {
        for (Entry& entry : category.entries) {
            if (entry.state == kNeedsPackage)
                continue;
            entry.now = entry.id == kReachLevel10 || entry.id == kReachLevel30 ? role.level
                        : entry.id == kHoarder                                 ? role.money
                                                                               : 0;
            entry.state = entry.now >= entry.goal && entry.goal > 0 ? kClaimable : kInProgress;
        }
    }
    return board;
}

/// Moves an entry under way to `now`. Gives true when that reaches its goal, and it can be claimed.
bool countTo(Entry* entry, uint32_t now) {
    if (!entry || entry->state != kInProgress)
        return false;
    entry->now = now;
    if (entry->goal == 0 || now < entry->goal)
        return false;
    entry->state = kClaimable;
    return true;
}

/// The HUD's rewards button shows that something waits.
void tellIfClaimable(Realm& realm, bool becameClaimable) {
    if (becameClaimable)
        realm.send(Packet(kRewardsWaiting));
}

/// Keeps the entries that count the role's level, gold and friends in step with its record. Gives true when
/// one of them can now be claimed.
bool followTheRecord(Realm& realm) {
    Board& board = realm.state<Board>();
    const Role& role = realm.state<Role>();
    const auto friends = uint32_t(realm.state<SocialLists>().friends.size());
    bool claimable = countTo(board.entry(kReachLevel10), role.level);
    claimable |= countTo(board.entry(kReachLevel30), role.level);
    claimable |= countTo(board.entry(kHoarder), role.money);
    claimable |= countTo(board.entry(kGoodCompany), friends);
    return claimable;
}

void countKill(Realm& realm, const Monster&) {
    Board& board = realm.state<Board>();
    const auto next = [&](uint32_t id) {
        Entry* entry = board.entry(id);
        return countTo(entry, entry ? entry->now + 1 : 0);
    };
    bool claimable = currentRegion(realm).info.kind == kOpenWorld && next(kFirstBlood);
    claimable |= next(kHunter);
    claimable |= next(kSlayer);
    tellIfClaimable(realm, claimable);
}

void sendCategories(Realm& realm, Request&) {
    tellIfClaimable(realm, followTheRecord(realm));
    const Board& board = realm.state<Board>();
    Packet list(kCategoriesReply);
    list.u16(board.categories.size());
    for (const Category& category : board.categories)
        list.u32(category.id)
            .u32(category.picture)
            .u8(category.count({kClaimable}))
            .u8(category.count({kClaimable, kClaimed}))
            .u8(category.entries.size());
    realm.send(list.u32(kPointsOnTheBoard));
}

void sendEntries(Realm& realm, Request& request) {
    tellIfClaimable(realm, followTheRecord(realm));
    const Category* category = realm.state<Board>().find(request.u32());
    if (!category)
        return realm.send(Packet::refusal(kEntriesReply, "There is no such category."));
    Packet list(kEntriesReply);
    list.u32(category->id)
        .u8(category->count({kClaimable}))
        .u8(category->count({kClaimable, kClaimed}))
        .u8(category->entries.size())
        .u16(category->entries.size());
    for (const Entry& entry : category->entries)
        list.u32(entry.id)
            .u32(entry.item.templateId)
            .u32(entry.item.icon)
            .u8(entry.item.quality)
            .u16(entry.item.count)
            .u8(entry.item.kind)
            .string(entry.title)
            .string(entry.description)
            .u32(entry.now)
            .u32(entry.goal)
            .u8(entry.state)
            .u32(entry.points);
    realm.send(list);
}

void claim(Realm& realm, Request& request) {
    const uint32_t category = request.u32();
    Board& board = realm.state<Board>();
    Entry* entry = board.find(category, request.u32());
    if (!entry || entry->state != kClaimable)
        return realm.send(Packet::refusal(kClaimReply, "There is nothing to claim there."));
    if (!grant(realm, {.items = {entry->item}}))
        return realm.send(Packet::refusal(kClaimReply, "Your bag is full."));
    entry->state = kClaimed;
    realm.send(Packet(kClaimReply));
    realm.send(Packet(kPointsChanged).u32(board.points()));
}

const PrizeList kBoardPrizes(
    "RewardBoard",
    [](Realm& realm) {
        std::vector<Item> all;
        for (const Category& category : realm.state<Board>().categories)
            for (const Entry& entry : category.entries)
                all.push_back(entry.item);
        return all;
    },
    kItemDetail);

void sendWherePackage(Realm& realm, Request& request) {
    const uint32_t category = request.u32();
    const Entry* entry = realm.state<Board>().find(category, request.u32());
    if (!entry || entry->state != kNeedsPackage)
        return realm.send(Packet::refusal(kWherePackageReply, "That reward needs nothing more."));
    realm.send(Packet(kWherePackageReply)
                   .string("This reward is earned on the maps beyond Ironpeak. Fetch them now?")
                   .u32(kFarMapsPackage));
}

uint32_t claimedEntries(const Board& board) {
    uint32_t claimed = 0;
    for (const Category& category : board.categories)
        claimed += category.count({kClaimed});
    return claimed;
}

/// The rows of the achievement ranking.
constexpr size_t kRankedRows = 10;
/// The feats that an achievement brings a sample player, on the average.
constexpr uint32_t kFeatsAnAchievement = 30;

/// The sample's players by the feats of their standings and the role by those of its board, the most first:
/// the first rows, in which the role has its place when its feats reach them.
void sendRanking(Realm& realm, Request&) {
    struct Row {
        const SamplePlayer* player; ///< Null for the role.
        uint32_t feats;
    };
    const Role& role = realm.state<Role>();
    const Board& board = realm.state<Board>();
    std::vector<Row> rows{{nullptr, board.points()}};
    for (const SamplePlayer& player : samplePlayers())
        rows.push_back({&player, standingOf(realm, player).feats});
    std::ranges::stable_sort(rows, std::ranges::greater(), &Row::feats);
    rows.resize(std::min(rows.size(), kRankedRows));
    const auto own = std::ranges::find(rows, nullptr, &Row::player);
    const auto ownRank = uint32_t(own == rows.end() ? 0 : own - rows.begin() + 1);
    Packet ranking(kRankingReply);
    ranking.u32(board.points()).u32(ownRank).u32(uint32_t(rows.size()));
    for (size_t index = 0; index < rows.size(); ++index) {
        const SamplePlayer* player = rows[index].player;
        ranking.u32(uint32_t(index + 1))
            .u32(0)
            .string(player ? player->name : role.name)
            .u32(player ? player->profession : role.profession)
            .u32(player ? player->nation : role.nation)
            .u32(rows[index].feats)
            .u32(player ? rows[index].feats / kFeatsAnAchievement : claimedEntries(board));
    }
    realm.send(ranking);
}

/// A request of the reward board, which the achievement ranking's shared request then belongs to.
RequestHandler fromTheBoard(RequestHandler handler) {
    return SharedRanking::from(SharedRanking::Screen::RewardBoard, std::move(handler));
}

const Module kRewardBoard([](Routes& routes) {
    routes.every(1, [](Realm& realm) {
        if (realm.state<World>().watched)
            tellIfClaimable(realm, followTheRecord(realm));
    });
    routes.when(Moment::RoleEntered,
                [](Realm& realm) { realm.state<Combat>().onKill["reward board"] = countKill; });
    routes.on(kCategories, fromTheBoard(sendCategories));
    routes.on(kEntries, fromTheBoard(sendEntries));
    routes.on(kClaim, fromTheBoard(claim));
    routes.on(kWherePackage, sendWherePackage);
    routes.on(kPoints, [](Realm& realm, Request&) {
        realm.send(Packet(kPointsReply).u32(realm.state<Board>().points()));
    });
    routes.on(kRanking, [](Realm& realm, Request& request) {
        if (SharedRanking::askedBy(realm, SharedRanking::Screen::RewardBoard))
            sendRanking(realm, request);
    });
    routes.when(Moment::MapEntered, [](Realm& realm) {
        followTheRecord(realm);
        if (realm.state<Board>().anyClaimable())
            realm.send(Packet(kRewardsWaiting));
    });
});

} // namespace
} // namespace sample
