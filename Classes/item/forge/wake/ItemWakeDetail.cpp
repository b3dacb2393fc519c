/*
 * Draws the pop-up that lists one awakening block's set. `node` lends the reply and the index to a
 * new pop-up, `createUI` opens the layout, and `setContent` then fills the list inside "tz". The
 * rows are stacked by a running y: each starts a gap below the measured bottom of the one before,
 * so a row needs its text before the next one can be placed.
 */
#include "Classes/item/forge/wake/ItemWakeDetail.h"

#include "Classes/app/Text.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/forge/wake/WakeMaterialsResponse.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

#include <cmath>

namespace quivane {
namespace {

constexpr TextId kSetBonuses{TextFile::UtilExt, 70};
constexpr TextId kPieces{TextFile::UtilExt, 199};
// Left free above and below the list, so it comes off the canvas height twice; it is also the y of
// the first row within the list.
constexpr float kMargin = 16;
constexpr float kLeftX = 15;
constexpr float kIndentX = 32;
constexpr float kGap = 7;
constexpr uint32_t kTitleColor = 0xE8B01A;
constexpr char kActiveColor[] = "ff63ff02";
constexpr char kInactiveColor[] = "ff8d8b89";
constexpr engine::Size kSeparator{15, 4};
constexpr int kSeparatorTile = 3; ///< Of "dongtai".

/// The list inside the canvas, emptied, or a new one below its top margin.
ui::UIScrollViewExt& listIn(engine::Node& canvas) {
    // The tag finds the list of an earlier call, so that a second filling replaces the rows
    // instead of laying a new list over them.
    if (auto* list = dynamic_cast<ui::UIScrollViewExt*>(canvas.getChildByTag(ItemWakeDetail::kListTag))) {
        list->removeAllComponent(true);
        return *list;
    }
    const engine::Size size = canvas.getContentSize();
    // The sizes are unsigned, so they are held at 1 or more before the cast: a canvas 20 high
    // would give 20 - 32 = -12, and the list gets 1.
    auto* list = engine::create<ui::UIScrollViewExt>(uint16_t(std::max(size.width, 1.0f)),
                                                     uint16_t(std::max(size.height - 2 * kMargin, 1.0f)));
    list->setEnableScrollX(false);
    list->setEnableScrollY(true);
    // Without inertia: the list stops where the finger leaves it.
    list->setScrollAcc(0);
    list->setShowSlider(false);
    list->setEnable(false);
    list->setPosition(0, kMargin);
    canvas.addChild(list, -1, ItemWakeDetail::kListTag);
    return *list;
}

/// Keeps the panel's width and x, with a whole height, and centres it on the height that the layouts use.
void centreVertically(qv::UICompoment& panel) {
    const float width = panel.getContentSize().width;
    const float height = std::floor(panel.getContentSize().height);
    panel.setContentSize({width, height});
    panel.setSize(uint16_t(std::max(width, 0.0f)), uint16_t(std::max(height, 0.0f)));
    // The position refers to the anchor, so with the anchor at half height the panel's middle, not
    // its edge, lands on the middle of the used screen.
    panel.setAnchorPoint({panel.getAnchorPoint().x, 0.5f});
    panel.setPosition(panel.getPositionX(), ui::UEEditDecode::getRealUsedScreenSize().height / 2);
}

// The line comes back empty: the caller sets its text and only then asks for its bottom.
TextShow* addLine(ui::UIScrollViewExt& list, float width, engine::Point at) {
    TextShow* line = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    line->setPosition(at);
    list.addComponent(line);
    return line;
}

} // namespace

ItemWakeDetail* ItemWakeDetail::node(const WakeMaterialsResponse& response, int blockIndex) {
    auto* popUp = engine::create<ItemWakeDetail>();
    if (!popUp)
        return nullptr;
    popUp->response_ = &response;
    popUp->blockIndex_ = blockIndex;
    // The reply and the index must be set by now, since `setContent` reads both during this call.
    // Called again later, it finds no reply and leaves the list empty.
    const bool built = popUp->createUI();
    // The awakening screen replaces its reply with each answer: the pop-up keeps what it drew.
    popUp->response_ = nullptr;
    return built ? popUp : nullptr;
}

bool ItemWakeDetail::createUI() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // Only a layout that fails to open counts as failure; without "tz", or with an index that
    // names no block, the pop-up still opens.
    setContent();
    return true;
}

ui::UIScrollViewExt* ItemWakeDetail::list() const {
    engine::Node* canvas = layout_.find("tz");
    return canvas ? dynamic_cast<ui::UIScrollViewExt*>(canvas->getChildByTag(kListTag)) : nullptr;
}

void ItemWakeDetail::setContent() {
    auto* canvas = layout_.get("tz");
    if (!canvas)
        return;
    centreVertically(*canvas);
    // Read after the centring, which rounds the height down, so that the limit on the list below
    // fits the panel as it now stands.
    const float canvasHeight = canvas->getContentSize().height;
    ui::UIScrollViewExt& list = listIn(*canvas);
    const float width = list.getContentSize().width;
    // An index that names no block leaves the panel placed, with its list empty.
    const WakeBlock* chosen = response_ ? response_->block(blockIndex_) : nullptr;
    if (!chosen)
        return;
    const WakeBlock& block = *chosen;

    float x = kLeftX;
    float y = kMargin;
    // Taking x off twice leaves the same space on the right as on the left: a list 200 wide gives
    // a title 170 wide.
    TextShow* title = addLine(list, width - 2 * x, {x, y});
    // Two pieces owned of a set of six show as the name followed by (2/6).
    title->setText(qv::stringFormat("{0%s}({1%d}/{2%d})", block.suitName, block.suitOwned, block.suitTotal),
                   kTitleColor, qv::TextAnchor::Center);
    y = description::bottomOf(*title) + kGap;

    // A block without bonuses ends at its title, with neither separator nor heading.
    if (!block.suitBonuses.empty()) {
        // The separator takes whole coordinates: from y 40.6 it starts at 40, a height of 4 ends
        // it at 44, and the heading follows at 51.
        y = float(createLine(list, int(y))) + kGap;
        TextShow* heading = addLine(list, width - 2 * kLeftX, {kLeftX, y});
        heading->setText(text(kSetBonuses), 0xFFFFFF, qv::TextAnchor::Center);
        x = kIndentX;
        y = description::bottomOf(*heading) + kGap;
        for (const WakeEquipDesc& bonus : block.suitBonuses) {
            TextShow* line = addLine(list, width - 2 * x, {x, y});
            // The colour follows the reply's own flag for each bonus; the owned count is not
            // compared with the pieces here.
            line->addText(qv::stringFormat("<a color=\"{0%s}\">{1%d}{2%s}<p/><a>{3%s}</a></a>",
                                           bonus.active ? kActiveColor : kInactiveColor, bonus.pieces,
                                           text(kPieces), bonus.text),
                          qv::TextAnchor::Left);
            y = description::bottomOf(*line) + kGap;
        }
    }
    // The list shrinks to what it holds, and scrolls only when that is taller than the canvas allows.
    list.setContentSize({width, std::min(y, canvasHeight - 2 * kMargin)});
}

int ItemWakeDetail::createLine(engine::Node& parent, int y) {
    auto* line = engine::create<qv::UICompoment>(uint16_t(kSeparator.width), uint16_t(kSeparator.height));
    line->setLayerRect(UtilExt::getAtlasPicture("dongtai", kSeparatorTile));
    line->setAnchorPoint({0.5f, 0.5f});
    // The anchor is the centre, so half the separator's height of 4 is added to bring its upper
    // edge to y.
    line->setPosition(parent.getContentSize().width * 0.5f, float(y + 2));
    if (auto* view = dynamic_cast<ui::UIScrollViewExt*>(&parent))
        view->addComponent(line);
    else
        parent.addChild(line);
    return y + int(line->getContentSize().height);
}

} // namespace quivane
