/*
 * Packs values into a growable block and unpacks them again, lowest byte first. Pushes reserve
 * their room through `pushUsedInfo`, which grows the block when needed; pops advance the read
 * offset and lower the count of unread bytes. That count is kept apart from both offsets, so
 * moving the write offset alone makes nothing readable. Growth may move the block, so a raw
 * pointer into it holds only until the next call that grows it.
 */
#include "quivanelab/net/NetMemNode.h"

#include "engine/base/Log.h"
#include "quivanelab/net/PacketMemory.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace qv {

namespace {

// Slack added on growth, so that a run of small pushes does not reallocate each time.
constexpr uint32_t kGrowthMargin = 128;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isIntegerWidth(uint32_t width) {
    return width == 1 || width == 2 || width == 4 || width == 8;
}

template <typename T> uint64_t elementAs(const void* elements, uint32_t index) {
    T element;
    // Copied rather than dereferenced, since the array need not be aligned for its element type.
    std::memcpy(&element, static_cast<const uint8_t*>(elements) + size_t{index} * sizeof(T), sizeof(T));
    return element;
}

uint64_t elementAt(const void* elements, uint32_t index, uint32_t width) {
    switch (width) {
    case 1:
        return elementAs<uint8_t>(elements, index);
    case 2:
        return elementAs<uint16_t>(elements, index);
    case 4:
        return elementAs<uint32_t>(elements, index);
    default:
        return elementAs<uint64_t>(elements, index);
    }
}

} // namespace

engine::Ref<NetMemNodeBytes> NetMemNodeBytes::memNodeBytesWithSize(uint32_t size) {
    auto bytes = engine::makeRef<NetMemNodeBytes>();
    if (!bytes->initWithSize(size))
        return nullptr;
    return bytes;
}

NetMemNodeBytes::~NetMemNodeBytes() {
    PacketMemory::release(data_, storage_);
}

bool NetMemNodeBytes::initWithSize(uint32_t size) {
    if (!reAlloc(size))
        return false;
    std::memset(data_, 0, size);
    return true;
}

bool NetMemNodeBytes::reAlloc(uint32_t size) {
    // Within the storage only the capacity changes: the address stays, and bytes that come back
    // into range are not cleared.
    if (data_ && size <= storage_) {
        capacity_ = size;
        return true;
    }
    // An empty block still has an address.
    const size_t storage = PacketMemory::blockSize(std::max(size, uint32_t{1}));
    uint8_t* moved = nullptr;
    // Blocks above `kLargestKept` are resized by `realloc`; others are copied into a new block.
    // Either way the old one is given up only once the new one exists, so a failure loses nothing.
    if (data_ && storage_ > PacketMemory::kLargestKept) {
        moved = static_cast<uint8_t*>(std::realloc(data_, storage));
    } else if ((moved = static_cast<uint8_t*>(PacketMemory::allocate(storage))) && data_) {
        std::memcpy(moved, data_, std::min<size_t>(capacity_, size));
        PacketMemory::release(data_, storage_);
    }
    if (!moved)
        return false;
    data_ = moved;
    storage_ = storage;
    capacity_ = size;
    return true;
}

engine::Ref<NetMemNode> NetMemNode::memNodeWithSize(uint32_t size) {
    auto node = engine::makeRef<NetMemNode>();
    if (!node->init(size))
        return nullptr;
    return node;
}

// The new node starts with no unread bytes, whatever the block holds; set its used size before
// popping.
engine::Ref<NetMemNode> NetMemNode::memNodeWithNodeBytes(NetMemNodeBytes* bytes) {
    if (!bytes)
        return nullptr;
    auto node = engine::makeRef<NetMemNode>();
    node->bytes_ = bytes;
    return node;
}

bool NetMemNode::init(uint32_t size) {
    // A block that is already there is kept, and `size` is then ignored.
    if (!bytes_)
        bytes_ = NetMemNodeBytes::memNodeBytesWithSize(size);
    writeOffset_ = 0;
    readOffset_ = 0;
    return bytes_ != nullptr;
}

void NetMemNode::reSet() {
    usedSize_ = 0;
    readOffset_ = 0;
    writeOffset_ = 0;
}

// Capacities are summed in 64 bits, so one past the 32-bit range is refused here instead of
// wrapping to a small block.
bool NetMemNode::growTo(uint64_t capacity) {
    return capacity <= std::numeric_limits<uint32_t>::max() &&
           bytes_->reAlloc(static_cast<uint32_t>(capacity));
}

uint8_t* NetMemNode::pushUsedInfo(uint32_t size) {
    const uint64_t capacity = getTotalSize();
    // With capacity 100 and write offset 98, pushing 4 bytes grows the block to 100 + 4 + 128 =
    // 232.
    if (uint64_t{writeOffset_} + size > capacity && !growTo(capacity + size + kGrowthMargin))
        return nullptr;
    // Taken after the growth, which may have moved the block.
    uint8_t* reserved = getOffetPointbyHead(writeOffset_);
    writeOffset_ += size;
    setUsedSize(usedSize_ + size);
    return reserved;
}

void NetMemNode::restoreUsedInfo(uint32_t size) {
    // Bytes already popped cannot be taken back: after a push of 10 and a pop of 7, restoring 5
    // removes 3.
    size = std::min({size, usedSize_, writeOffset_});
    usedSize_ -= size;
    writeOffset_ -= size;
}

void NetMemNode::store(uint8_t* destination, uint64_t value, uint32_t width) {
    // The value 0x1234 at width 2 is stored as 34 12, whatever the byte order of the machine.
    for (uint32_t index = 0; index < width; ++index, value >>= 8)
        destination[index] = static_cast<uint8_t>(value);
}

bool NetMemNode::pushInteger(uint64_t value, uint32_t width) {
    uint8_t* destination = isIntegerWidth(width) ? pushUsedInfo(width) : nullptr;
    if (destination)
        store(destination, value, width);
    return destination != nullptr;
}

// Elements pushed before a failure stay in the node.
bool NetMemNode::pushArray(const void* elements, uint32_t count, uint32_t width) {
    if (!isIntegerWidth(width))
        return false;
    for (uint32_t index = 0; index < count; ++index) {
        if (!pushInteger(elementAt(elements, index, width), width))
            return false;
    }
    return true;
}

// `data` must not point into this node's own block, which growth may release before the copy.
bool NetMemNode::pushNodeData(const uint8_t* data, uint32_t size) {
    uint8_t* destination = pushUsedInfo(size);
    if (destination)
        std::copy_n(data, size, destination);
    return destination != nullptr;
}

bool NetMemNode::pushNodeData(const char* data, uint32_t size) {
    return pushNodeData(reinterpret_cast<const uint8_t*>(data), size);
}

// "%2d%4s" with 5, an array of two `uint32_t` and the count 2 appends 2 + 8 bytes. Arguments are
// read by fixed types, so a plain `int` must be cast to `int64_t`. A failed item does not stop the
// later ones.
bool NetMemNode::pushFormatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    bool pushedAll = true;
    for (const char* item = format; *item != '\0'; ++item) {
        // An item is a "%", a digit and a letter; anything else is passed over.
        if (item[0] != '%' || item[1] < '1' || item[1] > '8' || !isLetter(item[2]))
            continue;
        const uint32_t width = item[1] - '0';
        if (item[2] == 'd') {
            pushedAll &= pushInteger(va_arg(arguments, int64_t), width);
        } else if (item[2] == 's') {
            // Read in a statement of its own, because the order in which call arguments are
            // evaluated is unspecified.
            const void* elements = va_arg(arguments, const void*);
            pushedAll &= pushArray(elements, va_arg(arguments, uint32_t), width);
        } else {
            engine::log("Unknown data type");
            pushedAll = false;
        }
    }
    va_end(arguments);
    return pushedAll;
}

bool NetMemNode::setCurWritePointOffet(uint32_t offset) {
    if (offset > getTotalSize()) {
        // Starts from at least 1, as doubling 0 would never end. From capacity 100, offset 350
        // gives 400.
        uint64_t capacity = std::max(getTotalSize(), uint32_t{1});
        while (capacity < offset)
            capacity *= 2;
        if (!growTo(capacity))
            return false;
    }
    writeOffset_ = offset;
    return true;
}

void NetMemNode::popUsedInfo(uint32_t size) {
    size = std::min(size, usedSize_);
    usedSize_ -= size;
    readOffset_ += size;
}

// A zero may also mean too few bytes; `getUsedSize` beforehand tells the two apart.
uint64_t NetMemNode::popInteger(uint32_t width) {
    if (usedSize_ < width)
        return 0;
    const uint8_t* source = getCurReadPoint();
    uint64_t value = 0;
    for (uint32_t index = 0; index < width; ++index)
        value |= uint64_t{source[index]} << (8 * index);
    popUsedInfo(width);
    return value;
}

uint8_t* NetMemNode::popBytes(uint8_t* destination, uint32_t size) {
    if (usedSize_ < size)
        return nullptr;
    std::copy_n(getCurReadPoint(), size, destination);
    popUsedInfo(size);
    return destination;
}

void NetMemNode::setUsedSize(uint32_t size) {
    // In a block of 100 with the read offset at 90, a size of 20 becomes 10.
    usedSize_ = std::min(size, getTotalSize() - readOffset_);
}

void NetMemNode::setCurReadPoint(const uint8_t* point) {
    // The signed difference lets a point before the block clamp to 0 instead of wrapping.
    readOffset_ = static_cast<uint32_t>(std::clamp<int64_t>(point - getHead(), 0, getTotalSize()));
    // Applies the limit again for the new offset; moving the point back does not raise the count.
    setUsedSize(usedSize_);
}

} // namespace qv
