/*
 * Stacks text views in a holder: the constructor empties the holder and takes its width, and each
 * add places one view at the running offset, then advances the offset by that view's height.
 */
#include "Classes/instance/tower/MarkupLines.h"

#include "Classes/app/widget/TextShow.h"

#include <cmath>

namespace quivane {

MarkupLines::MarkupLines(engine::Node* holder, Offset offset) : holder_(holder), offset_(offset) {
    if (!holder_)
        return;
    holder_->removeAllChildren();
    width_ = int(holder_->getContentSize().width);
}

TextShow* MarkupLines::add(const std::string& markup, const std::function<void(TextShow&)>& style) {
    if (!holder_)
        return nullptr;
    TextShow* line = TextShow::node(width_);
    if (style)
        style(*line);
    line->addText("<a>" + markup + "</a>", qv::TextAnchor::Left);
    line->setPosition(0, y_);
    // The height is read once the text is in, as it depends on the wrapping. With Whole, two lines
    // of 20.5 put the third at 40, not 41.
    y_ += line->getContentSize().height;
    if (offset_ == Offset::Whole)
        y_ = std::trunc(y_);
    holder_->addChild(line);
    return line;
}

} // namespace quivane
