#pragma once

// A developer's scene that loads a set of test pictures, one a second, and names each as it appears.

#include "engine/scene/Layer.h"

namespace engine {
class Object;
class Scene;
} // namespace engine

namespace quivane {

class LogoScene : public engine::Layer {
public:
    static engine::Scene* scene();
    /// Null when its picture is missing.
    static LogoScene* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    // Each starts the set of that colour depth, unless one is running.
    void loading8(engine::Object* /*sender*/) { startSet(8); }
    void loading24(engine::Object* /*sender*/) { startSet(24); }
    /// The handler of a close item, which the scene does not make: it leaves the scene to the game's states.
    void menuCloseCallback(engine::Object* /*sender*/) {}
    void draw() override { engine::Layer::draw(); }
    void onExit() override { engine::Layer::onExit(); }

private:
    static constexpr int kIdle = 0;

    void startSet(int depth);

    int pictureSet_ = kIdle;
    int pictureIndex_ = 0;
};

} // namespace quivane
