#pragma once

// The tick or cross that a form puts into a canvas beside a field.

#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <string>

namespace test {

/// The picture of the one mark in `canvas`, which stands upright with its top at the canvas's top; empty
/// without a mark.
inline std::string checkMarkIn(const engine::Node& canvas) {
    if (canvas.getChildrenCount() != 1)
        return "";
    const auto* mark = dynamic_cast<const ui::UIContainer*>(canvas.getChildren()[0]);
    if (!mark)
        return "not a container";
    if (mark->getScaleY() >= 0 || mark->getPosition() != engine::Point(0, mark->getContentSize().height))
        return "flat or out of place";
    const auto* picture =
        mark->getChildrenCount() == 1 ? dynamic_cast<const engine::Sprite*>(mark->getChildren()[0]) : nullptr;
    return picture ? picture->getTexture()->getPath() : "no picture";
}

} // namespace test
