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

/// One line of words around a text that may be markup of its own, as the server writes some names. The
/// markup's reader keeps no words that stand after an inner element and drops the spaces at an element's
/// ends, so each of the three pieces stands in an element of its own, with the spaces at its ends kept. The
/// words are markup as they stand.
std::string markupAround(std::string_view before, std::string_view inner, std::string_view after);

} // namespace quivane
