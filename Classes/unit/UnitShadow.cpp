/*
 * Draws a picture from a shared texture page as one quad that fills the node. The choice between
 * that and an ordinary sprite is made once, at creation, and the drawing relies on the sheet
 * stored then.
 */
#include "Classes/unit/UnitShadow.h"

#include "engine/gl/GLState.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/g2d/Quad.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {

namespace {

constexpr engine::Point kCentre{0.5f, 0.5f};

} // namespace

engine::Node* UnitShadow::create(const std::string& picture) {
    qv::SheetPages::Sheet sheet = qv::SheetPages::place(picture, engine::PixelFormat::RGBA8888);
    engine::Node* shadow = nullptr;
    if (sheet) {
        auto* drawn = engine::create<UnitShadow>();
        // The size is read before the next line moves the sheet away.
        drawn->setContentSize(sheet.size());
        drawn->sheet_ = std::move(sheet);
        shadow = drawn;
    } else {
        shadow = ui::UIResourcesManage::create(picture);
    }
    if (shadow)
        shadow->setAnchorPoint(kCentre);
    return shadow;
}

void UnitShadow::draw() {
    qv::QVTexture2D* page = sheet_.texture();
    if (!page)
        return;
    const engine::Size size = getContentSize();
    const engine::Point origin = sheet_.origin();
    qv::QuadCorners corners;
    qv::qvSetVertices(corners, 0, 0, size.width, size.height);
    // The node's y grows upwards and the page's rows downwards.
    qv::QuadCorners texcoords;
    // With an origin of y 100 and a height of 32, the rows run from 132 back to 100.
    qv::qvSetVertices(texcoords, origin.x, origin.y + size.height, size.width, -size.height);
    qv::qvSetTexcoords(texcoords, *page);

    // The previous blend is put back at the end, so nodes drawn later are not affected.
    const engine::BlendFunc blend = engine::gl::blend();
    engine::gl::setBlend(engine::kBlendStraightAlpha);
    page->drawQuard(corners, texcoords, qv::COLOR_WHITE);
    engine::gl::setBlend(blend);
}

} // namespace quivane
