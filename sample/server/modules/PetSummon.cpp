// Summoning pet cards: one or ten at a time, from the summon allowance or for diamonds, cheaper while the
// month card has summons left. Every summon adds to the summoning experience, whose bar goes round at a full
// level. The sixth card of each ten is rare.

#include "sample/server/Realm.h"
#include "sample/server/modules/PetCards.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <optional>
#include <string>

namespace sample {
namespace {

constexpr uint16_t kInfoAsked = 0x6608;
constexpr uint16_t kInfo = 0x6609;
constexpr uint16_t kOneAsked = 0x660A;
constexpr uint16_t kOne = 0x660B;
constexpr uint16_t kTenAsked = 0x660C;
constexpr uint16_t kTen = 0x660D;
constexpr uint8_t kFromAllowance = 1;
constexpr uint8_t kShownAsSummoned = 2;
constexpr uint32_t kExpPerSummon = 15;
constexpr uint32_t kExpPerLevel = 100;
constexpr uint32_t kRegularPrice = 30;
constexpr uint32_t kMonthCardPrice = 20;
constexpr uint32_t kRareEvery = 6;

/// A kind of card that a summon may bring, with its own picture of "peticon/".
struct Drawn {
    const char* name;
    uint8_t quality;
    const char* kind;
    const char* series;
    uint8_t seriesColour;
    uint16_t icon;
};

const Drawn kCommon[] = {
    {"Reed Sprite", 1, "Earth", "Wild", 1, 21}, {"Dust Mole", 2, "Earth", "Wild", 1, 22},
    {"Ember Newt", 2, "Fire", "Wild", 2, 23},   {"Brook Otter", 1, "Water", "Sea", 2, 24},
    {"Thorn Hare", 2, "Earth", "Wild", 1, 25},  {"Pebble Crab", 1, "Water", "Sea", 1, 26}};
const Drawn kRare = {"Storm Griffin", 7, "Wind", "Sky", 4, 27};

/// What `undoSummons` puts back: the allowance, the bar and the month card as they were before the first
/// summon since, the diamonds paid and the cards drawn.
struct SummonLedger {
    static constexpr bool kPerRole = true;

    std::optional<Summons> before;
    int64_t diamondsPaid = 0;
    std::vector<uint64_t> drawn;
};

SummonLedger& ledger(Realm& realm) {
    return realm.state<SummonLedger>();
}

} // namespace

Summons& summons(Realm& realm) {
    return realm.state<Summons>();
}

namespace {

PetCard& drawCard(Realm& realm) {
    Summons& state = summons(realm);
    PetCardStore& store = petCards(realm);
    ++state.drawn;
    const Drawn& kind = state.drawn % kRareEvery == 0 ? kRare : kCommon[state.drawn % std::size(kCommon)];
    PetCard card;
    card.id = store.nextId++;
    card.name = kind.name;
    card.quality = kind.quality;
    card.icon = kind.icon;
    card.series = kind.series;
    card.seriesColour = kind.seriesColour;
    card.kind = kind.kind;
    card.fresh = true;
    card.attackLow = 10u * kind.quality;
    card.attackHigh = 14u * kind.quality;
    card.expToCap = 60u * (card.maxLevel - card.level);
    card.price = 40u * kind.quality + card.level;
    card.skills = bornSkillsOf(uint32_t(card.id), card);
    state.exp += kExpPerSummon;
    state.exp %= kExpPerLevel;
    store.cards.push_back(card);
    ledger(realm).drawn.push_back(card.id);
    return store.cards.back();
}

Packet& writeMonthCard(Packet& packet, const Summons& state) {
    return packet.u8(state.monthCard ? 1 : 0).u32(state.monthCardTimes);
}

/// The diamonds of `count` summons, the month card's first.
uint32_t diamondPrice(const Summons& state, uint32_t count) {
    const uint32_t cheaper = state.monthCard ? std::min(state.monthCardTimes, count) : 0;
    return cheaper * kMonthCardPrice + (count - cheaper) * kRegularPrice;
}

/// Takes what `count` summons cost, or gives the reason they cannot be paid.
std::string pay(Realm& realm, uint8_t payKind, uint32_t count) {
    Summons& state = summons(realm);
    SummonLedger& paid = ledger(realm);
    if (!paid.before)
        paid.before = state;
    if (payKind == kFromAllowance) {
        if (state.left == 0)
            return "No summons are left.";
        // Ten summons with fewer left pay the rest at the usual price.
        const uint32_t fromAllowance = std::min<uint32_t>(state.left, count);
        const uint32_t rest = (count - fromAllowance) * kRegularPrice;
        if (!changePurse(realm, kDiamondPurse, -int64_t(rest)))
            return "You need " + std::to_string(rest) + " diamonds for the rest of the summons.";
        paid.diamondsPaid += rest;
        state.left = uint16_t(state.left - fromAllowance);
        return {};
    }
    const uint32_t price = diamondPrice(state, count);
    if (!changePurse(realm, kDiamondPurse, -int64_t(price)))
        return "You need " + std::to_string(price) + " diamonds to summon.";
    paid.diamondsPaid += price;
    if (state.monthCard)
        state.monthCardTimes -= std::min(state.monthCardTimes, count);
    return {};
}

void info(Realm& realm, Request&) {
    const Summons& state = summons(realm);
    Packet reply(kInfo);
    reply.u32(kRegularPrice * 10).u16(state.left).u32(kMonthCardPrice).u32(kRegularPrice);
    reply.u32(state.exp).u32(kExpPerLevel);
    realm.send(writeMonthCard(reply, state).u32(kRegularPrice));
}

void summonOne(Realm& realm, Request& request) {
    if (const std::string refusal = pay(realm, request.u8(), 1); !refusal.empty())
        return realm.send(Packet::refusal(kOne, refusal));
    const PetCard& card = drawCard(realm);
    Packet reply(kOne);
    writePetCardDetail(reply, card, kShownAsSummoned);
    realm.send(writeMonthCard(reply, summons(realm)));
}

void summonTen(Realm& realm, Request& request) {
    if (const std::string refusal = pay(realm, request.u8(), 10); !refusal.empty())
        return realm.send(Packet::refusal(kTen, refusal));
    Packet reply(kTen);
    reply.u16(10);
    for (int count = 0; count < 10; ++count) {
        const PetCard& card = drawCard(realm);
        reply.u64(card.id)
            .u8(card.level)
            .u8(card.quality)
            .u16(card.icon)
            .string(card.name)
            .string(card.series);
        reply.u8(card.seriesColour).u32(card.price);
    }
    realm.send(writeMonthCard(reply, summons(realm)));
}

const Module kPetSummon([](Routes& routes) {
    routes.on(kInfoAsked, info);
    routes.on(kOneAsked, summonOne);
    routes.on(kTenAsked, summonTen);
});

} // namespace

void undoSummons(Realm& realm) {
    SummonLedger& summoned = ledger(realm);
    petCards(realm).remove(summoned.drawn);
    if (summoned.before)
        summons(realm) = *summoned.before;
    if (summoned.diamondsPaid != 0)
        changePurse(realm, kDiamondPurse, summoned.diamondsPaid);
    summoned = {};
}

} // namespace sample
