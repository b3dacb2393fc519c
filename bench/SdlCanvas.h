#pragma once

// The baseline of the drawing benchmarks: SDL's GLES2 renderer with one texture, in a context of its own.

#include "engine/platform/Host.h"
#include "engine/texture/Image.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <string_view>

namespace bench {

class SdlCanvas {
public:
    SdlCanvas(engine::PixelSize screen, const engine::Image& picture, SDL_BlendMode blend) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // Naming a driver turns batching off unless it is asked for.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_ = SDL_CreateWindow("baseline", 0, 0, screen.width, screen.height, SDL_WINDOW_OPENGL);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     picture.getWidth(), picture.getHeight());
        SDL_UpdateTexture(texture_, nullptr, picture.getData().data(),
                          picture.getWidth() * engine::Image::kBytesPerPixel);
        SDL_SetTextureBlendMode(texture_, blend);
    }

    ~SdlCanvas() {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    /// Says on standard error why it is not.
    bool isReady() const {
        SDL_RendererInfo info;
        if (texture_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
            std::string_view(info.name) == "opengles2")
            return true;
        std::fprintf(stderr, "SDL has no GLES2 renderer: %s\n", SDL_GetError());
        return false;
    }

    void beginFrame() const { SDL_RenderClear(renderer_); }

    /// Null for the whole picture.
    void copy(const SDL_Rect* source, const SDL_Rect& place) const {
        SDL_RenderCopy(renderer_, texture_, source, &place);
    }

    /// Returns when the frame is drawn.
    void endFrame() const {
        SDL_RenderFlush(renderer_);
        glFinish();
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
};

} // namespace bench
