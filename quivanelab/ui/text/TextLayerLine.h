#pragma once

// One laid-out line of a TextLayer, and the texture that shows it.

#include "quivanelab/tex/QVTexture2D.h"

#include <memory>

namespace qv {

class TextLayer;

class TextLayerLine final : public QVTexture2DListener {
public:
    /// The characters `first` to `last` inclusive. A size beyond the largest texture is cut to that, and the
    /// line shows as a red block.
    TextLayerLine(int first, int last, float w, float h, const TextLayer& layer);

    int getFirst() const { return first_; }
    int getLast() const { return last_; }
    /// Before the layer's alignment is applied.
    float getX() const { return 0; }
    float getY() const { return y_; }
    float getW() const { return w_; }
    float getH() const { return h_; }
    void setY(float y) { y_ = y; }

    /// Premultiplied, as the renderer gives its glyphs; composed when the line is made.
    QVTexture2D* texture() const { return texture_.get(); }
    bool onContentReload(QVTexture2D* texture) override;

private:
    const TextLayer& layer_;
    int first_;
    int last_;
    float y_ = 0;
    float w_;
    float h_;
    bool oversized_ = false;
    std::unique_ptr<QVTexture2D> texture_;
};

} // namespace qv
