#include "Classes/app/widget/LinkCodes.h"

#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quivane {
namespace {

using Kind = TEXT_LINK::Kind;

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kLineBreak = "<br>";
constexpr std::string_view kHexMark = "0x";

/// Of lower-case text: hexadecimal after "0x" and then all or nothing, else the leading decimal number.
int32_t stringGetInt(std::string_view text) {
    const size_t mark = text.find(kHexMark);
    if (mark == kNone) {
        const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
        return int32_t(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
    }
    const std::string_view digits = text.substr(mark + kHexMark.size());
    return digits.find_first_not_of("0123456789abcdef") == kNone ? int32_t(qv::stringHexToU32(digits)) : 0;
}

uint32_t getDefaultColor(int32_t id) {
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

/// A key's own number and then those of the fields after it, each of which a bar must end. Empty when the
/// key's letters are nowhere in the header.
std::vector<int32_t> numbersOf(std::string_view header, std::string_view key) {
    std::vector<int32_t> numbers;
    size_t start = header.find(key);
    if (start == kNone)
        return numbers;
    for (size_t bar; (bar = header.find('|', start)) != kNone; start = bar + 1) {
        std::string_view field = header.substr(start, bar - start);
        if (numbers.empty()) {
            const size_t equals = field.find('=');
            field = equals == kNone ? std::string_view() : field.substr(equals + 1);
        }
        numbers.push_back(stringGetInt(field));
    }
    return numbers;
}

void readId(const std::vector<int32_t>& numbers, TEXT_LINK& context) {
    if (numbers.size() == 1) {
        context.id = numbers[0];
    } else if (numbers.size() > 1) {
        context.type = numbers[0];
        context.id = numbers[1];
        context.color = getDefaultColor(context.id);
    }
}

void readItem(const std::vector<int32_t>& numbers, TEXT_LINK& context) {
    if (numbers.empty())
        return;
    context.lt = Kind::Item;
    auto next = numbers.begin();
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

/// Applies a header, which is empty or ends with a bar. Later keys overwrite earlier ones.
void moduleParse(std::string_view written, TEXT_LINK& context) {
    static constexpr std::pair<std::string_view, Kind> kAmounts[] = {
        {"money", Kind::Money}, {"coupons", Kind::Coupons}, {"exp", Kind::Experience}};

    const std::string header = qv::stringToLowerCase(written);
    if (const auto color = numbersOf(header, "color"); !color.empty())
        context.color = uint32_t(color[0]);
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

/// For each "<", where its ">" is; `kNone` everywhere else.
std::vector<size_t> textParse1(std::string_view text) {
    std::vector<size_t> closers(text.size(), kNone);
    std::vector<size_t> open;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            open.push_back(at);
        } else if (text[at] == '>' && !open.empty()) {
            closers[open.back()] = at;
            open.pop_back();
        }
    }
    return closers;
}

/// Works on bytes: none of the marks can be part of a longer UTF-8 character. So every character keeps all
/// its bytes, whatever its length. Taking each one as three bytes, right only for the game's CJK text, would
/// let a two-byte letter swallow a "<" after it and a letter at the end of a range lose its bytes.
class Parser {
public:
    Parser(std::string_view text, uint32_t defaultColor) : text_(text), closers_(textParse1(text)) {
        fresh_.color = defaultColor;
    }

    std::vector<TEXT_LINK> parse() && {
        textParse0(0, text_.size(), getTEXT_LINK(), 0);
        return std::move(pieces_);
    }

private:
    /// Scans a range, in which the codes take their context from `context`.
    void textParse0(size_t start, size_t end, const TEXT_LINK& context, int depth) {
        for (size_t at = start; at < end; ++at) {
            const size_t closer = closers_[at];
            if (text_.substr(at).starts_with(kLineBreak)) {
                saveData(context);
                saveNextLine();
                at = closer;
            } else if (closer != kNone && depth < kMaxLinkCodeDepth) {
                textParse2(at + 1, closer, context, depth + 1);
                at = closer;
            } else {
                buffer_ += text_[at];
            }
        }
        saveData(context);
    }

    /// Of what lies between the brackets. The header runs to the last bar before any nested code.
    void textParse2(size_t start, size_t end, const TEXT_LINK& enclosing, int depth) {
        const std::string_view beforeNested = text_.substr(start, text_.find_first_of("<>", start) - start);
        const size_t lastBar = beforeNested.rfind('|');
        const std::string_view header = beforeNested.substr(0, lastBar == kNone ? 0 : lastBar + 1);
        const size_t body = start + header.size();
        if (body == end)
            return;
        TEXT_LINK context = getTEXT_LINK();
        moduleParse(header, context);
        saveData(enclosing);
        textParse0(body, end, context, depth);
    }

    /// A fresh record: plain text in the default colour.
    const TEXT_LINK& getTEXT_LINK() const { return fresh_; }

    /// A piece of the buffer's text that is otherwise the context.
    static TEXT_LINK copyTEXT_LINK(const TEXT_LINK& context, std::string text) {
        TEXT_LINK piece = context;
        piece.text = std::move(text);
        return piece;
    }

    void saveData(const TEXT_LINK& context) {
        if (!buffer_.empty())
            pieces_.push_back(copyTEXT_LINK(context, std::exchange(buffer_, {})));
    }

    void saveNextLine() { pieces_.push_back(copyTEXT_LINK(getTEXT_LINK(), "\n")); }

    const std::string_view text_;
    const std::vector<size_t> closers_;
    TEXT_LINK fresh_;
    std::string buffer_;
    std::vector<TEXT_LINK> pieces_;
};

} // namespace

std::vector<TEXT_LINK> parseLinkCodes(std::string_view text, uint32_t defaultColor) {
    return Parser(text, defaultColor).parse();
}

} // namespace quivane
