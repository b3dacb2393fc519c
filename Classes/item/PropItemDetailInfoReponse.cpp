/*
 * Reads the full detail of one item: common fields first, then a group chosen by the item's kind,
 * then a price chosen by the price kind. Nothing in the body marks where a field starts, so each
 * reader must take exactly what was sent, in order. One field too many or too few shifts all that
 * follows, including the next record when details come in a list. The small readers return one
 * element each and are handed to `readList`.
 */
#include "Classes/item/PropItemDetailInfoReponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/bag.h"

// Some counts are signed bytes: from 128 up they stand for an empty list.

namespace quivane {
namespace {

/// The activity shop's price, which its own record carries too.
constexpr uint32_t kActivityShopPriceSize = 23;

// The initializers run in the order written, which is the wire order; reordering them would swap
// the fields.
ITEM_ATRRIBUTE readGemAttribute(NetPackage& package) {
    return {.name = package.popString(), .attrCode = package.popU32(), .value = package.popI32()};
}

// A gem attribute with two more numbers behind it, the first of which is passed over. The skip has
// to stay, or `bonus` would take that number's bytes.
ITEM_ATRRIBUTE readEquipAttribute(NetPackage& package) {
    ITEM_ATRRIBUTE attribute = readGemAttribute(package);
    package.skip(4);
    attribute.bonus = package.popI32();
    return attribute;
}

// This form carries no attribute code, so `attrCode` keeps its default. Both values come before
// both bonuses.
ITEM_ATRRIBUTE readRangeAttribute(NetPackage& package) {
    return {.name = package.popString(),
            .value = package.popI32(),
            .value2 = package.popI32(),
            .bonus = package.popI32(),
            .bonus2 = package.popI32()};
}

HOLE_INFO readHole(NetPackage& package) {
    HOLE_INFO hole;
    hole.gemId = package.popU32();
    // An empty hole is sent as a zero id alone, with no name, icon or attributes behind it.
    if (hole.gemId == 0)
        return hole;
    hole.gemName = package.popString();
    hole.gemQuality = package.popU8();
    hole.gemIcon = package.popU16();
    hole.gemAttrs = readList<int8_t>(package, readGemAttribute);
    hole.gemPercentAttrs = readList<int8_t>(package, readGemAttribute);
    return hole;
}

SUIT_PART readSuitPart(NetPackage& package) {
    return {.name = package.popString(), .owned = package.popBool()};
}

EQUIP_NOTE readNote(NetPackage& package) {
    return {.text = package.popString()};
}

// The scores are popped through a list of pointers whose order is the wire order, each score
// directly followed by its difference.
void readRequirementsAndScores(NetPackage& package, EQUIP_DETAIL& equip) {
    equip.genderReq = package.popU8();
    equip.part = package.popU8();
    equip.equipType = package.popU16();
    equip.professions = readList<uint8_t>(package, &NetPackage::popU8);
    equip.professionMatch = package.popBool();
    equip.extraText = package.popString();
    equip.aux1 = package.popU32();
    equip.aux2 = package.popU32();
    for (int32_t* score : {&equip.score1, &equip.score1Diff, &equip.score2, &equip.score2Diff, &equip.score3,
                           &equip.score3Diff, &equip.wakeScore, &equip.wakeScoreDiff})
        *score = package.popI32();
}

void readRefinement(NetPackage& package, EQUIP_DETAIL& equip) {
    equip.refineLevel = package.popU8();
    // At level 0 the two lists are absent altogether, not sent as empty ones, so reading their
    // counts would eat into the hole data.
    if (equip.refineLevel == 0)
        return;
    equip.refineAttrs = readList<uint8_t>(package, readEquipAttribute);
    equip.refinePercentAttrs = readList<uint8_t>(package, readEquipAttribute);
}

// Any flag but 1 ends the group here, and the suit fields keep their defaults.
void readSuit(NetPackage& package, EQUIP_DETAIL& equip) {
    equip.hasSuit = package.popU8() == 1;
    if (!equip.hasSuit)
        return;
    equip.suitName = package.popString();
    // The number of owned parts is sent on its own; it is not counted from the `owned` marks of
    // the parts below.
    equip.suitOwned = package.popU8();
    equip.suitParts = readList<int8_t>(package, readSuitPart);
    equip.suitEffects = readList<int8_t>(package, SUIT_EFFECT::read);
}

/// What every entry of a recipe has.
MATERIAL_ENTRY readEntry(NetPackage& package) {
    MATERIAL_ENTRY entry;
    entry.templateId = package.popU32();
    entry.iconId = package.popU16();
    entry.quality = package.popU8();
    entry.name = package.popString();
    return entry;
}

MATERIAL_ENTRY readMainEntry(NetPackage& package) {
    MATERIAL_ENTRY entry = readEntry(package);
    entry.refineLevel = package.popU8();
    return entry;
}

// The unit id precedes the part shared with the main entry, so it is popped first and stored once
// that part has been read.
MATERIAL_ENTRY readOwnedEntry(NetPackage& package) {
    const UnitId unitId = package.popUnitId();
    MATERIAL_ENTRY entry = readMainEntry(package);
    entry.unitId = unitId;
    entry.flag = package.popU8() == 1;
    entry.goldFee = package.popU32();
    entry.entryByte = package.popU8();
    return entry;
}

MATERIAL_ENTRY readMaterialEntry(NetPackage& package) {
    MATERIAL_ENTRY entry = readEntry(package);
    entry.needCount = package.popU16();
    entry.haveCount = package.popU16();
    return entry;
}

// The wire says whether an item is part of the price, and `noItem` holds the opposite. The amount
// is sent either way: false followed by 50 gives `noItem` true and `amount` 50, and the rest stays
// at its defaults.
PRICE_GROUP_A readPriceA(NetPackage& package) {
    PRICE_GROUP_A price;
    price.noItem = !package.popBool();
    price.amount = package.popU16();
    if (price.noItem)
        return price;
    price.amount2 = package.popU32();
    price.itemName = package.popString();
    price.itemQuality = package.popU8();
    price.requiredScore = package.popI32();
    price.extraAmount = package.popU32();
    return price;
}

// Unlike group A, the flag and the text are sent even without an item, so they are read before the
// early return.
PRICE_GROUP_B readPriceB(NetPackage& package) {
    PRICE_GROUP_B price;
    price.noItem = !package.popBool();
    price.amount = package.popU16();
    price.flag = package.popU8() == 1;
    price.text = package.popString();
    if (price.noItem)
        return price;
    price.amount2 = package.popU32();
    price.itemName = package.popString();
    price.itemQuality = package.popU8();
    return price;
}

// This group has no optional part; its five fields are sent every time.
PRICE_GROUP_C readPriceC(NetPackage& package) {
    return {.flag = package.popU8() == 1,
            .amount = package.popU32(),
            .shopTextIndex = package.popU8(),
            .value1 = package.popI32(),
            .value2 = package.popI32()};
}

} // namespace

COMPOSE_MATERIAL COMPOSE_MATERIAL::read(NetPackage& package) {
    COMPOSE_MATERIAL recipe;
    // Only the main entry is optional. The lists and the closing fields follow whether it was sent
    // or not.
    if (package.popU8() == 1)
        recipe.main = readMainEntry(package);
    recipe.owned = readList<uint16_t>(package, readOwnedEntry);
    recipe.materials = readList<int16_t>(package, readMaterialEntry);
    recipe.recipeValue = package.popU32();
    recipe.recipeText = package.popString();
    recipe.recipeByte = package.popU8();
    recipe.recipeShort = package.popU16();
    recipe.cost = package.popU32();
    return recipe;
}

PropItemDetailInfoReponse::PropItemDetailInfoReponse() : Response(msg::ItemDetail_playerReply) {}

// Gives null when the package has run short, so a half-read detail is never handed out. The check
// is on the package as a whole, so a shortage before this record counts too.
engine::Ref<PropItemDetailInfoReponse> PropItemDetailInfoReponse::readFrom(NetPackage& package) {
    auto detail = engine::makeRef<PropItemDetailInfoReponse>();
    detail->read(package);
    return package.truncated() ? nullptr : detail;
}

void PropItemDetailInfoReponse::read(NetPackage& package) {
    templateId = package.popU32();
    iconId = package.popU16();
    name = package.popString();
    count = package.popU16();
    requiredLevel = package.popI16();
    quality = package.popU8();
    propertyB = package.popU8();
    propertyA = package.popU8();
    hasTimeLimit = package.popU8() == 1;
    // The seconds are on the wire only for an item with a time limit.
    if (hasTimeLimit)
        remainingSeconds = package.popI32();
    sellPrice = package.popU32();
    description = package.popString();
    detailFlags = package.popU32();
    // The kind group must be read before the price, whose position depends on the group's length.
    readKindGroup(package);
    readPrice(package);
}

void PropItemDetailInfoReponse::readKindGroup(NetPackage& package) {
    detailKind = package.pop<ItemKind>();
    switch (detailKind) {
    case ItemKind::Equipment:
        readEquipment(package);
        break;
    case ItemKind::Gem:
        baseAttrs = readList<int8_t>(package, readGemAttribute);
        percentAttrs = readList<int8_t>(package, readGemAttribute);
        break;
    case ItemKind::Recipe:
        recipe = COMPOSE_MATERIAL::read(package);
        break;
    // Every other kind, a number unknown here included, is taken to carry this short group of one
    // byte and two 32-bit numbers.
    default:
        extra = ITEM_EXTRA{package.popU8(), package.popI32(), package.popI32()};
        break;
    }
}

// The base and percent attributes go to the detail itself, where gems keep theirs too, and the
// rest goes to `equip`. The two sorts alternate on the wire, so the reads cannot be grouped by
// destination.
void PropItemDetailInfoReponse::readEquipment(NetPackage& package) {
    EQUIP_DETAIL& group = equip.emplace();
    readRequirementsAndScores(package, group);
    baseAttrs = readList<int8_t>(package, readEquipAttribute);
    group.rangeAttrs = readList<int8_t>(package, readRangeAttribute);
    percentAttrs = readList<int8_t>(package, readEquipAttribute);
    readRefinement(package, group);
    group.holeByte = package.popU8();
    group.holes = readList<uint8_t>(package, readHole);
    readSuit(package, group);
    group.notes = readList<int8_t>(package, readNote);
    group.altPlusLevel = package.popU16();
    // The wake data follows only when this byte is 1; otherwise `wake` is left unset.
    if (package.popU8() == 1)
        group.wake = WAKE_INFO::read(package);
}

void PropItemDetailInfoReponse::readPrice(NetPackage& package) {
    priceKind = static_cast<PriceKind>(package.popU8());
    // The kind is kept even when no case matches it. Such a price is taken to have no body, so
    // nothing more is read.
    switch (priceKind) {
    case PriceKind::Battlefield:
    case PriceKind::Arena:
        priceA = readPriceA(package);
        break;
    case PriceKind::Alternative:
        altPrice = package.popU32();
        break;
    case PriceKind::GroupB:
        priceB = readPriceB(package);
        break;
    case PriceKind::GroupC:
        priceC = readPriceC(package);
        break;
    // The price is not kept, but its 23 bytes must be passed over so that a following record
    // starts in the right place.
    case PriceKind::ActivityShop:
        package.skip(kActivityShopPriceSize);
        break;
    default:
        break;
    }
}

} // namespace quivane
