#pragma once

// The soul skills: the slots that hold them and the soul tree that teaches them.

#include <cstdint>

namespace sample {
class Realm;
}

namespace sample {

/// Whether the skill is one of the soul tree's, whose details this module gives.
bool isSoulSkill(uint32_t skillId);

/// How many soul slots the role has open, which is as many souls as it can hold.
uint16_t openSoulSlots(Realm& realm);

} // namespace sample
