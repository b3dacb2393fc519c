#pragma once

// A plain node that draws rich text without wrapping, aligned at its position.

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/ui/text/RichTextHost.h"

namespace qv {

class SimpleTextLayer : public QVNode, public RichTextHost {
public:
    static SimpleTextLayer* node();

    SimpleTextLayer() : RichTextHost(0) {}

    /// Which edge of the text lies at the node's position. The lines stay flush left.
    void setAnchor(TextAnchor anchor) { textAnchor_ = anchor; }

    void draw() override;

private:
    TextAnchor textAnchor_ = TextAnchor::Left;
};

} // namespace qv
