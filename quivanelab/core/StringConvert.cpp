/*
 * Converts between UTF-8 and strings of 32-bit code points, and between byte strings and wide
 * strings by a named locale. The overloads that take a range do the UTF-8 work and append to the
 * string they are given; the others call them over the whole text, and the stream forms skip or
 * add a byte-order mark around that. Decoding goes byte by byte through a Decoder that lives for
 * one call, so a sequence split between two calls is not joined.
 */
#include "quivanelab/core/StringConvert.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <locale>
#include <optional>
#include <stdexcept>

namespace qv {
namespace {

using engine::utf8::kReplacement;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Decodes a byte at a time. It is more lenient than the engine's stepping: a broken sequence gives one "?"
/// rather than one for each byte, and five-byte forms are read.
class Decoder {
public:
    explicit Decoder(std::u32string& out) : out_(out) {}

    void feed(uint8_t byte) {
        if (byte < 0x80) {
            finish();
            out_ += byte;
        } else if (byte < 0xC0) {
            continueSequence(byte);
        } else if (byte < 0xE0) {
            startSequence(byte & 0x1F, 1);
        } else if (byte < 0xF0) {
            startSequence(byte & 0x0F, 2);
        } else if (byte < 0xF8) {
            startSequence(byte & 0x07, 3);
        } else if (byte < 0xFD) {
            startSequence(byte & 0x03, 4);
        } else {
            out_ += kReplacement;
            expected_ = 0;
        }
    }

    // Closes a sequence that still waits for bytes with one replacement. It must also run after
    // the last byte, or a text cut inside a character would end without a trace of it.
    void finish() {
        if (expected_ > 0)
            out_ += kReplacement;
        expected_ = 0;
    }

private:
    void startSequence(char32_t leadBits, int continuations) {
        value_ = leadBits;
        expected_ = continuations;
    }

    // Each continuation byte adds six bits below those already held. For E2 82 AC the lead leaves
    // 0x2, then 0x82, then 0x20AC, which is written when the count reaches 0.
    void continueSequence(uint8_t byte) {
        if (expected_ == 0) {
            out_ += kReplacement;
            return;
        }
        value_ = value_ << 6 | (byte & 0x3F);
        if (--expected_ == 0)
            out_ += value_;
    }

    std::u32string& out_;
    char32_t value_ = 0;
    int expected_ = 0;
};

// The constructor of std::locale throws for a name the system does not know; that becomes an empty
// optional here, and the callers return an empty string.
std::optional<std::locale> findLocale(const char* name) {
    try {
        return std::locale(name);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

std::u32string StringConvert::utf8ToWS(std::string_view text) {
    std::u32string codePoints;
    utf8ToWS(text, 0, text.size(), &codePoints);
    return codePoints;
}

void StringConvert::utf8ToWS(std::string_view text, size_t start, size_t count, std::u32string* out) {
    Decoder decoder(*out);
    // A start past the end is pulled back to the end because substr would throw there; a count
    // that is too large is simply cut by substr.
    for (const char byte : text.substr(std::min(start, text.size()), count))
        decoder.feed(static_cast<uint8_t>(byte));
    decoder.finish();
}

std::string StringConvert::wsToUTF8(std::u32string_view codePoints) {
    std::string text;
    wsToUTF8(codePoints, 0, codePoints.size(), &text);
    return text;
}

void StringConvert::wsToUTF8(std::u32string_view codePoints, size_t start, size_t count, std::string* out) {
    for (const char32_t codePoint : codePoints.substr(std::min(start, codePoints.size()), count))
        engine::utf8::append(*out, codePoint);
}

std::u32string StringConvert::utf8StreamToWS(std::string_view text) {
    return utf8ToWS(text.substr(std::min(kByteOrderMark.size(), text.size())));
}

void StringConvert::utf8StreamToWS(std::string_view text, std::u32string* out) {
    *out = utf8StreamToWS(text);
}

std::string StringConvert::wsToUTF8Stream(std::u32string_view codePoints) {
    return std::string(kByteOrderMark) + wsToUTF8(codePoints);
}

void StringConvert::wsToUTF8Stream(std::u32string_view codePoints, std::string* out) {
    *out = wsToUTF8Stream(codePoints);
}

std::wstring StringConvert::widen(std::string_view text, const char* localeName) {
    const auto locale = findLocale(localeName);
    if (!locale)
        return {};
    std::wstring wide(text.size(), L'\0');
    std::use_facet<std::ctype<wchar_t>>(*locale).widen(text.data(), text.data() + text.size(), wide.data());
    return wide;
}

// The result has one byte for each wide character, and '?' stands where the locale has no single
// byte for it. The locale object must stay alive while its facet is in use.
std::string StringConvert::narrow(std::wstring_view text, const char* localeName) {
    const auto locale = findLocale(localeName);
    if (!locale)
        return {};
    std::string bytes(text.size(), '\0');
    std::use_facet<std::ctype<wchar_t>>(*locale).narrow(text.data(), text.data() + text.size(), '?',
                                                        bytes.data());
    return bytes;
}

} // namespace qv
