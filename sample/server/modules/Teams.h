#pragma once

// What other modules ask of the role's party.

#include "sample/server/Realm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

/// Another member of the role's party.
struct PartyMate {
    uint32_t roleId = 0;
    std::string name;
};

/// Whether the role being played is in a party.
bool inAParty(Realm& realm);

/// The other members of the role's party, in the order they joined; none while it is in no party.
std::vector<PartyMate> partyMates(Realm& realm);

} // namespace sample
