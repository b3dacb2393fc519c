// A resource package: its index is mounted, and every entry that it names is read.

#include "quivanelab/file/FileSystemReader.h"
#include "tests/fuzz/FuzzHost.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::FuzzHost::get().writeHome("input.mpq", {data, size});
    qv::FileSystemReader reader;
    if (!reader.load(path))
        return 0;
    std::vector<qv::FileEntry> entries;
    reader.getEntrys(entries);
    for (const qv::FileEntry& entry : entries) {
        uint32_t length = 0;
        reader.getData(entry.name, &length);
        reader.exist(entry.name);
    }
    reader.validate();
    return 0;
}
