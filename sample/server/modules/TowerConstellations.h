#pragma once

// The news of the constellations that the tower tells.

#include <optional>
#include <string>

namespace sample {

class Realm;

/// The news of a star of the Ram that the role may light now: the constellations are open to it, and it has
/// the star dust that lighting takes.
std::optional<std::string> starNews(Realm& realm);

} // namespace sample
