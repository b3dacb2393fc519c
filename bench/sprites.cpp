// A frame of 2,000 moving 32 x 32 sprites of one texture, over the same frame drawn by SDL's GLES2 renderer.

#include "bench/Bench.h"
#include "bench/SdlCanvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"
#include "hosts/desktop/DesktopHost.h"
#include "tests/support/TempFolder.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr engine::PixelSize kScreen{800, 480};
constexpr int kFramesPerRound = 10;
constexpr double kLimit = 1.2;

/// A translucent square with an opaque core, so that blending has work to do.
engine::Image picture() {
    engine::Image image;
    image.initWithSize(kSide, kSide);
    image.setPixels(0x3080FF80, 0, 0, kSide, kSide);
    // The core covers 16 x 16 pixels from (8, 8), a quarter of the area.
    image.setPixels(0xFFC040FF, kSide / 4, kSide / 4, kSide / 2, kSide / 2);
    return image;
}

// Moves a sprite one pixel to the right each frame and keeps its row. The remainders are by 768
// and 448, so a sprite stays wholly on the screen: number 100 in frame 3 is at 3,703 % 768 = 631
// and 5,300 % 448 = 372.
SDL_Rect placeOf(int sprite, int frame) {
    return {(sprite * 37 + frame) % (kScreen.width - kSide), sprite * 53 % (kScreen.height - kSide), kSide,
            kSide};
}

class EngineFrames {
public:
    EngineFrames() {
        engine::Director::instance().setGLDefaults();
        const auto texture = engine::makeRef<engine::Texture2D>();
        texture->initWithImage(picture());
        engine::Scene* scene = engine::Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            sprites_.push_back(engine::Sprite::createWithTexture(texture));
            // Makes the position that of a corner, as in the SDL_Rect it is taken from.
            sprites_.back()->setAnchorPoint({0, 0});
            scene->addChild(sprites_.back());
        }
        engine::Director::instance().replaceScene(scene);
    }

    ~EngineFrames() {
        // The reset has to run in the context in which the scene's texture was made, whichever one
        // is current by now.
        SDL_GL_MakeCurrent(window_, context_);
        engine::Director::instance().reset();
    }

    void operator()() const {
        SDL_GL_MakeCurrent(window_, context_);
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            for (int i = 0; i < kSprites; ++i) {
                const SDL_Rect place = placeOf(i, frame);
                sprites_[i]->setPosition(engine::Point{place.x, place.y});
            }
            engine::Director::instance().runFrame(1.0f / 30);
            // Waits until the frame is really drawn. Without it, a round could end with work still
            // queued and its time would come out too short.
            glFinish();
        }
    }

private:
    // Set before the constructor's body runs, from whatever is current then, so the host's surface
    // must already be open.
    SDL_Window* window_ = SDL_GL_GetCurrentWindow();
    SDL_GLContext context_ = SDL_GL_GetCurrentContext();
    std::vector<engine::Sprite*> sprites_;
};

void drawSprites(const bench::SdlCanvas& canvas) {
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
        canvas.beginFrame();
        for (int i = 0; i < kSprites; ++i)
            canvas.copy(nullptr, placeOf(i, frame));
        canvas.endFrame();
    }
}

} // namespace

int main() {
    const test::TempFolder folder;
    desktop::DesktopHost host(
        {.assets = folder.path(), .home = folder.path(), .size = kScreen, .headless = true});
    if (!host.openSurface())
        return 1;
    // Made before the canvas, so that it picks up the host's window and context.
    const EngineFrames ours;
    const bench::SdlCanvas canvas(kScreen, picture(), SDL_BLENDMODE_BLEND);
    if (!canvas.isReady())
        return 1;
    const auto baseline = [&] { drawSprites(canvas); };
    return bench::report("sprites", bench::ratio(ours, baseline), kLimit);
}
