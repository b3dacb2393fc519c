/*
 * Loads a background picture and tests points against its bounds and its pixels.
 */
#include "quivanelab/uiedit/controls/traits/HitMask.h"

#include "engine/texture/Image.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/tex/UITextureCache.h"

namespace ui {

HitMask::HitMask() = default;
HitMask::~HitMask() = default;

bool HitMask::read(const qv::XMLNode& element) {
    const qv::XMLNode* background = element.findChild("layout");
    if (!background || picture_)
        return false;
    if (background->isAttribute("img"))
        picture_ = qv::UITextureCache::createEngineImage("ui_edit/res/" + background->getAttribute("img"));
    return true;
}

// The far edges are excluded: a picture 100 wide covers x from 0 up to, but not including, 100.
// `isHit` relies on this to read no pixel outside the picture.
bool HitMask::covers(qv::Point2D point) const {
    return picture_ && point.x >= 0 && point.x < float(picture_->getWidth()) && point.y >= 0 &&
           point.y < float(picture_->getHeight());
}

bool HitMask::isHit(qv::Point2D point) const {
    return !picture_ || (covers(point) && picture_->getPixel(int(point.x), int(point.y)) != 0);
}

} // namespace ui
