#include "Classes/item/gem/GemTrade.h"

#include "Classes/app/screen/Messages.h"

namespace quivane {

void GemTrade::updateUI(int index, bool resetCount) {
    if (index < 0 || size_t(index) >= offerCount())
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
