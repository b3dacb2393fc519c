#pragma once

// The VIP part of a recharge screen: the level, the diamonds recharged against those of the next level, a
// bar of that share, and how many more diamonds the next level takes. It draws from `VipState`, which the
// world keeps up to date, so a screen redraws it when the server reports a change.

#include <cstdint>
#include <string>

namespace quivane {

class LayoutView;

class VipProgress {
public:
    /// `view` must outlive this.
    void attach(const LayoutView& view);
    void draw();
    /// Draws again after the server reported new figures, and has the VIP screen, made when missing, redraw
    /// with them.
    void redraw();

    /// Sizes the bar and gives the hint under it. `next` is above 0.
    std::string updateVipExpBar(uint32_t current, uint32_t next, int level);

private:
    const LayoutView* view_ = nullptr;
    uint16_t fullWidth_ = 0;
};

} // namespace quivane
