/*
 * Writes server packets as bytes and reads client requests back, with the low byte of each number
 * first. Writers append to the body and return the packet for chaining, and wire() builds the
 * header with those same writers. Readers advance one shared position, so fields must be read in
 * the order they were sent.
 */
#include "sample/server/Packet.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace sample {
namespace {

constexpr size_t kHeaderSize = 5;
constexpr size_t kMaxLength = 0xFFFF;
constexpr uint8_t kStringTrailer = 0x45;

} // namespace

// makeId(3, 0x0102) gives 02 01 00 00 00 00 00 03.
Id makeId(uint8_t kind, uint32_t number) {
    return {
        uint8_t(number), uint8_t(number >> 8), uint8_t(number >> 16), uint8_t(number >> 24), 0, 0, 0, kind};
}

// Digits pair up across whatever is skipped, so "4 5" gives 0x45; an odd last digit is dropped.
Bytes fromHex(std::string_view digits) {
    Bytes bytes;
    std::string pair;
    for (const char digit : digits) {
        if (std::isxdigit(uint8_t(digit)))
            pair += digit;
        if (pair.size() == 2)
            bytes.push_back(uint8_t(std::stoi(std::exchange(pair, {}), nullptr, 16)));
    }
    return bytes;
}

// The length counts the text without its trailer: "Hi" becomes 02 00 48 69 45.
Packet& Packet::string(std::string_view text) {
    u16(text.size());
    body.insert(body.end(), text.begin(), text.end());
    return u8(kStringTrailer);
}

Packet& Packet::bytes(std::span<const uint8_t> data) {
    body.insert(body.end(), data.begin(), data.end());
    return *this;
}

Bytes Packet::wire() const {
    // The length has 16 bits: a longer packet would reach the game cut short, and what follows out of step.
    if (kHeaderSize + body.size() > kMaxLength)
        std::fprintf(stderr, "packet 0x%04x of %zu bytes is too long to send\n", type,
                     kHeaderSize + body.size());
    // The length includes the header itself, so an empty body gives 5.
    return Packet(0).u16(kHeaderSize + body.size()).u16(type).u8(result).bytes(body).body;
}

Packet& Packet::number(uint64_t value, int width) {
    for (int index = 0; index < width; ++index)
        body.push_back(uint8_t(value >> 8 * index));
    return *this;
}

Id Request::id() {
    Id value;
    for (uint8_t& byte : value)
        byte = u8();
    return value;
}

std::string Request::string() {
    std::string text(u16(), '\0');
    for (char& character : text)
        character = char(u8());
    u8(); // The trailer.
    return text;
}

uint64_t Request::number(int width) {
    uint64_t value = 0;
    // Bytes past the end leave their bits zero: with only 34 12 left, a u32 reads 0x1234.
    for (int index = 0; index < width && position < body.size(); ++index)
        value |= uint64_t(body[position++]) << 8 * index;
    return value;
}

} // namespace sample
