// The replies about composing, transforming and exchanging a gem, read from literal bodies.

#include "Classes/item/gem/GemRecords.h"

#include "Classes/net/NetPackage.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Item;
using sample::Packet;
using testing::IsEmpty;

// The count is the largest that sixteen bits hold, so a reader that took it as signed would show
// -1.
const Item kRuby{.templateId = 701, .count = 0xFFFF, .name = "Ruby", .kind = Item::kGem, .quality = 2};
const Item kDust{.templateId = 702, .count = 3, .name = "Gem dust"};
const Item kBigRuby{.templateId = 711, .count = 1, .name = "Great ruby", .kind = Item::kGem, .quality = 3};

// Each number goes out before the record on its line, because the argument is evaluated before
// writeItem runs: 0xFFFF is the largest count, 3 the gems per compose, then 0 and 0xFFFFFFFF the
// second material's number and the money. The body stops at the product, without the month card's
// bytes that the screen tests append.
Packet compInfo() {
    Packet reply(0x5F01);
    sample::writeItem(reply.u16(0xFFFF), kRuby);
    sample::writeItem(reply.u16(3), kDust);
    sample::writeItem(reply.u16(0).u32(0xFFFFFFFF), kBigRuby);
    return reply;
}

// The waiver is a byte and not a bool so that a test can send 2. Option n pairs template 800 + n,
// which the change requires, with its product 900 + n. One byte counts the pairs, so 255 is the
// most a reply can hold.
Packet changeInfo(uint8_t waived, uint8_t options) {
    Packet reply(0x5F19);
    sample::writeItem(reply, kRuby).u32(500);
    sample::writeItem(reply, kDust).u32(0x10002).u8(waived).u8(options);
    for (uint8_t option = 0; option < options; ++option) {
        sample::writeItem(reply, {.templateId = 800u + option, .name = "Shard"});
        sample::writeItem(reply, {.templateId = 900u + option, .name = "Sapphire"});
    }
    return reply;
}

// Source and targets share one layout: template, name, number owned, icon, quality and detail
// kind. A u16 counts the targets, and the fee follows the last of them. The second target has an
// empty name and the largest icon number, to show that neither shifts what is read next.
Packet exchangeInfo() {
    Packet reply(0x5F2D);
    reply.u32(701).string("Ruby").u16(0xFFFF).u16(33).u8(2).u8(9);
    reply.u16(2);
    reply.u32(721).string("Topaz").u16(0).u16(34).u8(2).u8(9);
    reply.u32(722).string("").u16(1).u16(0xFFFF).u8(5).u8(0);
    return reply.u32(0xFFFFFFFF);
}

TEST(GemRecords, ACompositionNamesItsMaterialsAndProductAsItemRecords) {
    GemCompInfoResponse info;
    ASSERT_TRUE(readsWhole(info, compInfo()));
    EXPECT_EQ(info.maxCount, 0xFFFF);
    EXPECT_EQ(info.material->templateId, 701u);
    EXPECT_EQ(info.material->count, 0xFFFF) << "what the player owns";
    EXPECT_EQ(info.materialPerCompose, 3);
    EXPECT_EQ(info.extra->name, "Gem dust");
    EXPECT_EQ(info.extraPerCompose, 0) << "no second material";
    EXPECT_EQ(info.moneyPerCompose, 0xFFFFFFFFu);
    EXPECT_EQ(info.product->name, "Great ruby");
    EXPECT_EQ(info.product->quality, 3);

    // Both replies of a composition or a transformation end with the month card's standing.
    const struct {
        // A 2 counts as no card here, while a 2 in a transformation's waiver counts as true: the
        // two flags are read by different rules.
        uint8_t flag;
        bool held;
    } standings[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& [flag, held] : standings) {
        MonthCardRate card;
        const auto package = received(Packet(0x5F03).u8(flag).u32(0xFFFFFFFF));
        card.readStanding(*package);
        EXPECT_FALSE(package->truncated());
        EXPECT_EQ(card.monthCard, held) << int(flag);
        EXPECT_EQ(card.cardTimes, 0xFFFFFFFFu);
    }
}

TEST(GemRecords, ATransformationListsItsOptionsInPairs) {
    GemChangeInfoResponse info;
    ASSERT_TRUE(readsWhole(info, changeInfo(2, 255)));
    EXPECT_EQ(info.source->name, "Ruby");
    EXPECT_EQ(info.moneyPerChange, 500u);
    EXPECT_EQ(info.extra->templateId, 702u);
    EXPECT_EQ(info.extraPerChange, 0x10002u) << "all 32 bits are kept";
    EXPECT_TRUE(info.extraWaived) << "any byte but 0 waives";
    ASSERT_EQ(info.options.size(), 255u);
    EXPECT_EQ(info.options[0].required->templateId, 800u);
    EXPECT_EQ(info.options[0].product->templateId, 900u);
    // The last of 255 pairs is 900 + 254 = 1154; a count taken as a signed byte would have been
    // -1.
    EXPECT_EQ(info.options[254].product->templateId, 1154u);

    GemChangeInfoResponse none;
    ASSERT_TRUE(readsWhole(none, changeInfo(0, 0)));
    EXPECT_FALSE(none.extraWaived);
    EXPECT_THAT(none.options, IsEmpty());
}

TEST(GemRecords, AnExchangeNamesItsGemsInItsOwnShortRecord) {
    GemExchangeInfoResponse info;
    ASSERT_TRUE(readsWhole(info, exchangeInfo()));
    EXPECT_EQ(info.source.templateId, 701u);
    EXPECT_EQ(info.source.name, "Ruby");
    EXPECT_EQ(info.source.owned, 0xFFFF);
    EXPECT_EQ(info.source.icon, 33);
    EXPECT_EQ(info.source.quality, 2);
    EXPECT_EQ(info.source.detailKind, 9);
    ASSERT_EQ(info.targets.size(), 2u);
    EXPECT_EQ(info.targets[0].name, "Topaz");
    EXPECT_EQ(info.targets[1].name, "");
    EXPECT_EQ(info.targets[1].icon, 0xFFFF);
    EXPECT_EQ(info.targets[1].quality, 5);
    EXPECT_EQ(info.feePerExchange, 0xFFFFFFFFu);
}

TEST(GemRecords, EveryCutReplyIsMarkedShort) {
    EXPECT_THAT(cutsTaken(compInfo(), [](NetPackage& body) { GemCompInfoResponse().read(body); }), IsEmpty());
    EXPECT_THAT(cutsTaken(changeInfo(1, 2),
                          [](NetPackage& body) {
                              GemChangeInfoResponse info;
                              info.read(body);
                              // Two pairs were sent, so a cut inside the second comes after a
                              // whole first pair. Even then the list has to stay empty rather than
                              // hold the part that arrived.
                              EXPECT_THAT(info.options, IsEmpty());
                          }),
                IsEmpty());
    EXPECT_THAT(cutsTaken(exchangeInfo(), [](NetPackage& body) { GemExchangeInfoResponse().read(body); }),
                IsEmpty());
}

} // namespace
} // namespace test
