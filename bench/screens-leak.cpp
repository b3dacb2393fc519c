// screens-leak: the heap in use after every screen of the screen table has been opened, drawn and closed 22
// times, over that after twice: what each visit to a screen leaves behind. The first passes fill the caches,
// so counting starts once they are warm. The software GL driver draws on the game's thread, as in the
// map-change figure, so that the backlog of its own threads does not count as the game's.

#include "bench/Bench.h"
#include "bench/ScreenPasses.h"

namespace {

constexpr int kWarmPasses = 2;
constexpr int kCountedPasses = 20;
constexpr double kLimit = 1.02;

bool passes(bench::ScreenPasses& game, int count) {
    for (int pass = 0; pass < count; ++pass) {
        if (!game.pass())
            return false;
    }
    return true;
}

} // namespace

int main() {
    bench::rasterizeOnCallingThread();
    // The package reader logs to standard output.
    bench::keepOutputForResults();
    bench::ScreenPasses game;
    if (!game.isReady() || !passes(game, kWarmPasses))
        return 1;
    const double warm = game.restingHeap();
    if (!passes(game, kCountedPasses))
        return 1;
    return bench::report("screens-leak", game.restingHeap() / warm, kLimit);
}
