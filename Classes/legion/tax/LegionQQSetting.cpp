/*
 * Shows a modal form with one text field, sends what was typed to the server and closes once the
 * server reports success. `init` sets the texts, the limits of the field and the two reactions, to
 * the tap and to the reply. `send` reads the field at the moment of the tap, so the form keeps no
 * copy of what is being typed.
 */
#include "Classes/legion/tax/LegionQQSetting.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr char kInput[] = "sr";
constexpr TextId kTitle{TextFile::Legion, 5};
constexpr TextId kPlaceholder{TextFile::Legion, 6};
constexpr TextId kSend{TextFile::Legion, 7};
constexpr TextId kNoNumber{TextFile::Legion, 18};

} // namespace

LegionQQSetting* LegionQQSetting::create(const std::string& text) {
    return engine::create<LegionQQSetting>(text);
}

bool LegionQQSetting::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setText("bt", kTitle);
    if (ui::UEPTextInput* input = getInputNode()) {
        input->getTextField()->setMaxCharCount(kLongestNumber);
        input->getTextField()->getTextField()->setKeyboardType(kKeyboard);
        input->getTextField()->getTextField()->setPlaceHolder(text(kPlaceholder));
    }
    layout_.setText("button1", kSend);
    layout_.onTap("button1", {this, &LegionQQSetting::send});
    replies_.onSuccess(msg::ReqChangeLegionQQReply, [this] { setClosedEvent(); });
    return true;
}

ui::UEPTextInput* LegionQQSetting::getInputNode() const {
    return layout_.find<ui::UEPTextInput>(kInput);
}

void LegionQQSetting::send() {
    const std::string number = layout_.textOf(kInput);
    // An empty field stops here: the error appears, no wait is begun and the form stays open for
    // another try.
    if (number.empty())
        return showError(kNoNumber);
    showNetWait();
    SendHandler::reqChangeLegionQQ(number);
}

} // namespace quivane
