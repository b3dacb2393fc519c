// The magic array: the called card at its centre, the cards placed around it in the four assist places, the
// magic skills that the centre card brings, and the lines that tell what the array gives. The picker lists
// the cards that stand nowhere yet.

#include "sample/server/Realm.h"
#include "sample/server/modules/PetCards.h"

namespace sample {
namespace {

constexpr uint16_t kArrayAsked = 0x6634;
constexpr uint16_t kArray = 0x6635;
constexpr uint16_t kAddAsked = 0x6638;
constexpr uint16_t kAdded = 0x6639;
constexpr uint16_t kFreeCardsAsked = 0x663F;
constexpr uint16_t kFreeCards = 0x6640;

constexpr uint32_t kPlaces = 4;
constexpr uint32_t kMagicSkillBase = 700;
constexpr uint16_t kMagicSkillIcon = 1;

bool standsNowhere(const PetCard& card) {
    return card.assistSlot == 0 && !card.called;
}

void freeCards(Realm& realm, Request&) {
    uint16_t count = 0;
    for (const PetCard& card : petCards(realm).cards)
        count += standsNowhere(card) ? 1 : 0;
    Packet reply(kFreeCards);
    reply.u16(count);
    for (const PetCard& card : petCards(realm).cards)
        if (standsNowhere(card))
            writePetCardBlock(reply, card);
    realm.send(reply);
}

void add(Realm& realm, Request& request) {
    const int32_t place = int32_t(request.u32());
    PetCardStore& store = petCards(realm);
    PetCard* card = store.find(request.u64());
    if (place < 1 || uint32_t(place) > kPlaces)
        return realm.send(Packet::refusal(kAdded, "There is no such place in the array."));
    if (!card)
        return realm.send(Packet::refusal(kAdded, "That pet card is gone."));
    if (card->called || card->assistSlot != 0)
        return realm.send(Packet::refusal(kAdded, "That card stands in the array already."));
    if (PetCard* before = store.inSlot(uint32_t(place)))
        before->assistSlot = 0;
    card->assistSlot = uint32_t(place);
    realm.send(Packet(kAdded));
}

/// The centre card brings one magic skill for every five grades of quality, up to four; the assists raise
/// their levels.
void writeMagicSkills(Packet& reply, const PetCard* main, uint16_t assists) {
    const uint16_t count = main ? uint16_t(std::min(4, 1 + main->quality / 5)) : 0;
    reply.u16(count);
    for (uint16_t index = 0; index < count; ++index) {
        const uint16_t level = index < assists ? uint16_t(assists - index) : 0;
        reply.u32(kMagicSkillBase + index).u16(uint16_t(kMagicSkillIcon + index)).u16(level).u16(5);
    }
}

void array(Realm& realm, Request&) {
    PetCardStore& store = petCards(realm);
    const PetCard* main = store.called();
    Packet reply(kArray);
    reply.u8(main ? 1 : 0);
    if (main)
        writePetCardBlock(reply, *main);
    uint16_t assists = 0;
    uint32_t rating = 0;
    for (uint32_t place = 1; place <= kPlaces; ++place)
        if (const PetCard* card = store.inSlot(place)) {
            ++assists;
            rating += card->rating;
        }
    reply.u16(assists);
    for (uint32_t place = 1; place <= kPlaces; ++place)
        if (const PetCard* card = store.inSlot(place))
            writePetCardBlock(reply, *card);
    writeMagicSkills(reply, main, assists);
    reply.u16(3);
    reply.string(main ? "The centre card leads the array." : "Call a card out to lead the array.");
    reply.string("");
    reply.string("The assists add " + std::to_string(rating / 10) + " to the centre card's rating.");
    realm.send(reply);
}

const Module kPetMagicArray([](Routes& routes) {
    routes.on(kArrayAsked, array);
    routes.on(kAddAsked, add);
    routes.on(kFreeCardsAsked, freeCards);
});

} // namespace
} // namespace sample
