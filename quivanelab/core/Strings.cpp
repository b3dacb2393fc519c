/*
 * Searches, splits, trims and replaces text given as byte views. Splitting and replacing work by
 * shortening a view from the front, so a piece once passed is not looked at again. stringSplit and
 * stringTrim are the base of stringToProperties, and reportRegion holds the rule shared by the two
 * region searches. Letter case and blanks are plain ASCII here; the other bytes pass through
 * unchanged.
 */
#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace qv {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

/// In the order in which `stringSplitBlank` prefers them.
constexpr std::string_view kBlanks = " \t\n\r";

// The region runs from the start of the first marker to just past the second. A second marker at
// position 0 counts as not found, and on failure start and end are left untouched.
bool reportRegion(size_t first, size_t second, size_t secondLength, int* start, int* end) {
    if (first == kNotFound || second == kNotFound || second == 0)
        return false;
    *start = static_cast<int>(first);
    *end = static_cast<int>(second + secondLength);
    return true;
}

// The kind of blank decides before its position: in "a\tb c" the space is chosen although the tab
// stands earlier.
size_t findPreferredBlank(std::string_view text) {
    for (const char blank : kBlanks) {
        if (const size_t at = text.find(blank); at != kNotFound)
            return at;
    }
    return kNotFound;
}

/// Moves the 26 letters that start at `from` to those that start at `to`.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& byte : shifted) {
        if (byte >= from && byte <= from + ('z' - 'a'))
            byte = static_cast<char>(byte - from + to);
    }
    return shifted;
}

} // namespace

bool stringEquals(std::string_view a, std::string_view b) {
    return a == b;
}

bool stringStartWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool stringEndWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool dataEquals(const void* a, const void* b, int length) {
    // With a length of 0 or less the data counts as equal and neither pointer is read.
    return length <= 0 || std::memcmp(a, b, length) == 0;
}

bool stringFindRegionFIFO(std::string_view text, std::string_view first, std::string_view second, int* start,
                          int* end) {
    return reportRegion(text.find(first), text.find(second), second.size(), start, end);
}

// Takes the last occurrence of the second marker where the FIFO form takes the first. In "a(b)c)"
// with "(" and ")" the region is 1 to 6 here and 1 to 4 there.
bool stringFindRegionFILO(std::string_view text, std::string_view first, std::string_view second, int* start,
                          int* end) {
    return reportRegion(text.find(first), text.rfind(second), second.size(), start, end);
}

bool stringGetKeyValue(std::string_view text, std::string_view key, std::string* value) {
    const size_t at = text.find(key);
    if (at == kNotFound)
        return false;
    *value = text.substr(at + key.size());
    return true;
}

// Only the first occurrence of the key is tried, and the separator must follow it directly. The
// result is the position behind the separator, before trimming: "name= Bo" with "name" and "="
// returns 5 and stores "Bo". A miss returns -1 and leaves the value alone.
int stringGetKeyValue(std::string_view text, std::string_view key, std::string_view separator,
                      std::string* value) {
    const size_t at = text.find(key);
    if (at == kNotFound || !text.substr(at + key.size()).starts_with(separator))
        return -1;
    const size_t rest = at + key.size() + separator.size();
    *value = stringTrim(text.substr(rest));
    return static_cast<int>(rest);
}

std::string subString(std::string_view text, int begin, int end) {
    const int size = static_cast<int>(text.size());
    // The begin is clamped first, because it is the lower bound for the end. An end before the
    // begin thus gives an empty text, and -2 to 3 of "hello" gives "hel".
    begin = std::clamp(begin, 0, size);
    return std::string(text.substr(begin, std::clamp(end, begin, size) - begin));
}

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator, int maxSplits) {
    std::vector<std::string> pieces;
    stringSplit(pieces, text, separator, maxSplits);
    return pieces;
}

// Appends to the list and returns only the number of pieces added. The limit counts cuts, not
// pieces: "a,b,c" with 1 gives "a" and "b,c". An empty text gives no piece, and a separator at the
// very end adds no empty one.
int stringSplit(std::vector<std::string>& out, std::string_view text, std::string_view separator,
                int maxSplits) {
    int pieces = 0;
    while (!text.empty()) {
        // An empty separator would be found at 0 each time and the text would never get shorter,
        // so it means no cut.
        const size_t cut = pieces < maxSplits && !separator.empty() ? text.find(separator) : kNotFound;
        out.emplace_back(text.substr(0, cut));
        ++pieces;
        text.remove_prefix(cut == kNotFound ? text.size() : cut + separator.size());
    }
    return pieces;
}

std::vector<std::string> stringSplitBlank(std::string_view text, int maxPieces) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Here the limit counts pieces, and the last one takes the whole rest, trimmed. Earlier
        // pieces are not trimmed, and two blanks in a row give an empty piece between them.
        if (std::ssize(pieces) + 1 >= maxPieces) {
            pieces.push_back(stringTrim(text));
            break;
        }
        const size_t cut = findPreferredBlank(text);
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut == kNotFound ? text.size() : cut + 1);
    }
    return pieces;
}

int stringToProperties(std::map<std::string, std::string>& properties, std::string_view text,
                       std::string_view separator) {
    constexpr int kMaxLineBreaks = 134217727;
    const std::vector<std::string> lines = stringSplit(text, "\n", kMaxLineBreaks);
    for (const std::string& line : lines) {
        const std::vector<std::string> pieces = stringSplit(line, separator, 2);
        // A line counts only when it splits into exactly two pieces, so "a=" and "a=b=c" are both
        // skipped with "=" as separator. A later line with the same key replaces the earlier
        // value.
        if (pieces.size() != 2)
            continue;
        if (const std::string key = stringTrim(pieces[0]); !key.empty())
            properties[key] = stringTrim(pieces[1]);
    }
    // Counts the lines, including those that were skipped, not the properties stored.
    return static_cast<int>(lines.size());
}

// The inserted text is not searched again, so a replacement that contains the searched text cannot
// loop: "aaa" with "aa" replaced by "b" gives "ba". An empty search text changes nothing.
std::string stringReplace(std::string_view text, std::string_view from, std::string_view to, int maxCount) {
    std::string result;
    for (int count = 0; count < maxCount && !from.empty(); ++count) {
        const size_t at = text.find(from);
        if (at == kNotFound)
            break;
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::string stringTrim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    // A text of blanks alone must leave here, since substr would throw for a start of npos.
    if (first == kNotFound)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Drops the other bytes wherever they stand and joins what remains, so "v1.2-b3" gives "1.2-3",
// which need not be a readable number.
std::string stringTrimNumber(std::string_view text) {
    std::string number;
    std::ranges::copy_if(text, std::back_inserter(number), [](char byte) {
        return byte == '-' || byte == '.' || (byte >= '0' && byte <= '9');
    });
    return number;
}

std::string stringToUpperCase(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string stringToLowerCase(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

bool stringSplitRegx(std::string_view, std::string_view, std::vector<std::string>&) {
    return false;
}

bool stringReplaceRegx(std::string_view, std::string_view, std::string_view, std::string&) {
    return false;
}

} // namespace qv
