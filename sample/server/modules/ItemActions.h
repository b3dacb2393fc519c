#pragma once

// Using an item of the bag, whether from its detail pop-up or from the pad.

#include "sample/server/Realm.h"

namespace sample {

/// Uses one of the items in that slot of the bag: a draught or a food restores what its template names. Empty
/// when it was used, else why not, and the item is kept.
std::string useBagItem(Realm& realm, int16_t slot);

} // namespace sample
