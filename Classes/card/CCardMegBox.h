#pragma once

// The card info box. What the other screens share of it is the width rule of its experience bar, which the
// mount, friend and activity screens draw their own bars by.

namespace quivane {

class CCardMegBox {
public:
    /// The filled width of a bar `width` wide: 0 for no progress, all of it from `maximum` on (also when
    /// `maximum` is 0), else the share of `current` in `maximum`, with its fraction.
    static float getScaleExpBar(int width, int current, int maximum);
};

} // namespace quivane
