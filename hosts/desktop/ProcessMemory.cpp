/*
 * Measures this process's memory from the page counts that Linux reports, or from a sanitizer's
 * allocator when one is present.
 */
#include "hosts/desktop/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

/// Null unless a sanitizer's allocator is linked in.
extern "C" [[gnu::weak, gnu::visibility("default")]] size_t __sanitizer_get_current_allocated_bytes();

namespace desktop {
namespace {

struct PageCounts {
    int64_t mapped = 0;
    int64_t resident = 0;
    int64_t fileBacked = 0;
};

PageCounts countPages() {
    PageCounts pages;
    // The counts are in pages, and stay 0 if the file cannot be read.
    std::ifstream("/proc/self/statm") >> pages.mapped >> pages.resident >> pages.fileBacked;
    return pages;
}

} // namespace

int64_t residentBytes() {
    return countPages().resident * sysconf(_SC_PAGESIZE);
}

int64_t dataBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
    const PageCounts pages = countPages();
    // With 5000 resident pages, 3000 of them file-backed, and 4096-byte pages, this gives
    // 8,192,000 bytes.
    return (pages.resident - pages.fileBacked) * sysconf(_SC_PAGESIZE);
}

} // namespace desktop
