#pragma once

// The pictures of the HUD's widgets, which share a folder.

#include "quivanelab/ui/UIResourcesManage.h"

#include <string>

namespace quivane {

/// "zjm10" gives the path of that picture.
inline std::string hudPicturePath(const std::string& name) {
    return "ui_edit/res/big_picture/bui/" + name + ".png";
}

/// Autoreleased and not flipped; null when the picture is missing.
inline engine::Sprite* hudSprite(const std::string& name) {
    return ui::UIResourcesManage::create(hudPicturePath(name));
}

} // namespace quivane
