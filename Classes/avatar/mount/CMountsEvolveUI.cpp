#include "Classes/avatar/mount/CMountsEvolveUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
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
    const CMountsUI* mounts = CMountsUI::getInstance(true);
    const MountsInfo mount = mounts ? mounts->getChooseMounts() : MountsInfo{};
    if (mount.id == 0)
        return;
    layout_.setText("zqjj1", mount.name, qualityColor(evolve_.qualityBefore));
    layout_.setText("zqjj2", mount.name, qualityColor(evolve_.qualityAfter));
    for (size_t index = 0; index < evolve_.itemIds.size(); ++index) {
        if (auto* canvas = layout_.find(materialCanvas(index))) {
            auto* cell = ItemShow::node(-1, false, canvas->getContentSize(), true);
            cell->updateItem(static_cast<int16_t>(evolve_.itemIcons[index]), 0,
                             static_cast<int8_t>(evolve_.itemQualities[index]), 0);
            layout_.fill(materialCanvas(index), cell);
            canvas->setTag(static_cast<int>(evolve_.itemIds[index]));
        }
        drawItemNumber(numbered("cll", int(index + 1)), evolve_.owned[index], evolve_.needed[index]);
    }
    if (evolve_.goldCost != 0 && evolve_.diamondCost == 0) {
        setCoinNotDiamond(true);
        drawMoney(kPrice, evolve_.goldCost);
        drawMoney(kOwnMoney, userData().getMoney());
    } else if (evolve_.goldCost == 0 && evolve_.diamondCost != 0) {
        setCoinNotDiamond(false);
        drawMoney(kPrice, evolve_.diamondCost);
        drawMoney(kOwnMoney, userData().getDiamond());
    }
}

void CMountsEvolveUI::drawItemNumber(const std::string& label, uint32_t owned, uint32_t needed) {
    if (!layout_.has(label))
        return;
    if (owned < needed)
        layout_.setColor(label, rgb::kRed);
    layout_.setText(label, qv::stringFormat("{0%d}/{1%d}", int(owned), int(needed)));
}

void CMountsEvolveUI::drawMoney(const std::string& label, int64_t value) {
    if (layout_.has(label))
        layout_.setNumber(label, value);
}

void CMountsEvolveUI::setCoinNotDiamond(bool gold) {
    for (const char* name : {"goldimage", "goldimage1"}) {
        if (layout_.has(name))
            layout_.setVisible(name, gold);
    }
    for (const char* name : {"zuanimage", "zuanimage1"}) {
        if (auto* image = layout_.find(name)) {
            image->setZOrder(-1);
            image->setVisible(!gold);
        }
    }
}

void CMountsEvolveUI::evolve() {
    showNetWait();
    SendHandler::MountsEvolve(evolve_.id);
}

void CMountsEvolveUI::showMaterial(qv_uiedit::UEComponent& canvas) {
    showNetWait();
    openScreen(ItemDetail::ceNode(static_cast<uint32_t>(canvas.getTag())));
}

} // namespace quivane
