#pragma once

// One collision shape, a rectangle or a line segment, with a mask of the categories it collides with.

#include <cstdint>

namespace qv {

class Graphics2D;
struct Color;

struct CCD {
    enum class Type : uint8_t { Rect = 1, Line = 2 };

    Type type = Type::Rect;
    int32_t mask = 0;
    // A rectangle includes both of its corners.
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    bool operator==(const CCD&) const = default;

    /// Covers `w` by `h` pixels, so that its `getWidth()` is one less than `w`.
    static CCD createCDRect(int32_t mask, float x, float y, float w, float h);
    static CCD createCDRect_2Point(int32_t mask, float xa, float ya, float xb, float yb);
    static CCD createCDLine(int32_t mask, float xa, float ya, float xb, float yb);

    float getWidth() const { return x2 - x1; }
    float getHeight() const { return y2 - y1; }
    float getMedianX() const { return x1 + getWidth() / 2; }
    float getMedianY() const { return y1 + getHeight() / 2; }

    /// Outlines the shape, moved by (x, y). One with mask 0 is not drawn.
    void render(Graphics2D& g, float x, float y, const Color& color) const;

    /// Whether two moved shapes meet; edges count. With `useMask` they must also share a category.
    static bool touch(const CCD& a, int ax, int ay, const CCD& b, int bx, int by, bool useMask);
    static bool touchRect(const CCD& a, int ax, int ay, const CCD& b, int bx, int by);
    static bool touchLine(const CCD& a, int ax, int ay, const CCD& b, int bx, int by);
    /// A segment that lies wholly inside the rectangle does not touch it.
    static bool touchRectLine(const CCD& rect, int rx, int ry, const CCD& line, int lx, int ly);
};

} // namespace qv
