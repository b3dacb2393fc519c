/*
 * Checks a packet buffer that is written at one end and read at the other, with integers stored
 * low byte first. The cases push values, grow or share the block, then compare the unread bytes
 * with a hex string through one helper that consumes nothing. That helper goes through the node's
 * own accessors, which lets the last case replace them in a derived class and see the difference.
 */
#include "quivanelab/net/NetMemNode.h"

#include "tests/support/Hex.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

using test::hex;

std::vector<uint8_t> unread(const NetMemNode& node) {
    return {node.getCurReadPoint(), node.getCurReadPoint() + node.getUsedSize()};
}

TEST(NetMemNode, NarrowsAndWidensIntegersByTheirOwnSignedness) {
    const auto node = NetMemNode::memNodeWithSize(0);
    // 258 is 0x0102, so two bytes give 02 01 and one byte keeps just the 02. The signed -2 widens
    // with ff bytes, the unsigned 0x85 with zeros although its top bit is set. A width of 3 is
    // refused and adds nothing.
    node->pushNodeData(258, 2);
    node->pushNodeData(258, 1);
    node->pushNodeData(-2, 8);
    node->pushNodeData(uint8_t{0x85}, 4);
    node->pushNodeData(uint16_t{300});
    EXPECT_FALSE(node->pushNodeData(1, 3));
    EXPECT_EQ(unread(*node), hex("0201 02 feffffffffffffff 85000000 2c01"));
}

TEST(NetMemNode, PushesByFormat) {
    const auto node = NetMemNode::memNodeWithSize(4);
    const uint16_t elements[] = {1, 2, 0x304};
    EXPECT_TRUE(node->pushFormatted("%4d and %2s%", int64_t{300}, elements, uint32_t{3}));
    // The unknown letter x makes the result false but takes no argument, so the 7 still reaches
    // %1d.
    EXPECT_FALSE(node->pushFormatted("%4x%1d%2", int64_t{7}));
    // A digit that no letter follows makes no item, so nothing is missing.
    EXPECT_TRUE(node->pushFormatted("%2 %1-%9d%1d%2", int64_t{8}));
    // Width 3 is refused too, but here the item does use up its argument, the 1, so %2d gets the
    // 9.
    EXPECT_FALSE(node->pushFormatted("%3d%2d", int64_t{1}, int64_t{9}));
    EXPECT_EQ(unread(*node), hex("2c010000 0100 0200 0403 07 08 0900"));
}

TEST(NetMemNode, KeepsItsBytesAndReadPointWhenItGrows) {
    const auto node = NetMemNode::memNodeWithSize(256);
    node->pushNodeData(uint32_t{0x0403'0201});
    node->pushUsedInfo(246);
    EXPECT_EQ(node->popU16(), 0x0201);
    // 4 + 246 + 10 makes 260 bytes, more than the 256 asked for. The pops before and after show
    // that the read point moves along with the bytes.
    node->pushUsedInfo(10);
    EXPECT_EQ(node->getTotalSize(), 394u);
    EXPECT_TRUE(node->setCurWritePointOffet(800));
    EXPECT_EQ(node->getTotalSize(), 1576u);
    EXPECT_EQ(node->popU16(), 0x0403);
}

TEST(NetMemNode, ANewBlockHoldsZerosWhereAnEarlierOneHeldBytes) {
    for (int round = 0; round < 2; ++round) {
        const auto node = NetMemNode::memNodeWithSize(40);
        // Exposes 40 bytes that were not written in this round; the fill below would show through
        // in the second round if its block were reused uncleared.
        node->setUsedSize(40);
        EXPECT_EQ(unread(*node), std::vector<uint8_t>(40)) << round;
        std::fill_n(node->getHead(), 40, 0xa5);
    }
}

TEST(NetMemNode, ASharedBlockOutlivesItsFirstNodeAndIsNeverOverread) {
    auto first = NetMemNode::memNodeWithSize(3);
    first->pushNodeData("abc", uint32_t{3});
    const auto second = NetMemNode::memNodeWithNodeBytes(first->getMemNodeBytes());
    first.reset();
    // The block holds 3 bytes, so the size of 1000 is cut to 3. A four-byte pop then gives 0 and
    // consumes nothing.
    second->setUsedSize(1000);
    EXPECT_EQ(second->popU32(), 0u);
    EXPECT_EQ(unread(*second), hex("616263"));
}

/// A node that keeps its unread bytes and user point elsewhere, as a kind of node may.
class Windowed : public NetMemNode {
public:
    NetMemNodeBytes* getMemNodeBytes() const override { return NetMemNode::getMemNodeBytes(); }
    uint32_t getUsedSize() const override { return std::min<uint32_t>(NetMemNode::getUsedSize(), 2); }
    void setUsedSize(uint32_t size) override { NetMemNode::setUsedSize(size); }
    uint8_t* getCurReadPoint() const override { return NetMemNode::getCurReadPoint(); }
    void setCurReadPoint(const uint8_t* point) override { NetMemNode::setCurReadPoint(point); }
    uint8_t* getUserPoint() const override { return mark_; }
    void setUserPoint(uint8_t* point) override { mark_ = point + 1; }

private:
    uint8_t* mark_ = nullptr;
};

TEST(NetMemNode, ItsAccessorsAreTheKindOfNodesOwn) {
    const auto windowed = engine::makeRef<Windowed>();
    windowed->init(4);
    NetMemNode& node = *windowed;
    node.pushNodeData(uint32_t{0x0403'0201});
    EXPECT_EQ(unread(node), hex("0102"));
    node.setUserPoint(node.getHead());
    EXPECT_EQ(node.getUserPoint(), node.getHead() + 1);
}

} // namespace
} // namespace qv
