#include "tests/fuzz/FuzzHost.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "quivanelab/file/FileControl.h"
#include "tests/support/RecordingAudio.h"

#include <algorithm>
#include <fstream>

namespace fuzz {
namespace {

/// The shell's side of every call is missing, as on a desktop without one.
class NoJava final : public engine::JavaBridge {
public:
    Reply invoke(const engine::JavaMethod&, std::span<const engine::JavaValue>, engine::JavaType) override {
        return {};
    }
};

/// Bounds what a layout can make the host draw, since its sizes come from the input.
constexpr int kMaxTextSide = 256;

} // namespace

FuzzHost& FuzzHost::get() {
    static FuzzHost host;
    return host;
}

FuzzHost::FuzzHost() {
    std::error_code ignored;
    std::filesystem::create_directories(assets(), ignored);
    std::filesystem::create_directories(home(), ignored);
    engine::FileUtils::setResourcePath(assets().string() + "/");
    engine::FileUtils::setWritablePath(home().string() + "/");
    qv::FileControl::resetPathState();
    engine::Host::install(this);
}

std::string FuzzHost::writeHome(const std::string& name, std::span<const uint8_t> bytes) const {
    const std::filesystem::path file = home() / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return file.string();
}

void FuzzHost::clearHome() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(home(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

engine::TextBitmap FuzzHost::renderText(const engine::TextRequest& request) {
    // A blank picture of the asked size stands in for the text.
    const int width = std::clamp(request.width, 1, kMaxTextSide);
    const int height = std::clamp(request.height, 1, kMaxTextSide);
    return {width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
}

engine::AudioEngine& FuzzHost::audio() {
    static test::RecordingAudio silence;
    return silence;
}

engine::JavaBridge& FuzzHost::java() {
    static NoJava none;
    return none;
}

} // namespace fuzz
