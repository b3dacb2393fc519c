/*
 * Joins a letter and the combining marks after it into one image. The image functions look forward
 * from a letter and give its cluster as UTF-8, Thai first; clusterStart looks back from a mark to
 * the character whose image includes it. Both directions must agree, so a change to what joins
 * belongs in both.
 */
#include "quivanelab/ui/text/GlyphCluster.h"

#include "quivanelab/core/StringConvert.h"

namespace qv {
namespace {

constexpr bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

constexpr bool isThai(char32_t c) {
    return within(c, 0x0E00, 0x0E7F);
}

constexpr bool isThaiBase(char32_t c) {
    return within(c, 0x0E01, 0x0E2E) || c == 0x0E32;
}

constexpr bool isThaiMark(char32_t c) {
    return c == 0x0E31 || within(c, 0x0E33, 0x0E39) || within(c, 0x0E47, 0x0E4E);
}

constexpr bool isVietnameseTone(char32_t c) {
    return c == 0x0300 || c == 0x0301 || c == 0x0303 || c == 0x0309 || c == 0x0323;
}

} // namespace

bool ws_to_utf8_image(std::u32string_view text, size_t index, std::string& out) {
    return ws_to_utf8_image_tai(text, index, out) || ws_to_utf8_image_vietnam(text, index, out);
}

bool ws_to_utf8_image_tai(std::u32string_view text, size_t index, std::string& out) {
    if (index >= text.size() || !isThai(text[index]) || isThaiMark(text[index]))
        return false;
    size_t end = index + 1;
    // U+0E01 U+0E34 U+0E48 gives all three from index 0. A Thai character that is no base gives
    // only itself, and still true.
    if (isThaiBase(text[index])) {
        while (end < text.size() && isThaiMark(text[end]))
            ++end;
    }
    out = StringConvert::wsToUTF8(text.substr(index, end - index));
    return true;
}

bool ws_to_utf8_image_vietnam(std::u32string_view text, size_t index, std::string& out) {
    // The tone alone decides; the character before it is not tested here.
    if (index + 1 >= text.size() || !isVietnameseTone(text[index + 1]))
        return false;
    out = StringConvert::wsToUTF8(text.substr(index, 2));
    return true;
}

size_t clusterStart(std::u32string_view text, size_t index) {
    if (index == 0 || index >= text.size())
        return index;
    if (isVietnameseTone(text[index])) {
        // The character before carries the tone when its own image is the pair: a Thai letter's image is
        // its Thai cluster, and a Thai mark draws a pair only where it stands alone.
        const char32_t before = text[index - 1];
        if (before == U'\n' || isVietnameseTone(before))
            return index;
        if (!isThai(before))
            return index - 1;
        return isThaiMark(before) && clusterStart(text, index - 1) == index - 1 ? index - 1 : index;
    }
    // In that same Thai sequence, index 2 steps back to 0. Marks that reach no base stand for
    // themselves.
    size_t base = index;
    while (base > 0 && isThaiMark(text[base]))
        --base;
    return isThaiBase(text[base]) ? base : index;
}

} // namespace qv
