#pragma once

// An item as the servers know it, and the record in which every module sends one.

#include "sample/server/Packet.h"

#include <map>

namespace sample {

struct Item {
    enum Kind : uint8_t {
        kEquipment = 1,
        kConsumable = 2,
        kGem = 3,
        kMaterial = 4,
        kUnstorable = 5,
        kRecipe = 7,
        kQuickConsumable = 17,
    };
    enum Flag : uint32_t {
        kUsable = 0x4,
        kComposesEquipment = 0x8, ///< A recipe.
        kMailable = 0x10,
        kRenews = 0x800, ///< A fashion that lasts a time and may be renewed.
        kSellable = 0x20,
        kGemComposes = 0x40,
        kAuctionable = 0x400,
        kComposes = 0x1000, ///< A fashion that other fashions raise.
        kRenames = 0x4000,
        kGilds = 0x8000,
        kEngraves = 0x10000,
        kGemTransforms = 0x20000,
        kAwakens = 0x40000,
        kGemExchanges = 0x200000,
        kIntimacy = 0x400000, ///< Used on a friend.
    };

    uint32_t templateId = 0;
    Id id{};
    uint16_t count = 1;
    std::string name{};
    uint8_t kind = kMaterial;
    uint8_t subtype = 0;
    uint8_t quality = 0;
    uint16_t icon = 0;
    uint16_t look = 0;     ///< Of the model's part, when it is worn.
    uint16_t wornType = 0; ///< Of a weapon: the stance that the figure takes with it.
    uint32_t flags = kSellable;
    bool soldSingly = false;
    uint32_t price = 0;
    uint16_t refineLevel = 0;
    bool discardable = true;
    uint16_t daysLeft = 0; ///< Of a fashion that lasts a time; 0 for one that lasts.
};

using ItemsBySlot = std::map<int16_t, Item>;

// Each appends to the packet and gives it back.
Packet& writeItem(Packet& packet, const Item& item);
Packet& writeItem(Packet& packet, int16_t slot, const Item& item);
/// A 16-bit count, and each item with its slot.
Packet& writeItems(Packet& packet, const ItemsBySlot& items);

} // namespace sample
