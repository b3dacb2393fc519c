// A downloaded zip archive, extracted whole under the writable root, and one entry of it read into memory as
// the package list's archives are. The raw bytes also go through the inflater of zlib streams.

#include "quivanelab/file/UnzipArchive.h"
#include "tests/fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzHost& host = fuzz::FuzzHost::get();
    host.clearHome();
    const std::string path = host.writeHome("input.zip", {data, size});
    qv::UnzipArchive::unzip("input.zip", "out/");
    qv::UnzipArchive::getFileDataFromZip(path, "a");
    qv::UnzipArchive::unzipData({data, size});
    return 0;
}
