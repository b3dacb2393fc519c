#pragma once

// The table of contents of a "QV3Z" texture container; docs/textures.md has the layout.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qv {

/// One form of the picture, or its alpha mask: a complete file of one compressed family.
struct M3ZTrunk {
    /// Four characters, such as "ETC1".
    std::string kind;
    bool flag = false;
    int32_t dataWidth = 0;
    int32_t dataHeight = 0;
    int32_t usedWidth = 0;
    int32_t usedHeight = 0;
    std::string name;
    /// Lies in the container's bytes.
    std::span<const uint8_t> data;
};

struct M3ZHeader {
    int32_t width = 0;
    int32_t height = 0;
    bool hasAlpha = false;
    std::string name;
    std::vector<M3ZTrunk> trunks;

    /// False when the bytes are no container, or end inside one.
    bool init(std::span<const uint8_t> file);
};

} // namespace qv
