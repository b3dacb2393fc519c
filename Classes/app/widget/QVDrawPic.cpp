/*
 * Turns gift entries into icon sprites with a yellow count on each. The constructor copies ids and
 * counts, so the caller's span may go afterwards; drawPic then lays them out as touchable cells,
 * while the static drawOnePic draws a single icon without a cell or touches. Both build their
 * sprites through createIcon and label them through addCount.
 */
#include "Classes/app/widget/QVDrawPic.h"

#include "Classes/reward/vip/QVVipMainScene.h"

#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr int kIconZOrder = 2;
constexpr int kFirstIconTag = 2;
constexpr float kCountFontSize = 13;
constexpr float kRowCountTop = 13;
constexpr float kSingleCountTop = 14;
constexpr engine::Color3 kCountColor{255, 255, 0};
constexpr int kIconTouchPriority = -128;

// Id 7 asks for the file buff/7.png or the frame mu7.png. The result may be null, which both
// callers check.
engine::Sprite* createIcon(uint8_t id, bool fromFile) {
    engine::Sprite* icon =
        fromFile ? ui::UIResourcesManage::create(qv::stringFormat("buff/{0%d}.png", id))
                 : ui::UIResourcesManage::spriteWithFrameName(qv::stringFormat("mu{0%d}.png", id));
    if (icon) {
        icon->setAnchorPoint({0, 1});
        icon->setScaleY(-1);
    }
    return icon;
}

// The label hangs on the icon and so shares its vertical flip, which is why it sets none of its
// own. Its left edge is at half the icon's width: 20 for an icon 40 wide.
void addCount(engine::Node& icon, uint16_t count, float top) {
    auto* label = engine::LabelTTF::create(std::to_string(count), "Arial", kCountFontSize);
    label->setAnchorPoint({0, 1});
    label->setColor(kCountColor);
    label->setPosition(icon.getContentSize().width / 2, top);
    icon.addChild(label);
}

} // namespace

QVDrawPic::QVDrawPic(uint8_t count, std::span<const QVVIPLevelResponse::VipGiftBagDetailed> gifts) {
    // Taking more than the span holds would be undefined, so a count of 5 with 3 gifts keeps 3.
    for (const auto& gift : gifts.first(std::min<size_t>(count, gifts.size())))
        gifts_.push_back({uint8_t(gift.iconId), gift.count});
}

void QVDrawPic::drawPic(Node* canvas, bool fromFile) const {
    for (int index = 0; index < int(gifts_.size()) && gifts_[index].id != 0; ++index) {
        const Gift& gift = gifts_[index];
        engine::Sprite* icon = createIcon(gift.id, fromFile);
        // A missing picture leaves a gap, since position and tag both come from the index: with
        // icons 40 wide, index 2 stays at x 80 with tag 4.
        if (!icon)
            continue;
        icon->setPosition(float(index), 0);
        addCount(*icon, gift.count, kRowCountTop);

        auto* cell = engine::create<ui::UEPCanvas>();
        cell->setContentSize(icon->getContentSize());
        cell->changeName(std::to_string(gift.id));
        cell->setEnable(true, kIconTouchPriority, true);
        QVVipMainScene* vip = QVVipMainScene::getInstance(false);
        if (ui::UESurfaceNode* surface = vip ? vip->getEdit() : nullptr)
            cell->setMySurface(surface);
        cell->addChild(icon);
        cell->setPosition(icon->getContentSize().width * float(index), 0);
        canvas->addChild(cell, kIconZOrder, kFirstIconTag + index);
    }
}

void QVDrawPic::drawOnePic(Node* canvas, uint8_t id, uint16_t count, bool fromFile) {
    // Id 0 is turned away before any picture is looked up.
    engine::Sprite* icon = id != 0 ? createIcon(id, fromFile) : nullptr;
    if (!icon)
        return;
    const engine::Size size = icon->getContentSize();
    icon->setPosition(size.width / 2, size.height);
    if (count != 0)
        addCount(*icon, count, kSingleCountTop);
    canvas->addChild(icon, kIconZOrder, kFirstIconTag);
}

} // namespace quivane
