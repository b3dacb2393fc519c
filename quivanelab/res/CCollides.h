#pragma once

// The collision shapes of a sprite, grouped into collision frames.

#include "quivanelab/res/CCD.h"
#include "quivanelab/res/CGroup.h"

namespace qv {

class CCollides : public CGroup {
public:
    explicit CCollides(int count);

    // An index outside the shapes is ignored.
    void setCD(int index, const CCD& cd);
    void setCDRect(int index, int32_t mask, float x, float y, float w, float h);
    void setCDLine(int index, int32_t mask, float xa, float ya, float xb, float yb);

    bool getCD(int index, CCD& out) const;
    bool getFrameCD(int frame, int k, CCD& out) const;

    void render(Graphics2D& g, int frame, const Color& color) const;

    // Masks count in all of these, and the offsets are cut to whole pixels.
    static bool touchCD(const CCollides& a, int frame, float ax, float ay, const CCD& cd, float bx, float by);
    static bool touchSubCD(const CCollides& a, int frame, int k, float ax, float ay, const CCD& cd, float bx,
                           float by);
    static bool touch(const CCollides& a, int frameA, float ax, float ay, const CCollides& b, int frameB,
                      float bx, float by);
    static bool touchSub(const CCollides& a, int frameA, int kA, float ax, float ay, const CCollides& b,
                         int frameB, int kB, float bx, float by);

private:
    std::vector<CCD> cds_;
};

} // namespace qv
