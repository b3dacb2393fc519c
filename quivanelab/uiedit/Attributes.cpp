/*
 * Looks an attribute up in the element and converts its text to the type asked for. The typed
 * readers all go through `text`, so an absent attribute converts exactly as an empty one does;
 * only `has` tells the two apart.
 */
#include "quivanelab/uiedit/Attributes.h"

#include "quivanelab/core/Strings.h"
#include "quivanelab/core/XMLNode.h"

namespace qv_uiedit {
namespace {

constexpr int kSmallestFontSize = 10;

} // namespace

bool Attributes::has(std::string_view name) const {
    return element_.isAttribute(name);
}

const std::string& Attributes::text(std::string_view name) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kAbsent;
    const std::string* found = element_.findAttribute(name);
    return found ? *found : kAbsent;
}

int Attributes::integer(std::string_view name) const {
    return qv::stringToInt(text(name));
}

float Attributes::number(std::string_view name) const {
    return qv::stringToFloat(text(name));
}

bool Attributes::flag(std::string_view name) const {
    return qv::stringToBool(text(name));
}

qv::Color Attributes::color(std::string_view name) const {
    return qv::Color::fromARGB(qv::stringHexToU32(text(name)));
}

qv::ImageAnchor Attributes::anchor(std::string_view name, qv::ImageAnchor whenEmpty) const {
    const std::string& value = text(name);
    return value.empty() ? whenEmpty : qv::stringToAnchor(value);
}

int Attributes::fontSize(std::string_view name, int whenNotGiven) const {
    const int size = integer(name);
    // 10 is kept and 9 is replaced; the -1 for malformed text falls below the limit too.
    return size >= kSmallestFontSize ? size : whenNotGiven;
}

} // namespace qv_uiedit
