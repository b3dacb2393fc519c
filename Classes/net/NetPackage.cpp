/*
 * Builds, reads and queues packets whose bytes live in a reference-counted memory node, with the
 * header fields kept beside it. A package to send starts with reserved header space, takes its
 * body through the push methods and gets its header written last, in `addToNetWork`. A received
 * one has its header popped first, which leaves the cursor at the body for the pop methods. Reads
 * check the unread byte count before touching the node, and a failed read or push sets the same
 * flag, which also stops sending.
 */
#include "Classes/net/NetPackage.h"

#include "engine/base/Log.h"
#include "quivanelab/net/NetMemNode.h"
#include "quivanelab/net/NetWork.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quivane {

namespace {

// The 12 header bytes come out of this, leaving 244 of the requested bytes for the body.
constexpr uint32_t kAutoSize = 256;
constexpr uint8_t kStringTrailer = 0x45;

/// A packet's few bytes are like any other allocation: there is no going on without them.
engine::Ref<qv::NetMemNode> makeNode(uint32_t capacity) {
    auto node = qv::NetMemNode::memNodeWithSize(capacity);
    if (!node)
        std::abort();
    return node;
}

// For a node being read, the used size is the count of unread bytes, so the cursor and the used
// size must be set together. A 20-byte packet with a 5-byte head gives a `WholeBody` copy 15 bytes
// to read.
void placeCursor(qv::NetMemNode& copy, const qv::NetMemNode& source, NetPackage::CopyMode mode) {
    const uint32_t headLength = source.getHeadLength();
    switch (mode) {
    case NetPackage::CopyMode::SameCursor:
        // The source's pointer is taken as it is, which relies on both nodes standing on the same
        // block.
        copy.setCurReadPoint(source.getCurReadPoint());
        copy.setCurWritePointOffet(source.getCurWritePointOffet());
        copy.setUsedSize(source.getUsedSize());
        break;
    case NetPackage::CopyMode::HeadOnly:
        copy.setCurWritePointOffet(headLength);
        copy.setUsedSize(headLength);
        break;
    case NetPackage::CopyMode::WholeBody:
        // The block of a received packet is exactly as long as the packet.
        copy.setCurReadPoint(copy.getOffetPointbyHead(headLength));
        copy.setUsedSize(copy.getTotalSize() - headLength);
        break;
    }
}

} // namespace

std::unique_ptr<NetPackage> NetPackage::packWithAutoSize() {
    return packWithAssignSize(kAutoSize);
}

std::unique_ptr<NetPackage> NetPackage::packWithAssignSize(uint32_t capacity) {
    std::unique_ptr<NetPackage> package(new NetPackage);
    package->initWithSize(capacity);
    return package;
}

std::unique_ptr<NetPackage> NetPackage::packWithMemNode(engine::Ref<qv::NetMemNode> node) {
    std::unique_ptr<NetPackage> package(new NetPackage);
    package->initWithMemNode(std::move(node));
    return package;
}

// Lays out a receive header and body, then reads them back as if they had arrived. The length
// field counts the head too, so 10 body bytes give 15, and a body may have at most 65530.
std::unique_ptr<NetPackage> NetPackage::packWithBody(MessageType type, std::span<const uint8_t> body,
                                                     uint8_t result) {
    const auto bodyLength = static_cast<uint32_t>(body.size());
    auto node = makeNode(kRecvHeadLength + bodyLength);
    node->pushNodeData(static_cast<uint16_t>(kRecvHeadLength + bodyLength));
    node->pushNodeData(type);
    node->pushNodeData(result);
    node->pushNodeData(body.data(), bodyLength);
    // A later `WholeBody` copy finds the body by this length.
    node->setHeadLength(kRecvHeadLength);
    return packWithMemNode(std::move(node));
}

std::unique_ptr<NetPackage> NetPackage::packWithPackage(const NetPackage& source, CopyMode mode) {
    const qv::NetMemNode& original = *source.node_;
    auto node = qv::NetMemNode::memNodeWithNodeBytes(original.getMemNodeBytes());
    node->setId(original.getId());
    node->setFullNode(original.getIsFullNode());
    node->setIsLastNode(original.getIsLastNode());
    node->setHeadLength(original.getHeadLength());
    placeCursor(*node, original, mode);

    // The header fields are copied, not popped, because the new cursor is already placed. Only a
    // copy at the same cursor inherits the mark; the other modes start reading afresh.
    std::unique_ptr<NetPackage> package(new NetPackage);
    package->node_ = std::move(node);
    package->initWithPackage(source);
    package->truncated_ = mode == CopyMode::SameCursor && source.truncated_;
    return package;
}

// Needs two readable bytes, low one first: 0x34, 0x12 gives 0x1234.
uint32_t NetPackage::getPackHeadLength(const uint8_t* header) {
    return header[0] | header[1] << 8;
}

void NetPackage::initWithSize(uint32_t capacity) {
    node_ = makeNode(capacity);
    node_->pushUsedInfo(kSendHeadLength);
}

// The pops follow the wire order. A node shorter than the header yields a marked package with
// zeros for the missing fields.
void NetPackage::initWithMemNode(engine::Ref<qv::NetMemNode> node) {
    node_ = std::move(node);
    head_.length = popU16();
    head_.type = popU16();
    head_.result = popU8();
    engine::log("Recv Type 0x%x", head_.type);
}

uint32_t NetPackage::remaining() const {
    return node_->getUsedSize();
}

// Dropping the unread rest brings `remaining` to 0, so loops and counts that depend on it stop
// too.
void NetPackage::markTruncated() {
    truncated_ = true;
    node_->popUsedInfo(remaining());
}

// The answer comes from the flag, so after one failure even a read of zero bytes is refused.
bool NetPackage::require(uint32_t size) {
    if (remaining() < size)
        markTruncated();
    return !truncated_;
}

uint8_t NetPackage::popU8() {
    return require(sizeof(uint8_t)) ? node_->popAnByte() : 0;
}

uint16_t NetPackage::popU16() {
    return require(sizeof(uint16_t)) ? node_->popU16() : 0;
}

uint32_t NetPackage::popU32() {
    return require(sizeof(uint32_t)) ? node_->popU32() : 0;
}

uint64_t NetPackage::popU64() {
    return require(sizeof(uint64_t)) ? node_->popU64() : 0;
}

// A length of 5 needs 6 more bytes, and the trailer is skipped without being compared. If the
// length itself is cut off, it reads as 0 and the trailer check then fails, giving an empty text.
std::string NetPackage::popString() {
    const uint32_t length = popU16();
    const uint32_t withTrailer = length + sizeof(kStringTrailer);
    if (!require(withTrailer))
        return {};
    std::string text(reinterpret_cast<const char*>(node_->getCurReadPoint()), length);
    node_->popUsedInfo(withTrailer);
    return text;
}

// The array starts uninitialised; `popBytes` fills it on success and failure alike.
UnitId NetPackage::popUnitId() {
    std::array<uint8_t, UnitId::kSize> bytes;
    popBytes(bytes.data(), UnitId::kSize);
    return UnitId(bytes.data());
}

void NetPackage::popBytes(uint8_t* destination, uint32_t size) {
    if (require(size))
        node_->popBytes(destination, size);
    else
        std::fill_n(destination, size, 0);
}

void NetPackage::skip(uint32_t size) {
    if (require(size))
        node_->popUsedInfo(size);
}

uint32_t NetPackage::checkCount(int64_t count, uint32_t leastElementSize) {
    // With 20 bytes left and elements of at least 3, up to 6 pass and 7 marks the package. The
    // signed 64-bit comparison lets a negative count through unmarked, and the `max` prevents
    // division by zero.
    if (count > remaining() / std::max(leastElementSize, uint32_t{1}))
        markTruncated();
    return truncated_ || count < 0 ? 0 : static_cast<uint32_t>(count);
}

void NetPackage::pushInteger(uint64_t value, uint32_t width) {
    // Accumulating with `|=` keeps an earlier failure when a later push succeeds.
    truncated_ |= !node_->pushNodeData(value, width);
}

void NetPackage::pushDataToBody(const uint8_t* bytes, uint32_t size) {
    truncated_ |= !node_->pushNodeData(bytes, size);
}

// The casts and types fix the field widths: "ab" becomes 02 00 61 62 45.
void NetPackage::pushString(std::string_view text) {
    // A text too long for its length field also makes the packet too long to be sent.
    pushDataToBody(static_cast<uint16_t>(text.size()));
    pushDataToBody(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
    pushDataToBody(kStringTrailer);
}

void NetPackage::pushUnitId(UnitIdRef id) {
    pushDataToBody(id.value().getData(), UnitId::kSize);
}

// The order and types of the writes are the wire layout and must add up to `kSendHeadLength`:
// 2+1+1+2+4+1+1 = 12. It overwrites the space that `initWithSize` reserved.
void NetPackage::fillPackHead() {
    uint8_t* position = node_->getHead();
    const auto write = [&](auto field) {
        node_->replaceMemData(position, field, sizeof(field));
        position += sizeof(field);
    };
    write(static_cast<uint16_t>(node_->getUsedSize() - kSendHeadLength));
    write(head_.version);
    write(head_.priority);
    write(head_.type);
    write(head_.id);
    write(head_.flag);
    write(head_.result);
}

void NetPackage::initWithPackage(const NetPackage& source) {
    setPackLength(source.getPackLength());
    setType(source.getType());
    setResult(source.getResult());
    setId(source.getId());
    setFlag(source.getFlag());
    setPriority(source.getPriority());
    setVersion(source.getVersion());
}

bool NetPackage::addToNetWork(qv::NetWork& network) {
    const uint32_t length = node_->getUsedSize();
    if (length > kMaxLength || truncated_) {
        engine::log("Packet 0x%x of %u bytes cannot be sent", head_.type, length);
        return false;
    }
    fillPackHead();
    // This must follow `fillPackHead`, which has just written the body length alone. For 20 body
    // bytes the field changes from 20 to 32, the whole packet.
    node_->replaceMemData(node_->getHead(), length, sizeof(head_.length));
    network.addSendNode(node_);
    return true;
}

} // namespace quivane
