// The number readers and printers of Strings.h.
#include "quivanelab/core/Strings.h"

namespace qv {
namespace {

constexpr unsigned kDecimal = 10;
constexpr unsigned kHexadecimal = 16;

// Whether a '-' makes the text unreadable or changes the sign.
enum class Minus { Refused, Negates };

/// A value beyond every base for a byte that is no digit.
unsigned digitValue(char byte) {
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return kHexadecimal;
}

/// Reads from the last byte to the first, so a minus sign negates the digits after it wherever it stands.
template <class Integer> bool readInteger(std::string_view text, unsigned base, Minus minus, Integer* value) {
    uint64_t sum = 0;
    uint64_t weight = 1;
    for (auto byte = text.rbegin(); byte != text.rend(); ++byte) {
        if (const unsigned digit = digitValue(*byte); digit < base) {
            sum += digit * weight;
            weight *= base;
        } else if (*byte == '-' && minus == Minus::Negates) {
            sum = -sum;
        } else {
            return false;
        }
    }
    *value = static_cast<Integer>(sum);
    return true;
}

// Only a lower-case "0x" is dropped; the 'X' of "0X1F" is no digit and makes the reading fail. A
// bare "0x" leaves an empty text, which reads as 0.
std::string_view withoutHexPrefix(std::string_view text) {
    return text.starts_with("0x") ? text.substr(2) : text;
}

// Turns a reader that reports success into one that returns a value. Callers name Value
// explicitly, because that fixes the pointer type and so picks the right overload of the reader.
template <class Value>
Value readOr(bool (*read)(std::string_view, Value*), std::string_view text, Value fallback = {}) {
    Value value{};
    return read(text, &value) ? value : fallback;
}

} // namespace

bool stringToLong(std::string_view text, int32_t* value) {
    return readInteger(text, kDecimal, Minus::Negates, value);
}

bool stringToInt(std::string_view text, int32_t* value) {
    return stringToLong(text, value);
}

bool stringToU32(std::string_view text, uint32_t* value) {
    return readInteger(text, kDecimal, Minus::Refused, value);
}

bool stringToU64(std::string_view text, uint64_t* value) {
    return readInteger(text, kDecimal, Minus::Refused, value);
}

bool stringHexToU32(std::string_view text, uint32_t* value) {
    return readInteger(withoutHexPrefix(text), kHexadecimal, Minus::Refused, value);
}

bool stringHexToU64(std::string_view text, uint64_t* value) {
    return readInteger(withoutHexPrefix(text), kHexadecimal, Minus::Refused, value);
}

// Reads the digits after a decimal point: "25" adds 2/10 and then 5/100, giving 0.25. An empty
// text gives 0.
bool stringToPoint(std::string_view text, double* value) {
    double fraction = 0;
    double divisor = 1;
    for (const char byte : text) {
        if (const unsigned digit = digitValue(byte); digit < kDecimal) {
            divisor *= kDecimal;
            fraction += digit / divisor;
        } else if (byte == '-') {
            fraction = -fraction;
        } else {
            return false;
        }
    }
    *value = fraction;
    return true;
}

// Reads whole and fractional part separately, the whole part as 32 bits. There is no exponent
// form, and "1." is refused because the split yields no second piece, while ".5" is read as 0.5.
// When a text without a point cannot be read, the target still becomes 0.
bool stringToDouble(std::string_view text, double* value) {
    int32_t whole = 0;
    if (text.find('.') == std::string_view::npos) {
        const bool readable = stringToLong(text, &whole);
        *value = whole;
        return readable;
    }
    const std::vector<std::string> pieces = stringSplit(text, ".");
    double fraction = 0;
    if (pieces.size() < 2 || !stringToLong(pieces[0], &whole) || !stringToPoint(pieces[1], &fraction))
        return false;
    // The fraction must move away from zero: "-1.5" is -1 - 0.5. For "-0.5" the whole part is 0
    // and has lost its sign, so the text itself is asked.
    const bool negative = whole < 0 || (whole == 0 && text.starts_with('-'));
    *value = negative ? whole - fraction : whole + fraction;
    return true;
}

// Unlike stringToDouble, this writes the target only on success.
bool stringToFloat(std::string_view text, float* value) {
    double precise = 0;
    if (!stringToDouble(text, &precise))
        return false;
    *value = static_cast<float>(precise);
    return true;
}

// Cannot fail: a text that does not begin with 'T' or 't' is false, "1" and the empty text
// included.
bool stringToBool(std::string_view text, bool* value) {
    *value = stringToBool(text);
    return true;
}

// Falls back to -1 where the other readers fall back to 0, so a caller can refuse unreadable text
// by testing for a negative result. It looks the same as a text of "-1", and an empty text still
// gives 0.
int32_t stringToInt(std::string_view text) {
    return readOr<int32_t>(stringToInt, text, -1);
}

int32_t stringToLong(std::string_view text) {
    return readOr<int32_t>(stringToLong, text);
}

uint32_t stringHexToU32(std::string_view text) {
    return readOr<uint32_t>(stringHexToU32, text);
}

uint64_t stringHexToU64(std::string_view text) {
    return readOr<uint64_t>(stringHexToU64, text);
}

double stringToPoint(std::string_view text) {
    return readOr<double>(stringToPoint, text);
}

double stringToDouble(std::string_view text) {
    return readOr<double>(stringToDouble, text);
}

float stringToFloat(std::string_view text) {
    return readOr<float>(stringToFloat, text);
}

bool stringToBool(std::string_view text) {
    return text.starts_with('T') || text.starts_with('t');
}

std::string intToString(int32_t value) {
    return std::to_string(value);
}

std::string uintToString(uint32_t value) {
    return std::to_string(value);
}

// Lower-case digits without a prefix: 255 gives "ff".
std::string intToHexString(uint32_t value) {
    return Format("%x", value).str();
}

// "%f" prints six decimals, so 0.5 gives "0.500000".
std::string floatToString(double value) {
    return Format("%f", value).str();
}

} // namespace qv
