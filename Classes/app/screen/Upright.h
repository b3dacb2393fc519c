#pragma once

// Pictures, labels and animations for a layout. There y grows downward, so the engine's sprites and labels
// stand on their heads unless they are flipped. All that is made here is autoreleased and the right way up.
//
//     place(layout_.get("tx1"), uprightLabel(name, 18, color), align::kLeft, {10, 0});

#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/GameFont.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"

#include <string>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

/// Points of a rectangle as it is seen, in fractions of its size.
namespace align {
constexpr engine::Point kTopLeft{0, 0};
constexpr engine::Point kTop{0.5f, 0};
constexpr engine::Point kTopRight{1, 0};
constexpr engine::Point kLeft{0, 0.5f};
constexpr engine::Point kCenter{0.5f, 0.5f};
constexpr engine::Point kRight{1, 0.5f};
constexpr engine::Point kBottomLeft{0, 1};
constexpr engine::Point kBottom{0.5f, 1};
constexpr engine::Point kBottomRight{1, 1};
} // namespace align

/// Flips a sprite or a label, which may be null, unless it is flipped already.
template <typename T> T* upright(T* node) {
    if (node && node->getScaleY() > 0)
        node->setScaleY(-node->getScaleY());
    return node;
}

/// Null when the picture is missing. `mayRelease` goes to the resource manager with the request; screens
/// ask with false.
engine::Sprite* uprightSprite(const std::string& path, bool mayRelease = false);
engine::LabelTTF* uprightLabel(const std::string& text, float size, Rgb color = rgb::kWhite,
                               const std::string& font = kGameFont);
/// With the usual thin black outline.
engine::LabelTTF* outlinedLabel(const std::string& text, float size, Rgb color = rgb::kWhite,
                                const std::string& font = kGameFont);

/// A sprite of an editor file, playing, with its origin at its position. Null when it is missing.
ui::SimpleAnimat* loopingAnimation(const std::string& file, const std::string& sprite);
/// The same, played once; then it removes itself.
ui::SimpleAnimat* oneShotAnimation(const std::string& file, const std::string& sprite);
/// The same, with a resource that it loads for itself and frees as it goes, for an effect seldom seen.
ui::SimpleAnimat* oneShotAnimationOfItsOwn(const std::string& file, const std::string& sprite);

/// Adds `node` to `parent`, at `zOrder`, so that the same point of both coincides, but for `offset`. Either
/// may be null.
void place(engine::Node* parent, engine::Node* node, engine::Point point = align::kCenter,
           engine::Point offset = {}, int zOrder = 0);

} // namespace quivane
