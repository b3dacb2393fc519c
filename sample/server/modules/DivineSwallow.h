#pragma once

// The swallow panel's side of the blood-soul cards: the list of cards that one card may feed on, the feeding,
// and the automatic upgrade with its speed-up.

#include "sample/server/Packet.h"

#include <cstdint>

namespace sample {

class Realm;

/// The swallow list of the card `targetId` (0x610d): every free pack card but the target, and whether it may
/// upgrade by itself. It is remembered, which tells the feeding that follows apart from a dissolve.
Packet swallowList(Realm& realm, uint64_t targetId);

/// Answers a 0x610e that feeds the card of the last swallow list: selector 0 feeds every listed card, any
/// other the listed card whose id ends in that byte. A target never listed (its list pushed by hand) feeds
/// on the list it would have had, when the request cannot be a dissolve: an equipped target, or a selector.
/// False, with nothing sent, for any other 0x610e.
bool answerSwallow(Realm& realm, uint64_t targetId, uint8_t selector);

} // namespace sample
