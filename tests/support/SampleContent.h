#pragma once

#include <filesystem>
#include <string>

namespace test {

/// The folder that the build made the sample content in: "content", beside the programs' own folder.
inline std::filesystem::path sampleContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

/// The same content with contrary layouts: "content-contrary", beside "content".
inline std::filesystem::path contraryContent() {
    return sampleContent().parent_path() / "content-contrary";
}

/// An input kept in tests/fuzz/corpus/TARGET/, which the build copies beside the programs' own folder.
inline std::filesystem::path keptFuzzInput(const std::string& target, const std::string& name) {
    return sampleContent().parent_path() / "fuzz-corpus" / target / name;
}

} // namespace test
