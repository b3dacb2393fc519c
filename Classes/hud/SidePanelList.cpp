#include "Classes/hud/SidePanelList.h"

#include "Classes/app/screen/Upright.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kRowPicture[] = "ui_edit/res/big_picture/a54.png";

} // namespace

void SidePanelList::build(ui::UIComponent& tab) {
    addTo(tab);
    tab.setSize(uint16_t(rowSize.width), uint16_t(kHeight));
}

void SidePanelList::addTo(engine::Node& parent) {
    // Without the picture the rows keep their texts, at the size that two lines of them take, and show no
    // highlight.
    engine::Sprite* row = uprightSprite(kRowPicture);
    picture = row ? row->getTexture() : nullptr;
    rowSize = row ? row->getContentSize() : kBareRowSize;
    list = engine::create<ui::UIScrollViewExt>(uint16_t(rowSize.width), uint16_t(kHeight));
    list->setEnableScrollX(false);
    list->setEnableScrollY(true);
    list->setEnableElasticity(false);
    list->setShowSlider(false);
    parent.addChild(list);
}

void SidePanelList::settle(size_t rows) {
    const auto fitting = size_t(kRowsFitIn) / size_t(std::max(rowSize.height, 1.0f));
    list->setEnableScrollY(rows > fitting);
    list->resetBounds();
    list->lookAt(0, 0);
}

} // namespace quivane
