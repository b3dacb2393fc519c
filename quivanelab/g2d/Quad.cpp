/*
 * Builds textured quads. A region in pixels is laid out as four corners, then scaled in place to
 * texture coordinates, which `initQuard4V` interleaves with the positions.
 */
#include "quivanelab/g2d/Quad.h"

#include "quivanelab/tex/QVTexture2D.h"

namespace qv {

void qvSetTexcoords(QuadCorners& out, float sx, float sy, float sw, float sh, const QVTexture2D& texture) {
    qvSetVertices(out, sx, sy, sw, sh);
    qvSetTexcoords(out, texture);
}

void qvSetTexcoords(std::span<engine::Point> points, const QVTexture2D& texture) {
    const auto [width, height] = texture.getContentSize();
    // The far edge of the content lies at max S, not at 1: with a width of 100 and a max S of 0.5,
    // x = 50 becomes 0.25. An empty side gives 0 instead of a division by zero.
    const float perColumn = width > 0 ? texture.getMaxS() / width : 0;
    const float perRow = height > 0 ? texture.getMaxT() / height : 0;
    for (engine::Point& point : points)
        point = {point.x * perColumn, point.y * perRow};
}

void initQuard4V(_Quard_4V& quad, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                 const QVTexture2D& texture) {
    QuadCorners positions;
    QuadCorners texcoords;
    qvSetVertices(positions, x, y, w, h);
    qvSetTexcoords(texcoords, sx, sy, sw, sh, texture);
    for (size_t corner = 0; corner < quad.vertices.size(); ++corner)
        quad.vertices[corner] = {positions[corner].x, positions[corner].y, texcoords[corner].x,
                                 texcoords[corner].y};
}

} // namespace qv
