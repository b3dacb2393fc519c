#pragma once

// The full description of an item. Its attributes, sockets and suit are made up from its kind, quality and
// refine level.

#include "sample/server/modules/Items.h"

namespace sample {

/// Appends the detail record to the packet and gives it back.
Packet& writeDetail(Packet& packet, const Item& item);

} // namespace sample
