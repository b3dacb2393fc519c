#include "quivanelab/ui/text/SimpleTextLayer.h"

#include "quivanelab/g2d/Graphics2D.h"

namespace qv {

SimpleTextLayer* SimpleTextLayer::node() {
    return engine::create<SimpleTextLayer>();
}

void SimpleTextLayer::draw() {
    const float width = textLayer_.getContentWidth();
    setContentSize({width, textLayer_.getContentHeight()});
    Graphics2D g;
    switch (textAnchor_) {
    case TextAnchor::Left:
        return textLayer_.render(&g, 0, 0);
    case TextAnchor::Center:
        return textLayer_.render(&g, -width / 2, 0);
    case TextAnchor::Right:
        return textLayer_.render(&g, -width, 0);
    }
}

} // namespace qv
