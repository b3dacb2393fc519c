#include "Classes/avatar/rename/ModifyName.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/item.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr TextId kTitle{TextFile::Menu, 1103};
constexpr TextId kConfirm{TextFile::Menu, 143};
constexpr TextId kTypeAName{TextFile::Menu, 1104};

constexpr char kResult[] = "tx0";

} // namespace

ModifyName* ModifyName::node(UnitIdRef renamingItem) {
    ModifyName* dialog = engine::create<ModifyName>();
    if (dialog)
        dialog->itemId_ = renamingItem.value();
    return dialog;
}

bool ModifyName::init() {
    if (!CommonInputComponent::init())
        return false;
    if (const auto* input = getInputNode())
        input->getTextField()->setMaxCharCount(ThirdSdkMgr::isSdkThai() ? kMaxNameLongScript : kMaxName);
    layout_.onTap("totalcontainers", {this, &ModifyName::setClosedEvent});
    layout_.onTap(kButton, {this, &ModifyName::submit});
    replies_.onAnswer(msg::ModifyNameReply, {this, &ModifyName::onRenamed});
    return true;
}

std::string ModifyName::getTitle() {
    return text(kTitle);
}

std::string ModifyName::getButtonName() {
    return text(kConfirm);
}

std::string ModifyName::getPlaceHolder() {
    return text(kTypeAName);
}

void ModifyName::submit() {
    const std::string name = inputText();
    if (name.empty())
        return layout_.setText(kResult, kTypeAName);
    SendHandler::modifyName(itemId_, name);
    showNetWait();
}

// The reply carries the id of the item that a further attempt would use, whatever its result.
void ModifyName::onRenamed(NetPackage& package) {
    package.popString();
    const std::string message = package.popString();
    const UnitId nextItem = package.popUnitId();
    if (package.truncated())
        return;
    itemId_ = nextItem;
    if (package.succeeded())
        return setClosedEvent();
    layout_.setText(kResult, message);
}

} // namespace quivane
