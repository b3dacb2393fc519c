/*
 * Widens a line step by step, counts its time down and then drops its view. `setLine` and `open`
 * use the view unchecked, so the owner has to set it first. `close` only marks a line that is
 * still opening, and `update` calls it again at each step until the line is fully open and can go.
 */
#include "Classes/hud/message/Banner.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "quivanelab/core/StringFormat.h"

#include <algorithm>

namespace quivane {

namespace {

// Counted in frames, not seconds: 0.25, 0.5, 0.75, 1, so the fourth update opens the line fully.
constexpr float kStretchPerFrame = 0.25f;
constexpr int kGroundAlpha = 200;

} // namespace

Banner::Banner() = default;

Banner::~Banner() = default;

TextShow* Banner::createView(int width, int outlineWidth) {
    auto* view = TextShow::node(width, outlineWidth);
    view->setBG(UtilExt::getColor(rgb::kBlack, kGroundAlpha));
    view->setAnchorPoint({0.5f, 0});
    return view;
}

std::string Banner::text() const {
    return view ? view->displayedText() : std::string();
}

void Banner::setLine(const std::string& markup, Rgb color) {
    view->clearText();
    view->addText(qv::stringFormat(R"(<a color="{0%s}" size="20"> {1%s}</a> )", markupColor(color), markup),
                  qv::TextAnchor::Center);
}

void Banner::open(float seconds) {
    secondsLeft = seconds;
    stretch = 0;
    closing = false;
    view->setScaleX(0);
}

void Banner::update(float seconds) {
    // A line opened without time stays shut until it is given some.
    if (!view || (secondsLeft <= 0 && !closing))
        return;
    stretch = std::min(stretch + kStretchPerFrame, 1.0f);
    view->setScaleX(stretch);
    if (closing)
        close();
    if (!view)
        return;
    secondsLeft -= seconds;
    if (secondsLeft <= 0)
        close();
}

void Banner::close() {
    if (view && stretch < 1)
        closing = true;
    else
        remove();
    // From here on `closing` alone keeps `update` working on a half-open line.
    secondsLeft = 0;
}

void Banner::remove() {
    closing = false;
    if (view)
        view->removeFromParent();
    view.reset();
}

} // namespace quivane
