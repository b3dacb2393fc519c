// The role's blood-soul cards, and the divination screen's own requests: its whole state, the four kinds of
// draw, the whole pack, selling a card, the soul shop's offer, and dissolving every pack card of chosen
// colours at once (a swallow for card id 0) or one card that is no swallow target (a swallow of that card
// with no colours).

#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/DivineSwallow.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Mall.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kDraw = 0x6100;
constexpr uint16_t kDrawn = 0x6101;
constexpr uint16_t kState = 0x6102;
constexpr uint16_t kStateReply = 0x6103;
constexpr uint16_t kSell = 0x6108;
constexpr uint16_t kSold = 0x6109;
constexpr uint16_t kSwallow = 0x610E;
constexpr uint16_t kSwallowed = 0x610F;
constexpr uint16_t kPack = 0x6110;
constexpr uint16_t kPackReply = 0x6111;

// The kind byte of a draw request. The two gold kinds are paid from the gold purse, the others in
// diamonds.
enum DrawKind : uint8_t { GoldOne = 0, GoldTen = 1, DiamondOne = 2, MonthCardFill = 3 };
constexpr int kTenDraws = 10;
constexpr uint32_t kSalePrice = 300;

const char* const kAttributeNames[] = {"Attack", "Defence", "Health", "Hit", "Dodge", "Crit"};
constexpr int kAttributeNameCount = 6;

// One row of the cards that a new store starts with; the constructor copies it over a freshly made
// card.
struct Sample {
    uint32_t nameId;
    uint8_t colour;
    uint8_t level;
    uint32_t progress;
    uint8_t lockState;
};

const Sample kPackSamples[] = {
    {1, 1, 1, 20, 0}, {2, 2, 3, 60, 0}, {3, 3, 5, 10, 1}, {4, 2, 2, 0, 0}, {5, 4, 7, 90, 0}, {6, 1, 1, 5, 0},
};
const Sample kEquippedSamples[] = {{7, 5, 9, 140, 0}, {8, 3, 4, 30, 0}};

/// The colour of each draw: mostly plain, a rare one now and then.
uint8_t drawnColour(DivineCardStore& store) {
    // The draws walk through this row in turn rather than by chance. Any ten in a row give four
    // cards of colour 1, three of colour 2, and one each of colours 3, 4 and 5.
    static constexpr uint8_t kColours[] = {1, 2, 1, 3, 2, 1, 4, 2, 1, 5};
    return kColours[store.draws++ % std::size(kColours)];
}

// Sends the whole screen in one packet. The order and width of the fields are what the client
// reads, so a change here needs the same change there.
void sendState(Realm& realm) {
    DivineCardStore& store = divineCards(realm);
    // Done before anything is written, so that cards in slots the level has not opened are already
    // listed in the pack and no longer count towards the strength.
    store.takeOffClosedSlots(realm.state<Role>().level);
    Packet reply(kStateReply);
    reply.u32(store.goldPrice).u8(store.equipped.size());
    for (const BloodCard& card : store.equipped)
        writeBloodCard(reply, card);
    reply.u16(store.packCapacity).u16(store.pack.size());
    for (const BloodCard& card : store.pack)
        writeBloodCard(reply, card);
    reply.u32(store.strength())
        .u32(store.monthCard && store.discountLeft ? store.diamondPrice : store.normalPrice);
    reply.u32(store.soulPoints).u32(store.fragments).u8(store.consumeFilter).u8(store.monthCard ? 1 : 0);
    reply.u32(store.discountLeft)
        .u32(store.normalPrice)
        .u8(store.firstFree ? 1 : 0)
        .u8(store.firstFree2 ? 1 : 0);
    realm.send(reply);
}

// Settles how many cards fit, then the price, then makes the cards. Nothing is taken from the role
// before the pack is known to have room, and no card is made before the payment has gone through.
void draw(Realm& realm, Request& request) {
    DivineCardStore& store = divineCards(realm);
    const uint8_t kind = request.u8();
    const int free = DivineCardStore::kPackSlots - int(store.pack.size());
    // A fill asks for exactly the free room. It may be 0 or less here, which the next check
    // refuses.
    int wanted = kind == GoldTen ? kTenDraws : kind == MonthCardFill ? free : 1;
    if (free <= 0)
        return realm.send(Packet::refusal(kDrawn, "Your card pack is full."));
    bool paid = false;
    // A free draw is for one card and there is room for at least one by now, so no refusal can
    // follow once the flag is spent.
    if (kind == GoldOne && store.firstFree) {
        store.firstFree = false;
        paid = true;
    } else if (kind == DiamondOne && store.firstFree2) {
        store.firstFree2 = false;
        paid = true;
    }
    std::string message;
    // Only the ten draws can ask for more than fits. The number is cut before the price is worked
    // out, so with 4 slots free the role pays for 4 cards.
    if (wanted > free) {
        message = "The pack had room for " + std::to_string(free) + " cards only.";
        wanted = free;
    }
    if (!paid) {
        uint32_t price = 0;
        Currency currency = Currency::Diamonds;
        if (kind == GoldOne || kind == GoldTen) {
            currency = Currency::Gold;
            price = store.goldPrice * uint32_t(wanted);
        } else if (kind == DiamondOne) {
            price = store.monthCard && store.discountLeft ? store.diamondPrice : store.normalPrice;
        } else {
            // Splits a fill between the two rates. With 3 discounted draws left and 5 cards
            // wanted, 3 are charged at `diamondPrice` and 2 at `normalPrice`; without the month
            // card all 5 are at `normalPrice`.
            const auto discounted =
                std::min<uint32_t>(store.monthCard ? store.discountLeft : 0, uint32_t(wanted));
            price = discounted * store.diamondPrice + (uint32_t(wanted) - discounted) * store.normalPrice;
        }
        if (!payFor(realm, currency, price))
            return realm.send(Packet::refusal(kDrawn, currency == Currency::Gold
                                                          ? "You have too little gold."
                                                          : "You have too few diamonds."));
    }
    // Counted down after the payment, so a refused draw keeps its discounts. The `min` stops the
    // unsigned count at 0 when a fill is larger than what is left.
    if (store.monthCard && (kind == DiamondOne || kind == MonthCardFill))
        store.discountLeft -=
            std::min<uint32_t>(store.discountLeft, uint32_t(kind == DiamondOne ? 1 : wanted));
    Packet reply(kDrawn);
    reply.u8(wanted);
    for (int i = 0; i < wanted; ++i) {
        // Each card joins the pack before the next slot is looked for, or all would get the same
        // one. A slot is sure to be found, as `wanted` is no more than the free room.
        store.pack.push_back(store.makeCard(drawnColour(store), *store.freePackSlot()));
        writeBloodCard(reply, store.pack.back());
    }
    // Worked out again after the countdown, so the client sees what the next draw costs, not what
    // this one did.
    const uint32_t diamondPrice =
        store.monthCard && store.discountLeft ? store.diamondPrice : store.normalPrice;
    reply.string(message).u32(store.goldPrice).u32(diamondPrice);
    // A draw that was cut short ends after the prices; the month card and its discounts follow
    // only when the message is empty.
    if (message.empty())
        reply.u8(store.monthCard ? 1 : 0).u32(store.discountLeft);
    realm.send(reply);
}

void state(Realm& realm, Request&) {
    sendState(realm);
}

void packList(Realm& realm, Request&) {
    const DivineCardStore& store = divineCards(realm);
    Packet reply(kPackReply);
    reply.u16(store.pack.size());
    for (const BloodCard& card : store.pack)
        writeBloodCard(reply, card);
    realm.send(reply);
}

void sell(Realm& realm, Request& request) {
    DivineCardStore& store = divineCards(realm);
    const BloodCard* card = store.inPack(request.u64());
    // Any lock state but 0 bars the sale, and a card on the panel is not found, so it has to be
    // taken off first.
    if (!card || card->lockState != 0)
        return realm.send(Packet::refusal(kSold, "That card cannot be sold."));
    // `card` points into the pack and must not be read after this. The price is the same for every
    // card, whatever its level or colour.
    store.removeFromPack(card->id);
    changePurse(realm, kGoldPurse, kSalePrice);
    realm.send(Packet(kSold));
}

/// Dissolves the pack cards that `eaten` picks, and says what each gave.
template <typename Picks> void dissolve(Realm& realm, Picks eaten, uint8_t bits, bool byColour) {
    DivineCardStore& store = divineCards(realm);
    // The picked cards are copied out first, because removing them while walking the pack would
    // upset the walk. The copies also keep their values readable for the reply.
    std::vector<BloodCard> gone;
    for (const BloodCard& card : store.pack)
        if (eaten(card))
            gone.push_back(card);
    if (gone.empty())
        return realm.send(Packet::refusal(kSwallowed, "No pack card can be dissolved so."));
    Packet reply(kSwallowed);
    reply.u8(gone.size());
    for (const BloodCard& card : gone) {
        store.removeFromPack(card.id);
        store.soulPoints += card.soulValue();
        store.fragments += card.fragments;
        reply.u64(card.id).u32(card.soulValue()).u32(card.fragments);
    }
    // Only a choice by colour is remembered, and only when it dissolved something; the whole state
    // sends it back to the client later.
    if (byColour)
        store.consumeFilter = bits;
    realm.send(reply.u8(bits).u8(byColour ? 1 : 0));
}

void swallow(Realm& realm, Request& request) {
    const uint64_t id = request.u64();
    const uint8_t bits = request.u8();
    if (id == 0) {
        return dissolve(
            realm,
            [bits](const BloodCard& card) {
                // Bit 0 stands for colour 1 and bit 3 for colour 4, so `bits` of 5 picks colours 1
                // and 3. Colour 5 is never taken this way, nor is a locked card.
                return card.lockState == 0 && card.colour >= 1 && card.colour <= 4 &&
                       (bits >> (card.colour - 1) & 1);
            },
            bits, true);
    }
    // The swallow panel's requests are answered with its own module.
    if (answerSwallow(realm, id, bits) || bits != 0)
        return;
    // Reached only when the swallow module did not answer and no colours were named. The card may
    // be of any colour but must be unlocked and in the pack.
    dissolve(
        realm, [id](const BloodCard& card) { return card.id == id && card.lockState == 0; }, 0, false);
}

const Module kDivineCards([](Routes& routes) {
    routes.on(kState, state);
    routes.on(kDraw, draw);
    routes.on(kPack, packList);
    routes.on(kSell, sell);
    routes.on(kSwallow, swallow);
});

} // namespace

uint32_t BloodCard::levelUpCost() const {
    return 100u * level + 20u * colour;
}

// What dissolving gives: a card of level 3 and colour 2 is worth 30 + 30 = 60 soul points.
uint32_t BloodCard::soulValue() const {
    return 10u * level + 15u * colour;
}

// Each card is pushed before the next is made, so the slots come out in order: 0 to 5 in the pack,
// 0 and 1 on the panel. The role's level is not known here, so the panel is filled regardless of
// it; `takeOffClosedSlots` puts that right when the state is sent.
DivineCardStore::DivineCardStore() {
    for (const Sample& sample : kPackSamples) {
        BloodCard card = makeCard(sample.colour, *freePackSlot());
        card.nameId = sample.nameId;
        card.level = sample.level;
        card.progress = sample.progress;
        card.lockState = sample.lockState;
        pack.push_back(card);
    }
    for (const Sample& sample : kEquippedSamples) {
        BloodCard card = makeCard(sample.colour, *freeEquipSlot());
        card.nameId = sample.nameId;
        card.level = sample.level;
        card.progress = sample.progress;
        equipped.push_back(card);
    }
}

// Null when no pack card has the id. The pointer goes into the list itself, so adding or removing
// cards may leave it invalid.
BloodCard* DivineCardStore::inPack(uint64_t id) {
    const auto card = std::ranges::find(pack, id, &BloodCard::id);
    return card == pack.end() ? nullptr : &*card;
}

BloodCard* DivineCardStore::equippedCard(uint64_t id) {
    const auto card = std::ranges::find(equipped, id, &BloodCard::id);
    return card == equipped.end() ? nullptr : &*card;
}

BloodCard* DivineCardStore::find(uint64_t id) {
    BloodCard* card = inPack(id);
    return card ? card : equippedCard(id);
}

std::optional<int16_t> DivineCardStore::freePackSlot() const {
    for (int16_t slot = 0; slot < kPackSlots; ++slot)
        if (std::ranges::find(pack, slot, &BloodCard::slot) == pack.end())
            return slot;
    return std::nullopt;
}

// Looks at all the slots there are, open or not; a role's request to equip goes by its level
// instead.
std::optional<int16_t> DivineCardStore::freeEquipSlot() const {
    for (int16_t slot = 0; slot < kEquipSlots; ++slot)
        if (std::ranges::find(equipped, slot, &BloodCard::slot) == equipped.end())
            return slot;
    return std::nullopt;
}

// The first slot opens at level 25 and one more every 8 levels: level 32 still has 1, level 33 has
// 2. The early return also keeps `level - 25` from wrapping round below zero.
int16_t DivineCardStore::openEquipSlots(uint32_t level) {
    if (level < 25)
        return 0;
    return int16_t(std::min<uint32_t>((level - 25) / 8 + 1, kEquipSlots));
}

// Moves cards from unopened slots into the pack. At level 30 only slot 0 is open, so a card in
// slot 1 goes. When the pack is full the rest stay worn until a later call finds room.
void DivineCardStore::takeOffClosedSlots(uint32_t level) {
    const int16_t open = openEquipSlots(level);
    for (auto card = equipped.begin(); card != equipped.end();) {
        // Looked up anew for each card, since the one moved before it has filled a slot.
        const std::optional<int16_t> slot = freePackSlot();
        if (card->slot < open || !slot) {
            ++card;
            continue;
        }
        card->slot = *slot;
        pack.push_back(*card);
        // Erasing gives the card that follows, so the loop advances here by itself and not in its
        // header.
        card = equipped.erase(card);
    }
}

// Makes a card but puts it in no list; the caller adds it and has to pass a slot that is free
// there. The looks and attributes follow from the new id, so the same sequence of calls gives the
// same cards.
BloodCard DivineCardStore::makeCard(uint8_t colour, int16_t slot) {
    BloodCard card;
    card.id = ++nextId;
    card.slot = slot;
    card.colour = colour;
    card.nameId = 1 + uint32_t(nextId % 8);
    card.animId = 1 + uint32_t(nextId % 3);
    card.label = "Soul " + std::to_string(card.nameId);
    card.figure = 10u * (colour + 1);
    card.fragments = colour;
    // Two neighbouring names, wrapping at the end: a remainder of 5 gives Crit and Attack. For
    // colour 2 both start at 36 with 42 next, the same step of 6 that levelling up adds.
    const int first = int(nextId % kAttributeNameCount);
    for (int i = 0; i < 2; ++i) {
        const uint32_t base = 12u * (colour + 1);
        card.attributes.push_back({kAttributeNames[(first + i) % kAttributeNameCount], base, base + 6});
    }
    return card;
}

bool DivineCardStore::removeFromPack(uint64_t id) {
    return std::erase_if(pack, [id](const BloodCard& card) { return card.id == id; }) > 0;
}

// Counts worn cards only. The two that a new store starts with give 600 and 290, so 890.
uint32_t DivineCardStore::strength() const {
    uint32_t sum = 0;
    for (const BloodCard& card : equipped)
        sum += 50u * card.level + 30u * card.colour;
    return sum;
}

DivineCardStore& divineCards(Realm& realm) {
    return realm.state<DivineCardStore>();
}

// The one form of a card shared by the state, the pack list, the draws and the pushes, so a field
// changed here changes in all of them.
Packet& writeBloodCard(Packet& packet, const BloodCard& card) {
    packet.u64(card.id).u16(uint16_t(card.slot)).u32(card.nameId).string(card.label).u8(card.colour);
    return packet.u32(card.carried).u32(card.animId).u8(card.level).u32(card.progress).u8(card.lockState);
}

Packet& writeBloodCardDetail(Packet& packet, const BloodCard& card) {
    packet.u64(card.id).u32(card.figure).u32(card.fragments).u32(card.levelUpCost());
    packet.u8(card.attributes.size());
    for (const BloodCardAttribute& attribute : card.attributes)
        packet.string(attribute.name).u32(attribute.value).u32(attribute.next);
    // The same limit as `kTopLevel` in the card pack's requests; the two have to change together.
    const bool top = card.level >= 10;
    return packet.string(top ? "Highest level" : "").u8(1);
}

} // namespace sample
