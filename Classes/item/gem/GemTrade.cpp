#include "Classes/item/gem/GemTrade.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/net/NetPackage.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {
namespace {

/// Heard when a trade is done.
constexpr char kSound[] = "dakong";

} // namespace

bool GemTrade::openPage(const char* file) {
    if (layout_.surface())
        return false;
    // Without its page the screen could not be closed, and as the open one it would keep others from opening.
    // A page of its own over the world: touches beside its window go no further.
    if (!openLayout(file, Presentation::Modal)) {
        setClosedEvent();
        return false;
    }
    // Its body takes no touch of its own; its surface still fires its components' events.
    if (auto* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("totalcontainers", false);
    layout_.onTap("zuidazhi", {this, &GemTrade::chooseLargest});
    layout_.onTap("shuru", {this, &GemTrade::chooseCount});
    return true;
}

void GemTrade::celebrate(int kind) {
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(kind);
    SoundController::getInstance()->playOggEffect(kSound);
}

void GemTrade::updateUI(int index, bool resetCount) {
    if (!hasReply() || (index >= 0 && size_t(index) >= offerCount()))
        return;
    selected_ = index;
    if (resetCount)
        count_ = 1;
    showUI();
    showMaterial();
}

void GemTrade::getInputNum(int32_t value, uint8_t) {
    if (value <= 0)
        return;
    count_ = value;
    updateUI(selected_, false);
}

bool GemTrade::offerChosen() const {
    if (selected_ != -1)
        return true;
    showError(chooseFirst_);
    return false;
}

void GemTrade::startOver() {
    selected_ = -1;
    count_ = 1;
}

bool GemTrade::closeOnRefusal(NetPackage& package) {
    if (package.succeeded())
        return false;
    showRefusal(package);
    setClosedEvent();
    return true;
}

void GemTrade::chooseLargest() {
    if (!offerChosen())
        return;
    count_ = getMaxNum();
    updateUI(selected_, false);
}

void GemTrade::chooseCount() {
    if (!offerChosen())
        return;
    openScreenAbove(*this, NumInput::node(this, 0, getMaxNum()));
}

} // namespace quivane
