/*
 * Sizes each bar from the width that `attach` recorded, not from its present one, so repeated
 * calls to `set` don't shrink it step by step.
 */
#include "Classes/app/screen/ProgressBars.h"

#include "Classes/app/screen/LayoutView.h"

#include <algorithm>

namespace quivane {

void ProgressBars::attach(const LayoutView& view, std::initializer_list<const char*> names) {
    view_ = &view;
    for (const char* name : names) {
        auto* bar = view.get(name);
        // A name that isn't found gets no recorded width, so later calls for it do nothing.
        if (!bar)
            continue;
        bar->setClipBounds(true);
        widths_[name] = bar->getWidth();
    }
}

void ProgressBars::setShowBarSize(const std::string& name, float ratio) const {
    const auto full = widths_.find(name);
    auto* bar = view_ && full != widths_.end() ? view_->get(name) : nullptr;
    if (!bar)
        return;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    // The cast drops the fraction: a whole of 150 at 0.25 becomes 37.
    bar->setSize(uint16_t(float(full->second) * ratio), uint16_t(bar->getContentSize().height));
    bar->setClipBounds(true);
}

float ProgressBars::share(uint32_t value, uint32_t maximum) {
    return maximum == 0 ? 0.0f : float(double(value) / maximum);
}

void ProgressBars::set(const std::string& name, uint32_t value, uint32_t maximum) const {
    setShowBarSize(name, share(value, maximum));
}

} // namespace quivane
