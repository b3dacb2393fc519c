// The binary form of an editor output file, and the definitions made from it.

#include "quivanelab/core/io/InputStream.h"
#include "quivanelab/res/BINOutputLoader.h"
#include "tests/fuzz/EditorOutput.h"
#include "tests/fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzHost::get();
    qv::ByteArrayInputStream input(std::span<const uint8_t>(data, size));
    qv::BINOutputLoader loader(&input, "g2d/output/scene.bin");
    fuzz::makeEverySet(loader);
    return 0;
}
