#include "Classes/legion/found/LegionDeclaration.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kHint[] = "shuoming";
constexpr char kHost[] = "nrk";
constexpr char kCountPlace[] = "2";
/// Guild text.
constexpr int kSaved = 119;

void showDialogAgain() {
    if (LegionNpcMenu* dialog = LegionNpcMenu::instance())
        dialog->setVisible(true);
}

} // namespace

LegionDeclaration* LegionDeclaration::node(bool editable, const std::string& text, const UnitId* npc,
                                           LegionNotifyCenter* centre) {
    LegionDeclaration* page =
        engine::create<LegionDeclaration>(editable, text, npc ? *npc : UnitId(), centre);
    if (!page) {
        // The dialog hid itself for the page, which cannot open.
        showDialogAgain();
        return nullptr;
    }
    if (centre)
        centre->LNCaddListener(page);
    openScreen(page);
    return page;
}

bool LegionDeclaration::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setEnabled("srwz", false);
    Layout::Component* host = layout_.get(kHost);
    // A view of the canvas less 10 by 20, 5 and 10 points in; in it the field, of the canvas less 10 by 10,
    // at (5, 5).
    area_.attach(
        host,
        {.limit = kLimit, .color = rgb::kRed, .inset = {10, 20}, .fieldInset = {0, -10}, .fieldAt = {5, 5}});
    area_.setEditable(editable_);
    area_.setText(declaration_);
    if (ComboxTextInputArea* field = area_.field())
        field->addIMEListener(this);
    // The count lies in the text's canvas at its foot, at the x of its label, which stays empty.
    if (const Layout::Component* place = layout_.get(kCountPlace); place && host)
        area_.attachCount(host, qv::TextAnchor::Center,
                          {place->getPositionX(), float(host->getHeigh() - place->getHeigh())},
                          float(place->getWidth()));
    area_.onChange({this, &LegionDeclaration::UpdatePageInfo});
    layout_.onTap("qd", {this, &LegionDeclaration::ModifyDecla});
    layout_.onTap("close", {this, &LegionDeclaration::close});
    replies_.on(msg::LModifyDeclarReply, {this, &LegionDeclaration::HandleModifyDecla});
    UpdatePageInfo();
    return true;
}

bool LegionDeclaration::attachWithIME(qv::UICompoment*) {
    layout_.hide(kHint);
    return true;
}

bool LegionDeclaration::detachWithIME(qv::UICompoment*) {
    layout_.setVisible(kHint, area_.length() == 0);
    return true;
}

void LegionDeclaration::onUIHandler(_LegionUIType type, int) {
    if (type == LUT_MEMBERSHIP_1 || type == LUT_MEMBERSHIP_2 || type == LUT_MEMBERSHIP_3)
        setClosedEvent();
}

void LegionDeclaration::UpdatePageInfo() {
    layout_.setVisible(kHint, area_.length() == 0);
}

void LegionDeclaration::ModifyDecla() {
    SendHandler::sendMessage(LModifyDeclarRequest(npcId_, area_.text()));
}

void LegionDeclaration::HandleModifyDecla(NetPackage& package) {
    // The stored declaration, or why it was refused.
    const std::string text = package.popString();
    if (package.truncated())
        return;
    if (package.getResult() != 0)
        return showError(text);
    area_.setText(text);
    UpdatePageInfo();
    showError(LegionHelp::LHGetText(kSaved));
}

void LegionDeclaration::close() {
    setClosedEvent();
    showDialogAgain();
}

} // namespace quivane
