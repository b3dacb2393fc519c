#pragma once

// Writing rich-text markup. Whatever a player may have written, a name for one, is escaped on its way in.

#include "Classes/app/screen/Rgb.h"

#include <string>
#include <string_view>

namespace quivane {

/// Markup that shows `plainText` as it is, its spaces too. It is also safe inside an attribute's quotes.
std::string escapeMarkup(std::string_view plainText);

/// The value of a `color` attribute for that colour, opaque: "FF00FF00".
std::string markupColor(Rgb color);

/// `markup` inside an element of that colour, which makes it a whole document too.
std::string colored(std::string_view markup, Rgb color);

} // namespace quivane
