/*
 * Runs a queue of benchmark cases, one at a time, as children of the scene. `init` fills the queue
 * and calls `NextCase`, which removes the running case and adds a node for the next one. From then
 * on the engine drives the case: the memory case works in `update`, the texture case in `draw`.
 */
#include "Classes/app/debug/TestMain.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/tex/QVTexture2D.h"

#include <cstring>
#include <new>

namespace quivane {
namespace {

constexpr uint32_t kMiB = 1 << 20;
constexpr uint32_t kBlockMiB = 10;
constexpr engine::Point kSingleTexturePlace{10, 10};

// Never gives null: a failed load is logged and the texture object is returned all the same.
std::unique_ptr<qv::QVTexture2D> loadTexture(const std::string& file) {
    auto texture = std::make_unique<qv::QVTexture2D>(engine::PixelFormat::RGBA8888);
    if (!texture->initWithImageFile(file))
        engine::log("benchmark: cannot load %s", file.c_str());
    return texture;
}

} // namespace

engine::Scene* TestMain::scene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

TestMain* TestMain::create() {
    return engine::create<TestMain>();
}

bool TestMain::init() {
    if (!Layer::init())
        return false;
    setScaleY(-1);
    cases_.push_back({_Case::Kind::Texture, "2.atc", 1});
    engine::log("benchmark: begin");
    // The queue has to be filled before this call, or the run would end at once.
    NextCase();
    return true;
}

void TestMain::NextCase() {
    removeAllChildren();
    if (cases_.empty())
        return engine::log("benchmark: end");
    // Moved out before `pop_front`, which destroys the element at the front.
    const _Case next = std::move(cases_.front());
    cases_.pop_front();
    const engine::Size window = engine::Director::instance().getWinSize();
    if (next.kind == _Case::Kind::Memory)
        addChild(TestMemCase::node(this));
    else
        addChild(
            TestUICase::node(this, next.file, next.count, uint16_t(window.width), uint16_t(window.height)));
}

// The memory case

TestMemCase* TestMemCase::node(TestMain* main) {
    return engine::create<TestMemCase>(main);
}

TestMemCase::TestMemCase(TestMain* main) : main_(main) {
    // From here the case takes one block per update until it reaches its bound or an allocation
    // fails.
    scheduleUpdate();
}

uint32_t TestMemCase::totalMiB() const {
    return uint32_t(blocks_.size()) * kBlockMiB;
}

void TestMemCase::update(float) {
    // The non-throwing form gives null when memory runs out, so the case stops quietly and keeps
    // the blocks it has.
    std::unique_ptr<char[]> block(new (std::nothrow) char[kBlockMiB * kMiB]);
    if (!block)
        return unscheduleUpdate();
    // Pages count only once they are written to.
    std::memset(block.get(), '1', kBlockMiB * kMiB);
    blocks_.push_back(std::move(block));
    engine::log("benchmark: the process has %d MiB, %u MiB of them taken here",
                int(qv::PlatformHelper::getSelfMemory() / kMiB), totalMiB());
    // The total grows in steps of 10 MiB, so the default bound of 200 is met after 20 blocks,
    // while a bound of 25 would stop at 30.
    if (totalMiB() >= boundMiB_)
        unscheduleUpdate();
}

// The texture case

TestUICase* TestUICase::node(TestMain* main, const std::string& file, int count, uint16_t width,
                             uint16_t height) {
    return engine::create<TestUICase>(main, file, count, width, height);
}

TestUICase::TestUICase(TestMain* main, const std::string& file, int count, uint16_t width, uint16_t height)
    : UICompoment(width, height), repeated_(loadTexture(file)), single_(loadTexture(file)), count_(count),
      main_(main) {}

// Defined here because the header only forward-declares `QVTexture2D`, and the `unique_ptr`
// members need the complete type to delete it.
TestUICase::~TestUICase() = default;

void TestUICase::draw() {
    // `std::clock` counts the processor time of the process, not elapsed time, so time spent
    // waiting need not show in the figure.
    const std::clock_t now = std::clock();
    // The first draw has no earlier reading to compare with. The second logs "frame 1", the span
    // from the start of the first draw to its own.
    if (framesDrawn_ > 0) {
        engine::log("benchmark: frame %d, %d draws, %d ms", framesDrawn_, count_,
                    int(int64_t(now - previousFrame_) * 1000 / CLOCKS_PER_SEC));
    }
    previousFrame_ = now;
    for (int drawn = 0; drawn < count_; ++drawn)
        repeated_->drawAtPoint({0, 0});
    ++framesDrawn_;
    single_->drawAtPoint(kSingleTexturePlace);
    UICompoment::draw();
}

} // namespace quivane
