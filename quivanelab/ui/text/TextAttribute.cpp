#include "quivanelab/ui/text/TextAttribute.h"

namespace qv {
namespace {

void takeIfSet(std::string& field, const std::string& value) {
    if (!value.empty())
        field = value;
}

} // namespace

TextAttribute::TextAttribute(const Color& color, float size, std::string face, std::string img,
                             std::string extra, std::string link, bool underline)
    : color(color), size(size), face(std::move(face)), img(std::move(img)), extra(std::move(extra)),
      link(std::move(link)), underline(underline) {}

bool TextAttribute::isValid() const {
    return color.a != 0 || size != 0 || !face.empty() || !img.empty() || !extra.empty() || !link.empty();
}

void TextAttribute::combine(const TextAttribute& other, bool replace) {
    if (other.color.a != 0)
        color = other.color;
    if (other.size != 0)
        size = other.size;
    takeIfSet(face, other.face);
    takeIfSet(img, other.img);
    takeIfSet(extra, other.extra);
    underline = other.underline;
    if (replace)
        takeIfSet(link, other.link);
    else
        link += other.link;
}

TextAttribute TextAttribute::combine(const TextAttribute& base, const TextAttribute& overlay) {
    TextAttribute result = base;
    result.combine(overlay, true);
    return result;
}

} // namespace qv
