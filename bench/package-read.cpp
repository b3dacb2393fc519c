// Reading every entry of a large package by name, against reading the same ranges straight from the file.

#include "bench/Bench.h"
#include "quivanelab/file/FileSystemReader.h"
#include "quivanelab/file/LoadData.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr int kEntries = 5000;
constexpr ssize_t kEntryBytes = 16 * 1024;
constexpr double kLimit = 1.08;

std::vector<std::string> entryNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kEntries; ++i)
        names.push_back("g2d/actor/actor_" + std::to_string(i) + "/output/actor.bin");
    return names;
}

/// Returns where the first entry's bytes lie in the file.
off_t writePackage(const std::string& path, const std::vector<std::string>& names) {
    test::PackageBuilder builder;
    for (const std::string& name : names)
        builder.add("/" + name, std::string(kEntryBytes, 'x'));
    const std::string package = builder.build();
    std::ofstream(path, std::ios::binary) << package;
    // The sum takes the entries' bytes to lie uncompressed, in one run, right before a four-byte
    // end mark: the file's size less 4, less 5,000 * 16,384 = 81,920,000. A builder that
    // compressed or padded entries would break it.
    return std::ssize(package) - std::ssize(std::string_view("QVED")) - kEntries * kEntryBytes;
}

/// Keeps the reader's own log lines out of the table of results.
bool mountQuietly(const std::string& path) {
    const int output = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    const bool mounted = qv::getFileSystem()->load(path);
    // What stdio still buffers has to leave while descriptor 1 points at standard error. Flushed
    // after the next dup2, it would land among the results.
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
    return mounted;
}

} // namespace

int main() {
    const test::TempFolder folder;
    const std::string path = folder.path() / "large.mpq";
    const std::vector<std::string> names = entryNames();
    const off_t dataStart = writePackage(path, names);
    const int file = open(path.c_str(), O_RDONLY);
    // Starts as the outcome of mounting and is cleared by a short read on either side, so a figure
    // is reported only when each read gave its full length.
    bool complete = mountQuietly(path);

    const auto throughLoader = [&] {
        for (const std::string& name : names)
            complete &= qv::loadData(name).length == kEntryBytes;
    };
    const auto fromFile = [&] {
        for (int i = 0; i < kEntries; ++i) {
            // The buffer is new for each entry but not zeroed, so the baseline pays for an
            // allocation and not for a fill.
            const auto buffer = std::make_unique_for_overwrite<char[]>(kEntryBytes);
            // Entries are equally long, so entry 2 begins 32,768 bytes after the first. pread
            // takes the offset itself and needs no seek.
            complete &= pread(file, buffer.get(), kEntryBytes, dataStart + i * kEntryBytes) == kEntryBytes;
        }
    };
    const double measured = bench::ratio(throughLoader, fromFile);
    close(file);
    if (!complete) {
        std::fputs("package-read: an entry could not be read\n", stderr);
        return 1;
    }
    return bench::report("package-read", measured, kLimit);
}
