/*
 * Turns the GL extension string into one flag for each compressed texture family by plain
 * substring search; either of two extension names is enough for ATC.
 */
#include "quivanelab/tex/GpuFormats.h"

namespace qv {

GpuFormats GpuFormats::fromExtensions(std::string_view extensions) {
    const auto has = [extensions](std::string_view name) { return extensions.find(name) != extensions.npos; };
    return {
        .pvrtc = has("GL_IMG_texture_compression_pvrtc"),
        .atc = has("GL_ATI_texture_compression_atitc") || has("GL_AMD_compressed_ATC_texture"),
        .s3tc = has("GL_EXT_texture_compression_s3tc"),
        .etc1 = has("GL_OES_compressed_ETC1_RGB8_texture"),
    };
}

} // namespace qv
