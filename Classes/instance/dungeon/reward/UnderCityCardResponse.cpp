/*
 * Decodes a card into a local record and stores it only when the whole body was read and the card
 * number is valid.
 */
#include "Classes/instance/dungeon/reward/UnderCityCardResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/dungeon.h"

namespace quivane {

UnderCityCardResponse::UnderCityCardResponse() : Response(msg::GetCardRewardReply) {}

void UnderCityCardResponse::read(NetPackage& package) {
    Card read;
    // The pops follow the order of the body; moving one shifts the fields after it.
    read.turnerName = package.popString();
    const uint8_t number = package.popU8();
    read.quality = package.popU8();
    read.iconId = package.popU16();
    read.rewardId = package.popU32();
    read.count = package.popU16();
    read.itemName = package.popString();
    read.turnerRoleId = package.popU32();
    if (package.truncated())
        return;
    // No card of the screen has another number.
    if (number < 1 || number > kCardCount)
        return package.markTruncated();
    // Number 12 becomes index 11, the last one.
    read.cardIndex = uint8_t(number - 1);
    card = std::move(read);
}

} // namespace quivane
