#pragma once

// Packet buffers: a growable block of bytes, and a cursor that writes and reads one in little-endian order.

#include "engine/base/Ref.h"
#include "quivanelab/net/RefeCountObject.h"

#include <concepts>
#include <cstdint>

namespace qv {

/// A block of bytes that several nodes may share.
class NetMemNodeBytes : public RefeCountObject {
public:
    /// A block of zeros; null when there is no memory for it.
    static engine::Ref<NetMemNodeBytes> memNodeBytesWithSize(uint32_t size);
    ~NetMemNodeBytes() override;

    bool initWithSize(uint32_t size);

    /// Resizes the block, which may move it. On failure it stays as it was.
    bool reAlloc(uint32_t size);

    uint8_t* data() const { return data_; }
    uint32_t capacity() const { return capacity_; }

private:
    uint8_t* data_ = nullptr;
    uint32_t capacity_ = 0;
    size_t storage_ = 0; ///< What `data_` holds, which may be more than the capacity.
};

/// A cursor over a block, used by one thread at a time. Only the sole user of a block writes to it.
/// Nothing is read outside the unread bytes: a pop that finds too few gives zero and consumes nothing.
class NetMemNode : public RefeCountObject {
public:
    /// A node over a block of its own; null when there is no memory for it.
    static engine::Ref<NetMemNode> memNodeWithSize(uint32_t size);

    /// A further node over `bytes`; null when that is null.
    static engine::Ref<NetMemNode> memNodeWithNodeBytes(NetMemNodeBytes* bytes);

    /// Makes a block if there is none yet, and moves both cursors to its start.
    bool init(uint32_t size);

    /// Makes the node empty.
    void reSet();

    /// Reserves `size` bytes at the write offset and gives their start; null when the block cannot grow.
    uint8_t* pushUsedInfo(uint32_t size);

    /// Takes back the last `size` bytes pushed.
    void restoreUsedInfo(uint32_t size);

    /// Appends the low `width` bytes of `value`, widened by its own signedness. Width 0 is its own size.
    template <std::integral T> bool pushNodeData(T value, uint32_t width = 0) {
        return pushInteger(static_cast<uint64_t>(value), width != 0 ? width : sizeof(T));
    }

    bool pushNodeData(const uint8_t* data, uint32_t size);
    bool pushNodeData(const char* data, uint32_t size);

    /// Appends an item for each "%Wd" (an `int64_t`) and "%Ws" (an array and a `uint32_t` count) of the
    /// format, W being the width of an element. It has a name of its own: as one more `pushNodeData`, a call
    /// with a format and one number would push the format's own bytes, that many of them.
    bool pushFormatted(const char* format, ...);

    /// Overwrites `width` bytes that were pushed earlier.
    template <std::integral T> void replaceMemData(uint8_t* destination, T value, uint32_t width) {
        store(destination, static_cast<uint64_t>(value), width);
    }

    uint32_t getCurWritePointOffet() const { return writeOffset_; }

    /// Moves the write offset, growing the block to reach it.
    bool setCurWritePointOffet(uint32_t offset);

    /// Consumes `size` bytes, or as many as are left.
    void popUsedInfo(uint32_t size);

    uint8_t popAnByte() { return static_cast<uint8_t>(popInteger(1)); }
    uint16_t popU16() { return static_cast<uint16_t>(popInteger(2)); }
    uint32_t popU32() { return static_cast<uint32_t>(popInteger(4)); }
    uint64_t popU64() { return popInteger(8); }

    /// Gives `destination`, or null when fewer than `size` bytes are left.
    uint8_t* popBytes(uint8_t* destination, uint32_t size);

    // The block, the unread bytes and the user point are reached through these, which a kind of node may
    // answer in its own way.
    virtual NetMemNodeBytes* getMemNodeBytes() const { return bytes_; }
    uint8_t* getHead() const { return bytes_->data(); }
    uint32_t getTotalSize() const { return bytes_->capacity(); }
    uint8_t* getOffetPointbyHead(uint32_t offset) const { return getHead() + offset; }

    /// The bytes pushed and not yet popped.
    virtual uint32_t getUsedSize() const { return usedSize_; }

    /// These two keep the unread bytes inside the block, so set the read point first.
    virtual void setUsedSize(uint32_t size);
    virtual uint8_t* getCurReadPoint() const { return getHead() + readOffset_; }
    virtual void setCurReadPoint(const uint8_t* point);

    virtual uint8_t* getUserPoint() const { return userPoint_; }
    virtual void setUserPoint(uint8_t* point) { userPoint_ = point; }

    // A packet longer than the connection's receive limit arrives as numbered pieces.
    bool getIsFullNode() const { return isFull_; }
    void setFullNode(bool isFull) { isFull_ = isFull; }
    bool getIsLastNode() const { return isLast_; }
    void setIsLastNode(bool isLast) { isLast_ = isLast; }
    int16_t getId() const { return id_; }
    void setId(int16_t id) { id_ = id; }

    /// The number of header bytes at the start of a received packet.
    int16_t getHeadLength() const { return headLength_; }
    void setHeadLength(int16_t length) { headLength_ = length; }

private:
    static void store(uint8_t* destination, uint64_t value, uint32_t width);

    bool pushInteger(uint64_t value, uint32_t width);
    bool pushArray(const void* elements, uint32_t count, uint32_t width);
    uint64_t popInteger(uint32_t width);
    bool growTo(uint64_t capacity);

    engine::Ref<NetMemNodeBytes> bytes_;
    uint8_t* userPoint_ = nullptr;
    uint32_t writeOffset_ = 0;
    uint32_t readOffset_ = 0;
    uint32_t usedSize_ = 0;
    int16_t id_ = 0;
    int16_t headLength_ = 0;
    bool isFull_ = true;
    bool isLast_ = true;
};

} // namespace qv
