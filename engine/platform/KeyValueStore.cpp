/*
 * Reads the file into a map once, answers from memory, and writes the whole map back on flush; a
 * change that is never flushed is lost with the process. Booleans share the integer entries as 0
 * and 1, so any nonzero integer reads as true.
 */
#include "engine/platform/KeyValueStore.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kSharedFileName = "preferences.txt";

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static std::optional<KeyValueStore> store;
    const std::string path = FileUtils::getWritablePath() + kSharedFileName;
    // When the writable directory changes, the store is rebuilt from the new path, and values not
    // yet flushed to the old one are dropped.
    if (!store || store->path_ != path)
        store.emplace(path);
    return *store;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    std::ifstream file(path_);
    for (std::string line; std::getline(file, line);) {
        // Splitting at the last "=" lets a key contain one: "a=b=3" gives the key "a=b" and the
        // value 3.
        const size_t separator = line.rfind('=');
        if (separator == std::string::npos)
            continue;
        const char* lineEnd = line.data() + line.size();
        int32_t value = 0;
        const auto [end, error] = std::from_chars(line.data() + separator + 1, lineEnd, value);
        // The number must fit and fill the rest of the line, so "x=" and "x=12a" are dropped. A
        // repeated key keeps its last value.
        if (error == std::errc{} && end == lineEnd)
            values_[line.substr(0, separator)] = value;
    }
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
}

int32_t KeyValueStore::getInt(const std::string& key, int32_t fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    setInt(key, value ? 1 : 0);
}

void KeyValueStore::setInt(const std::string& key, int32_t value) {
    values_[key] = value;
}

bool KeyValueStore::flush() const {
    const std::string draftPath = path_ + ".new";
    std::ofstream draft(draftPath);
    for (const auto& [key, value] : values_)
        draft << key << '=' << value << '\n';
    // Closing writes out what is still buffered, so a late write error shows in the test below,
    // before the rename replaces the old file.
    draft.close();
    if (draft && std::rename(draftPath.c_str(), path_.c_str()) == 0)
        return true;
    std::remove(draftPath.c_str());
    log("Cannot write %s", path_.c_str());
    return false;
}

} // namespace engine
