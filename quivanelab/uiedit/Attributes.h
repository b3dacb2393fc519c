#pragma once

// Reads the attributes of a layout element by type; an absent one reads as the empty text. Documents are
// cached and read many times, and some attributes count by being present, so unlike `XMLNode::getAttribute`
// this never adds the ones that it misses.

#include "quivanelab/g2d/Color.h"
#include "quivanelab/g2d/ImageAnchor.h"

#include <string>
#include <string_view>

namespace qv {
class XMLNode;
}

namespace qv_uiedit {

class Attributes {
public:
    explicit Attributes(const qv::XMLNode& element) : element_(element) {}

    bool has(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    /// -1 when it is not well formed.
    int integer(std::string_view name) const;
    float number(std::string_view name) const;
    bool flag(std::string_view name) const;
    qv::Color color(std::string_view name) const;
    qv::ImageAnchor anchor(std::string_view name, qv::ImageAnchor whenEmpty = qv::ImageAnchor::TopLeft) const;
    /// A size of 9 or less counts as not given.
    int fontSize(std::string_view name, int whenNotGiven) const;

private:
    const qv::XMLNode& element_;
};

} // namespace qv_uiedit
