// A downloaded 7z archive, opened and then extracted whole under the writable root.
//
// The reader refuses an archive whose headers declare more than `qv::kSevenZipLargestBuffer` before anything
// is allocated by them, and the folder decoder takes no more than its window, so an allocation above the
// window is a fault: the sanitizer's own limit stands there, and stops as it would on any crash. A refused
// file is only a false from the reader.

#include "quivanelab/file/SevenZipHeaders.h"
#include "quivanelab/file/Un7zArchive.h"
#include "tests/fuzz/FuzzHost.h"

static_assert(qv::kSevenZipLargestBuffer < lzma::kWindowBytes);
static_assert(lzma::kWindowBytes == size_t{65} << 20, "the limit below is the window");

extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=65";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzHost& host = fuzz::FuzzHost::get();
    host.clearHome();
    host.writeHome("input.7z", {data, size});
    qv::Un7zArchive archive;
    if (archive.open7zArchive("input.7z"))
        archive.uncompressAllFile("out/");
    return 0;
}
