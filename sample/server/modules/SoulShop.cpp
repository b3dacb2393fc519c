// The soul shop: blood-soul cards for gold and fragments, a card's detail before it is bought, and the
// purchase, which pays from the role's gold and the card store's fragments and puts the card into the pack.

#include "sample/server/Realm.h"
#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/Mall.h"
#include "sample/server/modules/Role.h"

#include <algorithm>
#include <string>

namespace sample {
namespace {

// Sells cards from a fixed table, building each one through the role's DivineCardStore. A request
// names a card by id and colour. The detail handler builds the card for display without storing
// it, while the purchase builds it for a free pack slot and stores it. A purchase checks offer,
// pack space, fragments and gold in that order, and takes payment only once all four hold.
constexpr uint16_t kOpen = 0x6121;
constexpr uint16_t kOffer = 0x6122;
constexpr uint16_t kDetailAsked = 0x6123;
constexpr uint16_t kDetail = 0x6124;
constexpr uint16_t kBuy = 0x6125;
constexpr uint16_t kBought = 0x6126;

struct ShopCard {
    uint32_t nameId;
    uint8_t colour;
    const char* name;
    uint32_t iconId;
    uint32_t goldPrice;
    uint32_t fragmentPrice;
};

// Thirteen cards, so that the last of three pages holds one.
const ShopCard kCards[] = {
    {9, 2, "Evasion", 1, 1500, 10},
    {10, 2, "Critical", 2, 1500, 10},
    {11, 3, "Tenacity", 3, 3000, 20},
    {12, 3, "Swiftness", 1, 3000, 0},
    {13, 3, "Leech", 2, 3000, 20},
    {14, 4, "Piercing", 3, 6000, 40},
    {15, 4, "Thorns", 1, 0, 60},
    {16, 4, "Fortune", 2, 6000, 40},
    {17, 5, "Wisdom", 3, 12000, 80},
    {18, 5, "Haste", 1, 12000, 90},
    {19, 1, "Might", 2, 800, 5},
    {25, 5, "Soul Echo", 3, 20000, 120},
    {26, 5, "Star Veil", 1, 90000000, 999},
};

// Both id and colour must match, so 9 with colour 2 finds Evasion while 9 with colour 3 gives
// null. The pointer leads into the static table and needs no freeing.
const ShopCard* shopCard(uint32_t nameId, uint8_t colour) {
    const auto card = std::ranges::find_if(
        kCards, [&](const ShopCard& each) { return each.nameId == nameId && each.colour == colour; });
    return card == std::end(kCards) ? nullptr : &*card;
}

/// What the card would be once bought, at its first level.
BloodCard asBloodCard(DivineCardStore& store, const ShopCard& offer, int16_t slot) {
    // The store makes a card for the colour first, then the offer's id, icon and name replace what
    // it chose. Everything else in the card stays as makeCard set it.
    BloodCard card = store.makeCard(offer.colour, slot);
    card.nameId = offer.nameId;
    card.animId = offer.iconId;
    card.label = offer.name;
    return card;
}

void offer(Realm& realm, Request&) {
    Packet reply(kOffer);
    reply.u16(std::size(kCards));
    for (const ShopCard& card : kCards)
        reply.u32(card.nameId)
            .u8(card.colour)
            .string(card.name)
            .u32(0)
            .u32(card.iconId)
            .u32(card.goldPrice)
            .u32(card.fragmentPrice);
    realm.send(reply);
}

void detail(Realm& realm, Request& request) {
    // The id is read in its own statement because C++ leaves the order of argument evaluation
    // open, and the two reads must follow the order of the packet.
    const uint32_t nameId = request.u32();
    const ShopCard* offered = shopCard(nameId, request.u8());
    if (!offered)
        return realm.send(Packet::refusal(kDetail, "The shop has no such card."));
    DivineCardStore& store = divineCards(realm);
    // Slot -1 stands for a card outside the pack; this one is dropped after the reply.
    const BloodCard card = asBloodCard(store, *offered, -1);
    Packet reply(kDetail);
    reply.u32(card.figure).u32(card.fragments).u32(card.levelUpCost()).u8(card.attributes.size());
    for (const BloodCardAttribute& attribute : card.attributes)
        reply.string(attribute.name).u32(attribute.value).u32(attribute.next);
    writeBloodCard(reply, card);
    realm.send(reply.u8(1));
}

void buy(Realm& realm, Request& request) {
    const uint32_t nameId = request.u32();
    const ShopCard* offered = shopCard(nameId, request.u8());
    DivineCardStore& store = divineCards(realm);
    if (!offered)
        return realm.send(Packet::refusal(kBought, "The shop has no such card."));
    const std::optional<int16_t> slot = store.freePackSlot();
    if (!slot)
        return realm.send(Packet::refusal(kBought, "The pack is full."));
    // Fragments are tested before gold: Leech with 19 fragments is refused whatever the gold.
    // Swiftness asks for 0 fragments, so it passes here with none.
    if (store.fragments < offered->fragmentPrice)
        return realm.send(Packet::refusal(kBought, "Not enough blood-soul fragments."));
    if (realm.state<Role>().money < offered->goldPrice)
        return realm.send(Packet::refusal(kBought, "Not enough gold."));
    // Payment waits until every refusal is behind, so a refused purchase costs nothing, and the
    // test above keeps the subtraction of fragments from wrapping below zero.
    payFor(realm, Currency::Gold, offered->goldPrice);
    store.fragments -= offered->fragmentPrice;
    const BloodCard card = asBloodCard(store, *offered, *slot);
    store.pack.push_back(card);
    Packet reply(kBought);
    realm.send(writeBloodCard(reply, card));
}

const Module kSoulShop([](Routes& routes) {
    routes.on(kOpen, offer);
    routes.on(kDetailAsked, detail);
    routes.on(kBuy, buy);
});

} // namespace
} // namespace sample
