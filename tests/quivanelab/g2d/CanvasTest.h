#pragma once

// A fixture for immediate-mode drawing: run some drawing code in a frame, then look at the pixels.

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "tests/support/FrameworkTest.h"

namespace test {

class CanvasTest : public FrameworkTest {
protected:
    using FrameworkTest::FrameworkTest;

    static constexpr uint32_t kBlack = 0x000000;
    static constexpr uint32_t kRed = 0xFF0000;
    static constexpr uint32_t kGreen = 0x00FF00;
    static constexpr uint32_t kBlue = 0x0000FF;
    static constexpr uint32_t kWhite = 0xFFFFFF;

    using Painter = std::function<void(qv::Graphics2D&)>;

    /// Draws a frame with the painter, which also draws the frames after it.
    void paint(Painter painter) {
        if (!canvas_)
            canvas_ = show(engine::create<Canvas>());
        canvas_->painter = std::move(painter);
        runFrame();
    }

    /// The pixel at drawing coordinates.
    uint32_t at(int x, int y) { return colorAt({x, host.frameSize().height - 1 - y}); }

    /// Red and green quarters in the first rows, blue and white ones in the last.
    static engine::Image quarters(int width, int height) {
        engine::Image image;
        image.initWithSize(width, height);
        const uint32_t colours[] = {kRed, kGreen, kBlue, kWhite};
        for (int i = 0; i < 4; ++i)
            image.setPixels(colours[i] << 8 | 0xFF, i % 2 * width / 2, i / 2 * height / 2, width / 2,
                            height / 2);
        return image;
    }

    /// The colours at the middles of a rectangle's quarters, in the order of `quarters`.
    std::array<uint32_t, 4> quartersAt(int x, int y, int width, int height) {
        const int left = x + width / 4;
        const int top = y + height / 4;
        return {at(left, top), at(left + width / 2, top), at(left, top + height / 2),
                at(left + width / 2, top + height / 2)};
    }

    static auto AreQuarters(int tolerance = 2) {
        return testing::ElementsAre(IsColor(kRed, tolerance), IsColor(kGreen, tolerance),
                                    IsColor(kBlue, tolerance), IsColor(kWhite, tolerance));
    }

    /// An unfiltered texture from an asset that holds the image.
    std::unique_ptr<qv::QVTexture2D> load(const engine::Image& image,
                                          const std::string& name = "picture.png") {
        host.writeAsset(name, image.encodePng());
        auto texture = std::make_unique<qv::QVTexture2D>(engine::PixelFormat::RGBA8888, false);
        EXPECT_TRUE(texture->initWithImageFile("res://" + name));
        return texture;
    }

private:
    struct Canvas : engine::Node {
        void draw() override {
            qv::Graphics2D graphics;
            painter(graphics);
        }

        Painter painter;
    };

    Canvas* canvas_ = nullptr;
};

} // namespace test
