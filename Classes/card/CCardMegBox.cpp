#include "Classes/card/CCardMegBox.h"

#include <cstdint>

namespace quivane {

float CCardMegBox::getScaleExpBar(int width, int current, int maximum) {
    if (current == 0)
        return 0.0f;
    if (current < maximum) {
        // The product wraps as a 32-bit number would, rather than overflow.
        const auto product =
            static_cast<int32_t>(static_cast<uint32_t>(width) * static_cast<uint32_t>(current));
        return static_cast<float>(product) / static_cast<float>(maximum);
    }
    return static_cast<float>(width);
}

} // namespace quivane
