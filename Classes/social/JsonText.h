#pragma once

// Small readers of what the voice and photo services send back: a value of their flat JSON replies, the
// file name in a path they name, and whether such a name may be fetched and cached.

#include <string>
#include <string_view>

namespace quivane {

/// The text value of `key` in a flat reply written as "key":"value". The first occurrence of the key's
/// letters is used; the value starts one character after the colon that follows it (the opening quote) and
/// runs to the next double quote, or to the end of the reply when there is none. No unescaping. Empty
/// when the key is missing, has no colon after it, or its value would start past the end. An empty key is
/// found at the start.
std::string getJsonValueFromKey(std::string_view json, std::string_view key);

/// The part of `path` after its last "/", or the whole path when it has none (empty when it ends in "/").
std::string getFileNameFromPath(std::string_view path);

/// True when `path` may be fetched from a service and cached under its file name: the file name is not
/// empty, ".", or "..", holds no "\" or control character, and the path holds no control character,
/// blank, "?" or "#".
bool isFetchableFilePath(std::string_view path);

} // namespace quivane
