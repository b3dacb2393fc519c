#pragma once

// The scene graph without a host or GL: a running scene, and nodes that write down what happens to them.

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {

class SceneFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    using Events = std::vector<std::string>;

    /// Notes each event as "NAME EVENT", and then runs the reaction that the test gave for it.
    template <class Base> struct Spy : Base {
        Spy(SceneFixture* fixture, std::string spyName) : test(*fixture), name(std::move(spyName)) {}
        ~Spy() override { note("gone"); }

        void onEnter() override {
            note("enter");
            Base::onEnter();
        }
        void onEnterTransitionDidFinish() override {
            note("shown");
            Base::onEnterTransitionDidFinish();
        }
        void onExit() override {
            note("exit");
            Base::onExit();
        }
        void draw() override { note("draw"); }

        void note(const std::string& event) {
            test.events_.push_back(name + " " + event);
            if (const auto reaction = on.find(event); reaction != on.end())
                reaction->second();
        }

        SceneFixture& test;
        std::string name;
        std::map<std::string, std::function<void()>> on;
    };

    SceneFixture() {
        director.reset();
        director.replaceScene(scene);
        runFrame(0);
    }
    ~SceneFixture() override {
        scene.reset();
        director.reset();
    }

    /// Adds a spy that only its parent holds.
    template <class T = Spy<engine::Node>> T* add(engine::Node* parent, std::string name, int zOrder = 0) {
        const auto node = engine::makeRef<T>(this, std::move(name));
        node->init();
        parent->addChild(node, zOrder);
        return node;
    }

    void runFrame(float seconds = kFrame) { director.runFrame(seconds, engine::Director::Drawing::Off); }
    void runFrames(int count) {
        while (count-- > 0)
            runFrame();
    }

    void note(const std::string& event) { events_.push_back(event); }
    /// What has happened since the last call.
    Events events() { return std::exchange(events_, {}); }

    engine::Director& director = engine::Director::instance();
    engine::Ref<engine::Scene> scene = engine::makeRef<engine::Scene>();

private:
    Events events_;
};

MATCHER_P2(IsAt, x, y, "is at " + std::to_string(x) + ", " + std::to_string(y)) {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return arg.distanceTo({x, y}) < 0.01f;
}

} // namespace test
