#include "quivanelab/res/CCD.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/g2d/Graphics2D.h"

namespace qv {

namespace {

CCD moved(const CCD& cd, int x, int y) {
    return {cd.type, cd.mask, cd.x1 + float(x), cd.y1 + float(y), cd.x2 + float(x), cd.y2 + float(y)};
}

CCD boxOf(const CCD& line) {
    return CCD::createCDRect_2Point(line.mask, line.x1, line.y1, line.x2, line.y2);
}

bool crosses(const CCD& line, float x1, float y1, float x2, float y2) {
    return Math::intersectLine(line.x1, line.y1, line.x2, line.y2, x1, y1, x2, y2);
}

} // namespace

CCD CCD::createCDRect(int32_t mask, float x, float y, float w, float h) {
    return {Type::Rect, mask, x, y, x + w - 1, y + h - 1};
}

CCD CCD::createCDRect_2Point(int32_t mask, float xa, float ya, float xb, float yb) {
    return {Type::Rect, mask, std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
}

CCD CCD::createCDLine(int32_t mask, float xa, float ya, float xb, float yb) {
    return {Type::Line, mask, xa, ya, xb, yb};
}

void CCD::render(Graphics2D& g, float x, float y, const Color& color) const {
    if (mask == 0)
        return;
    g.setColor(color);
    if (type == Type::Rect)
        g.drawRect(x1 + x, y1 + y, getWidth(), getHeight());
    else if (type == Type::Line)
        g.drawLine(x1 + x, y1 + y, x2 + x, y2 + y);
}

bool CCD::touch(const CCD& a, int ax, int ay, const CCD& b, int bx, int by, bool useMask) {
    if (useMask && (a.mask & b.mask) == 0)
        return false;
    if (a.type == Type::Rect && b.type == Type::Rect)
        return touchRect(a, ax, ay, b, bx, by);
    if (a.type == Type::Line && b.type == Type::Line)
        return touchLine(a, ax, ay, b, bx, by);
    if (a.type == Type::Rect)
        return touchRectLine(a, ax, ay, b, bx, by);
    if (b.type == Type::Rect)
        return touchRectLine(b, bx, by, a, ax, ay);
    return false;
}

bool CCD::touchRect(const CCD& a, int ax, int ay, const CCD& b, int bx, int by) {
    const CCD first = moved(a, ax, ay);
    const CCD second = moved(b, bx, by);
    return Math::intersectRect(first.x1, first.y1, first.x2, first.y2, second.x1, second.y1, second.x2,
                               second.y2);
}

bool CCD::touchLine(const CCD& a, int ax, int ay, const CCD& b, int bx, int by) {
    const CCD first = moved(a, ax, ay);
    const CCD second = moved(b, bx, by);
    // The boxes tell apart two segments of one line, which always count as crossing. They are the segments'
    // boxes, corners in order, rather than the segments' own ends: a segment drawn from right to left would
    // otherwise span no box at all, and two that cross would be taken for apart.
    return touchRect(boxOf(a), ax, ay, boxOf(b), bx, by) &&
           crosses(first, second.x1, second.y1, second.x2, second.y2);
}

bool CCD::touchRectLine(const CCD& rect, int rx, int ry, const CCD& line, int lx, int ly) {
    if (!touchRect(rect, rx, ry, boxOf(line), lx, ly))
        return false;
    const CCD box = moved(rect, rx, ry);
    const CCD segment = moved(line, lx, ly);
    return crosses(segment, box.x1, box.y1, box.x2, box.y1) ||
           crosses(segment, box.x1, box.y1, box.x1, box.y2) ||
           crosses(segment, box.x2, box.y1, box.x2, box.y2) ||
           crosses(segment, box.x1, box.y2, box.x2, box.y2);
}

} // namespace qv
