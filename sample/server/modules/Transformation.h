#pragma once

// The role's second form, for set-ups that start with the form made.

#include <cstdint>

namespace sample {

class Realm;

/// Makes the role's form with the calling given, resting, as the role's own choice makes it. False, with
/// nothing changed, when the role has a form already or no new form may take that calling.
bool createForm(Realm& realm, uint8_t calling);

} // namespace sample
