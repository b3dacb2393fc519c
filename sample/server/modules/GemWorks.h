#pragma once

// What the gem works tell other modules.

#include "sample/server/Packet.h"

namespace sample {

class Realm;

/// The role's pieces of equipment that the demo recipe's compose can consume: a 16-bit count, then each with
/// its id, its gems and the fee for taking them out, and where it lies.
void writeComposeCandidates(Packet& packet, Realm& realm);

} // namespace sample
