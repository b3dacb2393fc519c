/*
 * Builds server messages byte by byte, hands them to the readers of items, item details, shop
 * pages and containers, and compares what they store. The builders write fields in the order the
 * readers take them, so a reader whose order changes needs the same change here. Most numbers in a
 * message differ from their neighbours, which makes two swapped fields show up as a failed
 * comparison. The later tests go through the player's data instead: replies and changes reach its
 * bag and equipment, requests go out to the test server, and the fixture itself listens to the
 * containers and logs what it hears in order.
 */
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/item/ItemFlags.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/PackUpdates.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

#include <functional>
#include <tuple>
#include <utility>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;

// The shop and bag tests count with these numbers: template 40 is what they look up, and three
// stacks of 3 make the 9 they expect on a shop page.
const sample::Item kPotion{.templateId = 40, .count = 3, .name = "Potion"};

/// Appends a detail record up to its kind.
Packet& detailHead(Packet& packet, int kind, std::optional<int> seconds = {}) {
    // The -1 goes out as the bytes of 0xFFFF and has to come back as a required level of -1, so
    // the reader must take it as signed. The last byte announces the seconds: 1 when they follow,
    // 0 when they don't.
    packet.u32(40).u16(2).string("Blade").u16(1).u16(-1).u8(3).u8(0).u8(1).u8(seconds.has_value());
    // Nothing stands in for absent seconds. A reader that ignored the byte before would take the
    // 99 that comes next for a time and lose its place from there on.
    if (seconds)
        packet.u32(*seconds);
    // The same packet is returned, not a copy, so a caller goes on appending the part that belongs
    // to the kind it passed. A price byte must still close the record after that part.
    return packet.u32(99).string("Sharp").u32(0x20).u8(kind);
}

// A detail of kind 2, the shortest body used here. It stops before the price byte, which is why
// callers that need a complete record append a final 0 for no price.
Packet& plainDetail(Packet& packet) {
    return detailHead(packet, 2).u8(0).u32(1).u32(2);
}

// Two forms of the same record are read: one with a leading slot, one without. The flag given to
// the constructor decides which form the reader expects, so it has to match the bytes.
TEST(ItemRecord, IsReadWithOrWithoutItsSlotAndIsDiscardableOnlyForTheByteOne) {
    // Passing no slot leaves its two bytes out altogether; it does not write a zero slot. The rest
    // of the record is the same in both forms.
    const auto record = [](std::optional<int16_t> slot, uint8_t discardable) {
        Packet packet(0);
        if (slot)
            packet.u16(*slot);
        packet.u32(40).u64(9).u16(3).string("Potion").u8(2).u8(6).u8(4).u16(12).u16(8).u16(5).u32(0x51);
        // The chain yields a reference to the local packet, but the lambda's deduced return type
        // drops the reference, so the caller gets a copy that outlives the call.
        return packet.u32(0x24).u16(1).u32(70).u16(2).u8(discardable);
    };
    PropItemDisplay withSlot(true);
    ASSERT_TRUE(readsWhole(withSlot, record(-3, 1)));
    // The slot is signed: -3 is written as 0xFFFD and must not come back as 65533.
    EXPECT_EQ(withSlot.slot, -3);
    EXPECT_EQ(withSlot.templateId, 40u);
    EXPECT_EQ(withSlot.unitId.toNumber(), 9u);
    EXPECT_EQ(withSlot.count, 3);
    EXPECT_EQ(withSlot.name, "Potion");
    EXPECT_EQ(withSlot.kind, ItemKind::Consumable);
    EXPECT_EQ(withSlot.subtype, 6);
    EXPECT_EQ(withSlot.quality, 4);
    EXPECT_EQ(withSlot.iconId, 12);
    EXPECT_EQ(withSlot.aux16a, 8);
    EXPECT_EQ(withSlot.appearanceId, 5);
    EXPECT_EQ(withSlot.aux32a, 0x51u);
    EXPECT_EQ(withSlot.functionFlags, 0x24u);
    EXPECT_EQ(withSlot.singleBuy, 1);
    EXPECT_EQ(withSlot.salePrice, 70u);
    EXPECT_EQ(withSlot.refineLevel, 2);
    EXPECT_TRUE(withSlot.discardable);
    // The record has no bytes for these last three fields, so they keep their defaults after a
    // read. A shop page fills in the badge and the mark from its own bytes.
    EXPECT_FALSE(withSlot.isNew);
    EXPECT_EQ(withSlot.badgeIconId, 0);
    EXPECT_FALSE(withSlot.npcPackFlag);

    // A copy has the same fields and shares the detail.
    const auto detail = engine::makeRef<PropItemDetailInfoReponse>();
    // The detail is shared by reference. Clearing it on the original below must leave the copy's
    // reference in place, so a clone may outlive changes to the record it came from.
    withSlot.setDetailInfo(detail.get());
    const auto copy = withSlot.clone();
    EXPECT_EQ(copy->unitId, withSlot.unitId);
    EXPECT_EQ(copy->slot, -3);
    EXPECT_EQ(copy->getDetailInfo(), detail.get());
    withSlot.setDetailInfo(nullptr);
    EXPECT_EQ(withSlot.getDetailInfo(), nullptr);
    EXPECT_EQ(copy->getDetailInfo(), detail.get());
    // A plain test for non-zero would accept 2 and 255. Just the byte 1 makes an item discardable,
    // so these three values have to give false.
    for (const uint8_t byte : {0, 2, 255}) {
        PropItemDisplay withoutSlot(false);
        ASSERT_TRUE(readsWhole(withoutSlot, record(std::nullopt, byte)));
        EXPECT_EQ(withoutSlot.templateId, 40u);
        // Without a slot in the message the field stays at 0, and whoever receives the record has
        // to set it before filing it in a container.
        EXPECT_EQ(withoutSlot.slot, 0);
        EXPECT_FALSE(withoutSlot.discardable) << int(byte);
    }
}

// Pairs each test function with its bit and probes it with three words: its own bit alone,
// nothing, and everything but its own bit. The last one catches a function that looks at a
// neighbour's bit as well.
TEST(ItemFlags, EachTestReadsItsOwnBitAndOnlyForwardingIsInverted) {
    const std::pair<bool (*)(uint32_t), int> tests[] = {
        {ItemFlags::canRefiningRepair, 1}, {ItemFlags::canUse, 2},          {ItemFlags::canComposeEquip, 3},
        {ItemFlags::canMail, 4},           {ItemFlags::canSell, 5},         {ItemFlags::canComp, 6},
        {ItemFlags::canRepair, 8},         {ItemFlags::canDepose, 9},       {ItemFlags::canAuction, 10},
        {ItemFlags::canFashionRenew, 11},  {ItemFlags::canFashionComp, 12}, {ItemFlags::canModifySex, 13},
        {ItemFlags::canModifyName, 14},    {ItemFlags::canGold, 15},        {ItemFlags::canLettering, 16},
        {ItemFlags::canGemChange, 17},     {ItemFlags::canOpenWakeUp, 18},  {ItemFlags::canResolveItem, 19},
        {ItemFlags::canForward, 20},       {ItemFlags::canExchange, 21},    {ItemFlags::canIntimacy, 22},
    };
    for (const auto& [test, bit] : tests) {
        // Bit 20 forbids forwarding instead of allowing it. So canForward(1 << 20) is false while
        // canForward(0) is true; for canUse, bit 2, it is the other way round: canUse(4) is true
        // and canUse(0) false.
        const bool inverted = test == ItemFlags::canForward;
        const uint32_t own = 1u << bit;
        EXPECT_EQ(test(own), !inverted) << bit;
        EXPECT_EQ(test(0), inverted) << bit;
        EXPECT_EQ(test(~own), inverted) << bit;
    }
}

/// An equipment's detail whose signed list `empty` has the count byte `count` and no entries, and whose other
/// signed lists have one entry each.
Packet equipmentWithCount(std::string_view empty, uint8_t count) {
    // One list at a time is the empty one, chosen by name. Its count byte is whatever the caller
    // passes and no entry follows, so a reader that took 128 for a real count would run into the
    // next list.
    Packet packet(0x250A);
    // Writes the count byte and then, unless this is the list under test, one entry. The names are
    // labels for the test alone and never reach the packet.
    const auto list = [&](std::string_view name, const std::function<void()>& entry) {
        packet.u8(name == empty ? count : 1);
        if (name != empty)
            entry();
    };
    detailHead(packet, 1).u8(2).u8(1).u16(4).u8(0).u8(1).string("");
    for (int score = 0; score < 10; ++score)
        packet.u32(0);
    list("base", [&] { packet.string("Attack").u32(0).u32(12).u32(0).u32(3); });
    list("range", [&] { packet.string("Damage").u32(5).u32(9).u32(1).u32(2); });
    list("percent", [&] { packet.string("Crit").u32(0).u32(150).u32(0).u32(0); });
    packet.u8(0).u8(0).u8(1).u32(31).string("Ruby").u8(2).u16(9); // Unrefined, one socket with a gem.
    list("gem", [&] { packet.string("Life").u32(0).u32(50); });
    list("gem percent", [&] { packet.string("Guard").u32(0).u32(20); });
    packet.u8(1).string("Wolf").u8(1);
    list("suit parts", [&] { packet.string("Helm").u8(1); });
    list("suit effects", [&] { packet.string("Faster").u8(0).u8(2); });
    list("notes", [&] { packet.string("Engraved"); });
    return packet.u16(0).u8(0).u8(0); // No awakening, no price.
}

// Runs 8 lists against 3 count bytes. As a signed byte 128 is -128 and 255 is -1, so a loop up to
// the count does nothing, just as for 0. The other seven lists must still have one entry each,
// which shows that the reader picked up again at the right byte.
TEST(ItemDetailRecord, ASignedCountByteOf128OrMoreReadsNoEntries) {
    using Sizes = std::function<size_t(const PropItemDetailInfoReponse&)>;
    // The written return type keeps this a reference. With a deduced one the lambda would copy the
    // whole equipment part on each call.
    const auto equip = [](const PropItemDetailInfoReponse& detail) -> const EQUIP_DETAIL& {
        return *detail.equip;
    };
    const std::pair<std::string_view, Sizes> lists[] = {
        {"base", [](auto& detail) { return detail.baseAttrs.size(); }},
        {"range", [&](auto& detail) { return equip(detail).rangeAttrs.size(); }},
        {"percent", [](auto& detail) { return detail.percentAttrs.size(); }},
        {"gem", [&](auto& detail) { return equip(detail).holes.at(0).gemAttrs.size(); }},
        {"gem percent", [&](auto& detail) { return equip(detail).holes.at(0).gemPercentAttrs.size(); }},
        {"suit parts", [&](auto& detail) { return equip(detail).suitParts.size(); }},
        {"suit effects", [&](auto& detail) { return equip(detail).suitEffects.size(); }},
        {"notes", [&](auto& detail) { return equip(detail).notes.size(); }},
    };
    // Just the name is needed from the outer pass, since the inner loop calls the size functions
    // of all the lists for each record.
    for (const auto& [empty, unused] : lists) {
        for (const uint8_t count : {0, 128, 255}) {
            PropItemDetailInfoReponse detail;
            ASSERT_TRUE(readsWhole(detail, equipmentWithCount(empty, count))) << empty << " " << int(count);
            for (const auto& [name, size] : lists)
                EXPECT_EQ(size(detail), name == empty ? 0u : 1u)
                    << name << " with " << empty << " " << int(count);
        }
    }
}

// The pack calls its listener before it lets go of a record, so the listener can still find the
// item by its slot. An entry is true only if the change was a removal and the pack still returned
// that same record.
TEST(ItemContainer, EmptyingReportsEachRecordWhileItStillHoldsItAndACopyOfItsSlotsMayBeChangedOnTheWay) {
    class Remover : public PackListener {
    public:
        explicit Remover(const Pack& pack) : pack_(pack) {}
        void updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind) override {
            heard.push_back(change == Pack::Change::Remove && pack_.getItem(item->slot) == item);
        }
        void packReplaced(Pack&) override {}
        std::vector<bool> heard;

    private:
        const Pack& pack_;
    };
    const auto pack = engine::makeRef<Pack>(8, Pack::Kind::Bag);
    for (const int16_t slot : {1, 2, 3, 4}) {
        auto item = engine::makeRef<PropItemDisplay>(true);
        // The slot has to be set before the record is handed over, because the pack files it under
        // the slot the record carries.
        item->slot = slot;
        pack->updateItem(Pack::Change::Add, item);
    }
    // Slots 2 and 4 are deleted while the loop walks the result of getItems. That works only as
    // long as getItems returns a container of its own; with a reference to the pack's own slots,
    // the deletion would invalidate the iterator in use.
    for (const auto& [slot, item] : pack->getItems()) {
        if (slot % 2 == 0)
            pack->delItem(slot, nullptr);
    }
    // The listener joins after the two deletions, so it hears just of slots 1 and 3, which
    // accounts for the two entries expected below.
    Remover listener(*pack);
    pack->setListener(&listener);
    pack->removeAllItemDisplay();
    EXPECT_THAT(listener.heard, ElementsAre(true, true));
    EXPECT_EQ(pack->getLastItem(), nullptr);
}

// Follows records through an addition, an update and a removal in slot 3, and checks when they are
// freed. The raw pointers are kept to compare addresses; those of freed records must not be
// dereferenced.
TEST(ItemContainer, AnUpdateFreesTheRecordItReplacesAndARemovalFreesBothRecords) {
    class Heard : public PackListener {
    public:
        void updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind kind) override {
            heard.emplace_back(change, item, kind);
        }
        void packReplaced(Pack&) override {}
        std::vector<std::tuple<Pack::Change, PropItemDisplay*, Pack::Kind>> heard;
    };
    const auto record = [](int16_t slot) {
        auto item = engine::makeRef<PropItemDisplay>(true);
        item->slot = slot;
        return item;
    };
    const auto pack = engine::makeRef<Pack>(8, Pack::Kind::FashionBag);
    Heard listener;
    pack->setListener(&listener);

    auto first = record(3);
    PropItemDisplay* const added = first.get();
    const auto firstGone = first->watch();
    // The exchange empties the local reference, so the pack is left as the owner. If the test kept
    // its own reference, the watch could not expire when the pack drops the record.
    pack->updateItem(Pack::Change::Add, std::exchange(first, nullptr));
    auto second = record(3);
    PropItemDisplay* const stored = second.get();
    const auto secondGone = second->watch();
    pack->updateItem(Pack::Change::Update, std::exchange(second, nullptr));
    EXPECT_TRUE(firstGone.expired());
    EXPECT_EQ(pack->getItem(3), stored);

    // Of the message's record only the slot counts; it goes with the stored one.
    auto removal = record(3);
    PropItemDisplay* const removed = removal.get();
    const auto removalGone = removal->watch();
    // The listener is told of the record that came with the message, not of the stored one, as the
    // expected list below shows. Emptying a pack differs in this: there the stored record is
    // reported.
    pack->updateItem(Pack::Change::Remove, std::exchange(removal, nullptr));
    EXPECT_TRUE(secondGone.expired() && removalGone.expired());
    EXPECT_EQ(pack->getItem(3), nullptr);

    // A change of no kind stores nothing, but the listeners hear of it.
    auto unknown = record(4);
    PropItemDisplay* const odd = unknown.get();
    // The reference is not given away this time, so the record outlives the call although the pack
    // does not keep it.
    pack->updateItem(Pack::Change{3}, unknown);
    EXPECT_EQ(pack->getItem(4), nullptr);
    EXPECT_THAT(listener.heard, ElementsAre(std::tuple(Pack::Change::Add, added, Pack::Kind::FashionBag),
                                            std::tuple(Pack::Change::Update, stored, Pack::Kind::FashionBag),
                                            std::tuple(Pack::Change::Remove, removed, Pack::Kind::FashionBag),
                                            std::tuple(Pack::Change{3}, odd, Pack::Kind::FashionBag)));
}

// Reads an equipment with entries in nearly all of its groups, then reads the same packet cut at
// each shorter length. The format depends on counts and presence bytes, so a wrong step in one
// group shows in the groups behind it.
TEST(ItemDetailRecord, EquipmentIsReadWithEveryGroupAndDroppedWhenShort) {
    Packet packet(0x250A);
    // After the head come two professions, 7 and 8, behind their count of 2. The ten scores that
    // follow are written as 1 to 10, so a score's value tells its place: score2 is 5 and therefore
    // the fifth.
    detailHead(packet, 1, 60).u8(2).u8(1).u16(4).u8(2).u8(7).u8(8).u8(1).string("");
    for (int value = 1; value <= 10; ++value)
        packet.u32(value);
    packet.u8(1).string("Attack").u32(0).u32(12).u32(0).u32(3);
    packet.u8(1).string("Damage").u32(5).u32(9).u32(1).u32(2);
    // As a signed byte 200 is -56, so this list is empty and the next byte already belongs to the
    // refinement.
    packet.u8(200);                                                 // No percentages.
    // A refinement other than 0 is followed by two lists, here an empty one and one with a single
    // percentage. With 0 neither list is sent, not even its count. The closing u64 covers the last
    // two numbers of the entry.
    packet.u8(6).u8(0).u8(1).string("Crit").u32(0).u32(150).u64(0); // Refined.
    // The second byte counts two sockets. An empty socket is a gem id of 0 with nothing after it;
    // the other holds gem 31 with its name, two numbers and two lists, the second one empty. That
    // is why the check below looks at socket 1.
    packet.u8(0).u8(2).u32(0).u32(31).string("Ruby").u8(2).u16(9).u8(1).string("Life").u32(0).u32(50).u8(0);
    packet.u8(1).string("Wolf").u8(1).u8(1).string("Helm").u8(1).u8(1).string("Faster").u8(0).u8(2);
    packet.u8(1).string("Engraved").u16(0);
    // The first 1 says that the item is awakened. Three lists with one entry each follow, where
    // the u64 stands for two 32-bit numbers. Share is found at index 1 of props(), so the entry of
    // the middle list does not come before it there.
    packet.u8(1).u8(1).string("Flat").u64(1).u8(1).string("Range").u64(2).u8(1).string("Share").u64(3);
    packet.u8(0).u8(1).string("Dawn").u8(1).u8(4).u8(1).string("Glows").u8(1).u8(2);
    packet.u8(0);

    PropItemDetailInfoReponse detail;
    ASSERT_TRUE(readsWhole(detail, packet));
    const EQUIP_DETAIL& equip = detail.equip.value();
    EXPECT_EQ(detail.requiredLevel, -1);
    EXPECT_EQ(detail.propertyA, 1);
    EXPECT_EQ(detail.remainingSeconds, 60);
    EXPECT_EQ(detail.baseAttrs.at(0).bonus, 3);
    EXPECT_THAT(equip.professions, ElementsAre(7, 8));
    EXPECT_EQ(equip.score2, 5);
    EXPECT_EQ(equip.rangeAttrs.at(0).value2, 9);
    EXPECT_EQ(equip.refinePercentAttrs.at(0).value, 150);
    EXPECT_EQ(equip.holes.at(1).gemAttrs.at(0).value, 50);
    EXPECT_EQ(equip.wake->props().at(1).name, "Share");
    EXPECT_EQ(equip.wake->wakeSetEffects().at(0).pieces, 2);
    EXPECT_EQ(equip.wake->wakeSetName(), "Dawn");
    EXPECT_EQ(equip.wake->wakeSetOwned(), 1);
    EXPECT_EQ(equip.wake->wakeSetSize(), 4);

    // Lengths from 0 up to one byte short of the whole are tried, and each must be rejected. That
    // includes the record that lacks nothing but its price byte.
    for (size_t size = 0; size < packet.body.size(); ++size)
        EXPECT_FALSE(PropItemDetailInfoReponse::readFrom(*received(cutTo(packet, size)))) << size;
}

// Reads one recipe, then one gem for each form of price. A price starts with its kind, and that
// byte decides which of the optional price groups gets filled.
TEST(ItemDetailRecord, RecipesAndPricesAreReadFieldByFieldInTheirOrder) {
    Packet recipe(0x250A);
    // The 1 after the head says that a main item follows. With 0 the record goes straight on to
    // the count of owned items, as in the test of the signed counts.
    detailHead(recipe, 7).u8(1).u32(11).u16(12).u8(3).string("Main").u8(4);
    // Both counts in a recipe are 16 bits wide, unlike the single bytes of the equipment lists. An
    // owned entry starts with the 64-bit id of the unit, which the other materials lack.
    recipe.u16(1).u64(9).u32(21).u16(22).u8(2).string("Owned").u8(5).u8(1).u32(500).u8(6);
    recipe.u16(1).u32(31).u16(32).u8(1).string("Ore").u16(5).u16(2);
    recipe.u32(8).string("Result").u8(3).u16(44).u32(70).u8(0);
    PropItemDetailInfoReponse detail;
    ASSERT_TRUE(readsWhole(detail, recipe));
    const COMPOSE_MATERIAL& made = detail.recipe.value();
    EXPECT_EQ(made.main->templateId, 11u);
    EXPECT_EQ(made.main->iconId, 12);
    EXPECT_EQ(made.main->quality, 3);
    EXPECT_EQ(made.main->refineLevel, 4);
    const MATERIAL_ENTRY& owned = made.owned.at(0);
    EXPECT_EQ(owned.unitId.toNumber(), 9u);
    EXPECT_EQ(owned.templateId, 21u);
    EXPECT_EQ(owned.refineLevel, 5);
    EXPECT_TRUE(owned.flag);
    EXPECT_EQ(owned.goldFee, 500u);
    EXPECT_EQ(owned.entryByte, 6);
    EXPECT_EQ(made.materials.at(0).templateId, 31u);
    EXPECT_EQ(made.materials.at(0).needCount, 5);
    EXPECT_EQ(made.materials.at(0).haveCount, 2);
    EXPECT_EQ(made.recipeValue, 8u);
    EXPECT_EQ(made.recipeText, "Result");
    EXPECT_EQ(made.recipeByte, 3);
    EXPECT_EQ(made.recipeShort, 44);
    EXPECT_EQ(made.cost, 70u);

    using Check = std::function<void(const PropItemDetailInfoReponse&)>;
    // Kinds 1 and 5 both fill priceA, 2 fills altPrice, 3 fills priceB and 4 fills priceC. In
    // kinds 1, 3 and 5 the byte after the kind says whether an item is part of the price; when it
    // is 0, noItem is set and the item's fields are not sent.
    const std::pair<Packet, Check> prices[] = {
        {Packet(0).u8(1).u8(0).u16(5),
         [](auto& read) { EXPECT_TRUE(read.priceA->noItem && read.priceA->amount == 5); }},
        {Packet(0).u8(5).u8(1).u16(5).u32(6).string("Token").u8(2).u32(7).u32(8),
         [](auto& read) {
             const PRICE_GROUP_A& price = read.priceA.value();
             EXPECT_FALSE(price.noItem);
             EXPECT_EQ(price.amount2, 6u);
             EXPECT_EQ(price.itemName, "Token");
             EXPECT_EQ(price.itemQuality, 2);
             EXPECT_EQ(price.requiredScore, 7);
             EXPECT_EQ(price.extraAmount, 8u);
         }},
        {Packet(0).u8(2).u32(5), [](auto& read) { EXPECT_EQ(read.altPrice, 5u); }},
        {Packet(0).u8(3).u8(0).u16(5).u8(0).string("No"),
         [](auto& read) {
             EXPECT_TRUE(read.priceB->noItem);
             EXPECT_FALSE(read.priceB->flag);
             EXPECT_EQ(read.priceB->text, "No");
         }},
        {Packet(0).u8(3).u8(1).u16(5).u8(1).string("").u32(6).string("Token").u8(2),
         [](auto& read) {
             const PRICE_GROUP_B& price = read.priceB.value();
             EXPECT_TRUE(price.flag);
             EXPECT_EQ(price.amount, 5);
             EXPECT_EQ(price.amount2, 6u);
             EXPECT_EQ(price.itemName, "Token");
             EXPECT_EQ(price.itemQuality, 2);
         }},
        {Packet(0).u8(4).u8(1).u32(5).u8(3).u32(6).u32(7),
         [](auto& read) {
             const PRICE_GROUP_C& price = read.priceC.value();
             EXPECT_TRUE(price.flag);
             EXPECT_EQ(price.amount, 5u);
             EXPECT_EQ(price.shopTextIndex, 3);
             EXPECT_EQ(price.value1, 6);
             EXPECT_EQ(price.value2, 7);
         }},
        {Packet(0).u8(6).bytes(Bytes(23)),
         [](auto& read) {
             // Kind 6 has 23 bytes behind it, which the reader must step over without filling a
             // price group. Kind 9 below has no bytes of its own and must not make the record fail
             // either.
             EXPECT_FALSE(read.priceA || read.priceB || read.priceC || read.activityShopDetail);
         }},
        {Packet(0).u8(9), [](auto& read) { EXPECT_FALSE(read.priceA || read.priceB || read.priceC); }},
    };
    for (const auto& [price, check] : prices) {
        Packet gem(0x250A);
        // A gem's entries have two numbers instead of the four of an equipment. After the two
        // attribute lists the prepared price is appended, so its first byte lands where the reader
        // looks for the kind.
        detailHead(gem, 3).u8(1).string("Life").u32(0).u32(50).u8(0).bytes(price.body);
        PropItemDetailInfoReponse priced;
        ASSERT_TRUE(readsWhole(priced, gem)) << "price kind " << int(price.body[0]);
        EXPECT_EQ(priced.baseAttrs.at(0).value, 50) << "price kind " << int(price.body[0]);
        check(priced);
    }
}

// The signedness of a count is part of the format. A signed one at or above the top bit means an
// empty list, while an unsigned one means that many entries, so widening or changing a count's
// type breaks one half of this test.
TEST(ItemDetailRecord, GemListsAndRecipeMaterialsCountSignedAndTheOtherCountsUnsigned) {
    for (const uint8_t count : {128, 200, 255}) {
        Packet gem(0x250A);
        PropItemDetailInfoReponse detail;
        ASSERT_TRUE(readsWhole(detail, detailHead(gem, 3).u8(count).u8(count).u8(0))) << int(count);
        EXPECT_TRUE(detail.baseAttrs.empty() && detail.percentAttrs.empty());
    }
    // As signed 16-bit numbers these are -32768 and -1, so the recipe has no materials and the 8
    // that follows is read as its value.
    for (const uint16_t count : {0x8000, 0xFFFF}) {
        Packet recipe(0x250A);
        detailHead(recipe, 7).u8(0).u16(0).u16(count).u32(8).string("Result").u8(3).u16(44).u32(70).u8(0);
        PropItemDetailInfoReponse detail;
        ASSERT_TRUE(readsWhole(detail, recipe)) << count;
        EXPECT_TRUE(detail.recipe->materials.empty());
    }

    // An equipment whose unsigned counts are all above 127.
    constexpr int kMany = 130;
    // Writes the count 130 and that many entries. Read as a signed byte 130 would be -126, the
    // list would come out empty, and its entries would be taken for the fields behind it.
    const auto times = [](Packet& packet, const std::function<void()>& entry) {
        packet.u8(kMany);
        for (int i = 0; i < kMany; ++i)
            entry();
    };
    Packet packet(0x250A);
    detailHead(packet, 1).u8(2).u8(1).u16(4);
    times(packet, [&] { packet.u8(3); });
    packet.u8(1).string("");
    for (int score = 0; score < 10; ++score)
        packet.u32(0);
    packet.u8(0).u8(0).u8(0).u8(1); // No attributes, refined.
    times(packet, [&] { packet.string("Attack").u32(0).u32(1).u32(0).u32(0); });
    packet.u8(0).u8(0);
    times(packet, [&] { packet.u32(0); }); // Empty sockets.
    packet.u8(0).u8(0).u16(0).u8(1);       // No suit, no notes, awakened.
    times(packet, [&] { packet.string("Flat").u32(1).u32(2); });
    packet.u8(0).u8(0);
    times(packet, [&] { packet.string("Line"); });
    packet.u8(1).string("Dawn").u8(1).u8(4);
    times(packet, [&] { packet.string("Glows").u8(1).u8(2); });
    packet.u8(0);

    PropItemDetailInfoReponse detail;
    ASSERT_TRUE(readsWhole(detail, packet));
    const EQUIP_DETAIL& equip = detail.equip.value();
    EXPECT_EQ(equip.professions.size(), size_t(kMany));
    EXPECT_EQ(equip.refineAttrs.size(), size_t(kMany));
    EXPECT_EQ(equip.holes.size(), size_t(kMany));
    EXPECT_EQ(equip.wake->props().size(), size_t(kMany));
    EXPECT_EQ(equip.wake->lines().size(), size_t(kMany));
    EXPECT_EQ(equip.wake->wakeSetEffects().size(), size_t(kMany));
}

// On a shop page each item is preceded by its slot, its badge and its mark, and the record itself
// comes without a slot. The reader therefore has to carry these three over to the item.
TEST(NpcGoods, ItemsTakeTheirSlotBadgeAndMarkFromThePage) {
    Packet packet = Packet(0x2601).u8(1).string("Potions").u32(12).u8(3);
    writeItem(packet.u8(5).u16(9).u8(1), kPotion);
    writeItem(packet.u8(2).u16(0).u8(0), kPotion);
    writeItem(packet.u8(7).u16(0).u8(2), kPotion);

    NpcPackResponse goods;
    ASSERT_TRUE(readsWhole(goods, packet));
    const Pack& page = *goods.packs.at(0);
    EXPECT_EQ(page.getName(), "Potions");
    EXPECT_EQ(page.getPackId(), 12u);
    // The size does not limit the slots: the page has a size of 3 and yet takes items at slots 5
    // and 7.
    EXPECT_EQ(page.getPackSize(), 3);
    EXPECT_EQ(page.getKind(), Pack::Kind::Equipment);
    EXPECT_EQ(page.getItem(5)->badgeIconId, 9);
    // Slot 5 was written first, yet the search by template finds slot 2, so the order of the slots
    // counts and not that of the message.
    EXPECT_EQ(page.getItemByTempId(40)->slot, 2);
    EXPECT_EQ(page.countTempIdItems(40), 9);
    // Only a mark byte of 1 marks the item.
    EXPECT_TRUE(page.getItem(5)->npcPackFlag);
    EXPECT_FALSE(page.getItem(2)->npcPackFlag);
    EXPECT_FALSE(page.getItem(7)->npcPackFlag);
}

// Lets the tests play the server towards the player's data. The fixture is a listener too, and its
// log puts changes and replacements into one list, so their order can be checked.
class PlayersPacks : public OnBareStage, protected PackListener {
protected:
    static UserData& user() { return *MainController::userData; }

    // The second number is how many slots are open. With 0 the player ends up without a bag at
    // all, which the last test relies on.
    static Packet bagReply(const sample::ItemsBySlot& items, int openSlots = 20) {
        Packet packet = Packet(0x2501).u16(40).u16(openSlots);
        return writeItems(packet, items);
    }
    static bool sendBag(const Packet& packet) {
        return receivePack(user(), Pack::Kind::Bag, *received(packet));
    }
    // The byte after the kind marks new items and is sent for the bag only; a change of the
    // equipment must be written without it.
    static void change(Pack::Change kind, int16_t slot) {
        Packet packet = Packet(0x2504).u8(uint8_t(kind)).u8(1);
        receivePackChanges(user(), Pack::Kind::Bag, *received(writeItems(packet, {{slot, kPotion}})));
    }

    void updateItem(Pack::Change kind, PropItemDisplay* item, Pack::Kind) override {
        // Everything but a removal is logged with a plus, so an update of slot 5 reads "+5" just
        // as an addition would.
        heard.push_back((kind == Pack::Change::Remove ? "-" : "+") + std::to_string(item->slot));
    }
    void packReplaced(Pack&) override { heard.push_back("replaced"); }

    std::vector<std::string> heard;
};

TEST_F(PlayersPacks, TheBagBringsAFashionBagAndAsksForWhatFollows) {
    // No bag exists yet, so this change has nowhere to go. It must do no harm, and the reply that
    // follows still has to bring the bag.
    change(Pack::Change::Add, 1);
    ASSERT_TRUE(sendBag(bagReply({{3, kPotion}})));
    EXPECT_EQ(user().getFashionPacksack()->getPackSize(), 80);
    EXPECT_EQ(server.next(0x271A).type, 0x271A);
    EXPECT_EQ(server.next(0x2515).type, 0x2515);

    change(Pack::Change::Add, 7);
    EXPECT_TRUE(user().getPacksack()->haveNewIcon());
    // The request names the container in one byte and the slot in two, low byte first: container
    // 2, slot 7.
    EXPECT_EQ(server.next(0x2823).body, fromHex("02 0700"));

    Packet all = Packet(0x2516).u16(1).u16(3);
    receiveDetailCache(user(), Pack::Kind::Bag, *received(plainDetail(all).u8(0)));
    Packet one = Packet(0x2824).u8(2).u16(7);
    // A detail whose header reports a refusal is dropped, unlike a refused bag, which is taken all
    // the same.
    receiveCachedDetail(user(), *received(refused(plainDetail(one).u8(0))));
    EXPECT_FALSE(user().getPacksack()->getItem(7)->getDetailInfo());
    receiveCachedDetail(user(), *received(plainDetail(one).u8(0)));
    EXPECT_TRUE(user().getPacksack()->getItem(3)->getDetailInfo());
    EXPECT_TRUE(user().getPacksack()->getItem(7)->getDetailInfo());

    // Once the task list is there, a bag asks only for its details.
    ASSERT_TRUE(user().getTaskList(true));
    // Clears the requests of the first reply. Otherwise its 0x271A would still be on record and
    // the last check could not tell the two replies apart.
    server.forgetRequests();
    ASSERT_TRUE(sendBag(bagReply({})));
    EXPECT_EQ(server.next(0x2515).type, 0x2515);
    EXPECT_FALSE(server.received(0x271A));
}

TEST_F(PlayersPacks, TheEquipmentIsAContainerOfTwentySlotsWhoseDetailsComeAsContainerOne) {
    Packet worn = Packet(0x2801);
    ASSERT_TRUE(receivePack(user(), Pack::Kind::Equipment, *received(writeItems(worn, {{3, kPotion}}))));
    // The reference keeps the first container alive after it is replaced. The comparison near the
    // end then works on two living objects, so a reused address cannot confuse it.
    const engine::Ref<Pack> equipment = user().getEquipPack();
    ASSERT_TRUE(equipment && equipment->getItem(3));
    EXPECT_EQ(equipment->getPackSize(), 20);
    EXPECT_EQ(equipment->getKind(), Pack::Kind::Equipment);
    EXPECT_EQ(equipment->getPackType(), 1);
    const auto detailsAsked = server.next(0x2821);
    EXPECT_EQ(detailsAsked.type, 0x2821);
    EXPECT_TRUE(detailsAsked.body.empty());
    equipment->setListener(this);
    // Registering the same listener again must have no effect. If it were held twice, the log at
    // the end would have "+5" and "replaced" twice.
    equipment->setListener(this);

    // A change of the equipment has no new-item byte.
    Packet change = Packet(0x2806).u8(uint8_t(Pack::Change::Add));
    receivePackChanges(user(), Pack::Kind::Equipment, *received(writeItems(change, {{5, kPotion}})));
    ASSERT_TRUE(equipment->getItem(5));
    EXPECT_EQ(equipment->getItem(5)->name, "Potion");
    EXPECT_EQ(server.next(0x2823).body, fromHex("01 0500"));
    Packet elsewhere = Packet(0x2824).u8(4).u16(5);
    receiveCachedDetail(user(), *received(plainDetail(elsewhere).u8(0)));
    EXPECT_FALSE(equipment->getItem(5)->getDetailInfo()) << "there is no container four";
    Packet all = Packet(0x2822).u16(1).u16(5);
    receiveDetailCache(user(), Pack::Kind::Equipment, *received(plainDetail(all).u8(0)));
    Packet one = Packet(0x2824).u8(1).u16(3);
    receiveCachedDetail(user(), *received(plainDetail(one).u8(0)));
    EXPECT_TRUE(equipment->getItem(5)->getDetailInfo());
    EXPECT_TRUE(equipment->getItem(3)->getDetailInfo());

    // The next reply takes the place of the container, and its listener, held once, follows it.
    Packet next = Packet(0x2801);
    ASSERT_TRUE(receivePack(user(), Pack::Kind::Equipment, *received(writeItems(next, {}))));
    EXPECT_NE(user().getEquipPack(), equipment.get());
    EXPECT_EQ(user().getEquipPack()->getPackSize(), 20);
    EXPECT_THAT(heard, ElementsAre("+5", "replaced"));
}

TEST_F(PlayersPacks, ListenersFollowTheBagThroughReplacementsAndShownRecordsLiveOn) {
    sendBag(bagReply({{3, kPotion}}));
    user().getPacksack()->setListener(this);
    // The reference stands for a window that still shows the item. It has to keep the record valid
    // after the removal takes it out of the bag.
    const engine::Ref<PropItemDisplay> shown = user().getPacksack()->getItem(3);

    // A reply that cannot be read to its end changes nothing: slot 3 is still there to be removed
    // next, and no "replaced" is logged for it.
    EXPECT_FALSE(sendBag(cutShort(bagReply({{4, kPotion}}))));
    change(Pack::Change::Remove, 3);
    EXPECT_EQ(shown->name, "Potion");

    // The bag is taken whatever the header's result.
    EXPECT_TRUE(sendBag(refused(bagReply({}))));
    // Slot 5 of the new bag is empty, but the update stores its record nonetheless. That record is
    // what the "-5" comes from when the bag is taken away.
    change(Pack::Change::Update, 5);
    change(Pack::Change{3}, 6); // of no kind, so nobody hears of it
    // Closing the bag reports the records in it as removed and sends no "replaced". The listener
    // stays registered while there is no bag, so the next reply reaches it: "-5", then "replaced".
    sendBag(bagReply({}, 0));
    EXPECT_FALSE(user().getPacksack());
    sendBag(bagReply({}));
    EXPECT_THAT(heard, ElementsAre("-3", "replaced", "+5", "-5", "replaced"));
}

} // namespace
} // namespace test
