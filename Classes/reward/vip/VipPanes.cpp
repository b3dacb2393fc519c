#include "Classes/reward/vip/VipPanes.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/Badge.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr int kTextBlockTag = 15;
constexpr uint16_t kLineSpacing = 5;
constexpr int kFontSize = 14;
constexpr char kFontFace[] = "Arial";
constexpr float kTabBadgeY = -5;
constexpr const char* kTabs[] = {"vip", "tq", "yueka"};

} // namespace

TextShow* writeTextPane(qv::UIScrollView* pane, const std::vector<std::string>& markups,
                        qv::TextAnchor anchor) {
    if (!pane)
        return nullptr;
    pane->setEnableElasticity(false);
    pane->removeAllComponent();
    TextShow* block = TextShow::node(int(pane->getContentSize().width), 0, qv::COLOR_BLACK);
    block->setTag(kTextBlockTag);
    block->setFont(kFontSize, kFontFace);
    if (qv::TextLayer* lines = block->getLayer())
        lines->setLineSpace(kLineSpacing);
    for (const std::string& markup : markups)
        block->addText(markup, anchor);
    pane->addComponent(block);
    pane->resetBounds();
    return block;
}

void markVipTab(const LayoutView& layout, VipPage page) {
    for (int tab = 0; tab < 3; ++tab) {
        layout.setChecked(kTabs[tab], tab == int(page));
        if (auto* toggle = layout.find<ui::UEPToggleButton>(kTabs[tab]))
            toggle->setSelectedTouchInvalid(true);
    }
}

engine::Node* hangVipTabBadge(const LayoutView& layout, const char* tab, int kind, int zOrder, float shift) {
    engine::Node* button = layout.find(tab);
    engine::Node* badge = hangBadge(button, kind, kTabBadgeY, zOrder);
    if (badge)
        badge->setPositionX(button->getContentSize().width - badge->getContentSize().width + shift);
    return badge;
}

} // namespace quivane
