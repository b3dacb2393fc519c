#pragma once

// What the kinds that show text and pictures share.

#include "engine/base/Color.h"
#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

namespace qv_uiedit {

/// Of captions and labels, in eighths of a pixel.
inline constexpr int kOutlineWidth = 8;

inline engine::Color3 rgbOf(const qv::Color& color) {
    return engine::Color3::fromRgb(color.toARGB());
}

/// The picture that the first attribute names or, when it names none, the second.
inline std::unique_ptr<qv::UILayerImage> readImage(UIEdit& reader, const Attributes& attributes,
                                                   std::string_view preferred, std::string_view fallback) {
    auto image = reader.getUILayerImage(attributes.text(preferred));
    return image ? std::move(image) : reader.getUILayerImage(attributes.text(fallback));
}

/// Leaves `target` alone when there is no source.
template <typename Piece>
void copyPiece(const std::unique_ptr<Piece>& source, std::unique_ptr<Piece>& target) {
    if (source)
        target = source->copy();
}

} // namespace qv_uiedit
