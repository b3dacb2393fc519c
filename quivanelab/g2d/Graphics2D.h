#pragma once

// The drawing context through which every framework node paints: set a colour, an alpha, a blend and
// transforms, then draw. Transforms act on the engine's one model-view stack and everything goes through the
// engine's batch, so a context costs next to nothing and a node may make one inside its draw.
// An image's first row lies at the smaller y. GL thread only.

#include "quivanelab/g2d/Blend.h"
#include "quivanelab/g2d/Color.h"
#include "quivanelab/g2d/ImageAnchor.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/g2d/TileTransform.h"

#include <span>
#include <vector>

namespace qv {

class IImage;
class QVTexture2D;

class Graphics2D {
public:
    /// Starts with the blend that is in force, and sets the colour of lines to white.
    Graphics2D();
    virtual ~Graphics2D() = default;
    Graphics2D(const Graphics2D&) = delete;
    Graphics2D& operator=(const Graphics2D&) = delete;

    /// The context that particles, avatars and most of the UI share.
    static Graphics2D* getGobal();

    /// The colour of lines and shapes. It does not tint images.
    void setColor(const Color& color);
    void setColor(float r, float g, float b, float a) { setColor({r, g, b, a}); }
    Color getColor() const { return color_; }
    void pushColor();
    void popColor();

    /// The alpha of everything but `fillRect`. Both setters return the alpha that was in force.
    float getAlpha() const { return renderColor_.a; }
    float setAlpha(float alpha);
    float mulAlpha(float factor) { return setAlpha(getAlpha() * factor); }

    /// What images are multiplied by. Its alpha is the context's alpha.
    void setRenderColor4F(float r, float g, float b, float a) { renderColor_ = {r, g, b, a}; }
    const Color& getRenderColor4F() const { return renderColor_; }

    void setBlend(Blend blend);
    Blend getBlend() const { return blend_; }
    void pushBlend();
    void popBlend();

    void translate(float x, float y);
    void rotate(float degrees);
    void scale(float x, float y);
    void pushTransform();
    void popTransform();

    /// Switch a GL capability, after drawing what is batched.
    static void cglEnable(GLenum capability);
    static void cglDisable(GLenum capability);

    void drawLine(float x1, float y1, float x2, float y2);
    void drawRect(float x, float y, float w, float h);
    /// In the drawing colour with its own alpha alone.
    void fillRect(float x, float y, float w, float h);
    /// The last point is not joined to the first.
    void drawPolygon(std::span<const engine::Point> points);
    void fillPolygon(std::span<const engine::Point> points);
    void drawOval(float x, float y, float w, float h);
    void fillOval(float x, float y, float w, float h);
    /// Part of the ellipse inside the rectangle, in degrees from the positive x axis.
    void drawArc(float x, float y, float w, float h, float start, float extent);
    void fillArc(float x, float y, float w, float h, float start, float extent);

    /// Chooses the image of the calls below. With null they draw nothing.
    void beginImage(QVTexture2D* texture);

    // (sx, sy, sw, sh) is a region of the image in pixels; (x, y, w, h) is where it goes.
    void drawImage(float x, float y);
    void drawImageSize(float x, float y, float w, float h);
    void drawImageScale(float x, float y, float factorX, float factorY);
    void drawImageRegion(float sx, float sy, float sw, float sh, float x, float y);
    void drawImageRegionSize(float sx, float sy, float sw, float sh, float x, float y, float w, float h);
    /// The part of the image that lies under the ellipse, where it lies.
    void drawImageRegionShape(const EllipseTriangleFan& shape);

    // The same after `beginImage(texture)`.
    void drawImage(QVTexture2D* texture, float x, float y);
    void drawImageSize(QVTexture2D* texture, float x, float y, float w, float h);
    void drawImageScale(QVTexture2D* texture, float x, float y, float factorX, float factorY);
    void drawImageRegion(QVTexture2D* texture, float sx, float sy, float sw, float sh, float x, float y);
    void drawImageRegionSize(QVTexture2D* texture, float sx, float sy, float sw, float sh, float x, float y,
                             float w, float h);
    void drawImageRegionShape(QVTexture2D* texture, const EllipseTriangleFan& shape);

    /// Fill the rectangle with the region: stretched, or with `repeat` tiled both ways, across only (H) or
    /// down only (V). The last tile is cut, not squeezed.
    void drawRegionLoop(float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                        bool repeat);
    void drawRegionLoopH(float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                         bool repeat);
    void drawRegionLoopV(float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                         bool repeat);

    /// The region at its own size, placed inside the rectangle.
    void drawRegionAnchor(QVTexture2D* texture, float sx, float sy, float sw, float sh, float x, float y,
                          float w, float h, ImageAnchor anchor);

private:
    /// Made by the first `getGobal()` and never destroyed. GL thread only, as everything here.
    static inline Graphics2D* g_pGobal = nullptr;

    Color color_;
    Color renderColor_;
    Blend blend_;
    std::vector<Color> colorStack_;
    std::vector<Blend> blendStack_;
    QVTexture2D* image_ = nullptr;
    engine::Size imageSize_{1, 1};
};

/// A context that belongs to one image. It draws to the screen like any other: images are not render targets.
class BufferedGraphis2D : public Graphics2D {
public:
    explicit BufferedGraphis2D(IImage& image) : target_(image) {}

    void begin() {}
    void end() {}
    void clear(const Color&) {}
    bool beginRender();

private:
    IImage& target_;
};

} // namespace qv
