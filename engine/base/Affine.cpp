#include "engine/base/Affine.h"

#include <algorithm>

namespace engine {

Rect Affine::apply(const Rect& rect) const {
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.maxX(), rect.minY()});
    const Point r = apply(Point{rect.minX(), rect.maxY()});
    const Point s = apply(Point{rect.maxX(), rect.maxY()});
    // A turned or mirrored map can make any corner the outermost, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = -1e6f;
    const float determinant = a * d - b * c;
    // Rejects subnormal, infinite and NaN determinants as well as 0, since dividing by them would
    // spoil the result.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
