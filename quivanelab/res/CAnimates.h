#pragma once

// The pictures of a sprite: parts that each show one tile at an offset, grouped into frames.

#include "quivanelab/res/CCD.h"
#include "quivanelab/res/CGroup.h"

namespace qv {

class ITiles;

class CAnimates : public CGroup {
public:
    /// `tiles` is borrowed, and may be null.
    CAnimates(int count, ITiles* tiles);

    /// An index outside the parts is ignored. A part whose tile does not exist has no size and is not drawn.
    void setPart(int index, float x, float y, int tile, int8_t trans, float alpha, float rotate, float scaleX,
                 float scaleY);
    /// Only in complex mode are the parts rotated and scaled.
    void setComplexMode(bool complexMode) { complexMode_ = complexMode; }

    ITiles* getTiles() const { return tiles_; }
    /// For the owner of the tile set, before it deletes it.
    void forgetTiles() { tiles_ = nullptr; }

    // Values of entry `k` of a frame; 0 where there is none.
    float getFrameX(int frame, int k) const { return partOf(frame, k).x; }
    float getFrameY(int frame, int k) const { return partOf(frame, k).y; }
    float getFrameW(int frame, int k) const { return partOf(frame, k).w; }
    float getFrameH(int frame, int k) const { return partOf(frame, k).h; }
    int8_t getFrameTransform(int frame, int k) const { return partOf(frame, k).trans; }
    float getFrameAlpha(int frame, int k) const { return partOf(frame, k).alpha; }

    CCD getFrameBounds(int frame) const;
    /// Widens the four coordinates of `bounds` to take in the parts of a frame.
    void extendBounds(int frame, CCD& bounds) const;

    /// The first part of a frame ends up on top.
    void render(Graphics2D& g, int frame) const;

private:
    static constexpr int kNoTile = -1;

    struct Part {
        float x = 0;
        float y = 0;
        float w = 0; ///< As drawn, so after the transform.
        float h = 0;
        int tile = kNoTile;
        int8_t trans = 0;
        float alpha = 0;
        float rotate = 0;
        float scaleX = 0;
        float scaleY = 0;
    };

    Part partOf(int frame, int k) const;
    void renderComplex(Graphics2D& g, const Part& part) const;

    ITiles* tiles_;
    std::vector<Part> parts_;
    bool complexMode_ = false;
};

} // namespace qv
