/*
 * Builds a font from its three parts or from one comma-separated text.
 */
#include "quivanelab/uiedit/Font.h"

#include "quivanelab/core/Strings.h"

namespace qv {
namespace {

constexpr int kSizeOfUnreadableFont = 16;

} // namespace

Font::Font(std::string face, int size, int style) : face(std::move(face)), size(size), style(style) {}

Font::Font(std::string_view text) : size(kSizeOfUnreadableFont) {
    // With two fields, as in "song,20", the 16 and the member defaults stand.
    if (const auto fields = stringSplit(text, ","); fields.size() == 3)
        *this = {fields[0], stringToInt(fields[1]), stringToInt(fields[2])};
}

} // namespace qv
