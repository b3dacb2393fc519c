#pragma once

// What every benchmark shares. A figure is a ratio taken within one run, so that it says the same on a
// slow machine and on a fast one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace bench {

/// The wall-clock seconds that one call takes.
template <typename Work> double seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The median time of `ours` over that of `baseline`. They run in turns, after one turn to warm up, so that
/// whatever else the machine is doing falls on both alike.
template <typename Ours, typename Baseline> double ratio(Ours&& ours, Baseline&& baseline, int rounds = 15) {
    ours();
    baseline();
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double measured = seconds(ours);
        ratios.push_back(measured / seconds(baseline));
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

/// The bytes allocated and not yet freed, mapped blocks included.
inline double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

/// For a figure of the heap, before the first GL context is made: Mesa's software rasterizer draws on the
/// calling thread. Its rasterizer threads keep the memory of frames that they have finished, and the textures
/// that those frames drew from, until they happen to reuse it, so that what they hold depends on how far they
/// fell behind: the figure would take in the machine's load as well as the game.
inline void rasterizeOnCallingThread() {
    setenv("LP_NUM_THREADS", "0", 1);
}

namespace detail {
inline std::FILE*& table() {
    static std::FILE* table = stdout;
    return table;
}
} // namespace detail

/// For code that prints on standard output: from now on only the rows of results go there.
inline void keepOutputForResults() {
    std::fflush(stdout);
    if (std::FILE* kept = fdopen(dup(STDOUT_FILENO), "w"); kept && std::freopen("/dev/null", "w", stdout))
        detail::table() = kept;
}

/// Prints the row "NAME MEASURED LIMIT" and gives the program's exit status.
inline int report(const char* name, double measured, double limit) {
    std::fprintf(detail::table(), "%s %.2f %.2f\n", name, measured, limit);
    std::fflush(detail::table());
    return measured <= limit ? 0 : 1;
}

} // namespace bench
