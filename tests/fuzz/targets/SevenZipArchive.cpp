// A downloaded 7z archive, counted and then extracted whole under the writable root.
//
// The reader refuses an archive whose headers declare more than `qv::kSevenZipLargestBuffer` before anything
// is allocated by them, so an allocation above that bound is a fault: the sanitizer's own limit stands just
// above it, and stops there as it would on any crash. A refused file is only a false from the reader.

#include "quivanelab/file/SevenZipHeaders.h"
#include "quivanelab/file/Un7zArchive.h"
#include "tests/fuzz/FuzzHost.h"

static_assert(qv::kSevenZipLargestBuffer == uint64_t{64} << 20, "the limit below is one MiB above the bound");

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
