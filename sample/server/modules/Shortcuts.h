#pragma once

// The pad's shortcut slots.

#include "sample/server/Realm.h"

namespace sample {

/// Every pad slot that holds the item's kind takes the count that the bag holds now, and the client is told.
void padCountChanged(Realm& realm, uint32_t templateId);

} // namespace sample
