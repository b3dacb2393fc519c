#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << content << std::flush;
    EXPECT_TRUE(file.good()) << "cannot write " << path;
}

void writeFile(const fs::path& path, std::span<const uint8_t> content) {
    writeFile(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

std::string readFile(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

TestHost::TestHost(engine::PixelSize size, const fs::path& assets)
    : DesktopHost({.assets = assets.empty() ? path() / "assets" : assets,
                   .home = path() / "home",
                   .size = size,
                   .headless = true}),
      assets_(assets.empty() ? path() / "assets" : assets) {
    if (assets.empty())
        fs::create_directories(assets_);
}

TestHost::~TestHost() {
    stopTasks();
}

std::vector<std::string> TestHost::messageBoxes() const {
    const std::lock_guard lock(messageBoxMutex_);
    return messageBoxes_;
}

void TestHost::showMessageBox(const std::string& text, const std::string&) {
    const std::lock_guard lock(messageBoxMutex_);
    messageBoxes_.push_back(text);
}

} // namespace test

// The sanitizer guesses the extent of a loaded library's thread-local storage from its address. For the GL
// driver's it sometimes guesses wrong, and then crashes in its search for leaks after a test has passed.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:quarantine_size_mb=64:malloc_context_size=12";
}
