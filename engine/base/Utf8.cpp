/*
 * Walks, cuts and converts UTF-8 text without failing on malformed bytes. sequenceLengthAt alone
 * decides how many bytes make one character, and stepping, counting, cutting and decoding all rest
 * on it, so they agree on where characters begin. Reading accepts at most four bytes to a
 * character, whereas append can write six.
 */
#include "engine/base/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr size_t kLongestSequence = 4;
constexpr int kContinuationBits = 6;
constexpr char32_t kContinuationMask = 0x3F;
constexpr char32_t kContinuationMark = 0x80;
constexpr char32_t kLargestAscii = 0x7F;
constexpr char32_t kLargestEncodable = 0x7FFFFFFF;

// The leading one bits of the first byte give the length: 0xE2 is 11100010, so three bytes. ASCII
// has none and a stray continuation byte has one, so both count as 1, as does a sequence that the
// text's end cuts short. `offset` must lie inside the text.
size_t sequenceLengthAt(std::string_view text, size_t offset) {
    const size_t declared = std::countl_one(static_cast<unsigned char>(text[offset]));
    if (declared < 2 || declared > kLongestSequence || declared > text.size() - offset)
        return 1;
    return std::ranges::all_of(text.substr(offset + 1, declared - 1), isContinuation) ? declared : 1;
}

} // namespace

size_t next(std::string_view text, size_t offset) {
    return offset < text.size() ? offset + sequenceLengthAt(text, offset) : text.size();
}

size_t previous(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    for (size_t back = 2; back <= std::min(offset, kLongestSequence); ++back) {
        // In "a€" (61 E2 82 AC) from offset 4, two back finds 82, which spans only itself; three
        // back finds E2, which spans three, so the result is 1. The test is >= so that an offset
        // inside a character leads to that character's start.
        if (sequenceLengthAt(text, offset - back) >= back)
            return offset - back;
    }
    return offset > 0 ? offset - 1 : 0;
}

char32_t decode(std::string_view text, size_t& offset) {
    if (offset >= text.size())
        return 0;
    const std::string_view sequence = text.substr(offset, sequenceLengthAt(text, offset));
    offset += sequence.size();
    const char32_t lead = static_cast<unsigned char>(sequence.front());
    if (sequence.size() == 1)
        return lead <= kLargestAscii ? lead : kReplacement;
    // A three-byte lead keeps the bits under 0x7F >> 3 = 0x0F, so E2 82 AC gives 2, then 0x82,
    // then 0x20AC.
    char32_t value = lead & (kLargestAscii >> sequence.size());
    for (const char byte : sequence.substr(1))
        value = value << kContinuationBits | (static_cast<unsigned char>(byte) & kContinuationMask);
    return value;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); offset = next(text, offset))
        ++count;
    return count;
}

std::string_view firstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = next(text, end);
    return text.substr(0, end);
}

std::string_view truncate(std::string_view text, size_t maxBytes) {
    // Starting one byte past the limit keeps a character that ends exactly on it. "a€" cut to 3
    // bytes asks for the character before offset 4 and keeps "a".
    return text.size() <= maxBytes ? text : text.substr(0, previous(text, maxBytes + 1));
}

void append(std::string& text, char32_t codePoint) {
    if (codePoint > kLargestEncodable)
        codePoint = kReplacement;
    if (codePoint <= kLargestAscii) {
        text += static_cast<char>(codePoint);
        return;
    }
    // With n continuation bytes the lead byte has 6 - n bits left for the value.
    int continuations = 1;
    // For 0x20AC, one continuation leaves 0x82, above the limit 0x1F; two leave 2, within 0x0F.
    // The lead byte becomes 0xE0 | 2 = 0xE2.
    while (codePoint >> (continuations * kContinuationBits) > kContinuationMask >> continuations)
        ++continuations;
    const char32_t leadMark = 0xFF80u >> continuations;
    text += static_cast<char>(leadMark | codePoint >> (continuations * kContinuationBits));
    while (continuations-- > 0) {
        const char32_t bits = codePoint >> (continuations * kContinuationBits) & kContinuationMask;
        text += static_cast<char>(kContinuationMark | bits);
    }
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();)
        codePoints += decode(text, offset);
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        append(text, codePoint);
    return text;
}

} // namespace engine::utf8
