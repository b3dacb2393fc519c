#pragma once

// How much memory this process takes.

#include <cstdint>

namespace desktop {

/// All of the process that is in memory now.
int64_t residentBytes();

/// The part of that which is its own data: no mapped libraries, and no book-keeping of a sanitizer.
int64_t dataBytes();

} // namespace desktop
