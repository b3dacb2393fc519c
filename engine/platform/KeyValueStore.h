#pragma once

// A few small preferences that survive a restart, kept as "key=value" lines in one file.

#include <cstdint>
#include <map>
#include <string>

namespace engine {

class KeyValueStore {
public:
    /// The store in the writable directory. GL thread only.
    static KeyValueStore& shared();

    /// Reads the file; a missing one is an empty store, and malformed lines are dropped.
    explicit KeyValueStore(std::string path);

    /// Keys hold no line breaks.
    bool getBool(const std::string& key, bool fallback = false) const;
    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);

    /// Replaces the file in one step, so a crash leaves either the old values or the new.
    bool flush() const;

private:
    std::string path_;
    std::map<std::string, int32_t> values_;
};

} // namespace engine
