/*
 * Decodes the replies of the gem composing, transformation and exchange screens, and works out how
 * much of the second material a number of runs takes. Each `read` pops its fields in wire order
 * and width, so a change to either must match the sender.
 */
#include "Classes/item/gem/GemRecords.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/forge.h"

namespace quivane {
namespace {

engine::Ref<PropItemDisplay> readItem(NetPackage& package) {
    return PropItemDisplay::readWithoutSlot(package);
}

} // namespace

void MonthCardRate::readStanding(NetPackage& package) {
    // Only the value 1 means a card, whereas the waiver in the transformation reply takes any
    // value but 0.
    monthCard = package.popU8() == 1;
    cardTimes = package.popU32();
}

uint16_t secondMaterialNeeded(uint32_t perRun, uint32_t count, const MonthCardRate& card) {
    const auto per = uint16_t(perRun);
    const auto runs = uint16_t(count);
    // With a card, the first `cardTimes` runs cost `perRun` each and the rest `rateAfter`: 10 runs
    // at 3, with 4 card times and a later rate of 5, take 3 * 4 + 6 * 5 = 42. Fewer runs than card
    // times, no card or no times left charge `perRun` throughout.
    if (card.monthCard && card.cardTimes != 0 && count >= card.cardTimes) {
        const auto times = uint16_t(card.cardTimes);
        return uint16_t(per * times + uint16_t(runs - times) * uint16_t(card.rateAfter));
    }
    return uint16_t(per * runs);
}

GemCompInfoResponse::GemCompInfoResponse() : Response(msg::GemCompInfoReply) {}

void GemCompInfoResponse::read(NetPackage& package) {
    maxCount = package.popU16();
    material = readItem(package);
    materialPerCompose = package.popU16();
    extra = readItem(package);
    extraPerCompose = package.popU16();
    moneyPerCompose = package.popU32();
    product = readItem(package);
}

GemChangeInfoResponse::GemChangeInfoResponse() : Response(msg::GemChangeInfoReply) {}

void GemChangeInfoResponse::read(NetPackage& package) {
    source = readItem(package);
    moneyPerChange = package.popU32();
    extra = readItem(package);
    // Four bytes wide, where the composing reply sends its amounts of material in two.
    extraPerChange = package.popU32();
    extraWaived = package.popU8() != 0;
    options = readList<uint8_t>(package, [](NetPackage& from) {
        GemChangeOption option;
        option.required = readItem(from);
        option.product = readItem(from);
        return option;
    });
}

GemExchangeEntry GemExchangeEntry::read(NetPackage& package) {
    GemExchangeEntry entry;
    entry.templateId = package.popU32();
    entry.name = package.popString();
    entry.owned = package.popU16();
    entry.icon = package.popU16();
    entry.quality = package.popU8();
    entry.detailKind = package.popU8();
    return entry;
}

GemExchangeInfoResponse::GemExchangeInfoResponse() : Response(msg::GemExchangeInfoReply) {}

void GemExchangeInfoResponse::read(NetPackage& package) {
    source = GemExchangeEntry::read(package);
    // The number of targets comes in two bytes, that of the transformation options in one.
    targets = readList<uint16_t>(package, GemExchangeEntry::read);
    feePerExchange = package.popU32();
}

} // namespace quivane
