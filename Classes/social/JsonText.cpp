/*
 * Plain text searches, each done in one pass without a JSON parser or any state kept between
 * calls.
 */
#include "Classes/social/JsonText.h"

#include <algorithm>

namespace quivane {
namespace {

bool isControl(char c) {
    // Where char is signed, the bytes of UTF-8 text are negative and would all pass for control
    // characters without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

} // namespace

std::string getJsonValueFromKey(std::string_view json, std::string_view key) {
    if (json.empty())
        return {};
    const auto at = json.find(key);
    if (at == std::string_view::npos)
        return {};
    const auto colon = json.find(':', at);
    // A start equal to the size still gives an empty value; beyond it substr would throw. In
    // {"a":"xy"} the key a is at 2, the colon at 4, the value from 6 up to the quote at 8.
    if (colon == std::string_view::npos || colon + 2 > json.size())
        return {};
    const auto start = colon + 2;
    const auto end = json.find('"', start);
    return std::string(json.substr(start, end == std::string_view::npos ? json.npos : end - start));
}

std::string getFileNameFromPath(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool isFetchableFilePath(std::string_view path) {
    const std::string name = getFileNameFromPath(path);
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos)
        return false;
    return std::none_of(path.begin(), path.end(),
                        [](char c) { return isControl(c) || c == ' ' || c == '?' || c == '#'; });
}

} // namespace quivane
