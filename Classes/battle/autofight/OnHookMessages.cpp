/*
 * Translates the auto-fight settings and the item list between records and packet bodies. The
 * order of the pops and pushes is the wire format itself, so a line moved here shifts every value
 * after it. Both readers build their result aside and hand it over only when the body was
 * complete, so a short packet cannot leave a half-filled record. The settings are not symmetrical:
 * more is read than is written back.
 */
#include "Classes/battle/autofight/OnHookMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

/// A flag of these messages is set only by a 1.
bool popFlag(NetPackage& package) {
    return package.popU8() == 1;
}

// Seven of these values follow the flag in a fixed order. The running cooldown and the warning
// pause are not among them; `OnHookSetResponse::read` carries those over.
void readItem(NetPackage& package, ProtectionItem& item) {
    item.on = popFlag(package);
    item.threshold = package.popU8();
    item.name = package.popString();
    item.iconId = package.popU32();
    item.quality = package.popU8();
    item.cdTotal = float(package.popU32());
    item.price = package.popI32();
    item.templateId = package.popI32();
}

void writeFlag(NetPackage& package, bool flag) {
    package.pushDataToBody(uint8_t(flag ? 1 : 0));
}

// Unlike in `readItem`, the quality comes before the icon here, so the two readers cannot share
// that part.
SimpleItem readRow(NetPackage& package) {
    SimpleItem row;
    row.tempId = package.popU32();
    row.count = package.popU32();
    row.name = package.popString();
    row.quality = package.popU8();
    row.iconId = package.popU32();
    return row;
}

} // namespace

void OnHookSetResponse::read(NetPackage& package) {
    // Collected apart from the live record, which the protection loop and the screens read.
    OnHookSettings fresh;
    fresh.warfree = popFlag(package);
    fresh.team = popFlag(package);
    fresh.chat = popFlag(package);
    fresh.chatInfo = package.popString();
    fresh.puWhite = popFlag(package);
    fresh.puBlue = popFlag(package);
    fresh.puMaterial = popFlag(package);
    fresh.puDrugs = popFlag(package);
    // The HP item comes first and the MP item second, as in `ItemIndex`.
    for (ProtectionItem& item : fresh.items)
        readItem(package, item);
    fresh.buy = popFlag(package);
    fresh.repair = popFlag(package);
    fresh.soulSkill = popFlag(package);
    fresh.canUseDrugs = popFlag(package);
    fresh.canUseRepair = popFlag(package);
    fresh.needHigherLvlItem = popFlag(package);
    fresh.canUseSoulSkill = popFlag(package);
    fresh.fenjieWhite = popFlag(package);
    fresh.fenjieBlue = popFlag(package);
    fresh.pvp = package.popU8() == 0; // The wire carries the opposite.
    fresh.saveFight = popFlag(package);
    if (package.truncated())
        return;
    // What the loop counts down belongs to this game, not to the record.
    for (size_t index = 0; index < items.size(); ++index) {
        // A record that arrives with 2.5 seconds of cooldown left keeps the 2.5; a fresh item's 0
        // would let the loop use the potion again at once.
        fresh.items[index].cdNow = items[index].cdNow;
        fresh.items[index].warningPause = items[index].warningPause;
    }
    // Only the settings part is replaced; the `Response` part of this object stays as it is.
    static_cast<OnHookSettings&>(*this) = std::move(fresh);
}

void OnHookSetRequest::write(NetPackage& package) const {
    const OnHookSettings& s = settings_;
    writeFlag(package, s.warfree);
    writeFlag(package, s.team);
    writeFlag(package, s.chat);
    package.pushString(s.chatInfo);
    for (const bool flag : {s.puWhite, s.puBlue, s.puMaterial, s.puDrugs})
        writeFlag(package, flag);
    // Just the player's choices go out for an item; its name, icon, quality, price and cooldown
    // are left out.
    for (const ProtectionItem& item : s.items) {
        writeFlag(package, item.on);
        package.pushDataToBody(item.threshold);
        package.pushDataToBody(item.templateId);
    }
    // The permission flags that `read` finds after `soulSkill` have no place here, so the
    // decompose flags follow it directly.
    for (const bool flag : {s.buy, s.repair, s.soulSkill, s.fenjieWhite, s.fenjieBlue})
        writeFlag(package, flag);
    // Inverted as in `read`: `pvp` set to true is sent as 0, false as 1.
    writeFlag(package, !s.pvp);
    writeFlag(package, s.saveFight);
}

void OnHookSelectItemResponse::read(NetPackage& package) {
    // A row is at least its numbers and an empty name.
    constexpr uint32_t kLeastRowSize = 4 + 4 + 2 + 1 + 4;
    // The least row is 15 bytes: 4 for the id, 4 for the count, 2 for an empty name, 1 for the
    // quality and 4 for the icon.
    auto rows = readElements(package, package.popCount<uint32_t>(kLeastRowSize), readRow);
    if (!package.truncated())
        items = std::move(rows);
}

} // namespace quivane
