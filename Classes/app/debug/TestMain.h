#pragma once

// A developer's benchmark scene. It runs a list of cases, each of which writes its figures to the log: one
// takes memory until a bound is reached, and one draws a texture every frame.

#include "engine/scene/Layer.h"
#include "quivanelab/ui/UICompoment.h"

#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace qv {
class QVTexture2D;
}

namespace quivane {

class TestMain : public engine::Layer {
public:
    static engine::Scene* scene();
    static TestMain* create();

    bool init() override;
    /// Ends the running case and starts the next, if any.
    void NextCase();
    // The handlers of the menu items that would add a compressed-texture case and a memory case. The scene
    // makes no such items: its cases are chosen in `init`, so both leave the list as it is.
    void KtxCase() {}
    void MemCase() {}

private:
    /// A case of the list.
    struct _Case {
        enum class Kind { Memory = 0, Texture = 1 };

        Kind kind;
        std::string file;
        int count;
    };

    std::deque<_Case> cases_;
};

class TestMemCase : public engine::Layer {
public:
    static constexpr uint32_t kDefaultBoundMiB = 200;

    static TestMemCase* node(TestMain* main);

    explicit TestMemCase(TestMain* main);

    /// The total at which the case stops taking memory.
    void setBoundMiB(uint32_t bound) { boundMiB_ = bound; }
    void update(float seconds) override;

    uint32_t totalMiB() const;

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    uint32_t boundMiB_ = kDefaultBoundMiB;
    TestMain* main_; ///< The scene that runs the case; it holds the case as a child.
};

class TestUICase : public qv::UICompoment {
public:
    /// It draws the texture of `file` `count` times a frame.
    static TestUICase* node(TestMain* main, const std::string& file, int count, uint16_t width,
                            uint16_t height);

    TestUICase(TestMain* main, const std::string& file, int count, uint16_t width, uint16_t height);
    ~TestUICase() override;
    void draw() override;

private:
    std::unique_ptr<qv::QVTexture2D> repeated_;
    std::unique_ptr<qv::QVTexture2D> single_;
    int count_;
    int framesDrawn_ = 0;
    std::clock_t previousFrame_ = 0;
    TestMain* main_; ///< The scene that runs the case; it holds the case as a child.
};

} // namespace quivane
