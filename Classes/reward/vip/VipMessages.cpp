/*
 * Packs and unpacks the bodies of the VIP messages. The order and width of the pops are the wire
 * format, so a field moved here shifts everything read after it. Nothing here checks for a short
 * body; the receiver asks `truncated()` after reading and before using the fields.
 */
#include "Classes/reward/vip/VipMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

// Reads a one-byte count and then that many records, so a count of 0 gives an empty list.
template <typename Record> std::vector<Record> readEachOf(NetPackage& package) {
    return readList<uint8_t>(package, [](NetPackage& from) {
        Record record;
        record.read(from);
        return record;
    });
}

} // namespace

void QVVIPGetGiftRequest::write(NetPackage& package) const {
    package.pushDataToBody(goodsId);
}

void QVVIPGoodsDetailRequest::write(NetPackage& package) const {
    package.pushDataToBody(goodsId);
}

void QVVIPLevelResponse::NextPrivilegeDetailed::read(NetPackage& package) {
    text = package.popString();
    kind = package.popU8();
}

// Takes 2 + 1 + 4 + 1 + 1 = 9 bytes, so a list of 3 bags fills 28 with its count.
void QVVIPLevelResponse::VipGiftBagDetailed::read(NetPackage& package) {
    iconId = package.popU16();
    count = package.popU8();
    goodsId = package.popU32();
    quality = package.popU8();
    mark = package.popU8();
}

void QVVIPLevelResponse::read(NetPackage& package) {
    vipMaxLevel = package.popU8();
    vipLevel = package.popU8();
    vipDiamonds = package.popU32();
    vipNextDiamonds = package.popU32();
    privileges = readList<uint8_t>(package, &NetPackage::popString);
    // The list came with a one-byte count, so the cast loses nothing.
    privilegeCount = uint8_t(privileges.size());
    // Each level has a counted list of its own. The member is overwritten level by level and a
    // copy is returned: after levels with 3 and 2 lines, `readCount` is 2.
    levelPrivileges = readList<uint8_t>(package, [this](NetPackage& body) {
        readPrivileges = readEachOf<NextPrivilegeDetailed>(body);
        readCount = uint8_t(readPrivileges.size());
        return readPrivileges;
    });
    levelCount = uint8_t(levelPrivileges.size());
    gifts = readEachOf<VipGiftBagDetailed>(package);
    giftCount = uint8_t(gifts.size());
    // Reuses `readCount`, which then no longer describes `readPrivileges`.
    levelGifts = readList<uint8_t>(package, [this](NetPackage& body) {
        readGifts = readEachOf<VipGiftBagDetailed>(body);
        readCount = uint8_t(readGifts.size());
        return readGifts;
    });
    giftLevelCount = uint8_t(levelGifts.size());
}

void QVVIPGiftBagResponse::GiftBagDetaild::read(NetPackage& package) {
    iconId = package.popU16();
    claimable = package.popU8();
    goodsId = package.popU32();
    name = package.popString();
}

void QVVIPGiftBagResponse::read(NetPackage& package) {
    bags = readEachOf<GiftBagDetaild>(package);
    bagCount = uint8_t(bags.size());
}

// Takes 7 bytes; `needLevel` is sent for open functions too.
void QVVIPPrivilegeResponse::PrivilegeFunctionDetaild::read(NetPackage& package) {
    functionType = package.popU16();
    pictureId = package.popU16();
    open = package.popU8();
    needLevel = package.popU16();
}

void QVVIPPrivilegeResponse::read(NetPackage& package) {
    functions = readEachOf<PrivilegeFunctionDetaild>(package);
    functionCount = uint8_t(functions.size());
}

} // namespace quivane
