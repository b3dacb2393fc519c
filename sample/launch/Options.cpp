/*
 * Turns the command line into `Options`, starting from the defaults and overwriting a field for
 * each option it meets, so the last of two equal options holds. A wrong argument prints the usage
 * and a missing assets folder its own message; both give nothing.
 */
#include "sample/launch/Options.h"

#include <cstdio>

namespace sample {
namespace {

constexpr int kLargestSide = 8192;
/// MiB: more than any phone has.
constexpr int kLargestMemory = 1 << 20;

bool parseSize(const char* text, engine::PixelSize& size) {
    int width = 0;
    int height = 0;
    char extra = 0;
    // The extra character catches trailing text: "800x480" fills two values, "800x480p" three.
    // Five digits at most are read for a side, so none can overflow an int.
    if (std::sscanf(text, "%5dx%5d%c", &width, &height, &extra) != 2)
        return false;
    size = {width, height};
    return std::min(width, height) > 0 && std::max(width, height) <= kLargestSide;
}

bool parseMemory(const char* text, int64_t& bytes) {
    int mebibytes = 0;
    char extra = 0;
    if (std::sscanf(text, "%7d%c", &mebibytes, &extra) != 1 || mebibytes <= 0 || mebibytes > kLargestMemory)
        return false;
    // Widened before the shift, since 4096 MiB already needs more than 32 bits.
    bytes = int64_t{mebibytes} << 20;
    return true;
}

std::optional<Options> usage() {
    std::fputs("options: [--assets DIR] [--home DIR] [--size WxH] [--memory MIB] [--no-server]\n", stderr);
    return std::nullopt;
}

} // namespace

std::optional<Options> Options::parse(int count, char** arguments) {
    Options options;
    for (int index = 1; index < count; ++index) {
        const std::string_view name = arguments[index];
        // An option that lacks its value at the end of the line matches no branch and falls
        // through to the usage.
        const bool hasValue = index + 1 < count;
        if (name == "--no-server") {
            options.standInServers = false;
        } else if (name == "--assets" && hasValue) {
            options.assets = std::filesystem::absolute(arguments[++index]);
        } else if (name == "--home" && hasValue) {
            options.home = std::filesystem::absolute(arguments[++index]);
        } else if (name == "--memory" && hasValue) {
            if (!parseMemory(arguments[++index], options.deviceMemory))
                return usage();
        } else if (name != "--size" || !hasValue || !parseSize(arguments[++index], options.size)) {
            return usage();
        }
    }
    // Checked after the loop, so that the default folder is tested as well.
    if (!std::filesystem::is_directory(options.assets)) {
        std::fprintf(stderr, "%s is not a folder\n", options.assets.c_str());
        return std::nullopt;
    }
    return options;
}

} // namespace sample
