/*
 * Holds the frame lists and the surrounding box that sprite parts and collision shapes have in
 * common. Lookups answer a bad frame or entry with an empty list or -1, so callers can loop or
 * pass the result on without checking first.
 */
#include "quivanelab/res/CGroup.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/res/CCD.h"
#include "quivanelab/res/Lookup.h"

namespace qv {

CGroup::CGroup(int count) : count_(count) {}

void CGroup::fixArea(int left, int top, int right, int bottom) {
    // The old box takes part in each minimum and maximum: from the initial (0, 0) to (1, 1), an
    // area from (5, 5) to (20, 10) gives (0, 0) to (20, 10), with width 20 and height 10.
    left_ = std::min(left_, left);
    top_ = std::min(top_, top);
    right_ = std::max(right_, right);
    bottom_ = std::max(bottom_, bottom);
    width_ = right_ - left_;
    height_ = bottom_ - top_;
}

void CGroup::takeIn(float left, float top, float right, float bottom) {
    fixArea(wholePixels(left), wholePixels(top), wholePixels(right), wholePixels(bottom));
}

void CGroup::getAllBounds(CCD& out) const {
    out.x1 = float(left_);
    out.y1 = float(top_);
    out.x2 = float(right_);
    out.y2 = float(bottom_);
}

void CGroup::setFrames(const Frames& frames) {
    frames_ = frames;
}

std::span<const int32_t> CGroup::membersOf(int frame) const {
    const auto* members = elementAt(frames_, frame);
    return members ? std::span(*members) : std::span<const int32_t>();
}

int32_t CGroup::memberOf(int frame, int k) const {
    const int32_t* member = cellAt(frames_, frame, k);
    return member ? *member : -1;
}

bool CGroup::touchArea(const CGroup& a, float ax, float ay, const CGroup& b, float bx, float by) {
    // The offsets are added as they are, fractions included, while the shape tests cut theirs to
    // whole pixels.
    return Math::intersectRect(float(a.left_) + ax, float(a.top_) + ay, float(a.right_) + ax,
                               float(a.bottom_) + ay, float(b.left_) + bx, float(b.top_) + by,
                               float(b.right_) + bx, float(b.bottom_) + by);
}

} // namespace qv
