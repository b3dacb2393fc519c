#pragma once

// An OpenGL ES 2 context and what it draws into: a window, or an offscreen buffer that needs no display.

#include <memory>

#include "engine/platform/Host.h"

struct SDL_Window;

namespace desktop {

class Surface {
public:
    enum class Kind { Window, Offscreen };

    /// Makes its context current. Null, with the reason on standard error, when there is no GL to be had.
    static std::unique_ptr<Surface> open(Kind kind, engine::PixelSize size);

    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    engine::PixelSize size() const;
    bool resize(engine::PixelSize size);
    /// Shows the frame that was drawn. An offscreen surface keeps it to be read back.
    void present();

    /// Destroys the context with all its objects and makes a fresh one, as Android may at any pause.
    bool recreateContext();

private:
    explicit Surface(Kind kind) : kind_(kind) {}

    SDL_Window* createWindow(engine::PixelSize size) const;

    Kind kind_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace desktop
