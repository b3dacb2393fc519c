#pragma once

// The command line that the windowed and the headless game share.

#include "hosts/desktop/DesktopHost.h"

#include <filesystem>
#include <optional>

namespace sample {

/// The folder that the build made the sample content in: "content", beside the programs' own folder.
std::filesystem::path contentFolder();

struct Options {
    /// Prints the usage and gives nothing when the arguments are wrong.
    static std::optional<Options> parse(int count, char** arguments);

    std::filesystem::path assets = contentFolder() / "assets";
    /// Empty when none was given.
    std::filesystem::path home;
    engine::PixelSize size{800, 480};
    bool standInServers = true;
};

} // namespace sample
