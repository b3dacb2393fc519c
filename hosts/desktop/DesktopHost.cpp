#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/Keyring.h"
#include "hosts/desktop/MixerAudio.h"
#include "hosts/desktop/ProcessMemory.h"
#include "hosts/desktop/Surface.h"
#include "hosts/desktop/TextRasterizer.h"
#include "hosts/desktop/shell/DeviceServices.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "hosts/desktop/shell/TaskPool.h"

namespace desktop {
namespace {

using engine::FileUtils;
using engine::shell::kTaskPool;

constexpr size_t kWorkerCount = 3;
/// Like a device's uptime, the stepped clock doesn't start at 0, which callers take to mean "never".
constexpr double kSteppedClockStart = 1000;

/// What loading the GL driver and making the first context took. The driver stays for the process's life.
std::atomic<int64_t> driverBytes{0};

/// The largest block that the C heap serves from its own pages; a larger one has pages of its own, which go
/// back to the system as it is freed. A phone's allocator hands such blocks back at once. The C library would
/// raise this bound to the size of each larger block that is freed, up to 32 MiB, and so keep the freed room
/// of pictures, their decoding and the GL driver's copies of them inside the heap, resident and counted
/// against the budget, wherever a smaller block that stays pins it. Fixed, it stays where the library starts.
constexpr int kLargestHeapBlock = 128 << 10;

void handLargeBlocksBack() {
    static const bool done = mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) != 0;
    if (!done)
        engine::log("The C heap keeps its own bound for large blocks");
}

/// SDL's box blocks its caller until it is dismissed. Boxes take turns.
void showBoxAndWait(const std::string& text, const std::string& title) {
    static std::mutex turn;
    const std::lock_guard lock(turn);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

} // namespace

DesktopHost::DesktopHost(HostOptions options)
    : options_(std::move(options)), shell_(std::make_unique<NativeShell>()),
      text_(std::make_unique<TextRasterizer>()), audio_(std::make_unique<MixerAudio>(options_.headless)),
      startWallTime_(std::floor(Host::wallTime())) {
    handLargeBlocksBack();
    std::error_code error;
    std::filesystem::create_directories(options_.home, error);
    if (error)
        std::fprintf(stderr, "Cannot create %s: %s\n", options_.home.c_str(), error.message().c_str());
    FileUtils::setResourcePath(options_.assets);
    FileUtils::setWritablePath(options_.home);
    defineDeviceServices(*this);
    install(this);
}

DesktopHost::~DesktopHost() {
    stopTasks();
}

bool DesktopHost::openSurface() {
    const int64_t before = dataBytes();
    surface_ = Surface::open(isHeadless() ? Surface::Kind::Offscreen : Surface::Kind::Window, options_.size);
    if (driverBytes == 0)
        driverBytes = dataBytes() - before;
    return surface_ != nullptr;
}

int64_t DesktopHost::memoryOverhead() const {
    return residentBytes() - std::max<int64_t>(dataBytes() - driverBytes, 0);
}

void DesktopHost::serveTasks(TaskRunner runner) {
    stopTasks();
    tasks_ = std::make_unique<TaskPool>(kWorkerCount);
    TaskPool* pool = tasks_.get();
    shell_->define(kTaskPool, "executeTask",
                   [pool, runner](int64_t task, const std::string& name, bool autoDelete, int32_t priority) {
                       return pool->add([=](bool canceled) { runner(task, name, autoDelete, canceled); },
                                        priority);
                   });
    shell_->define(kTaskPool, "cancelTask", [pool](int32_t id) { return pool->cancel(id); });
}

void DesktopHost::waitForTasks() {
    if (tasks_)
        tasks_->waitUntilIdle();
}

void DesktopHost::stopTasks() {
    shell_->removeClass(kTaskPool);
    tasks_.reset();
}

void DesktopHost::advanceClock(double seconds) {
    steppedTime_ += seconds;
}

double DesktopHost::now() const {
    return isHeadless() ? kSteppedClockStart + steppedTime_ : Host::now();
}

double DesktopHost::wallTime() const {
    return isHeadless() ? startWallTime_ + steppedTime_ : Host::wallTime();
}

engine::PixelSize DesktopHost::frameSize() const {
    return surface_ ? surface_->size() : options_.size;
}

void DesktopHost::openKeyboard() {
    keyboardOpen_ = true;
    if (!isHeadless())
        SDL_StartTextInput();
}

void DesktopHost::closeKeyboard() {
    keyboardOpen_ = false;
    if (!isHeadless())
        SDL_StopTextInput();
}

void DesktopHost::showMessageBox(const std::string& text, const std::string& title) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    if (!isHeadless())
        std::thread(showBoxAndWait, text, title).detach();
}

void DesktopHost::openUrl(const std::string& url) {
    if (isHeadless())
        engine::log("A web page was asked for");
    else if (SDL_OpenURL(url.c_str()) != 0)
        engine::log("Cannot open the browser: %s", SDL_GetError());
}

engine::TextBitmap DesktopHost::renderText(const engine::TextRequest& request) {
    return text_->render(request);
}

std::unique_ptr<engine::GlyphFont> DesktopHost::createGlyphFont() {
    return TextRasterizer::createGlyphFont();
}

engine::AudioEngine& DesktopHost::audio() {
    return *audio_;
}

engine::JavaBridge& DesktopHost::java() {
    return *shell_;
}

std::optional<std::string> DesktopHost::loadSecret(const std::string& key) {
    if (!isHeadless())
        return keyring::load(FileUtils::getWritablePath(), key);
    const auto found = headlessSecrets_.find(key);
    return found == headlessSecrets_.end() ? std::nullopt : std::optional(found->second);
}

bool DesktopHost::storeSecret(const std::string& key, const std::string& secret) {
    if (!isHeadless())
        return keyring::store(FileUtils::getWritablePath(), key, secret);
    if (secret.empty())
        headlessSecrets_.erase(key);
    else
        headlessSecrets_[key] = secret;
    return true;
}

} // namespace desktop
