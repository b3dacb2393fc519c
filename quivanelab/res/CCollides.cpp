/*
 * Stores a sprite's collision shapes by index and tests them against a single shape or against
 * another sprite's frame. The setters all end in `setCD`, which fills a slot and widens the
 * inherited box. The queries go the other way, from a frame and an entry through the frame's list
 * to a shape.
 */
#include "quivanelab/res/CCollides.h"

#include "engine/base/Reversed.h"
#include "quivanelab/res/Lookup.h"

#include <ranges>

namespace qv {

CCollides::CCollides(int count) : CGroup(count), cds_(size_t(count)) {}

void CCollides::setCD(int index, const CCD& cd) {
    CCD* slot = elementAt(cds_, index);
    if (!slot)
        return;
    *slot = cd;
    // The box grows and never shrinks, so a replaced shape leaves its old area in it. `touch`
    // rejects pairs by this box, and a shape outside it could be missed.
    takeIn(cd.x1, cd.y1, cd.x2, cd.y2);
}

void CCollides::setCDRect(int index, int32_t mask, float x, float y, float w, float h) {
    setCD(index, CCD::createCDRect(mask, x, y, w, h));
}

void CCollides::setCDLine(int index, int32_t mask, float xa, float ya, float xb, float yb) {
    setCD(index, CCD::createCDLine(mask, xa, ya, xb, yb));
}

bool CCollides::getCD(int index, CCD& out) const {
    const CCD* cd = elementAt(cds_, index);
    if (cd)
        out = *cd;
    return cd != nullptr;
}

bool CCollides::getFrameCD(int frame, int k, CCD& out) const {
    // An entry that does not exist comes back as -1, which names no shape, so the result is false
    // and `out` keeps its value.
    return getCD(memberOf(frame, k), out);
}

void CCollides::render(Graphics2D& g, int frame, const Color& color) const {
    // Goes from the last entry to the first, so the first one is drawn last and ends up on top.
    for (const int32_t member : engine::reversed(membersOf(frame))) {
        if (const CCD* cd = elementAt(cds_, member))
            cd->render(g, 0, 0, color);
    }
}

bool CCollides::touchSubCD(const CCollides& a, int frame, int k, float ax, float ay, const CCD& cd, float bx,
                           float by) {
    CCD own;
    // The lookup has to come first: until it succeeds, `own` is a default rectangle at the origin
    // that must not be tested.
    return a.getFrameCD(frame, k, own) &&
           CCD::touch(own, wholePixels(ax), wholePixels(ay), cd, wholePixels(bx), wholePixels(by), true);
}

bool CCollides::touchCD(const CCollides& a, int frame, float ax, float ay, const CCD& cd, float bx,
                        float by) {
    // Stops at the first hit. A frame that is empty or does not exist gives a count of 0 and so
    // touches nothing.
    for (int k = 0; k < a.getComboFrameCount(frame); ++k) {
        if (touchSubCD(a, frame, k, ax, ay, cd, bx, by))
            return true;
    }
    return false;
}

bool CCollides::touch(const CCollides& a, int frameA, float ax, float ay, const CCollides& b, int frameB,
                      float bx, float by) {
    // The boxes cover the shapes of all frames, so this cheap test can rule a hit out but not
    // prove one. After it each shape of b's frame meets each of a's: 3 against 4 shapes is at most
    // 12 tests.
    return touchArea(a, ax, ay, b, bx, by) && std::ranges::any_of(b.membersOf(frameB), [&](int32_t member) {
               const CCD* cd = elementAt(b.cds_, member);
               return cd && touchCD(a, frameA, ax, ay, *cd, bx, by);
           });
}

bool CCollides::touchSub(const CCollides& a, int frameA, int kA, float ax, float ay, const CCollides& b,
                         int frameB, int kB, float bx, float by) {
    CCD other;
    return b.getFrameCD(frameB, kB, other) && touchSubCD(a, frameA, kA, ax, ay, other, bx, by);
}

} // namespace qv
