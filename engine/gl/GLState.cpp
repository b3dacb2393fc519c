/*
 * Keeps two records of GL state: what callers asked for, and what the current context is known to
 * hold, so that redundant GL calls are skipped. Changes to the viewport, the effective scissor or
 * the bound textures first flush the quad batch, because quads still queued belong to the old
 * state. The blend needs no flush, as it reaches GL with a material through `apply`.
 * `resetContext` brings a new context and the second record into step, and must run before other
 * calls rely on that record.
 */
#include "engine/gl/GLState.h"

#include "engine/gl/MatrixStack.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/gl/UnitBinding.h"
#include "engine/texture/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

namespace engine::gl {
namespace {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// What callers asked for. It outlives the context.
struct Wanted {
    int pixelWidth = 0;
    int pixelHeight = 0;
    // This default makes `projection` the identity (scale 1, offset 0) and keeps its divisors from
    // being zero until a viewport is set.
    Rect visibleArea{-1, -1, 2, 2};
    BlendFunc blend;
    Rect scissorArea;
    PixelBox scissor;
    bool scissorEnabled = false;
    TextureUnits units;
};

/// What the context holds. The colour unit of the last binding is the active one between calls.
struct Applied {
    std::array<GLuint, TextureUnits::kCount> bound{};
    GLenum active = TextureUnits::kFirst;
    // Empty means unknown, so the first `applyBlend` in a context always reaches GL.
    std::optional<BlendFunc> blend;
};

Wanted wanted;
Applied applied;
uint32_t generation = 1;
// Names no thread until the first `resetContext`, so `isContextThread` is false for everyone
// before that.
std::atomic<std::thread::id> contextThread;
/// Read by loading threads, which format pictures for the context without using it.
std::atomic<int> knownMaxTextureSize = 0;

// Scales and offsets that take the visible area to GL's -1 to 1. With a left edge of -100 and a
// width of 1000, the scale is 0.002 and the offset -0.8, so x = 900 lands on 1.
ShaderProgram::Projection projection() {
    const Rect& area = wanted.visibleArea;
    const float scaleX = 2 / area.size.width;
    const float scaleY = 2 / area.size.height;
    return {scaleX, scaleY, -1 - area.minX() * scaleX, -1 - area.minY() * scaleY};
}

/// The pixel edge nearest to a design coordinate, kept on the surface.
int pixelEdge(float value, float visibleStart, float visibleLength, int pixels) {
    const float edge = (value - visibleStart) / visibleLength * float(pixels);
    // Clamped before rounding, so that a huge coordinate cannot overflow the integer; `fmax` also
    // turns a NaN into 0.
    return int(std::lround(std::fmin(std::fmax(edge, 0.0f), float(pixels))));
}

// Rounds the edges, not the size, so that adjoining areas share a pixel edge with no gap or
// overlap. With 100 units on 150 pixels, 10 to 25 becomes 15 to 38, and an area starting at 25
// starts at 38 too. An area of negative size comes out as 0, since `glScissor` rejects negative
// sizes.
PixelBox toPixels(const Rect& area) {
    const Rect& visible = wanted.visibleArea;
    const auto column = [&](float x) {
        return pixelEdge(x, visible.minX(), visible.size.width, wanted.pixelWidth);
    };
    const auto row = [&](float y) {
        return pixelEdge(y, visible.minY(), visible.size.height, wanted.pixelHeight);
    };
    const int left = column(area.minX());
    const int bottom = row(area.minY());
    return {left, bottom, std::max(column(area.maxX()) - left, 0), std::max(row(area.maxY()) - bottom, 0)};
}

void applyScissor() {
    if (!wanted.scissorEnabled)
        return glDisable(GL_SCISSOR_TEST);
    const PixelBox& box = wanted.scissor;
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

void applyBlend(BlendFunc blend) {
    if (applied.blend == blend)
        return;
    applied.blend = blend;
    // One and zero factors write the source unchanged, so blending is switched off instead.
    if (blend == kBlendOpaque)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(blend.source, blend.destination);
}

void activate(GLenum unit) {
    if (applied.active == unit)
        return;
    glActiveTexture(unit);
    applied.active = unit;
}

// `unit` indexes the array, so it must be one of the `kCount` units from `kFirst`. When the name
// is already bound the active unit stays as it was, which is why `applyTextures` activates the
// colour unit itself.
void bindOn(GLenum unit, GLuint name) {
    GLuint& bound = applied.bound[unit - TextureUnits::kFirst];
    if (bound == name)
        return;
    activate(unit);
    glBindTexture(GL_TEXTURE_2D, name);
    bound = name;
}

/// Leaves the colour unit active, so that an upload that follows goes to the colour texture.
void applyTextures(TextureUnits units, GLuint colour, GLuint mask) {
    // A mask of 0 leaves the mask unit's old binding in place. The mask goes first, so that the
    // colour texture wins if both units are the same.
    if (mask != 0)
        bindOn(units.mask, mask);
    bindOn(units.colour, colour);
    activate(units.colour);
}

} // namespace

void resetContext() {
    ++generation;
    contextThread = std::this_thread::get_id();
    applied = {};
    quadBatch().reset();
    knownMaxTextureSize = 0;
    // Asks the new context at once, so that loading threads find a figure. The thread must be
    // recorded and the old figure cleared before this, or no query is made.
    maxTextureSize();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // Counts down so that `kFirst` is the last unit activated, matching the freshly cleared
    // `applied`.
    for (GLenum unit = TextureUnits::kFirst + TextureUnits::kCount; unit-- > TextureUnits::kFirst;) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // The new context knows nothing of the viewport and scissor, so both are sent again; blend and
    // textures follow with the next `apply`.
    if (wanted.pixelWidth > 0)
        glViewport(0, 0, wanted.pixelWidth, wanted.pixelHeight);
    applyScissor();
}

uint32_t contextGeneration() {
    return generation;
}

bool isContextThread() {
    return contextThread.load() == std::this_thread::get_id();
}

int maxTextureSize() {
    if (knownMaxTextureSize == 0 && isContextThread()) {
        GLint size = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        knownMaxTextureSize = size;
    }
    return knownMaxTextureSize;
}

std::string_view extensions() {
    const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return names ? names : "";
}

void setViewport(int pixelWidth, int pixelHeight, const Rect& visibleArea) {
    // A minimised window has no size; the last real one stays.
    if (pixelWidth <= 0 || pixelHeight <= 0 || visibleArea.empty())
        return;
    // Must precede the new values: `apply` takes its projection from `visibleArea` at the time of
    // drawing.
    quadBatch().flush();
    wanted.pixelWidth = pixelWidth;
    wanted.pixelHeight = pixelHeight;
    wanted.visibleArea = visibleArea;
    glViewport(0, 0, pixelWidth, pixelHeight);
}

void beginFrame(Color4 background) {
    quadBatch().reset();
    modelView().reset();
    wanted.blend = {};
    wanted.scissorArea = wanted.visibleArea;
    wanted.scissor = {0, 0, wanted.pixelWidth, wanted.pixelHeight};
    wanted.scissorEnabled = false;
    // `glClear` obeys the scissor test, so the test has to be off before the clear for the whole
    // surface to be covered.
    applyScissor();

    const auto unit = [](uint8_t channel) { return float(channel) / 255; };
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void endFrame() {
    quadBatch().flush();
}

Image readPixels() {
    quadBatch().flush();
    Image image;
    if (!image.initWithSize(wanted.pixelWidth, wanted.pixelHeight, Image::Alpha::None))
        return image;
    const std::span<uint8_t> bytes = image.getData();
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

    // GL gives the bottom row first, and whatever alpha the blending left behind.
    const size_t stride = size_t(image.getWidth()) * Image::kBytesPerPixel;
    uint8_t* const data = bytes.data();
    // Swaps rows from both ends towards the middle. With three rows the outer two change places
    // and the middle one stays; a single row never enters the loop.
    for (size_t top = 0, bottom = bytes.size() - stride; top < bottom; top += stride, bottom -= stride)
        std::swap_ranges(data + top, data + top + stride, data + bottom);
    for (size_t alpha = 3; alpha < bytes.size(); alpha += Image::kBytesPerPixel)
        data[alpha] = 255;
    return image;
}

// Only recorded, so quads already queued keep the blend of their own material.
void setBlend(BlendFunc blend) {
    wanted.blend = blend;
}

BlendFunc blend() {
    return wanted.blend;
}

void setScissor(const Rect& area) {
    wanted.scissorArea = area;
    const PixelBox box = toPixels(area);
    // Compared in pixels, so rectangles that round to the same box cost no flush, while `scissor`
    // still returns the exact area last set.
    if (box == wanted.scissor)
        return;
    wanted.scissor = box;
    // While the test is off the box is only stored; `setScissorEnabled` sends it later.
    if (!wanted.scissorEnabled)
        return;
    quadBatch().flush();
    applyScissor();
}

Rect scissor() {
    return wanted.scissorArea;
}

void setScissorEnabled(bool enabled) {
    if (enabled == wanted.scissorEnabled)
        return;
    quadBatch().flush();
    wanted.scissorEnabled = enabled;
    applyScissor();
}

bool isScissorEnabled() {
    return wanted.scissorEnabled;
}

uint32_t createTexture(const TextureParameters& parameters) {
    GLuint name = 0;
    glGenTextures(1, &name);
    setTextureParameters(name, parameters);
    return name;
}

void bindTexture(uint32_t name) {
    bindTextures(name, 0);
}

void bindTextures(uint32_t colour, uint32_t mask) {
    bindTextures(wanted.units, colour, mask);
}

void bindTextures(TextureUnits units, uint32_t colour, uint32_t mask) {
    // Flushed before binding, because drawing the queue binds textures of its own through `apply`.
    quadBatch().flush();
    applyTextures(units, colour, mask);
}

void setTextureParameters(uint32_t name, const TextureParameters& parameters) {
    if (name == 0)
        return;
    // `glTexParameteri` changes whatever is bound on the active unit. This binding is also what
    // leaves a texture from `createTexture` ready for its upload.
    bindTexture(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(parameters.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(parameters.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(parameters.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(parameters.wrapT));
}

bool setTextureUnits(TextureUnits units) {
    const auto valid = [](uint32_t unit) {
        return unit >= TextureUnits::kFirst && unit < TextureUnits::kFirst + TextureUnits::kCount;
    };
    // Both units are checked before anything changes, so a refused pair leaves the old one whole.
    // The check also keeps `bindOn` within its array for these units.
    if (!valid(units.colour) || !valid(units.mask))
        return false;
    quadBatch().flush();
    wanted.units = units;
    activate(units.colour);
    return true;
}

TextureUnits textureUnits() {
    return wanted.units;
}

void deleteTexture(uint32_t name) {
    if (name == 0)
        return;
    // Queued quads may still sample this texture, so they are drawn while it exists.
    quadBatch().flush();
    glDeleteTextures(1, &name);
    // GL unbinds a deleted texture, and may hand its name out again.
    std::ranges::replace(applied.bound, name, 0U);
}

void deleteBuffer(uint32_t name) {
    if (name == 0)
        return;
    glDeleteBuffers(1, &name);
    quadBatch().forgetBuffer(name);
}

bool apply(const Material& material) {
    return apply(material, ShaderProgram::kPlaced);
}

// Does not flush, since the batch calls it in order to draw. The shader comes first: if it cannot
// be used, textures and blend stay untouched. Textures go to the units that the shader samples,
// not to `wanted.units`. The material must have a shader.
bool apply(const Material& material, const std::array<float, 16>& placement) {
    if (!material.shader->use(projection(), placement))
        return false;
    applyTextures(material.shader->samplerUnits(), material.texture, material.mask);
    applyBlend(material.blend);
    return true;
}

} // namespace engine::gl
