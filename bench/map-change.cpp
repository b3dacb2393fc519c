// The heap in use after 100 changes of map between the town and the field, over that after 10: what each
// visit leaves behind.

#include "bench/Bench.h"
#include "bench/InWorld.h"

#include <malloc.h>

namespace {

constexpr int kFewChanges = 10;
constexpr int kManyChanges = 100;
constexpr double kLimit = 1.05;
constexpr sample::Tile kInTown{30, 22};
constexpr sample::Tile kInField{27, 23};

/// Allocated and not yet freed, mapped blocks included.
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

/// Ends where it began, in the town.
bool changeMaps(bench::InWorld& game, int changes) {
    for (int change = 0; change < changes; ++change) {
        const bool toField = change % 2 == 0;
        if (!game.travelTo(toField ? sample::kField : sample::kTown, toField ? kInField : kInTown))
            return false;
    }
    return true;
}

} // namespace

int main() {
    // The package reader logs to standard output.
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady() || !changeMaps(game, kFewChanges))
        return 1;
    const double afterFew = heapInUse();
    if (!changeMaps(game, kManyChanges - kFewChanges))
        return 1;
    return bench::report("map-change-growth", heapInUse() / afterFew, kLimit);
}
