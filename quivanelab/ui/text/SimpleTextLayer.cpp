#include "quivanelab/ui/text/SimpleTextLayer.h"

#include "quivanelab/g2d/Graphics2D.h"

namespace qv {
namespace {

/// Every line is drawn, wherever the node stands.
constexpr float kEverywhere = 2147483648.0f;

} // namespace

SimpleTextLayer* SimpleTextLayer::node() {
    return engine::create<SimpleTextLayer>();
}

void SimpleTextLayer::draw() {
    const float width = textLayer_.getContentWidth();
    setContentSize({width, textLayer_.getContentHeight()});
    Graphics2D g;
    const auto render = [&](float x) { textLayer_.render(&g, x, 0, kEverywhere, kEverywhere, 0, 0); };
    switch (textAnchor_) {
    case TextAnchor::Left:
        return render(0);
    case TextAnchor::Center:
        return render(-width / 2);
    case TextAnchor::Right:
        return render(-width);
    }
}

} // namespace qv
