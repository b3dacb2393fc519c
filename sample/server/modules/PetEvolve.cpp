// The evolution of pet cards: the cards that can evolve, the cards of the same kind that an evolution takes,
// the preview of the card before and after, and the evolution itself, which spends the material cards and
// gives the card a higher quality and a higher cap, starting it again at level one.

#include "sample/server/Realm.h"
#include "sample/server/modules/PetCards.h"

#include <algorithm>

namespace sample {
namespace {

// Each reply's code is its request's plus one, and a refusal goes out under the same reply code as
// a success.
constexpr uint16_t kMainCardsAsked = 0x6626;
constexpr uint16_t kMainCards = 0x6627;
constexpr uint16_t kPreviewAsked = 0x6628;
constexpr uint16_t kPreview = 0x6629;
constexpr uint16_t kMaterialsAsked = 0x662A;
constexpr uint16_t kMaterials = 0x662B;
constexpr uint16_t kEvolveAsked = 0x662C;
constexpr uint16_t kEvolved = 0x662D;

constexpr uint8_t kMaterialQuality = 1;
constexpr uint8_t kSlotsOpen = 1;
constexpr uint8_t kSlotsRefused = 2;
constexpr uint8_t kCapRaise = 10;
constexpr uint8_t kEvolvedDetail = 2;

// Integer division sets the steps: qualities 1 to 5 take one card, 6 to 11 two and 12 to 14 three.
// The client is told this number, and `evolve` holds it to exactly that many.
uint16_t materialsNeeded(const PetCard& card) {
    return uint16_t(1 + card.quality / 6);
}

std::string materialName(const PetCard& card) {
    return card.kind + " card";
}

// `materials` lists by this test and `evolve` checks by it, so the two agree. A lock is not tested
// here: a locked card is still listed, and `evolve` then refuses it by name.
bool takes(const PetCard& master, const PetCard& material) {
    return material.id != master.id && material.kind == master.kind && !material.inUse();
}

// Builds the result as a copy, so `preview` can show it without touching the store. What is not
// set here carries over, such as the id, the skills and the place in the array. Attack grows by a
// whole fifth: 14 becomes 16, and anything below 5 stays as it is.
PetCard evolvedForm(const PetCard& card) {
    PetCard next = card;
    next.quality = uint8_t(card.quality + 1);
    next.level = 1;
    next.maxLevel = uint8_t(card.maxLevel + kCapRaise);
    next.attackLow += card.attackLow / 5;
    next.attackHigh += card.attackHigh / 5;
    next.expToCap = 500;
    return next;
}

Packet& writeSide(Packet& packet, const PetCard& card) {
    return packet.u8(card.quality)
        .u16(card.icon)
        .u16(card.level)
        .u16(card.maxLevel)
        .string(card.name)
        .string(card.series)
        .u8(card.seriesColour);
}

void mainCards(Realm& realm, Request&) {
    Packet reply(kMainCards);
    realm.send(writePetCardBlocks(reply, petCards(realm).where(&PetCard::evolves)));
}

void materials(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    const PetCard* master = store.find(request.u64());
    if (!master)
        return realm.send(Packet::refusal(kMaterials, "That pet card is gone."));
    Packet reply(kMaterials);
    reply.u8(kMaterialQuality).string(materialName(*master)).u16(materialsNeeded(*master));
    realm.send(writePetCardBlocks(
        reply, store.where([master](const PetCard& card) { return takes(*master, card); })));
}

void preview(Realm& realm, Request& request) {
    const PetCard* card = petCards(realm).find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kPreview, "That pet card is gone."));
    Packet reply(kPreview);
    writeSide(reply.u64(card->id), *card);
    // A card that cannot evolve yet is sent with the same side twice.
    writeSide(reply, card->evolves() ? evolvedForm(*card) : *card);
    reply.u8(kMaterialQuality).string(materialName(*card)).u16(materialsNeeded(*card));
    realm.send(reply.u8(card->evolves() ? kSlotsOpen : kSlotsRefused));
}

// Every check comes before the first change, so a refused evolution leaves the store as it was.
void evolve(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    PetCard* card = store.find(request.u64());
    const std::vector<uint64_t> spent = readCardIds(request);
    if (!card)
        return realm.send(Packet::refusal(kEvolved, "That pet card is gone."));
    if (!card->evolves())
        return realm.send(Packet::refusal(kEvolved, "Raise the card to its highest level first."));
    if (spent.size() != materialsNeeded(*card))
        return realm.send(Packet::refusal(
            kEvolved, "This evolution takes " + std::to_string(materialsNeeded(*card)) + " material cards."));
    for (uint64_t id : spent) {
        const PetCard* material = store.find(id);
        // Without the count, one card named twice would pass for two once the quality is 6 or
        // more.
        if (!material || !takes(*card, *material) || std::ranges::count(spent, id) > 1)
            return realm.send(Packet::refusal(kEvolved, "One of those cards cannot go into this evolution."));
        if (material->locked)
            return realm.send(
                Packet::refusal(kEvolved, "Unlock " + material->name + " before you spend it."));
    }
    *card = evolvedForm(*card);
    // `card` points into the store's vector, and removing cards can shift its elements, so the id
    // is kept to find the card again. That lookup succeeds because `takes` never lets a card be
    // its own material.
    const uint64_t id = card->id;
    store.remove(spent);
    Packet reply(kEvolved);
    realm.send(writePetCardDetail(reply, *store.find(id), kEvolvedDetail));
}

const Module kPetCardEvolution([](Routes& routes) {
    routes.on(kMainCardsAsked, mainCards);
    routes.on(kMaterialsAsked, materials);
    routes.on(kPreviewAsked, preview);
    routes.on(kEvolveAsked, evolve);
});

} // namespace
} // namespace sample
