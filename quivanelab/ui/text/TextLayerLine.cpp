/*
 * Joins the glyph images of one line side by side and hands the result to a texture. The
 * constructor settles the size and registers the line as the texture's loader; `onContentReload`
 * does the composing. It reads the glyphs from the layer by index, so the layer must outlive the
 * line and its glyphs must still match `first_` to `last_`.
 */
#include "quivanelab/ui/text/TextLayerLine.h"

#include "engine/gl/GLState.h"
#include "engine/texture/Image.h"
#include "quivanelab/ui/text/TextLayer.h"

#include <algorithm>

namespace qv {
namespace {

constexpr uint32_t kOpaqueRed = 0xFF0000FF;

} // namespace

TextLayerLine::TextLayerLine(int first, int last, float w, float h, const TextLayer& layer)
    : layer_(layer), first_(first), last_(last) {
    const auto limit = float(engine::gl::maxTextureSize());
    // Decided on the uncut sizes, since the cut below would hide the excess.
    oversized_ = w > limit || h > limit;
    w_ = std::min(w, limit);
    h_ = std::min(h, limit);
    texture_ = std::make_unique<QVTexture2D>(engine::PixelFormat::RGBA4444, layer_.antialias_);
    // Comes last: the callback reads the sizes and the flag set above.
    texture_->initWithLoader(this);
}

bool TextLayerLine::onContentReload(QVTexture2D* texture) {
    // Not marked as premultiplied, so that the texture takes the bytes as they are.
    engine::Image canvas;
    if (!canvas.initWithSize(int(w_), int(h_)))
        return true;
    if (oversized_) {
        canvas.setPixels(kOpaqueRed, 0, 0, canvas.getWidth(), canvas.getHeight());
    } else {
        int x = 0;
        for (int i = first_; i <= last_; ++i) {
            // A null glyph takes no width.
            if (const auto& glyph = layer_.glyphs_[size_t(i)]) {
                // Lines up the bottom edges: a glyph 14 high on a canvas of 20 gets y = 6.
                const int y = canvas.getHeight() - glyph->getHeight();
                canvas.copyPixels(*glyph, 0, 0, glyph->getWidth(), glyph->getHeight(), x, y);
                x += glyph->getWidth();
            }
        }
    }
    texture->initWithImageData(&canvas);
    return true;
}

} // namespace qv
