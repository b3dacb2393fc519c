#pragma once

// The stand-in server's own writer and reader of the game protocol.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

using Bytes = std::vector<uint8_t>;

/// The eight bytes that name a unit, an item or a mail. The last is its kind.
using Id = std::array<uint8_t, 8>;
Id makeId(uint8_t kind, uint32_t number);

/// The bytes that pairs of hexadecimal digits stand for; anything else in the text is passed over.
Bytes fromHex(std::string_view digits);

/// A packet from the server. Fields are appended in a chain: `Packet(0x2903).u8(1).string("Sorted")`.
struct Packet {
    explicit Packet(uint16_t packetType, uint8_t packetResult = 0) : type(packetType), result(packetResult) {}

    /// A reply with a non-zero result, and the text that the client shows for it.
    static Packet refusal(uint16_t type, std::string_view why) { return Packet(type, 1).string(why); }

    // Each writes the low bytes of its argument, so they serve signed fields too.
    Packet& u8(uint64_t value) { return number(value, 1); }
    Packet& u16(uint64_t value) { return number(value, 2); }
    Packet& u32(uint64_t value) { return number(value, 4); }
    Packet& u64(uint64_t value) { return number(value, 8); }
    Packet& id(const Id& value) { return bytes(value); }
    Packet& string(std::string_view text);
    Packet& bytes(std::span<const uint8_t> data);

    /// Header and body.
    Bytes wire() const;

    uint16_t type;
    uint8_t result;
    Bytes body;

private:
    Packet& number(uint64_t value, int width);
};

/// A packet from the client. Its fields are read in turn; past the end they are zero.
struct Request {
    uint8_t u8() { return uint8_t(number(1)); }
    uint16_t u16() { return uint16_t(number(2)); }
    uint32_t u32() { return uint32_t(number(4)); }
    uint64_t u64() { return number(8); }
    Id id();
    std::string string();

    uint16_t type = 0;
    uint32_t roleId = 0;
    uint8_t flag = 0;
    uint8_t result = 0; ///< Of a move, its state.
    Bytes body;
    size_t position = 0;

private:
    uint64_t number(int width);
};

} // namespace sample
