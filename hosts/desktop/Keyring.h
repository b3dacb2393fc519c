#pragma once

// The desktop session's key ring, reached through libsecret. Entries belong to a profile, so that two
// installations of the game keep their secrets apart.

#include <optional>
#include <string>

namespace desktop::keyring {

std::optional<std::string> load(const std::string& profile, const std::string& key);
/// An empty secret removes the entry.
bool store(const std::string& profile, const std::string& key, const std::string& secret);

} // namespace desktop::keyring
