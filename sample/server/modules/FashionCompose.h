#pragma once

// What a test may settle of composing fashions.

#include "sample/server/Packet.h"

#include <cstdint>

namespace sample {

class Realm;

/// Sets how far the fashion has been composed: its level, and the experience gained towards the next.
void setFashionGrade(Realm& realm, const Id& fashion, int16_t level, int32_t exp);
/// Undoes every compose since the last call, or since the role entered: the fashions made finer are worn or
/// kept as they were, at the grade that they had, and the fashions used up as materials lie in their slots of
/// the fashion bag again. The client hears of the fashions that change.
void undoComposes(Realm& realm);

} // namespace sample
