// The role's blood-soul cards, and the divination screen's own requests: its whole state, the four kinds of
// draw, and dissolving every pack card of chosen colours at once.

#include "sample/server/modules/DivineCards.h"

#include "sample/server/Realm.h"

#include <algorithm>

namespace sample {
namespace {

const char* const kAttributeNames[] = {"Attack", "Defence", "Health", "Hit", "Dodge", "Crit"};
constexpr int kAttributeNameCount = 6;

struct Sample {
    uint32_t nameId;
    uint8_t colour;
    uint8_t level;
    uint32_t progress;
    uint8_t lockState;
};

const Sample kPack[] = {
    {1, 1, 1, 20, 0}, {2, 2, 3, 60, 0}, {3, 3, 5, 10, 1}, {4, 2, 2, 0, 0}, {5, 4, 7, 90, 0}, {6, 1, 1, 5, 0},
};
const Sample kEquipped[] = {{7, 5, 9, 140, 0}, {8, 3, 4, 30, 0}};

} // namespace

uint32_t BloodCard::levelUpCost() const {
    return 100u * level + 20u * colour;
}

uint32_t BloodCard::soulValue() const {
    return 10u * level + 15u * colour;
}

DivineCardStore::DivineCardStore() {
    for (const Sample& sample : kPack) {
        BloodCard card = makeCard(sample.colour, *freePackSlot());
        card.nameId = sample.nameId;
        card.level = sample.level;
        card.progress = sample.progress;
        card.lockState = sample.lockState;
        pack.push_back(card);
    }
    for (const Sample& sample : kEquipped) {
        BloodCard card = makeCard(sample.colour, *freeEquipSlot());
        card.nameId = sample.nameId;
        card.level = sample.level;
        card.progress = sample.progress;
        equipped.push_back(card);
    }
}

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

std::optional<int16_t> DivineCardStore::freeEquipSlot() const {
    for (int16_t slot = 0; slot < kEquipSlots; ++slot)
        if (std::ranges::find(equipped, slot, &BloodCard::slot) == equipped.end())
            return slot;
    return std::nullopt;
}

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

uint32_t DivineCardStore::strength() const {
    uint32_t sum = 0;
    for (const BloodCard& card : equipped)
        sum += 50u * card.level + 30u * card.colour;
    return sum;
}

DivineCardStore& divineCards(Realm& realm) {
    return realm.state<DivineCardStore>();
}

Packet& writeBloodCard(Packet& packet, const BloodCard& card) {
    packet.u64(card.id).u16(uint16_t(card.slot)).u32(card.nameId).string(card.label).u8(card.colour);
    return packet.u32(card.carried).u32(card.animId).u8(card.level).u32(card.progress).u8(card.lockState);
}

Packet& writeBloodCardDetail(Packet& packet, const BloodCard& card) {
    packet.u64(card.id).u32(card.figure).u32(card.fragments).u32(card.levelUpCost());
    packet.u8(card.attributes.size());
    for (const BloodCardAttribute& attribute : card.attributes)
        packet.string(attribute.name).u32(attribute.value).u32(attribute.next);
    const bool top = card.level >= 10;
    return packet.string(top ? "Highest level" : "").u8(1);
}

} // namespace sample
