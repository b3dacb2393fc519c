// Stepping through UTF-8 text a character at a time. Malformed text is safe to walk: a byte that starts no
// complete sequence counts as one character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// What a malformed byte decodes to, and what a value too large to encode is written as.
constexpr char32_t kReplacement = U'?';

constexpr bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Byte offset of the character after the one at `offset`; never more than the size of the text.
size_t next(std::string_view text, size_t offset);

/// Byte offset of the character before `offset`; 0 at the start.
size_t previous(std::string_view text, size_t offset);

/// The code point at `offset`, which moves past it; 0 at the end of the text.
char32_t decode(std::string_view text, size_t& offset);

/// Number of characters.
size_t length(std::string_view text);

/// The first `count` characters, or the whole text when it has fewer.
std::string_view firstCharacters(std::string_view text, size_t count);

/// The longest start of the text that fits `maxBytes` without cutting a character.
std::string_view truncate(std::string_view text, size_t maxBytes);

/// Appends the encoding of one code point; values of up to 31 bits take up to six bytes.
void append(std::string& text, char32_t codePoint);

/// Whole texts, by the rules of `decode` and `append`.
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);

} // namespace engine::utf8
