/*
 * Fills the evolve dialog from a record that the mount screen hands over, and turns its taps into
 * requests. The mount screen makes the dialog, stores the record with setMountsEvolve and then
 * calls drawEvolveInfo once, because drawing reads that record and adds child nodes without
 * removing earlier ones. The item id of a material is kept as the tag of its canvas, which is how
 * a later tap finds the item to show. The answer to the evolve request is handled by CMountsUI,
 * not here.
 */
#include "Classes/avatar/mount/CMountsEvolveUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kPrice[] = "goldshowed";
constexpr char kOwnMoney[] = "goldshowed2";
constexpr int kTextBorder = 8;

// Materials are counted from 0 in the record and from 1 in the layout: index 0 is the canvas "1",
// index 1 the canvas "2".
std::string materialCanvas(size_t index) {
    return std::to_string(index + 1);
}

} // namespace

CMountsEvolveUI* CMountsEvolveUI::node() {
    return engine::create<CMountsEvolveUI>();
}

bool CMountsEvolveUI::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("b4", {this, &CMountsEvolveUI::evolve});
    // The first two materials show their details; the layout may have more.
    layout_.onTapOneOf({"1", "2"}, [this](int index) {
        if (auto* canvas = layout_.find(materialCanvas(size_t(index))))
            showMaterial(*canvas);
    });
    return true;
}

void CMountsEvolveUI::drawEvolveInfo() {
    // The mount screen is made when none is open.
    const CMountsUI* mounts = CMountsUI::getInstance(false);
    // A mount screen made just now has no mounts yet, so its chosen mount is the empty record with
    // id 0 and nothing is drawn.
    const MountsInfo mount = mounts ? mounts->getChooseMounts() : MountsInfo{};
    if (mount.id == 0)
        return;
    for (const auto& [label, quality] :
         {std::pair{"zqjj1", evolve_.qualityBefore}, {"zqjj2", evolve_.qualityAfter}}) {
        if (auto* component = layout_.get(label)) {
            const engine::Size size = component->getContentSize();
            component->addChild(
                getTextShow(mount.name, int(size.width), quality, {size.width / 2, size.height / 2}));
        }
    }
    // itemIds sets the count, and the icons, qualities, owned and needed amounts are read at the
    // same index, so the five lists must run in step. A missing canvas drops only the cell; the
    // amount is still written.
    for (size_t index = 0; index < evolve_.itemIds.size(); ++index) {
        if (auto* canvas = layout_.find(materialCanvas(index))) {
            canvas->addChild(getItemShow(int(evolve_.itemIcons[index]), evolve_.itemQualities[index],
                                         canvas->getContentSize()));
            canvas->setTag(static_cast<int>(evolve_.itemIds[index]));
        }
        drawItemNumber(numbered("cll", int(index + 1)), static_cast<int>(evolve_.owned[index]),
                       static_cast<int>(evolve_.needed[index]));
    }
    // The price is drawn in one currency only: 500 gold and 0 diamonds gives the gold side, 0 gold
    // and 20 diamonds the other. With both set or both zero, the amounts and pictures stay as the
    // layout has them.
    if (evolve_.goldCost != 0 && evolve_.diamondCost == 0) {
        setCoinNotDiamond(true);
        drawMoney(kPrice, int(evolve_.goldCost));
        drawMoney(kOwnMoney, int(userData().getMoney()));
    } else if (evolve_.goldCost == 0 && evolve_.diamondCost != 0) {
        setCoinNotDiamond(false);
        drawMoney(kPrice, int(evolve_.diamondCost));
        drawMoney(kOwnMoney, int(userData().getDiamond()));
    }
}

TextShow* CMountsEvolveUI::getTextShow(const std::string& text, int width, int quality,
                                       engine::Point centre) {
    TextShow* view = TextShow::node(width, kTextBorder, qv::COLOR_BLACK);
    view->setText(text, qualityColor(quality), qv::TextAnchor::Center);
    view->setAnchorPoint(align::kCenter);
    view->setPosition(centre);
    return view;
}

ItemShow* CMountsEvolveUI::getItemShow(int icon, int quality, engine::Size size) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->updateItem(static_cast<int16_t>(icon), 0, static_cast<int8_t>(quality), 0);
    cell->setAnchorPoint(align::kCenter);
    cell->setPosition(size.width / 2, size.height / 2);
    return cell;
}

void CMountsEvolveUI::drawItemNumber(const std::string& label, int owned, int needed) {
    if (!layout_.has(label))
        return;
    // Only a shortage is coloured: 3 owned of 5 needed gives a red 3/5, while 5 of 5 keeps the
    // label's own colour.
    if (owned < needed)
        layout_.setColor(label, rgb::kRed);
    layout_.setText(label, qv::stringFormat("{0%d}/{1%d}", owned, needed));
}

void CMountsEvolveUI::drawMoney(const std::string& label, int value) {
    if (layout_.has(label))
        layout_.setNumber(label, value);
}

void CMountsEvolveUI::setCoinNotDiamond(bool gold) {
    for (const char* name : {"goldimage", "goldimage1"}) {
        if (layout_.has(name))
            layout_.setVisible(name, gold);
    }
    // The diamonds are only ever shown: where the price is in gold they stay as the layout has them.
    for (const char* name : {"zuanimage", "zuanimage1"}) {
        if (auto* image = layout_.find(name)) {
            image->setZOrder(-1);
            if (!gold)
                image->setVisible(true);
        }
    }
}

void CMountsEvolveUI::evolve() {
    showNetWait();
    SendHandler::MountsEvolve(evolve_.id);
}

void CMountsEvolveUI::showMaterial(qv_uiedit::UEComponent& canvas) {
    showNetWait();
    // The tag is the item id that drawEvolveInfo stored on this canvas.
    openScreen(ItemDetail::ceNode(static_cast<uint32_t>(canvas.getTag())));
}

} // namespace quivane
