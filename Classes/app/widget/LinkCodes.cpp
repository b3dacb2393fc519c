/*
 * Turns coded text into a flat list of pieces. textParse1 first pairs the angle brackets;
 * textParse0 then walks a range and collects plain bytes in the scan's buffer. At a code it calls
 * textParse2, which reads the header into a new context and sends the body back to textParse0. The
 * buffer carries no context of its own, so saveData must empty it before the context changes.
 */
#include "Classes/app/widget/LinkCodes.h"

#include "Classes/app/widget/TextShowParse.h"

#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quivane {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kLineBreak = "<br>";
constexpr std::string_view kHexMarks[] = {"0X", "0x"};

/// Of a byte known to be a hexadecimal digit, in either case.
uint32_t hexDigitValue(char digit) {
    // Setting bit 0x20 makes a letter lower case: 'B' becomes 'b', which gives 1 + 10 = 11.
    return uint32_t(digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10);
}

/// A key's own number and then those of the fields after it, each of which a bar must end. Empty when the
/// key's letters are nowhere in the header.
std::vector<int32_t> numbersOf(std::string_view header, std::string_view key) {
    std::vector<int32_t> numbers;
    // The key is found wherever its letters stand, so a new key must not contain another key or be
    // part of one.
    size_t start = header.find(key);
    if (start == kNone)
        return numbers;
    // "id=3|1005|" gives 3 and 1005. Only the first field is cut at its equals sign; without one
    // it counts as 0.
    for (size_t bar; (bar = header.find('|', start)) != kNone; start = bar + 1) {
        std::string_view field = header.substr(start, bar - start);
        if (numbers.empty()) {
            const size_t equals = field.find('=');
            field = equals == kNone ? std::string_view() : field.substr(equals + 1);
        }
        numbers.push_back(TextShowParse::stringGetInt(field));
    }
    return numbers;
}

void readId(const std::vector<int32_t>& numbers, TEXT_LINK& context) {
    // One number is the id alone. Two are type and id, and the colour then follows from the id,
    // replacing one read earlier.
    if (numbers.size() == 1) {
        context.id = numbers[0];
    } else if (numbers.size() > 1) {
        context.type = numbers[0];
        context.id = numbers[1];
        context.color = TextShowParse::getDefaultColor(context.id);
    }
}

void readItem(const std::vector<int32_t>& numbers, TEXT_LINK& context) {
    if (numbers.empty())
        return;
    context.lt = TEXT_LINK::kItem;
    auto next = numbers.begin();
    // Fields are filled in this fixed order, and those without a number keep their value:
    // "items=12|7|3|" sets id, icon and colour, and leaves value and type alone.
    const auto take = [&]<typename Field>(Field& field) {
        if (next != numbers.end())
            field = Field(*next++);
    };
    take(context.id);
    take(context.icon);
    take(context.color);
    take(context.value);
    take(context.type);
}

} // namespace

int32_t TextShowParse::stringGetInt(std::string_view text) {
    for (const std::string_view mark : kHexMarks) {
        if (const size_t at = text.find(mark); at != kNone) {
            const std::string_view digits = text.substr(at + mark.size());
            // One wrong character after the mark makes the whole number 0, so "0x12g" is 0 and not
            // 0x12.
            if (digits.find_first_not_of("0123456789abcdefABCDEF") != kNone)
                return 0;
            // Unsigned arithmetic keeps the wrap well defined. "0xffffffff" comes out as -1.
            uint32_t number = 0; // Wraps past eight digits.
            for (const char digit : digits)
                number = number * 16 + hexDigitValue(digit);
            return int32_t(number);
        }
    }
    // The copy supplies the terminating null that strtoll needs and a view may lack. Decimal
    // reading stops at the first other character, so "12ab" is 12, and text without a number is 0.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return int32_t(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

int TextShowParse::getDefaultColor(int32_t id) {
    switch (id) {
    case 2:
    case 3:
    case 4:
        return 0x97ED00;
    case 5:
        return 0x0033FF;
    case 6:
        return 0xCC0000;
    case 7:
        return 0xFFCC66;
    default:
        return 0x00DE00;
    }
}

void TextShowParse::moduleParse(std::string_view written, TEXT_LINK& context) {
    static constexpr std::pair<std::string_view, TEXT_LINK::Kind> kAmounts[] = {
        {"money", TEXT_LINK::kMoney}, {"coupons", TEXT_LINK::kCoupons}, {"exp", TEXT_LINK::kExperience}};

    // Lower case lets keys match however they were written. The order of the reads below matters,
    // as later ones overwrite earlier ones; items comes last and can replace the kind, id, icon,
    // colour, value and type.
    const std::string header = qv::stringToLowerCase(written);
    if (const auto color = numbersOf(header, "color"); !color.empty())
        context.color = color[0];
    readId(numbersOf(header, "id"), context);
    if (const auto icon = numbersOf(header, "itemicon"); !icon.empty())
        context.icon = icon[0];
    for (const auto& [key, kind] : kAmounts) {
        if (const auto amount = numbersOf(header, key); !amount.empty()) {
            context.lt = kind;
            context.value = amount[0];
        }
    }
    readItem(numbersOf(header, "items"), context);
}

std::vector<size_t> TextShowParse::textParse1(std::string_view text) {
    std::vector<size_t> closers(text.size(), kNone);
    std::vector<size_t> open;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            open.push_back(at);
        } else if (text[at] == '>' && !open.empty()) {
            // The innermost open bracket is closed first: in "a<b<c>d>" the one at 3 gets 5, and
            // the one at 1 gets 7. A "<" that is never closed keeps kNone, and a stray ">" is
            // passed over.
            closers[open.back()] = at;
            open.pop_back();
        }
    }
    return closers;
}

/// Works on bytes: none of the marks can be part of a longer UTF-8 character. So every character keeps all
/// its bytes, whatever its length. Taking each one as three bytes, right only for the game's CJK text, would
/// let a two-byte letter swallow a "<" after it and a letter at the end of a range lose its bytes.
struct TextShowParse::Scan {
    Scan(std::string_view scanned, int defaultColor) : text(scanned), closers(textParse1(scanned)) {
        fresh.color = defaultColor;
    }

    const std::string_view text;
    const std::vector<size_t> closers;
    TEXT_LINK fresh;
    std::string buffer;
    std::vector<TEXT_LINK> pieces;
};

void TextShowParse::textParse0(Scan& scan, size_t start, size_t end, const TEXT_LINK& context, int depth) {
    for (size_t at = start; at < end; ++at) {
        const size_t closer = scan.closers[at];
        // This test comes before the depth check, so line breaks work at any depth. The match
        // includes the ">", so the closer is always at + 3.
        if (scan.text.substr(at).starts_with(kLineBreak)) {
            saveData(scan, context);
            saveNextLine(scan);
            at = closer;
        } else if (closer != kNone && depth < kMaxLinkCodeDepth) {
            textParse2(scan, at + 1, closer, context, depth + 1);
            at = closer;
        } else {
            // An unpaired bracket ends up here as text, and so does a code nested past the limit,
            // brackets included.
            scan.buffer += scan.text[at];
        }
    }
    // What is left belongs to this range, and must be stored before the caller goes on with its
    // own context.
    saveData(scan, context);
}

void TextShowParse::textParse2(Scan& scan, size_t start, size_t end, const TEXT_LINK& enclosing, int depth) {
    // The range ends at a ">", so the search always finds a bracket. The header runs to the last
    // bar before it: "id=3|1005|link" splits into "id=3|1005|" and "link". Without a bar the
    // header is empty and the whole range is body.
    const std::string_view beforeNested =
        scan.text.substr(start, scan.text.find_first_of("<>", start) - start);
    const size_t lastBar = beforeNested.rfind('|');
    const std::string_view header = beforeNested.substr(0, lastBar == kNone ? 0 : lastBar + 1);
    const size_t body = start + header.size();
    TEXT_LINK context = getTEXT_LINK(scan);
    moduleParse(header, context);
    // The buffer still holds text from before this code. In "a<id=5|b>c", storing it later would
    // give "a" the link of "b".
    saveData(scan, enclosing);
    textParse0(scan, body, end, context, depth);
}

const TEXT_LINK& TextShowParse::getTEXT_LINK(const Scan& scan) {
    return scan.fresh;
}

TEXT_LINK TextShowParse::copyTEXT_LINK(const TEXT_LINK& context, std::string text) {
    TEXT_LINK piece = context;
    piece.text = std::move(text);
    return piece;
}

void TextShowParse::saveData(Scan& scan, const TEXT_LINK& context) {
    if (!scan.buffer.empty())
        scan.pieces.push_back(copyTEXT_LINK(context, std::exchange(scan.buffer, {})));
}

void TextShowParse::saveNextLine(Scan& scan) {
    // The break gets a fresh context, so it never carries the link or colour of the code around
    // it.
    scan.pieces.push_back(copyTEXT_LINK(getTEXT_LINK(scan), "\n"));
}

std::vector<TEXT_LINK> parseLinkCodes(std::string_view text, int defaultColor) {
    // The scan only views the text, which must outlive it; the pieces hold copies and may outlive
    // both.
    TextShowParse::Scan scan(text, defaultColor);
    TextShowParse::textParse0(scan, 0, text.size(), TextShowParse::getTEXT_LINK(scan), 0);
    // A member is not moved by a plain return, so without the move the whole list would be copied.
    return std::move(scan.pieces);
}

} // namespace quivane
