#pragma once

// How backgrounds hold their pictures. Copies share one, and it is freed with the last of them.

#include <memory>

namespace qv {

class IImage;

/// A `std::unique_ptr<IImage>` converts to it.
using SharedImage = std::shared_ptr<IImage>;

/// Refers to a picture whose owner keeps it for as long as it is drawn, and never frees it.
inline SharedImage borrowImage(IImage* image) {
    return {SharedImage(), image};
}

} // namespace qv
