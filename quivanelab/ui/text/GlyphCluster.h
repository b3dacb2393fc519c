#pragma once

// Finds the Thai and Vietnamese combining marks that must be drawn together with the letter before them.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

/// Each gives the UTF-8 of the cluster that starts at `index`. On false `out` is unchanged and the character
/// is drawn alone.
bool ws_to_utf8_image(std::u32string_view text, size_t index, std::string& out);
bool ws_to_utf8_image_tai(std::u32string_view text, size_t index, std::string& out);
bool ws_to_utf8_image_vietnam(std::u32string_view text, size_t index, std::string& out);

/// The index of the character whose cluster draws the one at `index`: `index` itself, unless that is a mark
/// on an earlier letter.
size_t clusterStart(std::u32string_view text, size_t index);

} // namespace qv
