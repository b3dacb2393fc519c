#include "sample/launch/Options.h"

#include <cstdio>

namespace sample {
namespace {

constexpr int kLargestSide = 8192;

bool parseSize(const char* text, engine::PixelSize& size) {
    int width = 0;
    int height = 0;
    char extra = 0;
    if (std::sscanf(text, "%5dx%5d%c", &width, &height, &extra) != 2)
        return false;
    size = {width, height};
    return std::min(width, height) > 0 && std::max(width, height) <= kLargestSide;
}

} // namespace

std::optional<Options> Options::parse(int count, char** arguments) {
    Options options;
    for (int index = 1; index < count; ++index) {
        const std::string_view name = arguments[index];
        const bool hasValue = index + 1 < count;
        if (name == "--no-server") {
            options.standInServers = false;
        } else if (name == "--assets" && hasValue) {
            options.assets = std::filesystem::absolute(arguments[++index]);
        } else if (name == "--home" && hasValue) {
            options.home = std::filesystem::absolute(arguments[++index]);
        } else if (name != "--size" || !hasValue || !parseSize(arguments[++index], options.size)) {
            std::fputs("options: [--assets DIR] [--home DIR] [--size WxH] [--no-server]\n", stderr);
            return std::nullopt;
        }
    }
    if (!std::filesystem::is_directory(options.assets)) {
        std::fprintf(stderr, "%s is not a folder\n", options.assets.c_str());
        return std::nullopt;
    }
    return options;
}

} // namespace sample
