/*
 * Reads the manor's replies field by field into plain records, without touching the screen or the
 * manor's data. Lists go through `readList` with one reader per element, and nested parts such as
 * `ManorProgress` read themselves. Each pop depends on those before it, so the order of the
 * statements is the format.
 */
#include "Classes/manor/ManorReplies.h"

#include "Classes/manor/ManorSeed.h"
#include "Classes/net/NetPackage.h"

namespace quivane {

ManorInfo ManorInfo::read(NetPackage& package) {
    ManorInfo info;
    info.name = package.popString();
    info.progress = ManorProgress::read(package);
    info.fields = readList<uint8_t>(package, OwnFieldRecord::read);
    info.bottles = package.popU8();
    info.bottleMax = package.popU8();
    info.recoverSeconds = package.popU32();
    return info;
}

FriendManorInfo FriendManorInfo::read(NetPackage& package) {
    FriendManorInfo info;
    info.roleId = package.popU32();
    info.name = package.popString();
    info.level = package.popU16();
    info.exp = package.popU32();
    // No yield bonus is read between this figure and the fields, so `ManorProgress::read` would
    // take too much here.
    info.expForUpgrade = package.popU32();
    info.fields = readList<uint8_t>(package, FriendFieldRecord::read);
    return info;
}

ManorHarvest ManorHarvest::read(NetPackage& package) {
    ManorHarvest harvest;
    harvest.manorExp = package.popU32();
    harvest.entries = readList<uint8_t>(package, [](NetPackage& body) {
        Entry entry;
        entry.fieldId = body.popU8();
        // Dropped, but it has to be popped so that the exp is read from the right place.
        body.popU8(); // The server's own.
        entry.exp = body.popU32();
        entry.gained = body.popString();
        return entry;
    });
    return harvest;
}

ManorWatering ManorWatering::read(NetPackage& package) {
    ManorWatering watering;
    watering.expPerField = package.popU32();
    watering.notice = package.popString();
    watering.entries = readList<uint8_t>(package, [](NetPackage& body) {
        Entry entry;
        entry.fieldId = body.popU8();
        entry.secondsTakenOff = body.popU32();
        entry.animeId = body.popU32();
        // Only 1 counts as earned, whereas `moreHelp` below takes any value but 0 as true.
        entry.earnedExp = body.popU8() == 1;
        return entry;
    });
    watering.progress = ManorProgress::read(package);
    watering.moreHelp = package.popU8() != 0;
    return watering;
}

ManorTimeTakenOff ManorTimeTakenOff::read(NetPackage& package) {
    ManorTimeTakenOff entry;
    entry.fieldId = package.popU8();
    // Signed, unlike the seconds of a watering, so a negative value stays negative.
    entry.seconds = package.popI32();
    return entry;
}

std::vector<engine::Ref<ManorSeed>> readPlantedCrops(NetPackage& package) {
    return readList<uint8_t>(package,
                             [](NetPackage& body) { return engine::Ref<ManorSeed>(ManorSeed::read(body)); });
}

} // namespace quivane
