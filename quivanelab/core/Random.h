// Random numbers drawn from the C library's generator, so `srand` makes them repeatable.
#pragma once

namespace qv {

/// A number in [min, max).
float getRandomF(float min, float max);

/// A whole number in [min, max); `min` when the range is empty.
int getRandomI(int min, int max);

} // namespace qv
