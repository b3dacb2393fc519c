#pragma once

// A running stage that is flipped as a screen's is, so that its coordinates are the test's view coordinates.

#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIStage.h"
#include "tests/support/FrameworkTest.h"

namespace test {

class StageFixture : public FrameworkTest {
protected:
    void SetUp() override {
        stage = show(engine::create<qv::UIStage>());
        stage->setScaleY(-1);
        stage->setPositionY(director().getWinSize().height);
    }

    /// Adds a component that takes touches, to the stage unless a parent is given.
    template <class T> T* place(T* component, engine::Point position, engine::Node* parent = nullptr) {
        component->setPosition(position);
        component->setEnable(true);
        (parent ? parent : stage)->addChild(component);
        return component;
    }

    template <class T = qv::UICompoment> T* add(const engine::Rect& bounds, engine::Node* parent = nullptr) {
        return place(engine::create<T>(uint16_t(bounds.size.width), uint16_t(bounds.size.height)),
                     bounds.origin, parent);
    }

    static void paint(qv::UICompoment* component, const qv::Color& color) {
        component->setLayerRect(qv::UILayerRect::createWithColor(color, color));
    }

    /// Writes an asset of one 0xRRGGBBAA colour.
    void writePicture(const std::string& name, int width, int height, uint32_t color) {
        engine::Image picture;
        picture.initWithSize(width, height);
        picture.setPixels(color, 0, 0, width, height);
        host.writeAsset(name, picture.encodePng());
    }

    qv::UIStage* stage = nullptr;
};

} // namespace test
