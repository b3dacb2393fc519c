#pragma once

// Which families of compressed textures the GPU takes.

#include <string_view>

namespace qv {

/// The registry's four support flags (s_gIsPVRTCsupported, s_gIsATITCsupported, s_gIsS3TCsupported and
/// s_gIsETCsupported) as one record, so that the readers consult the same answers the probe wrote and a test
/// can stand in for a GPU by setting it.
struct GpuFormats {
    bool pvrtc = false;
    bool atc = false;
    bool s3tc = false;
    bool etc1 = false;

    static GpuFormats fromExtensions(std::string_view extensions);

    bool operator==(const GpuFormats&) const = default;
};

/// None until the registry's probe has run, which is before any texture is loaded.
GpuFormats& gpuFormats();

} // namespace qv
