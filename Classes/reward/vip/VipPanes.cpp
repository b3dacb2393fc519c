/*
 * Fills scroll panes with rich text and sets up the page tabs. A pane's text block is known by its
 * tag: one way of writing empties the pane and starts a new block, the other looks for the tagged
 * block and makes one only if there is none. Either way the block is cleared and styled before
 * text goes in, and the pane is measured again afterwards.
 */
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

namespace {

// Also gives the block its tag, without which `textBlockOf` would not find it and the next rewrite
// would add a second one.
void prepareBlock(TextShow& block) {
    block.clearText();
    block.setTag(kTextBlockTag);
    if (qv::TextLayer* lines = block.getLayer())
        lines->setLineSpace(kLineSpacing);
    block.setFont(kFontSize, kFontFace);
}

void writeLines(qv::UIScrollView& pane, TextShow& block, const std::vector<std::string>& markups,
                qv::TextAnchor anchor) {
    prepareBlock(block);
    for (const std::string& markup : markups)
        block.addText(markup, anchor);
    // The new text may be taller or shorter, so the scroll range is taken again.
    pane.resetBounds();
}

// The width is the pane's at this moment, and a block that is rewritten later keeps it.
TextShow* newTextBlock(qv::UIScrollView& pane) {
    TextShow* block = TextShow::node(int(pane.getContentSize().width), 0, qv::COLOR_BLACK);
    pane.addComponent(block);
    return block;
}

} // namespace

TextShow* writeTextPane(qv::UIScrollView* pane, const std::vector<std::string>& markups,
                        qv::TextAnchor anchor) {
    if (!pane)
        return nullptr;
    pane->setEnableElasticity(false);
    pane->removeAllComponent();
    TextShow* block = newTextBlock(*pane);
    writeLines(*pane, *block, markups, anchor);
    return block;
}

TextShow* textBlockOf(qv::UIScrollView* pane) {
    // A component of another type under the same tag counts as no block.
    return pane ? dynamic_cast<TextShow*>(pane->getComponentByTag(kTextBlockTag)) : nullptr;
}

TextShow* rewriteTextPane(qv::UIScrollView* pane, const std::vector<std::string>& markups,
                          qv::TextAnchor anchor) {
    if (!pane)
        return nullptr;
    pane->setEnableElasticity(false);
    TextShow* block = textBlockOf(pane);
    if (!block)
        block = newTextBlock(*pane);
    writeLines(*pane, *block, markups, anchor);
    return block;
}

TextShow* rewriteTextPane(qv::UIScrollView* pane, const std::string& text, uint32_t color,
                          qv::TextAnchor anchor) {
    if (!pane)
        return nullptr;
    pane->setEnableElasticity(false);
    TextShow* block = textBlockOf(pane);
    if (!block)
        block = newTextBlock(*pane);
    prepareBlock(*block);
    block->addText(text, color, anchor);
    pane->resetBounds();
    return block;
}

// The order of `kTabs` has to match `VipPage`: `Privileges` is 1 and puts down "tq".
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
    // On a tab 100 wide, a badge 30 wide goes to x 70, or to 75 with a `shift` of 5.
    if (badge)
        badge->setPositionX(button->getContentSize().width - badge->getContentSize().width + shift);
    return badge;
}

} // namespace quivane
