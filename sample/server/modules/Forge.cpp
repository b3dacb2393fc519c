// The forge: refining an item with materials, money and lucky stones, repairing what a failed step damaged,
// punching sockets and setting gems. Each item keeps its own refine level, lucky value, damage, sockets and
// gems; the outcome of a step follows a fixed round, so that a session shows each of them in turn.

#include "sample/server/modules/Forge.h"

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <array>

namespace sample {
namespace {

// Request handlers here share one path: read the request's fields in order, find the item by id in
// the bag or among the worn pieces, fetch its Forged record from the role's Forge state, check
// what the step needs, then pay, change the record and reply. The refine level lives both in the
// record and on the item, and refining writes the record's value back to the item; damage is a
// flag on the item alone, while luck, sockets and gems are in the record alone. The module object
// near the end ties each request number to its handler. Code outside reads records through
// forgedOrFresh, which creates none.
constexpr uint16_t kRefiningMaterials = 0x2B40;
constexpr uint16_t kRefiningMaterialsReply = 0x2B41;
constexpr uint16_t kRefine = 0x2B42;
constexpr uint16_t kRefineReply = 0x2B43;
constexpr uint16_t kRepairOffer = 0x2B44;
constexpr uint16_t kRepairOfferReply = 0x2B45;
constexpr uint16_t kRepair = 0x2B46;
constexpr uint16_t kRepairReply = 0x2B47;
constexpr uint16_t kTemplateDetail = 0x2B50;
constexpr uint16_t kTemplateDetailReply = 0x2B51;
constexpr uint16_t kMakeUpOffer = 0x2B52;
constexpr uint16_t kMakeUpOfferReply = 0x2B53;
constexpr uint16_t kUseStones = 0x2B62;
constexpr uint16_t kUseStonesReply = 0x2B63;
constexpr uint16_t kPunchInfo = 0x5800;
constexpr uint16_t kPunchInfoReply = 0x5801;
constexpr uint16_t kPunch = 0x5802;
constexpr uint16_t kPunchReply = 0x5803;
constexpr uint16_t kSetGem = 0x5804;
constexpr uint16_t kSetGemReply = 0x5805;
constexpr uint16_t kRemoveGem = 0x5806;
constexpr uint16_t kRemoveGemReply = 0x5807;
constexpr uint16_t kKeepGem = 0x5808;
constexpr uint16_t kKeepGemReply = 0x5809;
constexpr uint16_t kSettingInfo = 0x580A;
constexpr uint16_t kSettingInfoReply = 0x580B;
constexpr uint16_t kGemDetail = 0x580C;
constexpr uint16_t kGemDetailReply = 0x580D;
constexpr uint16_t kKeepGemFee = 0x580E;
constexpr uint16_t kKeepGemFeeReply = 0x580F;

/// The first byte of every forge request.
constexpr uint8_t kInBag = 1;
/// The item's flag while it needs repair.
constexpr uint32_t kDamaged = 0x2;
/// The forge request that names its item by place, slot and id.
constexpr size_t kForgeRequestSize = 11;

// Ten stones fill an empty bar. Failures add more each, but the round below has at most two steps
// in a row without success, so between successes they bring 300 of the 1000 at most, and stones
// must supply the rest.
constexpr uint32_t kLuckyMax = 1000;
constexpr uint32_t kLuckPerStone = 100;
constexpr uint32_t kLuckPerFailure = 150;
constexpr uint32_t kRepairPrice = 200;
constexpr uint32_t kMakeUpDiamonds = 20;
constexpr uint8_t kMonthCardOn = 1;
constexpr uint32_t kMonthCardDays = 3;

constexpr uint32_t kPunchPrice = 300;
constexpr uint16_t kOrePerSocket = 2;
constexpr uint32_t kKeepGemPrice = 500;

// The values go into the refine reply as they are. Here kFailed and kFailedAgain have the same
// effect; only kWornDown also lowers the level and damages the item.
enum Outcome : uint8_t { kSucceeded = 1, kFailed = 2, kFailedAgain = 3, kWornDown = 4 };
/// The round that the steps follow; a full lucky bar always succeeds.
constexpr std::array kOutcomes{kSucceeded, kFailed, kWornDown, kSucceeded, kFailedAgain, kSucceeded};

constexpr uint32_t kSunleaf = 402;
constexpr uint32_t kLuckyStone = 901;
constexpr uint32_t kMeteorGrit = 6321;
/// The forge's materials and stones, for their detail pop-ups.
constexpr uint32_t kForgeGoods[] = {kIronOre, kSunleaf, kMeteorGrit, kLuckyStone};

const ItemShelf kForgeItems({
    {.id = kLuckyStone,
     .name = "Lucky Stone",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 76,
     .price = 30,
     .description = "Laid on the anvil, it fills the lucky bar of the next refining."},
    {.id = kMeteorGrit,
     .name = "Meteor Grit",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 65,
     .price = 60,
     .description = "Ground from the iron of a fallen star; refining from +3 on calls for it."},
});

Forge& of(Realm& realm) {
    return realm.state<Forge>();
}

/// What the forge starts an item's record with: the refine level that the item has, and the sockets that its
/// quality comes with, the plainest none and the others one, and one more for each grade from the third.
Forged freshRecord(const Item& item) {
    // The plainest quality needs its own case because the clamp would lift it to one socket.
    // Qualities 1 and 2 give one, 3 gives two, and 5 or more give all four.
    const int punched = item.quality == 0 ? 0 : std::clamp(item.quality - 1, 1, int(kForgeSockets));
    // The level is capped before the cast, as 256 would otherwise wrap to 0. Fields not named here
    // keep their defaults, so a fresh record has no luck and already holds the stray gem.
    return {.level = uint8_t(std::min<uint16_t>(item.refineLevel, UINT8_MAX)), .punched = uint8_t(punched)};
}

/// The forge's record of the item.
Forged& forgedOf(Realm& realm, const Item& item) {
    // References into a std::map survive later insertions, so a handler may keep its record while
    // other records are added.
    auto& items = of(realm).items;
    if (const auto found = items.find(item.id); found != items.end())
        return found->second;
    // The item's own refine level is read only at this first meeting. From then on the record
    // leads.
    return items.emplace(item.id, freshRecord(item)).first->second;
}

/// The item that a forge request names by its id; its slot may have changed since the client looked.
struct Found {
    // Place and slot mean something only when item is not null. The pointer leads into the
    // container itself, so it must not be used once a call may have moved or removed the item.
    Place place = Place::Bag;
    int16_t slot = -1;
    Item* item = nullptr;
};

// Any byte other than kInBag means the worn equipment. The search goes by id alone and gives an
// empty Found when nothing matches.
Found findForged(Realm& realm, uint8_t packOrEqu, const Id& id) {
    const Place place = packOrEqu == kInBag ? Place::Bag : Place::Equipment;
    for (auto& [slot, item] : realm.state<Containers>().at(place).items) {
        if (item.id == id)
            return {place, slot, &item};
    }
    return {};
}

/// Reads place, slot and id.
Found readForged(Realm& realm, Request& request, bool withFlag) {
    const uint8_t place = request.u8();
    // The flag's value changes nothing, but it must be read so that the slot and id after it are
    // taken from the right bytes. Refine and repair requests carry it; the two offers and the
    // materials request do not.
    if (withFlag)
        request.u8();
    // The slot is read only to get past it, since the id decides.
    request.u16();
    return findForged(realm, place, request.id());
}

/// Reads place and id, as the socket requests name their item.
Found readSocketed(Realm& realm, Request& request) {
    // No slot comes between place and id here. Callers that need more, such as the socket count in
    // punch or the gem's id in setGem, go on reading from the same request afterwards.
    const uint8_t place = request.u8();
    return findForged(realm, place, request.id());
}

// Counts travel as two bytes, so the bag's total stops at 65535 instead of wrapping; 65536 would
// otherwise read as none.
uint16_t owned(Realm& realm, uint32_t templateId) {
    return uint16_t(std::min(bagCountOf(realm, templateId), 0xFFFFu));
}

/// What the step from `level` takes; Meteor Grit from +3 on, of which the role has none.
std::vector<std::pair<Item, uint16_t>> materialsFor(uint8_t level) {
    // The level is the one before the step: from +0 it takes 4 ore and 2 sunleaf, from +3 it takes
    // 16 ore, 8 sunleaf and one grit.
    std::vector<std::pair<Item, uint16_t>> needed{{itemOf(kIronOre), uint16_t(4 * (level + 1))},
                                                  {itemOf(kSunleaf), uint16_t(2 * (level + 1))}};
    if (level >= 3)
        needed.emplace_back(itemOf(kMeteorGrit), 1);
    return needed;
}

// Also by the level before the step: 150 gold from +0, 600 from +3.
uint32_t costOf(uint8_t level) {
    return 150u * (level + 1);
}

bool lacksMaterials(Realm& realm, uint8_t level) {
    const auto needed = materialsFor(level);
    return std::ranges::any_of(
        needed, [&](const auto& each) { return owned(realm, each.first.templateId) < each.second; });
}

// How many more stones the lucky bar can use, limited by the stones on hand. These are the forge's
// own counter, not Lucky Stones lying in the bag.
uint32_t stonesUsable(Realm& realm, const Forged& forged) {
    // Capping luck first keeps the unsigned subtraction from going below zero.
    const uint32_t missing = kLuckyMax - std::min(forged.lucky, kLuckyMax);
    // Rounds up, so a part of a stone's worth still calls for a whole one: at 950 luck, 50 are
    // missing and (50 + 99) / 100 gives 1. A full bar gives 0.
    return std::min<uint32_t>(of(realm).stones, (missing + kLuckPerStone - 1) / kLuckPerStone);
}

void writeAttributes(Packet& packet, const char* name, int32_t value) {
    packet.u8(1).string(name).u32(0).u32(uint32_t(value));
}

// Serves refusals too: the caller then passes a default record, so the reply keeps its full layout
// with the figures of a +0 item.
Packet materialsReply(Realm& realm, const Forged& forged, uint8_t result, std::string text) {
    Packet reply(kRefiningMaterialsReply, result);
    const auto needed = materialsFor(forged.level);
    reply.u8(forged.level).u8(0).u8(needed.size());
    for (const auto& [material, count] : needed) {
        reply.u32(material.templateId).u16(material.icon).u8(material.quality).string(material.name);
        reply.u16(count).u16(owned(realm, material.templateId));
    }
    reply.u32(costOf(forged.level)).string(text);
    // What the refine level adds, now and after the step, as the item's detail lists it.
    for (const uint16_t level : {uint16_t(forged.level), uint16_t(forged.level + 1)}) {
        // Attack and critical hits for the present level come first, then the same pair for the
        // next one; the client can tell them apart only by this order.
        const RefineGain gain = refineGainAt(level);
        writeAttributes(reply, "Attack", gain.attack);
        writeAttributes(reply, "Critical hits", gain.critical);
    }
    const Item stone = itemOf(kLuckyStone);
    reply.u32(forged.lucky).u32(kLuckyMax).u32(stone.templateId).u32(stone.icon);
    reply.u8(stone.quality).u16(of(realm).stones).u32(stonesUsable(realm, forged));
    return reply.u8(kMonthCardOn).u32(kMonthCardDays);
}

// Follows the layout of a successful reply up to the outcome byte, with the reason in the string
// that a success leaves empty. The outcome is zero, which is none of the Outcome values.
Packet refusedStep(std::string_view why) {
    return Packet(kRefineReply, 1).u16(0).u8(0).string("").u32(0).u8(0).string(why).u8(0);
}

void refine(Realm& realm, Request& request) {
    const Found found = readForged(realm, request, true);
    if (!found.item)
        return realm.send(refusedStep("That item is not there."));
    Item& item = *found.item;
    Forged& forged = forgedOf(realm, item);
    if (item.flags & kDamaged)
        return realm.send(refusedStep("Repair the item before you refine it again."));
    // The offer holds for one attempt. It is cleared here even if the step is then refused for
    // want of money, but a missing or damaged item returns earlier and leaves it standing.
    const bool makingUp = std::exchange(forged.makeUpOffered, false);
    if (lacksMaterials(realm, forged.level) && !makingUp)
        return realm.send(refusedStep("You lack materials for this step."));
    const Role& role = realm.state<Role>();
    // Both purses are checked before anything is taken, because the results of the payments below
    // are not looked at.
    if (role.money < costOf(forged.level) || (makingUp && role.diamonds < kMakeUpDiamonds))
        return realm.send(refusedStep("You cannot pay for this step."));

    // When materials are being made up, the bag may hold fewer than the step needs, and asking for
    // the full count would then take nothing. With 3 of 4 ore, the 3 are used and the diamonds
    // cover the rest.
    for (const auto& [material, count] : materialsFor(forged.level))
        useUpFromBag(realm, material.templateId, std::min(count, owned(realm, material.templateId)));
    if (makingUp)
        changePurse(realm, kDiamondPurse, -int64_t(kMakeUpDiamonds));
    changePurse(realm, kGoldPurse, -int64_t(costOf(forged.level)));
    // A full bar decides without touching the round, so attempts does not move and the next
    // ordinary step takes up where the round stopped. Without luck, a fresh item's first step
    // succeeds, the second fails and the third wears it down.
    const Outcome outcome =
        forged.lucky >= kLuckyMax ? kSucceeded : kOutcomes[forged.attempts++ % kOutcomes.size()];
    if (outcome == kSucceeded) {
        ++forged.level;
        // Any success uses up the luck, whether the bar was full or the round gave it.
        forged.lucky = 0;
    } else {
        // Being worn down comes through here as well, so it also adds luck. From 900 the bar goes
        // to 1000, not 1050.
        forged.lucky = std::min(forged.lucky + kLuckPerFailure, kLuckyMax);
    }
    if (outcome == kWornDown) {
        // At level 0 there is nothing to lose, and subtracting would wrap the byte to 255.
        forged.level = uint8_t(forged.level > 0 ? forged.level - 1 : 0);
        // Further refining is refused until repair clears this flag.
        item.flags |= kDamaged;
    }
    item.refineLevel = forged.level;
    // A copy, since item refers to the very slot that setItem is about to write. The reply is
    // built from the copy too.
    const Item changed = item;
    setItem(realm, found.place, found.slot, changed);

    Packet reply(kRefineReply);
    reply.u16(changed.icon).u8(changed.quality).string(changed.name).u32(changed.flags).u8(forged.level);
    reply.string("").u8(outcome).u32(stonesUsable(realm, forged)).u8(kMonthCardOn).u32(kMonthCardDays);
    realm.send(reply);
}

// Only asks the question and changes nothing; repair does not look at whether an offer was made.
void offerRepair(Realm& realm, Request& request) {
    const Found found = readForged(realm, request, false);
    if (!found.item || !(found.item->flags & kDamaged))
        return realm.send(Packet::refusal(kRepairOfferReply, "This item needs no repair."));
    realm.send(
        Packet(kRepairOfferReply)
            .string("Repair the " + found.item->name + " for " + std::to_string(kRepairPrice) + " gold?"));
}

void repair(Realm& realm, Request& request) {
    const Found found = readForged(realm, request, true);
    if (!found.item)
        return realm.send(Packet(kRepairReply, 1).string("That item is not there.").u32(0));
    Item& item = *found.item;
    // The payment is its own check: it fails when the gold is short, so it has to come before the
    // flag is cleared.
    if (!changePurse(realm, kGoldPurse, -int64_t(kRepairPrice)))
        return realm.send(Packet(kRepairReply, 1).string("You cannot pay for the repair.").u32(item.flags));
    // Only the flag goes. A level lost when the item was worn down stays lost, and the luck gained
    // stays.
    item.flags &= ~kDamaged;
    const Item changed = item;
    setItem(realm, found.place, found.slot, changed);
    realm.send(Packet(kRepairReply).string("The " + changed.name + " is as good as new.").u32(changed.flags));
}

void offerMakeUp(Realm& realm, Request& request) {
    const Found found = readForged(realm, request, false);
    if (!found.item)
        return realm.send(Packet::refusal(kMakeUpOfferReply, "That item is not there."));
    // Refine reads this mark and lets the step go ahead without the full materials, for diamonds
    // on top of the gold.
    forgedOf(realm, *found.item).makeUpOffered = true;
    realm.send(Packet(kMakeUpOfferReply)
                   .string("Make up the missing materials for " + std::to_string(kMakeUpDiamonds) +
                           " diamonds and refine?"));
}

void useStones(Realm& realm, Request& request) {
    const uint8_t packOrEqu = request.u8();
    const uint8_t slotByte = request.u8();
    const uint32_t count = request.u32();
    // The request carries the low byte of the slot only.
    Item* item = nullptr;
    for (auto& [slot, each] :
         realm.state<Containers>().at(packOrEqu == kInBag ? Place::Bag : Place::Equipment).items) {
        // Slot 258, for example, is named by byte 2. Items that are not equipment are passed over,
        // as they may share that byte.
        if (uint8_t(slot) == slotByte && each.kind == Item::kEquipment)
            item = &each;
    }
    Forge& forge = of(realm);
    // Holding count to the stones on hand keeps both the subtraction and the multiplication below
    // in range, whatever number the client sent.
    if (!item || count == 0 || count > forge.stones)
        return realm.send(Packet::refusal(kUseStonesReply, "You do not have that many lucky stones."));
    Forged& forged = forgedOf(realm, *item);
    forge.stones = uint16_t(forge.stones - count);
    forged.lucky = std::min(forged.lucky + count * kLuckPerStone, kLuckyMax);
    realm.send(Packet(kUseStonesReply).u32(forged.lucky).u32(kLuckyMax).u32(stonesUsable(realm, forged)));
}

void answerTemplate(Realm& realm, Request& request) {
    const uint32_t templateId = request.u32();
    // Other ids get no answer at all, not even a refusal: the gem works listen to the same request
    // number and describe the gems.
    if (std::ranges::find(kForgeGoods, templateId) != std::end(kForgeGoods)) {
        Packet reply(kTemplateDetailReply);
        return realm.send(writeDetail(reply, itemOf(templateId), &realm));
    }
}

// Sockets and gems.

void writeGems(Packet& packet, const Forged& forged, uint8_t lastSocket) {
    // The count goes out before the gems, so they are gone through twice, and both loops must
    // apply the same test. With gems in sockets 1, 3 and 9, a last socket of 4 writes two gems and
    // one of 9 writes three.
    uint8_t count = 0;
    for (const auto& [socket, gem] : forged.gems)
        count = uint8_t(count + (socket <= lastSocket));
    packet.u8(count);
    for (const auto& [socket, gem] : forged.gems) {
        if (socket <= lastSocket)
            writeItem(packet.u8(socket), gem);
    }
}

void answerPunchInfo(Realm& realm, Request& request) {
    const Found found = readSocketed(realm, request);
    if (!found.item)
        return realm.send(Packet::refusal(kPunchInfoReply, "That item is not there."));
    const Forged& forged = forgedOf(realm, *found.item);
    const auto punched = std::min(forged.punched, kForgeSockets);
    const Item ore = itemOf(kIronOre, kOrePerSocket);
    Packet reply(kPunchInfoReply);
    reply.u16(0).string("").u16(forged.level).u8(punched).u8(0).u32(kPunchPrice).u32(0);
    writeItem(reply, ore).u16(owned(realm, kIronOre));
    writeGems(reply.u32(0), forged, kForgeSockets);
    // With one socket punched, it asks about socket 2 for 300 gold and 2 ore. With all four
    // punched the question is empty.
    const std::string question = punched < kForgeSockets
                                     ? "Punch socket " + std::to_string(punched + 1) + " for " +
                                           std::to_string(kPunchPrice) + " gold and " +
                                           std::to_string(kOrePerSocket) + " Iron Ore?"
                                     : "";
    realm.send(reply.string(question));
}

/// The smith hands a carried item back into the first free slot of the bag.
void handBack(Realm& realm, const Found& found) {
    if (found.place != Place::Bag)
        return;
    // Copied first, because adding to the bag may disturb what the pointer leads to.
    const Item item = *found.item;
    // The old slot is emptied only after the item has gone into a new one, so a full bag leaves it
    // where it was instead of losing it.
    if (addItem(realm, Place::Bag, item))
        takeItem(realm, Place::Bag, found.slot);
}

void punch(Realm& realm, Request& request) {
    const Found found = readSocketed(realm, request);
    const uint8_t upTo = request.u8();
    if (!found.item)
        return realm.send(Packet::refusal(kPunchReply, "That item is not there."));
    Forged& forged = forgedOf(realm, *found.item);
    // The client names the socket count it wants to reach, not how many to add. It must exceed the
    // present count, which keeps the subtraction below positive.
    if (upTo <= forged.punched || upTo > kForgeSockets)
        return realm.send(Packet::refusal(kPunchReply, "That socket cannot be punched."));
    // Going from 1 to 3 punches two sockets, for 4 ore and 600 gold.
    const auto sockets = uint16_t(upTo - forged.punched);
    const auto ore = uint16_t(sockets * kOrePerSocket);
    // Ore and gold are checked together, so that a lack of one does not cost the other.
    if (owned(realm, kIronOre) < ore || realm.state<Role>().money < sockets * kPunchPrice)
        return realm.send(Packet::refusal(kPunchReply, "You lack what the punching takes."));
    useUpFromBag(realm, kIronOre, ore);
    changePurse(realm, kGoldPurse, -int64_t(sockets * kPunchPrice));
    forged.punched = upTo;
    realm.send(Packet(kPunchReply));
    // Last, as it may take the item out of the slot that found names.
    handBack(realm, found);
}

void answerSettingInfo(Realm& realm, Request& request) {
    const Found found = readSocketed(realm, request);
    if (!found.item)
        return realm.send(Packet::refusal(kSettingInfoReply, "That item is not there."));
    const Forged& forged = forgedOf(realm, *found.item);
    Packet reply(kSettingInfoReply);
    reply.u16(0).string("").u16(forged.level).u8(forged.punched);
    // The limit is the stray socket here, so the gem past the last real socket is sent along with
    // the others.
    writeGems(reply, forged, Forged::kStraySocket);
    // Gathered first because their number precedes them in the reply. The pointers hold, as
    // nothing changes the bag before they are written.
    std::vector<const Item*> gems;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.kind == Item::kGem)
            gems.push_back(&item);
    }
    reply.u8(gems.size());
    for (const Item* gem : gems)
        writeItem(reply, *gem);
    realm.send(reply.u8(kForgeSockets));
}

void setGem(Realm& realm, Request& request) {
    const Found found = readSocketed(realm, request);
    const Id gemId = request.id();
    if (!found.item)
        return realm.send(Packet::refusal(kSetGemReply, "That item is not there."));
    Forged& forged = forgedOf(realm, *found.item);
    std::optional<uint8_t> free;
    // The lowest free socket wins: with three punched and gems in 1 and 3, the new one goes into
    // 2. An item without punched sockets skips the loop and is refused.
    for (uint8_t socket = 1; socket <= forged.punched && !free; ++socket) {
        if (!forged.gems.contains(socket))
            free = socket;
    }
    if (!free)
        return realm.send(Packet::refusal(kSetGemReply, "Punch another socket for this gem first."));
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.id != gemId || item.kind != Item::kGem)
            continue;
        // Takes one gem off the stack. This may remove the entry that the loop stands on, so the
        // function must return without going round again.
        Item gem = *takeItem(realm, Place::Bag, slot, 1);
        // A socket holds a single gem, whatever count the taken item carries.
        gem.count = 1;
        forged.gems[*free] = gem;
        return realm.send(Packet(kSetGemReply));
    }
    realm.send(Packet::refusal(kSetGemReply, "That gem is not in your bag."));
}

/// The gem in that socket of the item found, or null.
Item* socketGem(Realm& realm, uint32_t socket, Found found) {
    if (!found.item)
        return nullptr;
    auto& gems = forgedOf(realm, *found.item).gems;
    // The pointer given back leads into the record and lasts only until that socket's gem is
    // erased.
    const auto set = gems.find(uint8_t(socket));
    return set == gems.end() ? nullptr : &set->second;
}

void answerGemDetail(Realm& realm, Request& request) {
    const uint8_t place = request.u8();
    const Id id = request.id();
    const uint32_t socket = request.u32();
    const Item* gem = nullptr;
    if (socket == 0) {
        // Without a socket the id is the gem's own, in the bag.
        for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
            if (item.id == id)
                gem = &item;
        }
    } else {
        gem = socketGem(realm, socket, findForged(realm, place, id));
    }
    if (!gem)
        return realm.send(Packet::refusal(kGemDetailReply, "There is no gem there."));
    Packet reply(kGemDetailReply);
    realm.send(writeDetail(reply, *gem, &realm));
}

// Both ways of emptying a socket: with keep the gem goes into the bag for a fee, without it the
// gem is destroyed at no charge.
void takeOutGem(Realm& realm, Request& request, bool keep) {
    const uint16_t replyType = keep ? kKeepGemReply : kRemoveGemReply;
    const Found found = readSocketed(realm, request);
    const uint8_t socket = request.u8();
    Item* gem = socketGem(realm, socket, found);
    if (!gem)
        return realm.send(Packet::refusal(replyType, "There is no gem there."));
    if (keep) {
        // Gold is checked first and paid last, with the bag between them, so neither a short purse
        // nor a full bag costs the player anything.
        if (realm.state<Role>().money < kKeepGemPrice)
            return realm.send(Packet::refusal(replyType, tooLittleIn(kGoldPurse)));
        if (!putIntoBag(realm, {*gem}))
            return realm.send(Packet::refusal(replyType, "There is no room in your bag."));
        changePurse(realm, kGoldPurse, -int64_t(kKeepGemPrice));
    }
    // The gem pointer is dead after this. The punched count stays as it was, so setGem can fill
    // the socket again.
    forgedOf(realm, *found.item).gems.erase(socket);
    realm.send(Packet(replyType));
}

const Module kForge([](Routes& routes) {
    routes.on(kRefiningMaterials, [](Realm& realm, Request& request) {
        // Others ask with the item's id alone, to hear of its new state.
        if (request.body.size() != kForgeRequestSize)
            return;
        const Found found = readForged(realm, request, false);
        if (!found.item)
            return realm.send(materialsReply(realm, Forged{}, 1, "That item is not there."));
        // Merely asking creates the item's record if it had none.
        realm.send(materialsReply(realm, forgedOf(realm, *found.item), 0, ""));
    });
    routes.on(kRefine, refine);
    routes.on(kRepairOffer, offerRepair);
    routes.on(kRepair, repair);
    routes.on(kMakeUpOffer, offerMakeUp);
    routes.on(kUseStones, useStones);
    routes.on(kTemplateDetail, answerTemplate);

    routes.on(kPunchInfo, answerPunchInfo);
    routes.on(kPunch, punch);
    routes.on(kSettingInfo, answerSettingInfo);
    routes.on(kSetGem, setGem);
    routes.on(kGemDetail, answerGemDetail);
    routes.on(kKeepGemFee,
              [](Realm& realm, Request&) { realm.send(Packet(kKeepGemFeeReply).u32(kKeepGemPrice).u32(0)); });
    // The two requests differ only in the keep argument, which also picks the reply number.
    routes.on(kRemoveGem, [](Realm& realm, Request& request) { takeOutGem(realm, request, false); });
    routes.on(kKeepGem, [](Realm& realm, Request& request) { takeOutGem(realm, request, true); });
});

} // namespace

// Runs as the default value of Forged::gems, so a newly made record gets a map of its own, even
// the one built just to fill out a refusal.
std::map<uint8_t, Item> Forged::strayGem() {
    return {{kStraySocket, itemOf(kEmerald)}};
}

Forge Forge::startingFor(Realm& realm, uint32_t roleId) {
    // A role that is not a newcomer starts with the default of 12 stones.
    return isNewcomer(realm, roleId) ? Forge{.stones = 0} : Forge{};
}

Forged forgedOrFresh(Realm* realm, const Item& item) {
    if (!realm)
        return freshRecord(item);
    // Searches the records directly instead of through forgedOf, so showing an item's detail does
    // not create a record. The result is a copy, and changes to it do not reach the forge.
    const auto& items = realm->state<Forge>().items;
    const auto found = items.find(item.id);
    return found != items.end() ? found->second : freshRecord(item);
}

} // namespace sample
