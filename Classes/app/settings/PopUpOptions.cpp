/*
 * Shows the option checkboxes as GameSetData holds them, passes each accepted tap on to it at
 * once, and asks it to save when the screen is destroyed.
 */
#include "Classes/app/settings/PopUpOptions.h"

#include "Classes/app/GameSetData.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

using Option = GameSetData::Option;

// The options must stay consecutive between these two, because the same number picks the option,
// ends the checkbox's name and is expected as its tag.
constexpr int kFirstKind = int(Option::AutoDeleteEmail);
constexpr int kLastKind = int(Option::Legion);

} // namespace

PopUpOptions* PopUpOptions::create() {
    return engine::create<PopUpOptions>();
}

PopUpOptions::~PopUpOptions() {
    GameSetData::getInstance()->saveGameSetData();
}

bool PopUpOptions::init() {
    if (!openLayout("xitongshezhi/ui_tishishezhi.gui.xml", Presentation::Modal))
        return false;
    // The name only tells whether the tapped component is a checkbox; its user tag decides which
    // option changes.
    layout_.onOtherTap([this](Layout::Component& tapped) {
        if (tapped.getName().starts_with("check"))
            setOptions(tapped.getEditUserTag(), &tapped);
    });
    setButtonState();
    return true;
}

void PopUpOptions::setButtonState() {
    for (int kind = kFirstKind; kind <= kLastKind; ++kind)
        layout_.setChecked(numbered("checkbox", kind), GameSetData::getInstance()->getOption(Option(kind)));
}

void PopUpOptions::setOptions(int kind, qv::UICompoment* component) {
    const auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (toggle && kind >= kFirstKind && kind <= kLastKind)
        GameSetData::getInstance()->setOption(Option(kind), toggle->getSelected(), true);
}

} // namespace quivane
