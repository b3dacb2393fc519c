#include "quivanelab/core/Random.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace qv {

float getRandomF(float min, float max) {
    constexpr float kRandRange = 0x1p31f;
    const float value = min + static_cast<float>(std::rand()) / kRandRange * (max - min);
    // Rounding to single precision can land on the end that the range excludes.
    return value == max ? std::nextafter(max, min) : value;
}

int getRandomI(int min, int max) {
    const int64_t range = int64_t{max} - min;
    return range == 0 ? min : static_cast<int>(min + std::rand() % range);
}

} // namespace qv
