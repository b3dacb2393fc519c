#pragma once

// The plaza's cards. The role has none until it makes one; a realm may give it one from the start.

#include <string>

namespace sample {

class Realm;

/// Gives the role its own card under that name, as making one in the plaza would.
void makeOwnPlazaCard(Realm& realm, const std::string& name);

} // namespace sample
