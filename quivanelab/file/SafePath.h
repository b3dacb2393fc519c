// The check for every path that comes from outside (an archive, a package list, the server) and is about to
// be joined to a directory.
#pragma once

#include <string_view>

namespace qv {

/// Whether `relativePath` stays inside the directory that it is joined to: it is not empty or absolute, and
/// has no drive letter, zero byte or ".." component. Backslashes count as separators.
bool staysInsideRoot(std::string_view relativePath);

} // namespace qv
