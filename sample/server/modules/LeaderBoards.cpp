// The leader boards: power, guilds, mounts, pet cards, the battle scores and the arena with their second
// boards, and the reward rules of the last two. The role stands on most of them; the guild board ranks the
// guilds by their battle points, as the guild battle does.

#include "sample/server/Realm.h"
#include "sample/server/modules/GuildBattle.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mounts.h"
#include "sample/server/modules/PetCards.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/SharedRanking.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kPowerAsked = 0xD054;
constexpr uint16_t kPower = 0xD055;
constexpr uint16_t kGuildsAsked = 0xD056;
constexpr uint16_t kGuilds = 0xD057;
constexpr uint16_t kMountsAsked = 0xD058;
constexpr uint16_t kMounts = 0xD059;
constexpr uint16_t kPetCardsAsked = 0xD05B;
constexpr uint16_t kPetCards = 0xD05C;
constexpr uint16_t kArenaAsked = 0x5C29;
constexpr uint16_t kArena = 0xD05A;
constexpr uint16_t kScoresAsked = 0x5C2E;
constexpr uint16_t kScores = 0xD05D;
constexpr uint16_t kLastScoresAsked = 0x5C38;
constexpr uint16_t kLastScores = 0xD05E;
constexpr uint16_t kLastArenaAsked = 0x5C39;
constexpr uint16_t kLastArena = 0xD05F;
constexpr uint16_t kRewardsAsked = 0x5C36;
constexpr uint16_t kRewards = 0x5C37;
constexpr uint16_t kItemAsked = 0x2B50;
constexpr uint16_t kRolePowerAsked = 0x3517;

/// The sample's player at `place` of a board whose row `rolePlace` is the role's (0 for none): the players
/// by turns, in the order of their power.
const SamplePlayer& otherAt(size_t place, size_t rolePlace) {
    const auto& players = samplePlayers();
    const size_t before = rolePlace != 0 && place > rolePlace ? 1 : 0;
    return players[(place - 1 - before) % players.size()];
}

/// The name at `place` of such a board.
std::string playerAt(Realm& realm, size_t place, size_t rolePlace) {
    if (place == rolePlace)
        return realm.state<Role>().name;
    return otherAt(place, rolePlace).name;
}

struct PowerRow {
    std::string name;
    uint8_t profession;
    uint8_t nation;
    uint32_t power;
    uint8_t vipLevel;
    bool roles = false;
};

/// The sample's players and the role, the strongest first.
std::vector<PowerRow> powerRows(Realm& realm) {
    const Role& role = realm.state<Role>();
    std::vector<PowerRow> rows;
    for (const SamplePlayer& player : samplePlayers())
        rows.push_back({player.name, player.profession, player.nation, player.power(), player.vipLevel});
    rows.push_back({role.name, role.profession, role.nation, rolePower(realm), role.vipLevel, true});
    std::ranges::stable_sort(rows, std::ranges::greater(), &PowerRow::power);
    return rows;
}

void sendPower(Realm& realm, Request&) {
    const std::vector<PowerRow> rows = powerRows(realm);
    const auto own = std::ranges::find(rows, true, &PowerRow::roles);
    const auto rolePlace = uint32_t(own == rows.end() ? 0 : own - rows.begin() + 1);
    Packet board(kPower);
    board.u32(rolePower(realm)).u32(rolePlace).u16(uint16_t(rows.size()));
    for (size_t index = 0; index < rows.size(); ++index) {
        const PowerRow& row = rows[index];
        board.u8(uint8_t(index + 1))
            .string(row.name)
            .string(std::to_string(row.profession))
            .string(std::to_string(row.nation))
            .u32(row.power)
            .u8(row.vipLevel);
    }
    realm.send(board);
}

/// The guilds by the points of their battles, as the guild battle ranks them, the role's guild among them,
/// with its points and place in the head.
void sendGuilds(Realm& realm, Request&) {
    const std::vector<BattleEntry> guilds = battleGuilds(realm);
    const uint32_t ownPlace = ownGuildsPlace(realm, guilds);
    Packet board(kGuilds);
    board.u32(ownPlace == 0 ? 0 : guilds[ownPlace - 1].value).u32(ownPlace).u16(uint16_t(guilds.size()));
    for (size_t index = 0; index < guilds.size(); ++index) {
        const GuildHead head = headOf(realm, guilds[index].name);
        board.u8(uint8_t(index + 1))
            .string(guilds[index].name)
            .string(head.leader)
            .string(std::to_string(head.nation));
        board.u32(guilds[index].value).u8(thePlayer(head.leader).vipLevel);
    }
    realm.send(board);
}

uint32_t mountRating(size_t place) {
    return uint32_t(920 - place * 20);
}

void sendMounts(Realm& realm, Request&) {
    static const std::vector<std::string> mounts{
        "Storm Elk",  "Ember Drake",  "Grey Courser", "Marsh Strider", "Sand Runner",
        "Frost Wolf", "Bramble Boar", "Sky Heron",    "Dusk Panther",  "Iron Ram",
        "Reed Pony",  "Moon Stag",    "Ash Lynx",     "Gale Hawk"};
    // The role's two best mounts, of those it owns, hold the third and the twelfth place; a place of 0
    // holds nothing.
    const std::vector<std::string> own = mountNamesByPower(realm);
    const std::array<uint32_t, 2> ownPlaces{3, 12};
    const size_t ranked = std::min(own.size(), ownPlaces.size());
    std::vector<uint32_t> rolePlaces(ownPlaces.rbegin() + long(ownPlaces.size() - ranked), ownPlaces.rend());
    rolePlaces.push_back(0);
    Packet board(kMounts);
    // The best of the role's mounts is the one at the higher place.
    board.u32(ranked ? mountRating(ownPlaces[0]) : 0).u16(uint16_t(rolePlaces.size()));
    for (const uint32_t place : rolePlaces)
        board.u32(place);
    board.u16(uint16_t(mounts.size()));
    for (size_t index = 0; index < mounts.size(); ++index) {
        const size_t place = index + 1;
        const auto owned = std::ranges::find(ownPlaces.begin(), ownPlaces.begin() + long(ranked), place);
        const bool roles = owned != ownPlaces.begin() + long(ranked);
        const SamplePlayer& owner = samplePlayers()[(index + 3) % samplePlayers().size()];
        board.u8(uint8_t(place))
            .string(roles ? own[size_t(owned - ownPlaces.begin())] : mounts[index])
            .string(roles ? realm.state<Role>().name : owner.name)
            .u32(mountRating(place))
            .u8(roles ? realm.state<Role>().vipLevel : owner.vipLevel);
    }
    realm.send(board);
}

struct RankedCard {
    std::string card;
    std::string owner;
    int32_t rating;
    bool roles;
};

/// The role's three best cards among those of the others, by rating.
void sendPetCards(Realm& realm, Request&) {
    static const std::vector<std::pair<std::string, int32_t>> others{
        {"Void Drake", 14900},  {"Sun Lion", 14200},    {"Storm Hawk", 13550},  {"Void Drake", 12800},
        {"Ash Raven", 12100},   {"Stone Golem", 11600}, {"Sky Serpent", 11050}, {"Sun Lion", 10700},
        {"Cinder Wolf", 10320}, {"Ash Raven", 9960},    {"Storm Hawk", 9410},   {"Reef Crab", 8870},
        {"Iron Beetle", 8120},  {"Ember Fox", 7640},    {"Cave Bat", 6980},     {"Mist Deer", 6550},
        {"Thorn Boar", 5480},   {"Frost Owl", 4610},    {"Shade Cat", 3720}};
    std::vector<RankedCard> board;
    for (size_t index = 0; index < others.size(); ++index)
        board.push_back({others[index].first, samplePlayers()[(index + 5) % samplePlayers().size()].name,
                         others[index].second, false});
    std::vector<PetCard> cards = petCards(realm).cards;
    std::ranges::sort(cards, std::ranges::greater(), &PetCard::rating);
    cards.resize(std::min<size_t>(cards.size(), 3));
    for (const PetCard& card : cards)
        board.push_back({card.name, realm.state<Role>().name, int32_t(card.rating), true});
    std::ranges::stable_sort(board, std::ranges::greater(), &RankedCard::rating);

    std::vector<uint32_t> rolePlaces;
    for (size_t index = 0; index < board.size(); ++index)
        if (board[index].roles)
            rolePlaces.push_back(uint32_t(index + 1));
    // Sent from the last: the client sorts them itself.
    std::ranges::reverse(rolePlaces);
    Packet reply(kPetCards);
    reply.u32(uint32_t(rolePlaces.size()));
    for (const uint32_t place : rolePlaces)
        reply.u32(place);
    reply.u32(uint32_t(board.size()));
    for (size_t index = 0; index < board.size(); ++index)
        reply.u32(uint32_t(index + 1))
            .string(board[index].card)
            .string(board[index].owner)
            .u32(uint32_t(board[index].rating));
    realm.send(reply);
}

/// A board of a past season of the battle scores or of the arena: `rows` players, the role at `rolePlace`
/// (0 for none), the others 40 apart from the top down.
Packet pastBoard(Realm& realm, uint16_t type, uint32_t rows, uint32_t rolePlace, uint32_t top) {
    const auto figureAt = [top](uint32_t place) { return top > place * 40 ? top - place * 40 : 0; };
    const Role& own = realm.state<Role>();
    Packet board(type);
    board.u32(rolePlace ? figureAt(rolePlace) : 120).u32(rolePlace).u32(rows);
    for (uint32_t place = 1; place <= rows; ++place) {
        const bool role = place == rolePlace;
        const SamplePlayer& other = otherAt(place, rolePlace);
        board.u32(place)
            .u32(place * 7)
            .string(playerAt(realm, place, rolePlace))
            .u8(role ? own.profession : other.profession)
            .u8(role ? own.nation : other.nation)
            .u32(figureAt(place))
            .u32(60 - place)
            .u8(role ? own.vipLevel : other.vipLevel);
    }
    return board;
}

struct Bracket {
    uint8_t kind;
    uint32_t first;
    uint32_t last;
    std::vector<Item> rewards;
};

const ItemShelf kBoardPrizeItems({
    {.id = 9341,
     .name = "Champion's Crest",
     .kind = Item::kMaterial,
     .quality = 5,
     .icon = 14,
     .price = 1000,
     .stack = 1,
     .description = "Given to the first of the power board at the season's end."},
    {.id = 9346,
     .name = "Guild Banner",
     .kind = Item::kMaterial,
     .quality = 4,
     .icon = 72,
     .price = 400,
     .stack = 1,
     .description = "The colours of the strongest guild of the season, to hang in its hall."},
});

constexpr uint32_t kCrest = 9341;
constexpr uint32_t kGoldPouch = 6002;
constexpr uint32_t kBanner = 9346;

const std::vector<Bracket>& brackets() {
    static const std::vector<Bracket> list{
        {0, 1, 1, {itemOf(kCrest), itemOf(kTreasureChest, 2)}},
        {0, 2, 3, {itemOf(kGoldPouch, 3), itemOf(kSpiritHerb, 5)}},
        {0, 4, 10, {itemOf(kGoldPouch), itemOf(kHealingDraught, 10)}},
        {0, 0, 50, {itemOf(kHealingDraught, 5)}},
        {1, 1, 1, {itemOf(kBanner)}},
    };
    return list;
}

void sendRewards(Realm& realm, Request& request) {
    request.u8();
    Packet rules(kRewards);
    rules.u32(uint32_t(brackets().size()));
    for (const Bracket& bracket : brackets()) {
        rules.u8(bracket.kind).u32(bracket.first).u32(bracket.last).u32(uint32_t(bracket.rewards.size()));
        for (const Item& item : bracket.rewards)
            rules.u32(item.templateId).u32(item.count).u32(item.icon).u8(item.quality).string(item.name);
    }
    realm.send(rules);
}

const PrizeList kBoardPrizes(
    "LeaderBoards",
    [](Realm&) {
        std::vector<Item> all;
        for (const Bracket& bracket : brackets())
            all.insert(all.end(), bracket.rewards.begin(), bracket.rewards.end());
        return all;
    },
    kItemAsked);

/// A board of the frame, whose opening asks for one.
RequestHandler board(RequestHandler handler) {
    return SharedRanking::from(SharedRanking::Screen::LeaderBoards, std::move(handler));
}

RequestHandler pastScores(uint16_t type, uint32_t rows, uint32_t rolePlace, uint32_t top) {
    return board([=](Realm& realm, Request&) { realm.send(pastBoard(realm, type, rows, rolePlace, top)); });
}

/// A board of this season: the sample's players by that figure of their standings and the role by the same
/// figure of its record, the highest first, as far as `rows` go.
RequestHandler seasonScores(uint16_t type, uint32_t rows, uint32_t Standing::*figure, uint32_t Role::*own) {
    return board([=](Realm& realm, Request&) {
        struct Entry {
            const SamplePlayer* player; ///< Null for the role.
            uint32_t figure;
        };
        const Role& role = realm.state<Role>();
        std::vector<Entry> entries{{nullptr, role.*own}};
        for (const SamplePlayer& player : samplePlayers())
            entries.push_back({&player, standingOf(realm, player).*figure});
        // The role stands above those of its own figure, as it does on the other boards.
        std::ranges::stable_sort(entries, std::ranges::greater(), &Entry::figure);
        entries.resize(std::min<size_t>(entries.size(), rows));
        const auto ownRow = std::ranges::find(entries, nullptr, &Entry::player);
        const auto rolePlace = uint32_t(ownRow == entries.end() ? 0 : ownRow - entries.begin() + 1);
        Packet scores(type);
        scores.u32(role.*own).u32(rolePlace).u32(uint32_t(entries.size()));
        for (size_t index = 0; index < entries.size(); ++index) {
            const SamplePlayer* player = entries[index].player;
            const auto place = uint32_t(index + 1);
            scores.u32(place)
                .u32(place * 7)
                .string(player ? player->name : role.name)
                .u8(player ? player->profession : role.profession)
                .u8(player ? player->nation : role.nation)
                .u32(entries[index].figure)
                .u32(60 - place)
                .u8(player ? player->vipLevel : role.vipLevel);
        }
        realm.send(scores);
    });
}

const Module kLeaderBoards([](Routes& routes) {
    routes.on(kPowerAsked, board(sendPower));
    // The role's own power, as the bag shows it: the figure of its row on the power board.
    routes.on(kRolePowerAsked, [](Realm& realm, Request&) { tellPower(realm); });
    routes.on(kGuildsAsked, board(sendGuilds));
    routes.on(kMountsAsked, board(sendMounts));
    routes.on(kArenaAsked, seasonScores(kArena, 30, &Standing::arenaScore, &Role::arenaScore));
    routes.on(kLastArenaAsked, pastScores(kLastArena, 20, 2, 2200));
    routes.on(kScoresAsked, seasonScores(kScores, 18, &Standing::battleScore, &Role::battleScore));
    routes.on(kLastScoresAsked, pastScores(kLastScores, 12, 4, 1300));
    routes.on(kPetCardsAsked, [](Realm& realm, Request& request) {
        if (SharedRanking::askedBy(realm, SharedRanking::Screen::LeaderBoards))
            sendPetCards(realm, request);
    });
    routes.on(kRewardsAsked, sendRewards);
});

} // namespace
} // namespace sample
