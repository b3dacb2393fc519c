#include "Classes/card/divine/PopUpSoulConsume.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace quivane {
namespace {

constexpr int kBoxes = 4;
/// Card id 0 dissolves every pack card of the chosen colours.
constexpr uint64_t kEveryCard = 0;

std::string boxName(int index) {
    return qv::stringFormat("check{0%d}", index + 1);
}

} // namespace

PopUpSoulConsume* PopUpSoulConsume::create(unsigned char bits) {
    return engine::create<PopUpSoulConsume>(bits);
}

bool PopUpSoulConsume::init(unsigned char bits) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    filterBits_ = bits;
    for (int i = 0; i < kBoxes; ++i)
        layout_.onTap(boxName(i), [this](Layout::Component& component) {
            setOptions(component.getEditUserTag(), layout_.isChecked(component.getName()));
        });
    layout_.onTap("button5", {this, &PopUpSoulConsume::consume});
    setButtonState();
    return true;
}

void PopUpSoulConsume::setClosedEvent() {
    if (CDivine* divine = CDivine::getDivine())
        divine->setConsumeBoxNULL();
    setClosed();
}

void PopUpSoulConsume::setOptions(int tag, bool selected) {
    if (tag < 1 || tag > kBoxes)
        return;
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
