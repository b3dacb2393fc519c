/*
 * Joins named animations to the pictures and collision shapes that their frames refer to. An
 * animation and frame pair is first resolved to a frame number, which is then handed to the
 * picture or collision set for the actual values or drawing. A pair that does not resolve becomes
 * -1 on its way to those sets, or ends the call early in the methods that draw or measure. All of
 * this depends on init having filled the animations.
 */
#include "quivanelab/g2d/world/CSpriteMeta.h"

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/res/Lookup.h"
#include "quivanelab/res/ResourceSets.h"

namespace qv {

namespace {

constexpr int32_t kNoFrame = -1;
constexpr float kOriginMarkRadius = 8;
constexpr std::array<Color, CSpriteMeta::kKindCount> kKindColors{COLOR_GREEN, COLOR_RED, COLOR_BLUE,
                                                                 COLOR_WHITE};

/// Turns a box inside out, so that the first part that it takes in replaces it.
void resetBounds(CCD& bounds) {
    constexpr float kFar = 2147483648.0f;
    bounds.x1 = bounds.y1 = kFar;
    bounds.x2 = bounds.y2 = -kFar;
}

} // namespace

// There are no animations until init runs; before that every animation lookup misses and render
// draws nothing.
CSpriteMeta::CSpriteMeta(CAnimates animates, CCollides collides)
    : animates_(std::move(animates)), collides_(std::move(collides)) {}

void CSpriteMeta::init(const SpriteSet& set) {
    // Replaces whatever an earlier call stored. The set's name, frame and alpha lists must each
    // have an entry for every animation, and each alpha list must be as long as its frame list.
    animations_.assign(size_t(set.animateCount), {});
    for (size_t a = 0; a < animations_.size(); ++a) {
        animations_[a].name = set.animateNames[a];
        for (size_t f = 0; f < set.animateFrames[a].size(); ++f)
            animations_[a].frames.push_back({set.animateFrames[a][f], set.animateAlpha[a][f]});
    }
    // The order must match CDKind, because the kind is used directly as the index into this array.
    collisionFrames_ = {set.animateCdMap, set.animateCdAtk, set.animateCdDef, set.animateCdExt};
}

// The result points into animations_, so it must not be kept across a call to init.
const CSpriteMeta::Frame* CSpriteMeta::frameAt(int animate, int frame) const {
    const Animation* animation = elementAt(animations_, animate);
    return animation ? elementAt(animation->frames, frame) : nullptr;
}

int32_t CSpriteMeta::partFrame(int animate, int frame) const {
    const Frame* found = frameAt(animate, frame);
    return found ? found->parts : kNoFrame;
}

// Either an unknown kind or a missing animation or frame ends in -1.
int32_t CSpriteMeta::collisionFrame(int animate, int frame, int8_t kind) const {
    const CGroup::Frames* frames = getCDAnimates(kind);
    const int32_t* found = frames ? cellAt(*frames, animate, frame) : nullptr;
    return found ? *found : kNoFrame;
}

int CSpriteMeta::getFrameCount(int animate) const {
    const Animation* animation = elementAt(animations_, animate);
    return animation ? int(animation->frames.size()) : 0;
}

std::string CSpriteMeta::getAnimateName(int animate) const {
    const Animation* animation = elementAt(animations_, animate);
    return animation ? animation->name : std::string();
}

int CSpriteMeta::getAnimateIndex(std::string_view name) const {
    // Searching from the end makes the last of several equal names win: for walk, run, walk the
    // name walk gives 2. With no match the index runs down to -1.
    int animate = getAnimateCount() - 1;
    while (animate >= 0 && animations_[size_t(animate)].name != name)
        --animate;
    return animate;
}

int CSpriteMeta::getFrameImageCount(int animate, int frame) const {
    return animates_.getComboFrameCount(partFrame(animate, frame));
}

float CSpriteMeta::getFrameImageX(int animate, int frame, int k) const {
    return animates_.getFrameX(partFrame(animate, frame), k);
}

float CSpriteMeta::getFrameImageY(int animate, int frame, int k) const {
    return animates_.getFrameY(partFrame(animate, frame), k);
}

float CSpriteMeta::getFrameImageWidth(int animate, int frame, int k) const {
    return animates_.getFrameW(partFrame(animate, frame), k);
}

float CSpriteMeta::getFrameImageHeight(int animate, int frame, int k) const {
    return animates_.getFrameH(partFrame(animate, frame), k);
}

int CSpriteMeta::getFrameImageTransform(int animate, int frame, int k) const {
    return animates_.getFrameTransform(partFrame(animate, frame), k);
}

const CGroup::Frames* CSpriteMeta::getCDAnimates(int8_t kind) const {
    return elementAt(collisionFrames_, kind);
}

int CSpriteMeta::getFrameCDCount(int animate, int frame, int8_t kind) const {
    // The kind is tested first, so that an unknown one gives -1 itself, while a known kind with a
    // missing frame passes -1 on to the collision set.
    return getCDAnimates(kind) ? collides_.getComboFrameCount(collisionFrame(animate, frame, kind)) : -1;
}

bool CSpriteMeta::getFrameCD(int animate, int frame, int8_t kind, int k, CCD& out) const {
    return collides_.getFrameCD(collisionFrame(animate, frame, kind), k, out);
}

bool CSpriteMeta::getVisibleBounds(int animate, CCD& out) const {
    const Animation* animation = elementAt(animations_, animate);
    if (!animation)
        return false;
    // The reset comes after the lookup, so a failed call leaves the caller's box untouched. An
    // animation without frames still returns true, and the box then stays inside out, with x1
    // greater than x2.
    resetBounds(out);
    for (const Frame& frame : animation->frames)
        animates_.extendBounds(frame.parts, out);
    return true;
}

bool CSpriteMeta::getVisibleBounds(int animate, int frame, CCD& out) const {
    const Frame* found = frameAt(animate, frame);
    if (!found)
        return false;
    resetBounds(out);
    animates_.extendBounds(found->parts, out);
    return true;
}

void CSpriteMeta::render(Graphics2D& g, int animate, int frame) const {
    const Frame* found = frameAt(animate, frame);
    if (!found)
        return;
    // The frame's alpha multiplies the one already in force, so 0.5 under a node's 0.8 draws at
    // 0.4. The former value is put back afterwards, or it would carry over into later drawing.
    const float outerAlpha = g.mulAlpha(found->alpha);
    animates_.render(g, found->parts);
    g.setAlpha(outerAlpha);
}

void CSpriteMeta::renderDebug(Graphics2D& g, int animate, int frame) const {
    if (!frameAt(animate, frame))
        return;
    // By kind, the colours are green for map, red for attack, blue for defence and white for
    // extra.
    for (int8_t kind = 0; kind < kKindCount; ++kind)
        collides_.render(g, collisionFrame(animate, frame, kind), kKindColors[size_t(kind)]);
    // Set after the shapes, which are drawn in colours of their own. The cross spans 16 units each
    // way, centred on the origin.
    g.setColor(COLOR_WHITE);
    g.drawLine(-kOriginMarkRadius, 0, kOriginMarkRadius, 0);
    g.drawLine(0, -kOriginMarkRadius, 0, kOriginMarkRadius);
}

} // namespace qv
