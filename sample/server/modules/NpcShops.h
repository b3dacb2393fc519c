#pragma once

// The NPC shops' goods, stock, buy-back lists and the balances of their currencies.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"

namespace sample {

/// The item goes on the shop's buy-back page, and the client is sent the new page.
void soldToShop(Realm& realm, const Id& shop, const Item& item);

} // namespace sample
