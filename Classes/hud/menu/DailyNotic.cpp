#include "Classes/hud/menu/DailyNotic.h"

#include "Classes/app/screen/Upright.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {

namespace {

constexpr char kLayout[] = "huodong/ui_gonggao.gui.xml";
constexpr char kPane[] = "gundong";
constexpr char kPicture[] = "ui_edit/res/big_picture/billboard/billboard{0%d}.png";

} // namespace

DailyNotic* DailyNotic::create(int32_t billboard) {
    return engine::create<DailyNotic>(billboard);
}

bool DailyNotic::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    qv::UIScrollView* pane = layout_.scrollView(kPane);
    if (!pane)
        return true;
    // The billboard never scrolls sideways; up and down is the pane's own.
    pane->setEnableScrollX(false);
    if (engine::Sprite* picture =
            upright(ui::UIResourcesManage::create(qv::stringFormat(kPicture, billboard_), false))) {
        // Flipped upright like every picture in a layout, the sprite would hang above the pane, out of
        // sight, if it were anchored at its own origin: it is anchored where its top left corner is, which
        // then lies on the pane's.
        picture->setAnchorPoint({0, 1});
        picture->setPosition(0, 0);
        pane->addComponent(picture);
    }
    return true;
}

} // namespace quivane
