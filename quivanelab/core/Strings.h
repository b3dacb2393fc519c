// The string toolbox: comparing, cutting, and reading and printing numbers. Everything works on bytes and
// folds only ASCII case. Including this header also brings `stringFormat`.
#pragma once

#include "quivanelab/core/StringFormat.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

constexpr int kUnlimitedSplits = std::numeric_limits<int>::max();
constexpr int kDefaultMaxReplacements = 65535;

// Comparing and searching

bool stringEquals(std::string_view a, std::string_view b);
bool stringStartWith(std::string_view text, std::string_view prefix);
bool stringEndWith(std::string_view text, std::string_view suffix);
bool dataEquals(const void* a, const void* b, int length);

/// The span from the first `first` to the end of the first (FIFO) or last (FILO) `second`. Both are searched
/// from the start of the text, and a `second` at position 0 counts as missing.
bool stringFindRegionFIFO(std::string_view text, std::string_view first, std::string_view second, int* start,
                          int* end);
bool stringFindRegionFILO(std::string_view text, std::string_view first, std::string_view second, int* start,
                          int* end);

/// Everything after the first occurrence of `key`, untrimmed.
bool stringGetKeyValue(std::string_view text, std::string_view key, std::string* value);

/// The trimmed rest after the first `key`, which `separator` must follow directly. Returns where that rest
/// begins, or -1.
int stringGetKeyValue(std::string_view text, std::string_view key, std::string_view separator,
                      std::string* value);

// Cutting and changing

/// The bytes from `begin` up to `end`; positions outside the text are clamped.
std::string subString(std::string_view text, int begin, int end = std::numeric_limits<int>::max());

/// Cuts at most `maxSplits` times; the last piece holds the rest. An empty text gives no pieces and a
/// trailing separator no empty last piece.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separator,
                                     int maxSplits = kUnlimitedSplits);

/// The same, appending to `out`; returns the number of pieces appended.
int stringSplit(std::vector<std::string>& out, std::string_view text, std::string_view separator,
                int maxSplits = kUnlimitedSplits);

/// Cuts at blanks; where the rest has none, at tabs, then line feeds, then carriage returns.
std::vector<std::string> stringSplitBlank(std::string_view text, int maxPieces);

/// Adds every line of the form key, separator, value (both trimmed); returns the number of lines in the text.
int stringToProperties(std::map<std::string, std::string>& properties, std::string_view text,
                       std::string_view separator);

std::string stringReplace(std::string_view text, std::string_view from, std::string_view to,
                          int maxCount = kDefaultMaxReplacements);
std::string stringTrim(std::string_view text);
/// Keeps only digits, "-" and ".".
std::string stringTrimNumber(std::string_view text);
std::string stringToUpperCase(std::string_view text);
std::string stringToLowerCase(std::string_view text);

/// Regular expressions are not supported: both always fail and leave `out` alone.
bool stringSplitRegx(std::string_view text, std::string_view pattern, std::vector<std::string>& out);
bool stringReplaceRegx(std::string_view text, std::string_view pattern, std::string_view replacement,
                       std::string& out);

// Reading numbers. These are stricter than the C library: a blank, a plus sign or any other stray byte is a
// failure. An empty text reads as 0, and integers wrap around.

bool stringToLong(std::string_view text, int32_t* value);
bool stringToInt(std::string_view text, int32_t* value);
bool stringToU32(std::string_view text, uint32_t* value);
bool stringToU64(std::string_view text, uint64_t* value);
/// Hexadecimal digits after an optional "0x".
bool stringHexToU32(std::string_view text, uint32_t* value);
bool stringHexToU64(std::string_view text, uint64_t* value);
/// Reads the digits that follow a decimal point: "25" is 0.25.
bool stringToPoint(std::string_view text, double* value);
bool stringToDouble(std::string_view text, double* value);
bool stringToFloat(std::string_view text, float* value);
/// True for a text that begins with "T" or "t"; never fails.
bool stringToBool(std::string_view text, bool* value);

/// -1 for a text that is not a number, which callers take as "no value".
int32_t stringToInt(std::string_view text);

// The other value forms give 0 for a text that is not a number.
int32_t stringToLong(std::string_view text);
uint32_t stringHexToU32(std::string_view text);
uint64_t stringHexToU64(std::string_view text);
double stringToPoint(std::string_view text);
double stringToDouble(std::string_view text);
float stringToFloat(std::string_view text);
bool stringToBool(std::string_view text);

// Printing numbers

std::string intToString(int32_t value);
std::string uintToString(uint32_t value);
/// Lower-case digits, no prefix.
std::string intToHexString(uint32_t value);
/// Six decimals.
std::string floatToString(double value);

} // namespace qv
