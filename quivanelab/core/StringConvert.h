// Conversions between UTF-8 and strings of 32-bit code points. Malformed input becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace qv {

class StringConvert {
public:
    static std::u32string utf8ToWS(std::string_view text);
    /// Appends the code points of `count` bytes from `start`.
    static void utf8ToWS(std::string_view text, size_t start, size_t count, std::u32string* out);

    static std::string wsToUTF8(std::u32string_view codePoints);
    /// Appends the UTF-8 of `count` code points from `start`.
    static void wsToUTF8(std::u32string_view codePoints, size_t start, size_t count, std::string* out);

    // The same for text that begins with a byte-order mark. Reading skips three bytes without looking at
    // them.
    static std::u32string utf8StreamToWS(std::string_view text);
    static void utf8StreamToWS(std::string_view text, std::u32string* out);
    static std::string wsToUTF8Stream(std::u32string_view codePoints);
    static void wsToUTF8Stream(std::u32string_view codePoints, std::string* out);

    // Unit by unit, by the rules of the named locale; empty when the system has no such locale.
    static std::wstring widen(std::string_view text, const char* localeName);
    static std::string narrow(std::wstring_view text, const char* localeName);
};

} // namespace qv
