#pragma once

// Which families of compressed textures the GPU takes.

#include <string_view>

namespace qv {

/// The four families that the registry's probe looks for, so that the readers consult the same answers the
/// probe wrote and a test can stand in for a GPU by setting them.
struct GpuFormats {
    bool pvrtc = false;
    bool atc = false;
    bool s3tc = false;
    bool etc1 = false;

    static GpuFormats fromExtensions(std::string_view extensions);

    bool operator==(const GpuFormats&) const = default;
};

/// None until the registry's probe has run, which is before any texture is loaded. The registry names each
/// answer as its own class-wide flag.
inline constinit GpuFormats probedGpuFormats;

inline GpuFormats& gpuFormats() {
    return probedGpuFormats;
}

} // namespace qv
