#pragma once

// The base of a sprite's parts and of its collision shapes: numbered members, frames that each list some
// of them, and the box around them all.

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

struct CCD;

class CGroup {
public:
    using Frames = std::vector<std::vector<int32_t>>;

    virtual ~CGroup() = default;

    /// Widens the box to take in an area. The box always holds the square from (0, 0) to (1, 1).
    void fixArea(int left, int top, int right, int bottom);
    /// Writes only the four coordinates.
    void getAllBounds(CCD& out) const;
    /// The number of members, parts or shapes.
    int count() const { return count_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The lists are kept as given: an entry that names no member stays, and is passed over where it is used.
    void setFrames(const Frames& frames);
    void clearFrames() { frames_.clear(); }
    const Frames& getFramesRef() const { return frames_; }
    int getFrameCount() const { return int(frames_.size()); }
    int getComboFrameCount(int frame) const { return int(membersOf(frame).size()); }

    /// Whether the two moved boxes meet; edges count.
    static bool touchArea(const CGroup& a, float ax, float ay, const CGroup& b, float bx, float by);

protected:
    explicit CGroup(int count);

    /// Empty for a frame that does not exist.
    std::span<const int32_t> membersOf(int frame) const;
    /// Entry `k` of a frame, or -1.
    int32_t memberOf(int frame, int k) const;
    /// `fixArea` of coordinates that may be anything.
    void takeIn(float left, float top, float right, float bottom);

private:
    // Each frame's list knows its own length, which serves as the group's frameSizes.
    Frames frames_;
    int count_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 1;
    int bottom_ = 1;
    int width_ = 0;
    int height_ = 0;
};

} // namespace qv
