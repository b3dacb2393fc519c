#pragma once

#include <filesystem>

namespace test {

/// The folder that the build made the sample content in: "content", beside the programs' own folder.
inline std::filesystem::path sampleContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

} // namespace test
