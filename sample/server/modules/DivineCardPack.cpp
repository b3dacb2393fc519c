// The requests of the card pack, the equipped panel and the card info box: a card's detail, equipping and
// taking off, locking and levelling up. Dissolving and the whole pack are the divination module's.

#include "sample/server/Realm.h"
#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/Role.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kEquip = 0x6104;
constexpr uint16_t kEquipped = 0x6105;
constexpr uint16_t kEquippedPush = 0x6106;
constexpr uint16_t kPackPush = 0x6107;
constexpr uint16_t kDetailAsked = 0x610A;
constexpr uint16_t kDetail = 0x610B;
constexpr uint16_t kLock = 0x6113;
constexpr uint16_t kLocked = 0x6114;
constexpr uint16_t kLevelUp = 0x611F;
constexpr uint16_t kLevelledUp = 0x6120;

// The first two are the kinds that an equip request carries; the next two open a push about a
// single card. So `kPutOn` and `kAdded` share the number 1 without meaning the same.
constexpr uint8_t kPutOn = 1;
constexpr uint8_t kTakeOff = 2;
constexpr uint8_t kAdded = 1;
constexpr uint8_t kReplaced = 3;
constexpr uint8_t kTopLevel = 10;

// Tries the slots from 0 up to as many as the level has opened, and gives the lowest that no
// equipped card holds. Below level 25 none is open, so it gives nothing even when no card is worn.
std::optional<int16_t> openEquipSlot(const DivineCardStore& store, uint32_t level) {
    for (int16_t slot = 0; slot < DivineCardStore::openEquipSlots(level); ++slot)
        if (std::ranges::find(store.equipped, slot, &BloodCard::slot) == store.equipped.end())
            return slot;
    return std::nullopt;
}

void detail(Realm& realm, Request& request) {
    BloodCard* card = divineCards(realm).find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kDetail, "That card is gone."));
    Packet reply(kDetail);
    realm.send(writeBloodCardDetail(reply, *card));
}

// Answers a finished move, then pushes the card to the list that gained it: the equipped panel
// after putting on, the pack after taking off. Call it once the store has changed, because the
// strength is summed from the cards equipped at that moment.
void moved(Realm& realm, uint8_t kind, const BloodCard& card, const char* words) {
    DivineCardStore& store = divineCards(realm);
    realm.send(Packet(kEquipped).u8(kind).u64(card.id).string(words).u32(store.strength()));
    Packet push(kind == kPutOn ? kEquippedPush : kPackPush);
    push.u8(kAdded);
    realm.send(writeBloodCard(push, card));
}

void equip(Realm& realm, Request& request) {
    const uint8_t kind = request.u8();
    const uint64_t id = request.u64();
    DivineCardStore& store = divineCards(realm);
    if (kind == kPutOn) {
        BloodCard* card = store.inPack(id);
        if (!card)
            return realm.send(Packet::refusal(kEquipped, "That card is not in the pack."));
        // Found before anything moves, so a refusal leaves the card in the pack.
        const std::optional<int16_t> slot = openEquipSlot(store, realm.state<Role>().level);
        if (!slot)
            return realm.send(Packet::refusal(kEquipped, "No equip slot is free."));
        // Copied first, because `card` points into the pack and is no longer valid once the card
        // is removed from it.
        BloodCard moving = *card;
        moving.slot = *slot;
        store.removeFromPack(id);
        store.equipped.push_back(moving);
        return moved(realm, kPutOn, moving, "Equipped");
    }
    if (kind == kTakeOff) {
        BloodCard* card = store.equippedCard(id);
        if (!card)
            return realm.send(Packet::refusal(kEquipped, "That card is not equipped."));
        const std::optional<int16_t> slot = store.freePackSlot();
        if (!slot)
            return realm.send(Packet::refusal(kEquipped, "The pack is full."));
        // The slot numbers of the pack and of the panel are separate, so the copy takes its new
        // pack slot before it changes lists.
        BloodCard moving = *card;
        moving.slot = *slot;
        std::erase_if(store.equipped, [id](const BloodCard& each) { return each.id == id; });
        store.pack.push_back(moving);
        return moved(realm, kTakeOff, moving, "Taken off");
    }
}

void lock(Realm& realm, Request& request) {
    const uint64_t id = request.u64();
    const uint8_t state = request.u8();
    BloodCard* card = divineCards(realm).inPack(id);
    // Only pack cards are looked up, so an equipped card is refused here too. A lock state of 2
    // can be neither set nor cleared by this request.
    if (!card || card->lockState == 2)
        return realm.send(Packet::refusal(kLocked, "That card cannot be locked now."));
    // Every value other than 1 unlocks, which keeps the client from storing a state of its own
    // making.
    card->lockState = state == 1 ? 1 : 0;
    realm.send(Packet(kLocked).u64(id).u8(card->lockState));
}

// Works on a card in the pack or on the panel. All the checks come before the first change, so a
// refusal costs nothing.
void levelUp(Realm& realm, Request& request) {
    DivineCardStore& store = divineCards(realm);
    BloodCard* card = store.find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kLevelledUp, "That card is gone."));
    if (card->level >= kTopLevel)
        return realm.send(Packet::refusal(kLevelledUp, "This card is at its highest level."));
    // Read before the level rises: a card of level 3 and colour 2 costs 340 soul points, and the
    // reply then names 440 for the next level.
    const uint32_t cost = card->levelUpCost();
    if (store.soulPoints < cost)
        return realm.send(Packet::refusal(kLevelledUp, "Not enough soul points."));
    store.soulPoints -= cost;
    card->level += 1;
    card->figure += 10u * (card->colour + 1);
    // The promised value becomes the current one and a new promise is made 6 higher: 36 with 42
    // next becomes 42 with 48 next. On reaching level 10 the next value is 0, as there is nothing
    // more to gain.
    for (BloodCardAttribute& attribute : card->attributes) {
        attribute.value = attribute.next;
        attribute.next = card->level >= kTopLevel ? 0 : attribute.value + 6;
    }
    Packet reply(kLevelledUp);
    reply.u32(store.strength()).u32(card->figure).u32(0).u32(card->levelUpCost()).u8(card->attributes.size());
    for (const BloodCardAttribute& attribute : card->attributes)
        reply.string(attribute.name).u32(attribute.value).u32(attribute.next);
    realm.send(reply.string(card->level >= kTopLevel ? "Highest level" : ""));
    // The card's cell shows the new level too.
    Packet push(store.equippedCard(card->id) ? kEquippedPush : kPackPush);
    // The card keeps its id and slot, so the client is told to replace it rather than to add
    // another.
    push.u8(kReplaced);
    realm.send(writeBloodCard(push, *card));
}

const Module kDivineCardPack([](Routes& routes) {
    routes.on(kDetailAsked, detail);
    routes.on(kEquip, equip);
    routes.on(kLock, lock);
    routes.on(kLevelUp, levelUp);
});

} // namespace
} // namespace sample
