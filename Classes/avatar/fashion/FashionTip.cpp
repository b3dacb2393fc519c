/*
 * Shows the composed fashion in a single item slot, with a sound and a level-up animation as it
 * opens, and leads to the fashion's detail when the slot is tapped. The record is const here: the
 * tip reads its icon, quality and unit id and changes nothing. playFashionLevelUp works on
 * whatever Layout it is given and does not depend on the tip.
 */
#include "Classes/avatar/fashion/FashionTip.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/avatar/fashion/FashionComp.h"
#include "Classes/avatar/fashion/FashionCompResponse.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "shizhuanghecheng/ui_shizhuanghecheng2.gui.xml";
constexpr char kIcon[] = "2";
/// The item slot's tag in the icon's canvas.
constexpr int kSlotTag = 1;
constexpr char kSuccessSound[] = "bsxq";
constexpr char kLevelUpFile[] = "uieffect/chongwu/lvup1.zip/output/leup.xml";
constexpr float kLevelUpFrame = 0.035f;
constexpr float kLevelUpRise = 30;

} // namespace

void playFashionLevelUp(const Layout& layout) {
    if (!layout.surface())
        return;
    // Played before the animation is made, so a missing root or animation still leaves the sound;
    // a layout without a surface gets neither.
    SoundController::getInstance(true)->playOggEffect(kSuccessSound, false);
    ui::UEPRoot* root = layout.mainRoot();
    ui::SimpleAnimat* effect = root ? oneShotAnimationOfItsOwn(kLevelUpFile, "lvup") : nullptr;
    if (!effect)
        return;
    effect->setFrameInterval(kLevelUpFrame);
    const engine::Size size = root->getContentSize();
    // Centred across, and 30 off the middle in height: in a root of 960 by 640 it stands at 480,
    // 290.
    effect->setPosition(size.width / 2, size.height / 2 - kLevelUpRise);
    root->addChild(effect, 1);
}

FashionTip* FashionTip::node(std::shared_ptr<const FashionCompResponse> compInfo) {
    return engine::create<FashionTip>(std::move(compInfo));
}

bool FashionTip::init() {
    // The record is checked first, as createUI reads it without a test of its own.
    if (!compInfo_ || !openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onTap("b1", {this, &FashionTip::setClosedEvent});
    layout_.onTap(kIcon, {this, &FashionTip::showDetail});
    createUI();
    return true;
}

bool FashionTip::checkController(MenuController* other) {
    return dynamic_cast<FashionComp*>(other) != nullptr;
}

void FashionTip::createUI() {
    doCompSuccess();
    auto* slot = ItemShow::node(layout_.sizeOf(kIcon));
    slot->updateItem(int16_t(compInfo_->iconId), 0, int8_t(compInfo_->quality), 0);
    slot->setTag(kSlotTag);
    layout_.fillCentered(kIcon, slot);
}

void FashionTip::doCompSuccess() {
    playFashionLevelUp(layout_);
}

void FashionTip::showDetail() {
    MenuManage* stack = getControllerMenuManage();
    auto* compose = stack ? dynamic_cast<FashionComp*>(stack->getControllerByObject(this)) : nullptr;
    // A default UnitId means that the record names no fashion, so there is no detail to open.
    if (!compose || compInfo_->unitId == UnitId())
        return;
    // The fashion's id is given twice: as the fashion composed and as the item to look at. The
    // selection passes a material's id in the second place.
    if (ItemDetail* detail = ItemDetail::fashionCompNode(compInfo_->unitId, compose->getFashionFrom(),
                                                         compInfo_->unitId, 0, kDetailOfFashion))
        openScreenAbove(*this, detail);
}

} // namespace quivane
