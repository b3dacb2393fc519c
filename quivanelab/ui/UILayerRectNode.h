#pragma once

// Shows one framed background as a plain scene node.

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/ui/UILayerRect.h"

#include <memory>

namespace qv {

class UILayerRectNode : public QVNode {
public:
    static UILayerRectNode* node(std::unique_ptr<UILayerRect> background);

    /// The node takes the background's preferred size.
    virtual void setLayerRect(std::unique_ptr<UILayerRect> background);
    virtual UILayerRect* getLayerRect() const { return background_.get(); }

    void draw() override;

private:
    std::unique_ptr<UILayerRect> background_;
};

} // namespace qv
