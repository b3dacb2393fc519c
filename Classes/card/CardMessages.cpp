/*
 * Fills the card replies from a NetPackage. Fields are popped strictly in wire order, so the
 * sequence of statements is the format: moving, adding or dropping one pop shifts every field
 * after it. The refusable replies call readRefusal() first and stop when it gives false, which
 * leaves their own fields at the defaults from the header. Card lists share readCardRecords(),
 * while the soul shop builds its list by hand and takes it over only when complete.
 */
#include "Classes/card/CardMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

// Count is the width of the number sent ahead of the list. The equipped mark comes from the
// caller, who knows which list it is reading, and is handed on to each record.
template <typename Count> std::vector<CCardAtt> readCardRecords(NetPackage& package, bool equipped) {
    return readElements(package, package.popCount<Count>(kCardRecordLeastSize),
                        [equipped](NetPackage& from) { return readCardRecord(from, equipped); });
}

// The template's body is in this source file, so other sources can link only against the widths
// instantiated here. A list with another count type needs its own line.
template std::vector<CCardAtt> readCardRecords<uint8_t>(NetPackage&, bool);
template std::vector<CCardAtt> readCardRecords<uint16_t>(NetPackage&, bool);

void CardDrawResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    cards = readCardRecords<uint8_t>(package, false);
    message = package.popString();
    goldPrice = package.popU32();
    diamondPrice = package.popU32();
    // With a message the body ends here, so monthCard and discountLeft keep false and 0 and mean
    // something only when message is empty.
    if (!message.empty())
        return;
    monthCard = package.popU8() == 1;
    discountLeft = package.popU32();
}

void CardStateResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    goldPrice = package.popU32();
    // The equipped list has a one-byte count and the pack list below a two-byte one; mixing them
    // up would misread everything that follows.
    equippedCards = readCardRecords<uint8_t>(package, true);
    packCapacity = package.popU16();
    packCards = readCardRecords<uint16_t>(package, false);
    strength = package.popU32();
    diamondPrice = package.popU32();
    soulPoints = package.popU32();
    fragments = package.popU32();
    consumeFilter = package.popU8();
    monthCard = package.popU8() == 1;
    discountLeft = package.popU32();
    normalPrice = package.popU32();
    firstFree = package.popU8();
    firstFree2 = package.popU8();
}

void CardEquipResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    kind = package.popU8();
    cardId = package.popU64();
    text = package.popString();
    strength = package.popU32();
}

void CardPushResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    kind = package.popU8();
    // One class serves both pushes, and only the message type tells whether the card is an
    // equipped one.
    card = readCardRecord(package, getType() == msg::EquippedCardPush);
}

void CardDetailResponse::read(NetPackage& package) {
    if (readRefusal(package))
        readCardDetail(package, detail);
}

void SwallowListResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    targetId = package.popU64();
    foodIds = readElements(package, package.popCount<uint16_t>(sizeof(uint64_t)), &NetPackage::popU64);
    flag = package.popU8() != 0;
}

void SwallowResultResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    // A u64 id and two u32 amounts: 8 + 4 + 4 = 16 bytes for one entry.
    constexpr uint32_t kEatenSize = 16;
    eaten = readElements(package, package.popCount<uint8_t>(kEatenSize), [](NetPackage& from) {
        Eaten one;
        one.cardId = from.popU64();
        one.soul = from.popU32();
        one.fragments = from.popU32();
        return one;
    });
    filterBits = package.popU8();
    saveFilter = package.popU8() == 1;
}

void PackListResponse::read(NetPackage& package) {
    if (readRefusal(package))
        cards = readCardRecords<uint16_t>(package, false);
}

void CardLockResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    cardId = package.popU64();
    lockState = package.popU8();
}

void AutoSwallowQuoteResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    cardId = package.popU64();
    seconds = package.popU32();
    cost = package.popU32();
}

void AutoSwallowStatusResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    seconds = package.popU32();
    exp = package.popU32();
    strength = package.popU32();
    coin = package.popU32();
    remain = package.popU8();
    text = package.popString();
}

void SoulShopResponse::read(NetPackage& package) {
    // Kept apart from the checked number, because count reports what the server announced.
    const uint16_t announced = package.popU16();
    std::vector<std::unique_ptr<SoulShopItem>> read;
    // Names vary in length, so a count that passes the check can still run past the end;
    // truncated() is therefore tested before every item.
    for (uint32_t left = package.checkCount(announced, kItemLeastSize); left > 0 && !package.truncated();
         --left) {
        auto item = std::make_unique<SoulShopItem>();
        item->nameId = package.popU32();
        item->colour = package.popU8();
        item->name = package.popString();
        item->carriedValue = package.popU32();
        item->iconId = package.popU32();
        item->goldPrice = package.popU32();
        item->fragmentPrice = package.popU32();
        read.push_back(std::move(item));
    }
    // A body cut short leaves count at 0 and items empty, never a partial offer.
    if (package.truncated())
        return;
    count = announced;
    items = std::move(read);
}

} // namespace quivane
