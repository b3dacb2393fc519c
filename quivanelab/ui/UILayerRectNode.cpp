/*
 * Draws one owned background from the node's origin over its whole content size, which
 * `setLayerRect` takes from the background's preferred size.
 */
#include "quivanelab/ui/UILayerRectNode.h"

#include "quivanelab/g2d/Graphics2D.h"

namespace qv {

UILayerRectNode* UILayerRectNode::node(std::unique_ptr<UILayerRect> background) {
    auto* node = engine::create<UILayerRectNode>();
    node->setLayerRect(std::move(background));
    return node;
}

void UILayerRectNode::setLayerRect(std::unique_ptr<UILayerRect> background) {
    if (background && background.get() == background_.get())
        (void)background.release(); // Set again: it is already ours.
    else
        background_ = std::move(background);
    // Null leaves the content size as it was, and `draw` then returns early.
    if (background_)
        setContentSize(background_->getPreferSize());
}

void UILayerRectNode::draw() {
    if (!background_)
        return;
    Graphics2D g;
    background_->render(&g, 0, 0, getContentSize().width, getContentSize().height);
}

} // namespace qv
