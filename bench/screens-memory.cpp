// screens-memory: the resident memory that the game holds after it has opened, drawn and closed every screen
// of the screen table once, over the game's own budget on a small device. It is the process's resident set
// now, from /proc/self/statm, above what the process had with just the stand-in servers and an empty GL
// window: the peak that getrusage gives would count what a screen held only while it was open. The software
// GL driver draws on the game's thread, so that what is counted is the game's and not the frames and textures
// that the driver's own threads hold on to while they lag behind.

#include "Classes/app/PublicConst.h"
#include "bench/Bench.h"
#include "bench/ScreenPasses.h"

namespace {

constexpr double kLimit = 0.6;
constexpr double kBytesPerMebibyte = 1 << 20;
/// For the last of what the screens let go to be released.
constexpr double kRestSeconds = 2;

} // namespace

int main() {
    bench::rasterizeOnCallingThread();
    // The package reader logs to standard output.
    bench::keepOutputForResults();
    bench::ScreenPasses game;
    if (!game.isReady() || !game.pass())
        return 1;
    game.runFor(kRestSeconds);
    const double budget = quivane::PublicConst::kSmallBudget * kBytesPerMebibyte;
    return bench::report("screens-memory", double(game.residentGrowth()) / budget, kLimit);
}
