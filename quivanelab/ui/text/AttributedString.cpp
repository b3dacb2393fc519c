/*
 * Keeps a string of code points beside an equally long array of shared style pointers, so whatever
 * adds or removes characters must do the same to both. Plain text takes its style from the last
 * character, and appendRun gives a whole run one style object. Stored styles are const: restyling
 * a range builds new objects and swaps the pointers, which leaves other holders of the old ones as
 * they were.
 */
#include "quivanelab/ui/text/AttributedString.h"

#include "quivanelab/core/StringConvert.h"
#include "quivanelab/ui/text/Markup.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float kPlainTextSize = 12;

} // namespace

AttributedString::AttributedString(char32_t character) {
    append(character);
}

AttributedString::AttributedString(std::u32string_view text) {
    append(text);
}

AttributedString::AttributedString(std::u32string_view text, const TextAttribute& attribute) {
    append(text, attribute);
}

AttributedString AttributedString::createFromXML(const XMLNode& root) {
    AttributedString text;
    internalBuildXML(text, root, markupDefaultAttribute());
    return text;
}

AttributedString& AttributedString::append(const AttributedString& other) {
    // The room left can't wrap below zero, since no append grows past kMaxLength: at 65530
    // characters, ten more are cut to five. Fixing the count before anything grows also lets a
    // string be appended to itself.
    const size_t count = std::min(other.characters_.size(), kMaxLength - characters_.size());
    characters_.append(other.characters_, 0, count);
    // By index, because `other` may be this string.
    for (size_t i = 0; i < count; ++i)
        attributes_.push_back(other.attributes_[i]);
    return *this;
}

AttributedString& AttributedString::append(std::u32string_view text) {
    if (empty())
        return append(text, TextAttribute(Color(1, 1, 1, 1), kPlainTextSize));
    // The pointer is passed by value, so the run keeps its own reference while the array that held
    // it grows.
    return appendRun(text, attributes_.back());
}

AttributedString& AttributedString::append(char32_t character) {
    return append(std::u32string_view(&character, 1));
}

AttributedString& AttributedString::append(std::u32string_view text, const TextAttribute& attribute) {
    return text.empty() ? *this : appendRun(text, std::make_shared<const TextAttribute>(attribute));
}

AttributedString& AttributedString::appendRun(std::u32string_view text, SharedAttribute attribute) {
    characters_.append(text.substr(0, kMaxLength - characters_.size()));
    // Sized by the characters really stored, so text cut at the limit leaves no spare styles. Only
    // the new slots are filled.
    attributes_.resize(characters_.size(), attribute);
    return *this;
}

AttributedString& AttributedString::addAttribute(const TextAttribute& attribute, bool replace) {
    return addAttribute(attribute, 0, length(), replace);
}

AttributedString& AttributedString::addAttribute(const TextAttribute& attribute, size_t start, size_t count,
                                                 bool replace) {
    const TextAttribute overlay = attribute; // It may be one of those about to be replaced.
    SharedAttribute before;
    SharedAttribute after;
    // Written as a difference because start + count could overflow for a huge count.
    for (size_t i = start; i < attributes_.size() && i - start < count; ++i) {
        // Neighbours that share a style get one combined object: runs of four and six characters
        // cost two new objects, not ten. Holding `before` keeps the old object alive, so a new one
        // can't turn up at its address and pass for it.
        if (attributes_[i] != before) {
            before = attributes_[i];
            auto combined = std::make_shared<TextAttribute>(*before);
            combined->combine(overlay, replace);
            after = std::move(combined);
        }
        attributes_[i] = after;
    }
    return *this;
}

bool AttributedString::setAttribute(size_t start, size_t count, const TextAttribute& attribute) {
    // The first test keeps the subtraction from wrapping. With length 10, start 8 takes a count of
    // up to 2, and start 10 only a count of 0.
    if (start > length() || count > length() - start)
        return false;
    std::fill_n(attributes_.begin() + ptrdiff_t(start), count,
                std::make_shared<const TextAttribute>(attribute));
    return true;
}

AttributedString& AttributedString::deleteString(size_t start, size_t count) {
    if (start >= length())
        return *this;
    count = std::min(count, length() - start);
    characters_.erase(start, count);
    const auto first = attributes_.begin() + ptrdiff_t(start);
    attributes_.erase(first, first + ptrdiff_t(count));
    return *this;
}

AttributedString& AttributedString::clearString() {
    return deleteString(0, length());
}

bool AttributedString::getTChar(size_t index, char32_t& character) const {
    if (index >= length())
        return false;
    character = characters_[index];
    return true;
}

bool AttributedString::getAttribute(size_t index, TextAttribute& attribute) const {
    if (index >= length())
        return false;
    attribute = attributeAt(index);
    return true;
}

std::string AttributedString::toString() const {
    return StringConvert::wsToUTF8(characters_);
}

} // namespace qv
