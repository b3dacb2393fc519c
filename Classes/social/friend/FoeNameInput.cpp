/*
 * Gives the common input pop-up its texts and sends the typed name as a request to add an enemy.
 * Sending does not close the pop-up: FoeListUI::onAdded does that once the server has accepted the
 * name.
 */
#include "Classes/social/friend/FoeNameInput.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/friend/FriendNameInput.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr TextId kTitle{TextFile::Menu, 206};
constexpr TextId kConfirm{TextFile::Menu, 143};
constexpr TextId kTypeAName{TextFile::Menu, 198};

} // namespace

FoeNameInput* FoeNameInput::node() {
    return engine::create<FoeNameInput>();
}

bool FoeNameInput::init() {
    // The base goes first, since the field and the button used below belong to the layout it sets
    // up.
    if (!CommonInputComponent::init())
        return false;
    if (const auto* input = getInputNode())
        input->getTextField()->setMaxCharCount(kMaxCharacters);
    closeOnTapOutside(layout_, *this);
    layout_.onTap(kButton, {this, &FoeNameInput::add});
    return true;
}

std::string FoeNameInput::getTitle() {
    return text(kTitle);
}

std::string FoeNameInput::getDescription() {
    return {};
}

std::string FoeNameInput::getButtonName() {
    return text(kConfirm);
}

std::string FoeNameInput::getPlaceHolder() {
    return text(kTypeAName);
}

void FoeNameInput::add() {
    const std::string name = inputText();
    // An empty name is answered on the spot with the placeholder's text, and neither a request nor
    // a wait begins.
    if (name.empty())
        return showError(kTypeAName);
    SendHandler::addFoeByName(name);
    showNetWait();
}

} // namespace quivane
