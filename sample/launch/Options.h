#pragma once

// The command line that the windowed and the headless game share.

#include "hosts/desktop/DesktopHost.h"
#include "tests/support/SampleContent.h"

#include <filesystem>
#include <optional>

namespace sample {

struct Options {
    /// Prints the usage and gives nothing when the arguments are wrong.
    static std::optional<Options> parse(int count, char** arguments);

    std::filesystem::path assets = test::sampleContent() / "assets";
    /// Empty when none was given.
    std::filesystem::path home;
    engine::PixelSize size{800, 480};
    /// The bytes of memory that the game takes the device to have; 0 for this machine's.
    int64_t deviceMemory = 0;
    bool standInServers = true;
};

} // namespace sample
