#pragma once

// The record by which the client knows one item, wherever it lies. It is shared: whatever shows one keeps a
// reference, so that it outlives its place in a container.

#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;
class PropItemDetailInfoReponse;

/// The kinds that the client tells apart. The server sends others too.
enum class ItemKind : uint8_t {
    Equipment = 1,
    Consumable = 2,
    Gem = 3,
    Unstorable = 5, ///< Not for the warehouse.
    Recipe = 7,
    SecondConsumable = 17,
};

struct ItemFields {
    bool hasSlot = false; ///< The wire form begins with the slot.
    int16_t slot = 0;
    uint32_t templateId = 0;
    UnitId unitId;
    uint16_t count = 0;
    std::string name;
    ItemKind kind{};
    uint8_t subtype = 0;
    uint8_t quality = 0; ///< 0 to 5.
    uint16_t iconId = 0;
    uint16_t aux16a = 0;
    uint16_t appearanceId = 0;
    uint32_t aux32a = 0;
    uint32_t functionFlags = 0; ///< See `ItemFlags`.
    uint16_t singleBuy = 0;     ///< 1 when a shop sells it one at a time.
    uint32_t salePrice = 0;
    uint16_t refineLevel = 0;
    bool discardable = false;

    // Set by the messages that carry the record.
    bool isNew = false;
    uint16_t badgeIconId = 0;
    bool npcPackFlag = false; ///< Set by the NPC pack reply; nothing reads it.
};

class PropItemDisplay : public engine::Object, public ItemFields {
public:
    explicit PropItemDisplay(bool withSlot) { hasSlot = withSlot; }

    // For `readList`. Ask the package afterwards whether it was `truncated()`.
    static engine::Ref<PropItemDisplay> readWithSlot(NetPackage& package);
    static engine::Ref<PropItemDisplay> readWithoutSlot(NetPackage& package);

    void read(NetPackage& package);

    /// Another record with the same fields and the same detail.
    engine::Ref<PropItemDisplay> clone() const;

    /// The item's full description, once the server has sent it.
    PropItemDetailInfoReponse* getDetailInfo() const { return detailInfo_; }
    void setDetailInfo(PropItemDetailInfoReponse* detail);

private:
    engine::Ref<PropItemDetailInfoReponse> detailInfo_;
};

} // namespace quivane
