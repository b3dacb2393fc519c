#pragma once

// The face and size of a layout's text.

#include <string>
#include <string_view>

namespace qv {

struct Font {
    std::string face = "song";
    int size = 12;
    int style = 0; ///< Carried as read.

    Font() = default;
    Font(std::string face, int size, int style);
    /// From "face,size,style". Any other count of fields gives "song" at 16.
    explicit Font(std::string_view text);

    bool operator==(const Font&) const = default;
};

} // namespace qv
