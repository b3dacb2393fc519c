// A downloaded zip archive, extracted whole under the writable root, and one entry of it read into memory as
// the package list's archives are. The raw bytes also go through the inflater of zlib streams.

#include "quivanelab/file/UnzipArchive.h"
#include "tests/fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzHost& host = fuzz::FuzzHost::get();
    host.clearHome();
    const std::string path = host.writeHome("input.zip", {data, size});
    qv::UnzipArchive::unzip("input.zip", "out/");
    uint32_t length = 0;
    qv::UnzipArchive::getFileDataFromZip(path, "a", &length);
    qv::HeapBytes inflated;
    qv::UnzipArchive::unzipData(&inflated, &length, data, static_cast<uint32_t>(size));
    return 0;
}
