// A texture file as the texture loader reads it on a loading thread: one of the compressed containers, or a
// picture for the image decoders, chosen by the file's ending. The first byte of the input picks the ending;
// the upload, which needs GL, is left out.

#include "quivanelab/tex/QVTexture2D.h"
#include "tests/fuzz/FuzzHost.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 8> kEndings = {".m3z", ".g3z", ".pvr", ".atc",
                                                      ".ktx", ".dds", ".png", ".jpg"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string name = "input" + std::string(kEndings[data[0] % kEndings.size()]);
    fuzz::FuzzHost::get().writeHome(name, {data + 1, size - 1});
    qv::QVTexture2D texture;
    texture.initWithImageFile("save://" + name);
    return 0;
}
