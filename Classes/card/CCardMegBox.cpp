#include "Classes/card/CCardMegBox.h"

#include <cstdint>

namespace quivane {

float CCardMegBox::getScaleExpBar(int width, int current, int maximum) {
    if (current == 0)
        return 0.0f;
    if (current < maximum) {
        // In 64 bits: a large experience times the width passes the range of 32.
        const int64_t product = int64_t{width} * current;
        return static_cast<float>(product) / static_cast<float>(maximum);
    }
    return static_cast<float>(width);
}

} // namespace quivane
