// Text formatting: the positional formatter behind every translated text, the printf-like filling of a
// translated text with numbers, and two printf helpers for patterns that are written in the code.
#pragma once

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

/// One argument of `stringFormat` together with its type. Text is borrowed, not copied.
struct FormatArgument {
    enum class Kind : uint8_t { Signed, Unsigned, Real, Text };

    FormatArgument(int value);
    FormatArgument(long value);
    FormatArgument(long long value);
    FormatArgument(unsigned value);
    FormatArgument(unsigned long value);
    FormatArgument(unsigned long long value);
    FormatArgument(double value);
    FormatArgument(const char* value); ///< null reads as the empty text
    FormatArgument(const std::string& value);
    FormatArgument(std::string_view value);

    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum value)
        : FormatArgument(+static_cast<std::underlying_type_t<Enum>>(value)) {}

    Kind kind;
    uint8_t integerBytes = sizeof(uint64_t); ///< how wide a negative number prints as unsigned or hexadecimal
    uint64_t integer = 0;
    double real = 0;
    std::string_view text;
};

std::string stringFormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Replaces each placeholder, an argument index and a printf conversion in braces, by that argument:
/// `stringFormat("{1%s}: {0%02d}", 5, name)`. "{%d}" names argument 0.
///
/// Patterns come from text tables and from the server, so they are not trusted. An argument is converted to
/// what its conversion asks for (a text stays a text), and a placeholder that names no argument or no known
/// conversion is left as it stands.
template <class... Arguments>
std::string stringFormat(std::string_view pattern, const Arguments&... arguments) {
    return stringFormatList(pattern, {FormatArgument(arguments)...});
}

/// Fills a text that is written as a printf format with numbers: each integer conversion ("%d", "%i", "%u",
/// "%x", "%X", "%o", with flags, a width and a precision of at most three digits, and any length modifier)
/// takes the next number, in order, and "%%" becomes "%". The text is not trusted: a conversion past the
/// last number, one of another kind ("%s", "%n", a "*" width) and a lone "%" stay as they are written, so
/// that nothing is read beyond the numbers given. Unsigned conversions show the number's 32 bits.
std::string printfNumbers(std::string_view format, std::initializer_list<int64_t> numbers);

/// A printf into a fixed buffer; longer output is cut.
template <std::same_as<char> Char = char, size_t Capacity = 1024> class Format {
public:
    [[gnu::format(printf, 2, 3)]] explicit Format(const char* format, ...) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(buffer_, Capacity, format, arguments);
        va_end(arguments);
    }

    const Char* c_str() const { return buffer_; }
    std::string str() const { return buffer_; }
    operator const Char*() const { return buffer_; }

private:
    Char buffer_[Capacity] = {};
};

/// Appends at most 999 bytes of printf output to `target`.
[[gnu::format(printf, 2, 3)]] std::string& AddFormatValueToString(std::string& target, const char* format,
                                                                  ...);

} // namespace qv
