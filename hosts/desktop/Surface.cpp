/*
 * Pairs an SDL window with an OpenGL ES 2 context. open() starts the video system if it is not
 * running, then creates the window and its context; a failed step prints SDL's error and yields
 * null. Resizing an offscreen surface keeps the context and replaces the window, while
 * recreateContext() keeps the window and replaces the context.
 */
#include "hosts/desktop/Surface.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>

namespace desktop {
namespace {

constexpr const char* kWindowTitle = "Tolvar";

// Returns false so that callers can write `succeeded || reportFailure(...)`. Call it right after
// the failure, before another SDL call changes the error.
bool reportFailure(const char* action) {
    std::fprintf(stderr, "Cannot %s: %s\n", action, SDL_GetError());
    return false;
}

// SDL keeps these attributes globally and reads them when a window or context is created, so they
// are set before each creation.
void describeContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The video system and the GL driver stay loaded to the end of the process: loading is slow, and Mesa
/// leaks when it is unloaded.
bool startVideo(Surface::Kind kind) {
    // The first surface's kind selects the video driver; later calls leave it as it is.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (kind == Surface::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The engine links the system's GLES library, so the context must come from its EGL.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Otherwise SDL would also report a touch as a mouse click, and WindowInput would pass on two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return reportFailure("start the video system");
    // SDL may turn text input on when video starts.
    SDL_StopTextInput();
    describeContext();
    return SDL_GL_LoadLibrary(nullptr) == 0 || reportFailure("load OpenGL ES");
}

} // namespace

std::unique_ptr<Surface> Surface::open(Kind kind, engine::PixelSize size) {
    if (!startVideo(kind))
        return nullptr;
    std::unique_ptr<Surface> surface(new Surface(kind));
    surface->window_ = surface->createWindow(size);
    // On failure the destructor releases whatever was already made.
    if (!surface->window_ || !surface->recreateContext())
        return nullptr;
    return surface;
}

Surface::~Surface() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

SDL_Window* Surface::createWindow(engine::PixelSize size) const {
    describeContext();
    SDL_Window* window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window)
        reportFailure("open a window");
    return window;
}

engine::PixelSize Surface::size() const {
    engine::PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

bool Surface::resize(engine::PixelSize size) {
    if (kind_ == Kind::Window) {
        SDL_SetWindowSize(window_, size.width, size.height);
        return true;
    }
    // An offscreen buffer has a fixed size, so the context moves to a new one.
    SDL_Window* replacement = createWindow(size);
    if (!replacement)
        return false;
    // The context moves before the old window is destroyed, so its textures and other objects
    // survive.
    const bool moved = SDL_GL_MakeCurrent(replacement, context_) == 0 || reportFailure("resize the surface");
    if (moved)
        std::swap(window_, replacement);
    // After a successful move the swap has left the old window here; after a failed one it is
    // still the new window.
    SDL_DestroyWindow(replacement);
    return moved;
}

void Surface::present() {
    // A swap may leave the back buffer undefined, so an offscreen frame is flushed instead.
    if (kind_ == Kind::Window)
        SDL_GL_SwapWindow(window_);
    else
        glFlush();
}

bool Surface::recreateContext() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    describeContext();
    // SDL also makes the new context current. On failure context_ is null, which the destructor
    // skips.
    context_ = SDL_GL_CreateContext(window_);
    return context_ || reportFailure("create an OpenGL ES 2 context");
}

} // namespace desktop
