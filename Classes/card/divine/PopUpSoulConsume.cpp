#include "Classes/card/divine/PopUpSoulConsume.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

#include <string_view>

namespace quivane {
namespace {

constexpr int kBoxes = 4;
constexpr std::string_view kBoxPrefix = "check";
/// Card id 0 dissolves every pack card of the chosen colours.
constexpr uint64_t kEveryCard = 0;

bool isChecked(const qv::UICompoment* box) {
    if (const auto* toggle = dynamic_cast<const qv_uiedit::UEToggleButton*>(box))
        return toggle->getIsChecked();
    const auto* check = dynamic_cast<const qv_uiedit::UECheckBox*>(box);
    return check && check->getIsChecked();
}

std::string boxName(int index) {
    return qv::stringFormat("check{0%d}", index + 1);
}

} // namespace

PopUpSoulConsume* PopUpSoulConsume::create(unsigned char bits) {
    return engine::create<PopUpSoulConsume>(bits);
}

bool PopUpSoulConsume::init(unsigned char bits) {
    // Modal: the divination's pack and buttons beneath would otherwise take the touches beside the dialog.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    filterBits_ = bits;
    // Any box whose name begins so, whatever follows; its user tag says which colour it is.
    layout_.onOtherTap([this](Layout::Component& component) {
        if (component.getName().starts_with(kBoxPrefix))
            setOptions(component.getEditUserTag(), &component);
    });
    layout_.onTap("button5", {this, &PopUpSoulConsume::consume});
    setButtonState();
    return true;
}

void PopUpSoulConsume::setClosedEvent() {
    // The open divination only: a dialog that outlives it must not build a new one as it goes.
    if (CDivine* divine = CDivine::getDivine())
        divine->setConsumeBoxNULL();
    setClosed();
}

void PopUpSoulConsume::setOptions(int tag, qv::UICompoment* toggle) {
    if (tag < 1 || tag > kBoxes || !toggle)
        return;
    const bool selected = isChecked(toggle);
    const auto bit = uint8_t(1u << (tag - 1));
    filterBits_ = selected ? uint8_t(filterBits_ | bit) : uint8_t(filterBits_ & ~bit);
}

void PopUpSoulConsume::setButtonState() {
    for (int i = 0; i < kBoxes; ++i)
        layout_.setChecked(boxName(i), (filterBits_ >> i & 1) != 0);
}

void PopUpSoulConsume::consume() {
    showNetWait();
    SendHandler::BolldsoulSwalloObj(kEveryCard, filterBits_);
}

} // namespace quivane
