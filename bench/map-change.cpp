// The heap in use after 300 changes of map between the town and the field, over that after 30: what each
// visit leaves behind. The first visits fill the caches, so counting starts once they are warm. Each figure
// is the median of those at the last few returns to the town, since what the caches hold at any one moment
// varies. The software GL driver draws on the game's thread, so that the heap is the game's and not the
// backlog of the driver's own threads.

#include "bench/Bench.h"
#include "bench/InWorld.h"

namespace {

constexpr int kFewChanges = 30;
constexpr int kManyChanges = 300;
constexpr int kSampledReturns = 3;
constexpr double kLimit = 1.02;
constexpr sample::Tile kInTown{30, 22};
constexpr sample::Tile kInField{27, 23};

/// Goes on from `done` changes up to `total`, and ends where it began, in the town. Gives the median heap of
/// the last few returns, or nothing.
std::optional<double> changeMaps(bench::InWorld& game, int done, int total) {
    std::vector<double> heaps;
    for (int change = done; change < total; ++change) {
        const bool toField = change % 2 == 0;
        if (!game.travelTo(toField ? sample::kField : sample::kTown, toField ? kInField : kInTown))
            return std::nullopt;
        if (!toField && total - change <= 2 * kSampledReturns)
            heaps.push_back(bench::heapInUse());
    }
    std::ranges::sort(heaps);
    return heaps[heaps.size() / 2];
}

} // namespace

int main() {
    bench::rasterizeOnCallingThread();
    // The package reader logs to standard output.
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady())
        return 1;
    const auto afterFew = changeMaps(game, 0, kFewChanges);
    const auto afterMany = afterFew ? changeMaps(game, kFewChanges, kManyChanges) : std::nullopt;
    if (!afterMany)
        return 1;
    return bench::report("map-change-growth", *afterMany / *afterFew, kLimit);
}
