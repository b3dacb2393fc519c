#pragma once

// A line of text that stretches open, stays for its time, and goes once it is fully open. Its owner makes the
// view and calls `update` every frame.

#include "Classes/app/screen/Rgb.h"
#include "engine/base/Ref.h"

#include <string>

namespace quivane {

class TextShow;

struct Banner {
    Banner();
    ~Banner();

    /// Autoreleased: an empty view on a dark ground, anchored at the middle of its top edge.
    static TextShow* createView(int width, int outlineWidth);

    /// What it shows, without markup; empty while it is away.
    std::string text() const;
    /// Replaces the view's text by one centred line.
    void setLine(const std::string& markup, Rgb color);
    void open(float seconds);
    void update(float seconds);
    /// Ends its time: a line that is still opening goes once it is fully open, an open one at once.
    void close();
    void remove();

    engine::Ref<TextShow> view;
    float secondsLeft = 0;
    float stretch = 0;
    bool closing = false;
};

} // namespace quivane
