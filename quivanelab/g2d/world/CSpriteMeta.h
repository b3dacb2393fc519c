#pragma once

// The definition of an animated sprite: its pictures, its collision shapes and its named animations. The
// nodes that play it hold a reference, so it may outlive its resource; it then draws nothing.

#include "engine/base/Object.h"
#include "quivanelab/res/CAnimates.h"
#include "quivanelab/res/CCollides.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct SpriteSet;

class CSpriteMeta : public engine::Object {
public:
    /// The kinds of collision frame that every animation frame has.
    enum CDKind : int8_t { kMap, kAttack, kDefence, kExtra, kKindCount };

    CSpriteMeta(CAnimates animates, CCollides collides);

    /// Takes over the set's animations.
    void init(const SpriteSet& set);

    const CAnimates* getAnimates() const { return &animates_; }
    const CCollides* getCollides() const { return &collides_; }
    ITiles* getTiles() const { return animates_.getTiles(); }
    /// For the owner of the tile set, before it deletes it.
    void forgetTiles() { animates_.forgetTiles(); }

    // An animation, frame or entry that does not exist reads as 0 or empty.
    int getAnimateCount() const { return int(animations_.size()); }
    int getFrameCount(int animate) const;
    std::string getAnimateName(int animate) const;
    /// The last animation of that name, or -1.
    int getAnimateIndex(std::string_view name) const;

    // The getFrameImage accessors: the values of part entry `k` of an animation frame.
    int getFrameImageCount(int animate, int frame) const;
    float getFrameImageX(int animate, int frame, int k) const;
    float getFrameImageY(int animate, int frame, int k) const;
    float getFrameImageWidth(int animate, int frame, int k) const;
    float getFrameImageHeight(int animate, int frame, int k) const;
    int getFrameImageTransform(int animate, int frame, int k) const;

    /// The collision frames of a kind, by animation and frame; null for an unknown kind.
    const CGroup::Frames* getCDAnimates(int8_t kind) const;
    /// -1 for an unknown kind.
    int getFrameCDCount(int animate, int frame, int8_t kind) const;
    bool getFrameCD(int animate, int frame, int8_t kind, int k, CCD& out) const;

    // These write only the four coordinates of `out`, and nothing when they return false.
    void getVisibleBounds(CCD& out) const { animates_.getAllBounds(out); }
    bool getVisibleBounds(int animate, CCD& out) const;
    bool getVisibleBounds(int animate, int frame, CCD& out) const;
    void getCDBounds(CCD& out) const { collides_.getAllBounds(out); }

    /// Draws one frame at the renderer's origin; nothing for one that does not exist.
    void render(Graphics2D& g, int animate, int frame) const;
    /// Draws the frame's collision shapes and marks the origin.
    void renderDebug(Graphics2D& g, int animate, int frame) const;

private:
    struct Frame {
        int32_t parts;
        float alpha;
    };

    /// The length of `frames` is the animation's entry of frameCounts.
    struct Animation {
        std::string name;
        std::vector<Frame> frames;
    };

    const Frame* frameAt(int animate, int frame) const;
    // -1 where there is none.
    int32_t partFrame(int animate, int frame) const;
    int32_t collisionFrame(int animate, int frame, int8_t kind) const;

    CAnimates animates_;
    CCollides collides_;
    std::vector<Animation> animations_;
    std::array<CGroup::Frames, kKindCount> collisionFrames_;
};

} // namespace qv
