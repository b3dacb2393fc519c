#pragma once

// A small surface and a picture whose orientation can be told from any one pixel.

#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "tests/support/EngineTest.h"

namespace test {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

class DrawingTest : public EngineTest {
protected:
    static constexpr int kSide = 64;
    static constexpr engine::Point kMiddle{kSide / 2, kSide / 2};

    /// The colours at the top left, top right, bottom left and bottom right.
    using Quarters = std::array<uint32_t, 4>;
    static constexpr Quarters kUpright{kRed, kGreen, kBlue, kWhite};

    DrawingTest() : EngineTest({kSide, kSide}) { host.writeAsset("quarters.png", quarters().encodePng()); }

    /// 32 x 32.
    static engine::Image quarters() {
        engine::Image image;
        image.initWithSize(32, 32);
        for (int i = 0; i < 4; ++i)
            image.setPixels(kUpright[i] << 8 | 0xFF, i % 2 * 16, i / 2 * 16, 16, 16);
        return image;
    }

    static engine::Image filled(uint32_t rgba) {
        engine::Image image;
        image.initWithSize(32, 32);
        image.setPixels(rgba, 0, 0, 32, 32);
        return image;
    }

    template <class T> T* showInMiddle(T* node) {
        node->setPosition(kMiddle);
        return show(node);
    }

    /// Draws a frame, and reads the colours around the middle of the surface.
    Quarters drawQuarters() {
        runFrame();
        return {colorAt({24, 24}), colorAt({40, 24}), colorAt({24, 40}), colorAt({40, 40})};
    }

    /// Shows a node that draws by calling `paint`.
    engine::Node* showPainter(std::function<void()> paint) {
        struct Painter : engine::Node {
            explicit Painter(std::function<void()> function) : paint(std::move(function)) {}
            void draw() override { paint(); }
            std::function<void()> paint;
        };
        return show(engine::create<Painter>(std::move(paint)));
    }
};

} // namespace test
