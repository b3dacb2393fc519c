#pragma once

// The full description of an item. Its attributes, sockets and suit are made up from its kind, quality and
// refine level.

#include "sample/server/modules/Items.h"

namespace sample {

class Realm;

/// Appends the detail record to the packet and gives it back. With the realm, a recipe lists the role's
/// pieces that its compose can consume.
Packet& writeDetail(Packet& packet, const Item& item, Realm* realm = nullptr);

} // namespace sample
