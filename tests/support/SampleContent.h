#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// The folder that the build made the sample content in: "content", beside the programs' own folder.
inline std::filesystem::path sampleContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

/// The same content with the contrary layouts of one side, "on" or "off": in "content-contrary", beside
/// "content".
inline std::filesystem::path contraryContent(std::string_view side) {
    return sampleContent().parent_path() / "content-contrary" / side;
}

/// An input kept in tests/fuzz/corpus/TARGET/, which the build copies beside the programs' own folder.
inline std::filesystem::path keptFuzzInput(const std::string& target, const std::string& name) {
    return sampleContent().parent_path() / "fuzz-corpus" / target / name;
}

} // namespace test
