// A downloaded 7z archive, counted and then extracted whole under the writable root.

#include "quivanelab/file/Un7zArchive.h"
#include "tests/fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzHost& host = fuzz::FuzzHost::get();
    host.clearHome();
    host.writeHome("input.7z", {data, size});
    qv::Un7zArchive archive;
    if (archive.open7zArchive("input.7z"))
        archive.uncompressAllFile("out/");
    return 0;
}
