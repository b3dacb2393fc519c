/*
 * Fills text patterns by two separate routes. stringFormatList cuts out a pair of braces, parses
 * it into a Conversion and prints the argument it names, while printfNumbers walks a printf-like
 * text and hands out its numbers in order. Both build the directive for snprintf from checked
 * characters, so that it agrees with the type of the value passed along. What does not parse is
 * copied as it is written. AddFormatValueToString stands apart: it hands its format on unchanged,
 * so that format must match its arguments.
 */
#include "quivanelab/core/StringFormat.h"

#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace qv {
namespace {

using Kind = FormatArgument::Kind;

/// Widths and precisions are capped, so that a pattern cannot ask for any amount of memory.
constexpr int kMaxFieldWidth = 1023;
// printf treats a negative precision as none given, so this value can be passed through "*.*" as
// it is.
constexpr int kNoPrecision = -1;
constexpr size_t kAddedValueCapacity = 1000;

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLengthModifiers = "hlLqjzt";
constexpr std::string_view kIntegerTypes = "diuoxX";
constexpr std::string_view kRealTypes = "fFeEgGaA";
constexpr std::string_view kTextTypes = "cs";

/// A printf conversion taken apart. Only these parts ever reach printf, never the pattern's own bytes.
struct Conversion {
    std::string flags;
    int width = 0;
    int precision = kNoPrecision;
    std::string length;
    char type = 0;
    // What follows the type letter inside the braces, printed right after the value: "{0%d px}"
    // with 5 gives "5 px".
    std::string trailingText;
};

struct Placeholder {
    size_t index = 0;
    Conversion conversion;
};

bool contains(std::string_view set, char character) {
    return set.find(character) != std::string_view::npos;
}

/// Removes the leading run of characters of `set` from the text and returns it.
std::string_view takeRun(std::string_view& text, std::string_view set) {
    const std::string_view run = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(run.size());
    return run;
}

// Gives 0 when no digit follows. The cap is applied after each digit, so a long run cannot
// overflow: "5000" goes 5, 50, 500, 1023.
int takeNumber(std::string_view& text) {
    int value = 0;
    for (const char digit : takeRun(text, kDigits))
        value = std::min(value * 10 + (digit - '0'), kMaxFieldWidth);
    return value;
}

std::optional<Conversion> parseConversion(std::string_view text) {
    Conversion conversion;
    conversion.flags = takeRun(text, kFlags);
    conversion.width = takeNumber(text);
    // A point without digits means precision 0, as in printf, which differs from having no point
    // at all.
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        conversion.precision = takeNumber(text);
    }
    conversion.length = takeRun(text, kLengthModifiers);
    if (text.empty())
        return std::nullopt;
    const char type = text.front();
    if (!contains(kIntegerTypes, type) && !contains(kRealTypes, type) && !contains(kTextTypes, type))
        return std::nullopt;
    conversion.type = type;
    conversion.trailingText = text.substr(1);
    return conversion;
}

// Expects an index, a '%' and a conversion, so "{0}" is refused for want of a second piece. An
// empty index reads as 0, which is why "{%d}" names the first argument; an index that is no number
// reads as -1 and is refused with the negative ones.
std::optional<Placeholder> parsePlaceholder(std::string_view betweenBraces) {
    const std::vector<std::string> pieces = stringSplit(betweenBraces, "%", 2);
    const int32_t index = pieces.size() == 2 ? stringToInt(pieces[0]) : -1;
    if (index < 0)
        return std::nullopt;
    auto conversion = parseConversion(pieces[1]);
    if (!conversion)
        return std::nullopt;
    return Placeholder{static_cast<size_t>(index), std::move(*conversion)};
}

// Width and precision travel as arguments of "*.*", so the format string holds only flags and the
// type. The type must match Number, since snprintf cannot check it.
template <class Number>
std::string printNumber(const Conversion& conversion, std::string_view type, Number value) {
    const std::string format = "%" + conversion.flags + "*.*" + std::string(type);
    // Room for the longest real: with "%.1023f" the largest negative double takes a sign, 309
    // digits, a point, 1023 decimals and the terminator, 1335 in all, and the buffer has 1339.
    std::array<char, kMaxFieldWidth + std::numeric_limits<double>::max_exponent10 + 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), conversion.width, conversion.precision,
                  value);
    return buffer.data();
}

double realValue(const FormatArgument& argument) {
    if (argument.kind == Kind::Real)
        return argument.real;
    // A signed number is stored as its 64-bit pattern, so it must go back through int64_t;
    // otherwise -1 would turn into about 1.8e19.
    return argument.kind == Kind::Signed ? static_cast<double>(static_cast<int64_t>(argument.integer))
                                         : static_cast<double>(argument.integer);
}

/// The argument in two's complement; a real loses its fraction, and is 0 when it does not fit.
uint64_t integerValue(const FormatArgument& argument) {
    constexpr double kInt64Range = 0x1p63;
    if (argument.kind != Kind::Real)
        return argument.integer;
    // The comparison is also false for NaN, which therefore gives 0. Casting a double outside the
    // range of int64_t would be undefined.
    return std::abs(argument.real) < kInt64Range ? static_cast<int64_t>(argument.real) : 0;
}

// Narrows the value to the width asked for by shifting its unused high bits out and back. An int
// of -1 printed with "%x" is shifted by 32 bits and gives "ffffffff", not sixteen digits; "%hhd"
// keeps 8 bits, so 300 gives 44. The shift back is arithmetic for signed output, which restores
// the sign, and logical for the rest. Of the length modifiers only "h" and "hh" have an effect.
std::string printInteger(const Conversion& conversion, const FormatArgument& argument) {
    const bool isDecimal = conversion.type == 'd' || conversion.type == 'i';
    const int bytes = conversion.length == "hh" ? 1 : conversion.length == "h" ? 2 : argument.integerBytes;
    const int unusedBits = 64 - 8 * bytes;
    const uint64_t topAligned = integerValue(argument) << unusedBits;
    if (isDecimal && argument.kind != Kind::Unsigned)
        return printNumber(conversion, "lld", static_cast<long long>(topAligned) >> unusedBits);
    // An unsigned argument is printed as unsigned even under "%d", so a large one does not turn
    // negative.
    const std::string type{'l', 'l', isDecimal ? 'u' : conversion.type};
    return printNumber(conversion, type, static_cast<unsigned long long>(topAligned) >> unusedBits);
}

// Width and precision count bytes, and only 's' obeys the precision: "%5.3s" with "abcdef" gives
// two spaces and "abc". Of the flags only '-' matters; it puts the padding behind the text.
std::string printText(const Conversion& conversion, std::string_view text) {
    if (conversion.type == 's' && conversion.precision != kNoPrecision)
        text = text.substr(0, conversion.precision);
    const size_t width = conversion.width;
    const size_t padding = width - std::min(width, text.size());
    std::string padded(text);
    padded.insert(contains(conversion.flags, '-') ? padded.size() : 0, padding, ' ');
    return padded;
}

// The kind of the argument is looked at before the conversion, so a text under "%d" is still
// printed as text and never reaches the number printers.
std::string printValue(const Conversion& conversion, const FormatArgument& argument) {
    if (argument.kind == Kind::Text)
        return printText(conversion, argument.text);
    if (contains(kIntegerTypes, conversion.type))
        return printInteger(conversion, argument);
    if (contains(kRealTypes, conversion.type))
        return printNumber(conversion, {&conversion.type, 1}, realValue(argument));
    if (conversion.type == 'c') {
        const char character[] = {static_cast<char>(integerValue(argument)), '\0'};
        return printText(conversion, character);
    }
    // Only 's' with a number gets here. The number is first printed plainly with 'd' or 'g', then
    // padded and cut as text, so "%5s" with 42 gives three spaces and "42". The inner call cannot
    // recurse again.
    return printText(conversion, printValue({.type = argument.kind == Kind::Real ? 'g' : 'd'}, argument));
}

} // namespace

// The conversion to uint64_t extends the sign, and integerBytes remembers the real width so that
// printInteger can drop the added bits again.
FormatArgument::FormatArgument(int value) : kind(Kind::Signed), integerBytes(sizeof value), integer(value) {}
FormatArgument::FormatArgument(long value) : kind(Kind::Signed), integerBytes(sizeof value), integer(value) {}
FormatArgument::FormatArgument(long long value) : kind(Kind::Signed), integer(value) {}
FormatArgument::FormatArgument(unsigned value) : kind(Kind::Unsigned), integer(value) {}
FormatArgument::FormatArgument(unsigned long value) : kind(Kind::Unsigned), integer(value) {}
FormatArgument::FormatArgument(unsigned long long value) : kind(Kind::Unsigned), integer(value) {}
FormatArgument::FormatArgument(double value) : kind(Kind::Real), real(value) {}
FormatArgument::FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}
FormatArgument::FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
FormatArgument::FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}

std::string stringFormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    // An argument is printed once, by the first placeholder that names it.
    std::vector<std::optional<std::string>> values(arguments.size());
    std::string result;
    for (;;) {
        const size_t open = pattern.find('{');
        // When there is no '{', the search starts at npos and finds nothing either, so one check
        // covers a missing brace of both kinds.
        const size_t close = pattern.find('}', open);
        if (close == std::string_view::npos)
            return result.append(pattern);

        const auto placeholder = parsePlaceholder(pattern.substr(open + 1, close - open - 1));
        if (placeholder && placeholder->index < arguments.size()) {
            const auto& [index, conversion] = *placeholder;
            // The cached text includes the trailing text of the first placeholder. With 10, "{0%d}
            // {0%x}" gives "10 10", as the second conversion is not applied.
            if (!values[index])
                values[index] = printValue(conversion, std::data(arguments)[index]) + conversion.trailingText;
            result.append(pattern.substr(0, open)).append(*values[index]);
        } else {
            result.append(pattern.substr(0, close + 1));
        }
        // Only the pattern is searched further, never the result, so braces inside an argument are
        // not taken for placeholders.
        pattern.remove_prefix(close + 1);
    }
}

namespace {

/// The conversion that begins at `at`, a '%', rebuilt from the characters that were checked, and its
/// length in the text; a length of 0 when it is no integer conversion that may be filled.
struct IntegerConversion {
    std::string directive;
    size_t length = 0;
    bool isUnsigned = false;
};

// Expects a '%' at the given position. The length is set only once the whole conversion has been
// accepted, so each early return reports a refusal. The length modifiers are replaced by "ll":
// "%05ld" becomes "%05lld" with length 5, counted in the original text.
IntegerConversion integerConversionAt(std::string_view format, size_t at) {
    constexpr size_t kMostDigits = 3;
    IntegerConversion found;
    size_t next = at + 1;
    std::string directive = "%";
    while (next < format.size() && std::string_view("-+ 0#").find(format[next]) != std::string_view::npos)
        directive += format[next++];
    // Copies a run of digits and moves on behind it, returning how many there were. Leading zeros
    // of a width were already taken as flags and do not count.
    const auto digits = [&] {
        size_t count = 0;
        while (next < format.size() && format[next] >= '0' && format[next] <= '9') {
            directive += format[next++];
            ++count;
        }
        return count;
    };
    if (digits() > kMostDigits)
        return found;
    if (next < format.size() && format[next] == '.') {
        directive += format[next++];
        if (digits() > kMostDigits)
            return found;
    }
    // The length modifiers say how wide the caller's argument was; the numbers given have their own.
    while (next < format.size() && std::string_view("hljztL").find(format[next]) != std::string_view::npos)
        ++next;
    if (next >= format.size())
        return found;
    const char conversion = format[next];
    if (std::string_view("diuxXo").find(conversion) == std::string_view::npos)
        return found;
    found.isUnsigned = conversion != 'd' && conversion != 'i';
    found.directive = directive + "ll" + conversion;
    found.length = next + 1 - at;
    return found;
}

} // namespace

// Each pass copies the text before the next '%' and then moves past at least that sign, so the
// loop ends. Numbers that are left over are ignored.
std::string printfNumbers(std::string_view format, std::initializer_list<int64_t> numbers) {
    std::string filled;
    auto number = numbers.begin();
    size_t at = 0;
    while (at < format.size()) {
        const size_t percent = format.find('%', at);
        filled += format.substr(at, percent - at);
        if (percent == std::string_view::npos)
            break;
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            filled += '%';
            at = percent + 2;
            continue;
        }
        const IntegerConversion conversion = integerConversionAt(format, percent);
        if (conversion.length == 0 || number == numbers.end()) {
            // Only the '%' is written here; the rest of the refused conversion follows as ordinary
            // text and no number is used up. "%s %d" with 7 gives "%s 7".
            filled += '%';
            at = percent + 1;
            continue;
        }
        // At most three digits of width and of precision: the output of one conversion is bounded.
        char buffer[1024] = {};
        if (conversion.isUnsigned)
            std::snprintf(buffer, sizeof buffer, conversion.directive.c_str(),
                          static_cast<unsigned long long>(static_cast<uint32_t>(*number)));
        else
            std::snprintf(buffer, sizeof buffer, conversion.directive.c_str(),
                          static_cast<long long>(*number));
        filled += buffer;
        ++number;
        at = percent + conversion.length;
    }
    return filled;
}

std::string& AddFormatValueToString(std::string& target, const char* format, ...) {
    char buffer[kAddedValueCapacity] = {};
    va_list arguments;
    va_start(arguments, format);
    // The output is complete in the buffer before the target changes, so an argument may point
    // into the target's own text.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return target += buffer;
}

} // namespace qv
