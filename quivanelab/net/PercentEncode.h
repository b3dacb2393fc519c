#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Makes any bytes safe as one value of a form or a query: all but letters, digits and "-._~" become "%XX".
std::string percentEncode(std::string_view text);

} // namespace qv
