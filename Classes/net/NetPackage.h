#pragma once

// One message of the game protocol, in either direction. All fields are little-endian.
//
//   sent:      u16 length, u8 version, u8 priority, u16 type, u32 role id, u8 flag, u8 result, body
//   received:  u16 length, u16 type, u8 result, body
//
// A read past the end of the body gives zero and marks the package, as does every read after it. So read a
// record whole, ask `truncated()` once, and only then apply it.

#include "Classes/net/messages/MessageType.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"
#include "quivanelab/net/PacketMemory.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {
class NetMemNode;
class NetWork;
} // namespace qv

namespace quivane {

/// Lives in packet memory: a received package is made on the receive thread and freed on the GL thread.
class NetPackage : public qv::PacketMemoryObject {
public:
    static constexpr uint32_t kSendHeadLength = 12;
    static constexpr uint32_t kRecvHeadLength = 5;
    static constexpr uint32_t kMaxLength = 0xFFFF;

    /// Where a copy starts reading.
    enum class CopyMode : uint32_t {
        SameCursor = 0, ///< Where the source stands.
        HeadOnly = 1,   ///< At the header, with no body after it.
        WholeBody = 2,  ///< At the first byte of the body, whatever the source has read.
    };

    /// An empty package to send.
    static std::unique_ptr<NetPackage> packWithAutoSize();
    static std::unique_ptr<NetPackage> packWithAssignSize(uint32_t capacity);

    /// The package of a received packet, standing at the first byte of its body.
    static std::unique_ptr<NetPackage> packWithMemNode(engine::Ref<qv::NetMemNode> node);

    /// The same for a message that did not come through the connection. `body` must fit a packet.
    static std::unique_ptr<NetPackage> packWithBody(MessageType type, std::span<const uint8_t> body,
                                                    uint8_t result = 0);

    /// A second reader of the same bytes. Reading one does not move the other.
    static std::unique_ptr<NetPackage> packWithPackage(const NetPackage& source,
                                                       CopyMode mode = CopyMode::WholeBody);

    /// The whole length of a received packet, from its header.
    static uint32_t getPackHeadLength(const uint8_t* header);

    /// Takes a new buffer of `capacity` bytes and keeps room for the send header at its start.
    void initWithSize(uint32_t capacity);

    /// Takes `node` and reads the receive header from it, leaving the node at the first byte of the body.
    void initWithMemNode(engine::Ref<qv::NetMemNode> node);

    /// Takes the header fields of `source`.
    void initWithPackage(const NetPackage& source);

    NetPackage(const NetPackage&) = delete;
    NetPackage& operator=(const NetPackage&) = delete;
    virtual ~NetPackage() = default;

    uint8_t popU8();
    uint16_t popU16();
    uint32_t popU32();
    uint64_t popU64();
    int8_t popI8() { return static_cast<int8_t>(popU8()); }
    int16_t popI16() { return static_cast<int16_t>(popU16()); }
    int32_t popI32() { return static_cast<int32_t>(popU32()); }
    int64_t popI64() { return static_cast<int64_t>(popU64()); }
    uint8_t popAnByte() { return popU8(); }

    /// One byte; true unless it is 0.
    bool popBool() { return popU8() != 0; }

    /// An integer or enumeration, as wide as its type.
    template <typename T> T pop();

    /// u16 length, the text, and one trailer byte of any value.
    std::string popString();
    /// The bytes of an empty string, the least that a string takes, for the least size of an element.
    static constexpr uint32_t kLeastStringSize = 2 + 1;
    UnitId popUnitId();

    /// Fills `destination`; with zeros when the body is too short.
    void popBytes(uint8_t* destination, uint32_t size);
    void skip(uint32_t size);

    /// Pops a count of type `Count` and checks it with `checkCount`.
    template <std::integral Count> uint32_t popCount(uint32_t leastElementSize = 1) {
        return checkCount(pop<Count>(), leastElementSize);
    }

    /// Gives `count` if the rest of the body can hold that many elements. Otherwise it marks the package and
    /// gives 0. A negative count is an empty list.
    uint32_t checkCount(int64_t count, uint32_t leastElementSize = 1);

    /// The bytes of the body that are still unread.
    uint32_t remaining() const;

    /// Whether a read has asked for more than the body held.
    bool truncated() const { return truncated_; }

    /// Marks the package as a short read does, for a reader that meets a value it cannot accept.
    void markTruncated();

    /// Appends the low `width` bytes of `value`, widened by its own signedness. Width 0 is its own size.
    template <std::integral T> void pushDataToBody(T value, uint32_t width = 0) {
        pushInteger(static_cast<uint64_t>(value), width != 0 ? width : sizeof(T));
    }

    void pushDataToBody(const uint8_t* bytes, uint32_t size);
    void pushString(std::string_view text);

    /// No id travels as eight zero bytes.
    void pushUnitId(UnitIdRef id);

    /// Writes the send header from the fields, with the length of the body alone.
    void fillPackHead();

    /// Completes the header and queues the bytes, which must not be changed afterwards. A package that is too
    /// long for its length field, or lacks a field, is logged and not sent.
    bool addToNetWork(qv::NetWork& network);

    virtual MessageType getType() const { return head_.type; }
    virtual void setType(MessageType type) { head_.type = type; }

    /// 0 for success. After most other values the body begins with a text for the player.
    virtual uint8_t getResult() const { return head_.result; }
    virtual void setResult(uint8_t result) { head_.result = result; }
    bool succeeded() const { return head_.result == 0; }

    virtual uint16_t getPackLength() const { return head_.length; }
    virtual void setPackLength(uint16_t length) { head_.length = length; }
    virtual uint8_t getVersion() const { return head_.version; }
    virtual void setVersion(uint8_t version) { head_.version = version; }
    virtual uint8_t getPriority() const { return head_.priority; }
    virtual void setPriority(uint8_t priority) { head_.priority = priority; }
    virtual uint32_t getId() const { return head_.id; }
    virtual void setId(uint32_t id) { head_.id = id; }
    virtual uint8_t getFlag() const { return head_.flag; }
    virtual void setFlag(uint8_t flag) { head_.flag = flag; }

    virtual qv::NetMemNode* getMemNode() const { return node_; }
    virtual void setMemNode(engine::Ref<qv::NetMemNode> node) { node_ = std::move(node); }

private:
    struct Head {
        uint32_t id = 0;
        uint16_t length = 0;
        MessageType type = 0;
        uint8_t version = 0;
        uint8_t priority = 0;
        uint8_t flag = 0;
        uint8_t result = 0;
    };

    NetPackage() = default;

    /// Whether `size` more bytes can be read. If not, the package is marked.
    bool require(uint32_t size);
    void pushInteger(uint64_t value, uint32_t width);

    engine::Ref<qv::NetMemNode> node_;
    Head head_;
    bool truncated_ = false;
};

template <typename T> T NetPackage::pop() {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    if constexpr (sizeof(T) == 1)
        return static_cast<T>(popU8());
    else if constexpr (sizeof(T) == 2)
        return static_cast<T>(popU16());
    else if constexpr (sizeof(T) == 4)
        return static_cast<T>(popU32());
    else
        return static_cast<T>(popU64());
}

/// Reads `count` elements, each by `read(package)`: a function, a lambda, or a member such as
/// `&NetPackage::popU32`. When the body is too short for them, the package is marked and the list is empty.
template <std::invocable<NetPackage&> Reader>
auto readElements(NetPackage& package, int64_t count, Reader read) {
    std::vector<std::invoke_result_t<Reader&, NetPackage&>> elements;
    for (uint32_t left = package.checkCount(count); left > 0 && !package.truncated(); --left)
        elements.push_back(std::invoke(read, package));
    if (package.truncated())
        elements.clear();
    return elements;
}

/// Reads a count of type `Count`, then that many elements as `readElements` does.
///
///     auto names = readList<uint8_t>(package, &NetPackage::popString);
///     auto items = readList<uint16_t>(package, PropItemDisplay::readWithSlot);
template <std::integral Count, std::invocable<NetPackage&> Reader>
auto readList(NetPackage& package, Reader read) {
    return readElements(package, package.pop<Count>(), std::move(read));
}

/// Reads up to `count` elements as `readElements` does, but keeps what the body held: when it ends early, the
/// elements read stay, the one it cut keeps zeros and empty texts for what it lacked, and no element is made
/// past its end. The package is marked all the same. For replies whose readers keep a short body's fields.
template <std::invocable<NetPackage&> Reader>
auto readElementsUntilEnd(NetPackage& package, int64_t count, Reader read) {
    std::vector<std::invoke_result_t<Reader&, NetPackage&>> elements;
    for (int64_t left = count; left > 0 && !package.truncated(); --left) {
        if (package.remaining() == 0) {
            package.markTruncated();
            break;
        }
        elements.push_back(std::invoke(read, package));
    }
    return elements;
}

/// Reads a count of type `Count`, then that many elements as `readElementsUntilEnd` does.
template <std::integral Count, std::invocable<NetPackage&> Reader>
auto readListUntilEnd(NetPackage& package, Reader read) {
    return readElementsUntilEnd(package, package.pop<Count>(), std::move(read));
}

} // namespace quivane
