#pragma once

// The picture of a skill in the middle of its holder, on the detail pop-ups of card and magic skills.

#include <cstdint>

namespace engine {
class Node;
}

namespace quivane {

/// Puts icon `iconId` of the skill pictures, upright, in the middle of `holder` in place of the last one;
/// nothing more without the picture. With `mayRelease` the texture may go once nothing shows it.
void showSkillIcon(engine::Node& holder, uint16_t iconId, bool mayRelease);

} // namespace quivane
