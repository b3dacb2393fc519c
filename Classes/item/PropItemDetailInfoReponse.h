#pragma once

// The full description of one item: all that its detail pop-up shows.

#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/WakeRecords.h"
#include "Classes/net/AbstractMessage.h"

#include <optional>
#include <vector>

namespace quivane {

struct ITEM_ATRRIBUTE {
    std::string name;
    uint32_t attrCode = 0;
    int32_t value = 0;  ///< In a list of percentages, hundredths of a per cent.
    int32_t value2 = 0; ///< The upper bound, in a list of ranges.
    int32_t bonus = 0;
    int32_t bonus2 = 0;
};

/// A socket.
struct HOLE_INFO {
    uint32_t gemId = 0; ///< 0 when it is empty.
    std::string gemName;
    uint8_t gemQuality = 0;
    uint16_t gemIcon = 0;
    std::vector<ITEM_ATRRIBUTE> gemAttrs;
    std::vector<ITEM_ATRRIBUTE> gemPercentAttrs;
};

struct SUIT_PART {
    std::string name;
    bool owned = false;
};

using SUIT_EFFECT = WakeEquipDesc;

struct EQUIP_NOTE {
    std::string text;
    bool flag = true;
};

struct EQUIP_DETAIL {
    static constexpr uint8_t kAnyGender = 2;

    uint8_t part = 0;
    uint16_t equipType = 0;
    uint8_t genderReq = 0;
    bool professionMatch = false;
    std::vector<uint8_t> professions; ///< The recommended ones.
    std::string extraText;
    uint32_t aux1 = 0;
    uint32_t aux2 = 0;

    // Each score comes with its difference to that of the worn item.
    int32_t score1 = 0;
    int32_t score1Diff = 0;
    int32_t score2 = 0;
    int32_t score2Diff = 0;
    int32_t score3 = 0;
    int32_t score3Diff = 0;
    int32_t wakeScore = 0;
    int32_t wakeScoreDiff = 0;

    std::vector<ITEM_ATRRIBUTE> rangeAttrs;
    uint8_t refineLevel = 0;
    std::vector<ITEM_ATRRIBUTE> refineAttrs;
    std::vector<ITEM_ATRRIBUTE> refinePercentAttrs;
    uint8_t holeByte = 0;
    std::vector<HOLE_INFO> holes;

    bool hasSuit = false;
    std::string suitName;
    uint8_t suitOwned = 0;
    std::vector<SUIT_PART> suitParts;
    std::vector<SUIT_EFFECT> suitEffects;

    std::vector<EQUIP_NOTE> notes;
    uint16_t altPlusLevel = 0; ///< Shown in place of a `refineLevel` of 0.
    std::optional<WAKE_INFO> wake;
    /// Its byte on the wire is 1 exactly when `wake` follows.
    bool hasWake() const { return wake.has_value(); }
};

struct ITEM_EXTRA {
    uint8_t extraByte = 0;
    int32_t extraValue = 0;
    int32_t extraValue2 = 0;
};

struct MATERIAL_ENTRY {
    uint32_t templateId = 0;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    std::string name;
    uint8_t refineLevel = 0;

    // Only of an item that the player owns.
    UnitId unitId;
    bool flag = false; ///< Composing it needs a confirmation.
    uint32_t goldFee = 0;
    uint8_t entryByte = 0; ///< Goes back to the server with the request.

    // Only of a material.
    uint16_t needCount = 0;
    uint16_t haveCount = 0;
};

/// A recipe.
struct COMPOSE_MATERIAL {
    static COMPOSE_MATERIAL read(NetPackage& package);

    std::optional<MATERIAL_ENTRY> main;
    std::vector<MATERIAL_ENTRY> owned;
    /// Its count on the wire.
    uint16_t ownedCount() const { return uint16_t(owned.size()); }
    std::vector<MATERIAL_ENTRY> materials;

    // The id, name, quality and icon of the item that it makes.
    uint32_t recipeValue = 0;
    std::string recipeText;
    uint8_t recipeByte = 0;
    uint16_t recipeShort = 0;

    uint32_t cost = 0;
};

/// A price in battlefield or arena medals. Unless `noItem`, it takes more than those.
struct PRICE_GROUP_A {
    bool noItem = true;
    uint16_t amount = 0;
    uint32_t amount2 = 0;
    std::string itemName;
    uint8_t itemQuality = 0;
    int32_t requiredScore = 0;
    uint32_t extraAmount = 0;
};

struct PRICE_GROUP_B {
    bool noItem = true;
    uint16_t amount = 0;
    bool flag = false; ///< It can be bought; `text` says why not.
    std::string text;
    uint32_t amount2 = 0;
    std::string itemName;
    uint8_t itemQuality = 0;
};

struct PRICE_GROUP_C {
    bool flag = false; ///< It can be bought.
    uint32_t amount = 0;
    uint8_t shopTextIndex = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

/// One byte on the wire.
enum class PriceKind : uint16_t {
    None = 0,
    Battlefield = 1, ///< `priceA`
    Alternative = 2, ///< `altPrice`
    GroupB = 3,      ///< `priceB`
    GroupC = 4,      ///< `priceC`
    Arena = 5,       ///< `priceA`
    ActivityShop = 6,
};

class PropItemDetailInfoReponse : public Response {
public:
    PropItemDetailInfoReponse();

    /// Null when the body is too short for the record.
    static engine::Ref<PropItemDetailInfoReponse> readFrom(NetPackage& package);
    void read(NetPackage& package) override;

    uint32_t templateId = 0;
    uint16_t iconId = 0;
    uint16_t count = 0;
    std::string name;
    int16_t requiredLevel = 0; ///< Negative for none.
    uint8_t quality = 0;
    uint8_t propertyA = 0;
    uint8_t propertyB = 0;
    bool hasTimeLimit = false;
    int32_t remainingSeconds = 0;
    uint32_t sellPrice = 0;
    std::string description;
    uint32_t detailFlags = 0; ///< See `ItemFlags`.

    ItemKind detailKind{};
    // Of equipment and gems.
    std::vector<ITEM_ATRRIBUTE> baseAttrs;
    std::vector<ITEM_ATRRIBUTE> percentAttrs;
    // A gem has none of these three, and any other item has one.
    std::optional<EQUIP_DETAIL> equip;
    std::optional<COMPOSE_MATERIAL> recipe;
    std::optional<ITEM_EXTRA> extra;

    PriceKind priceKind = PriceKind::None;
    uint32_t altPrice = 0;
    std::optional<PRICE_GROUP_A> priceA;
    std::optional<PRICE_GROUP_B> priceB;
    std::optional<PRICE_GROUP_C> priceC;
    /// The activity shop's own record of the item, which the detail pop-up attaches.
    engine::Ref<engine::Object> activityShopDetail;

private:
    void readKindGroup(NetPackage& package);
    void readEquipment(NetPackage& package);
    void readPrice(NetPackage& package);
};

} // namespace quivane
