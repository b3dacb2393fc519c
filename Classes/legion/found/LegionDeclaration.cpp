/*
 * Shows the declaration in a multi-line field, keeps its count and hint in step with the text, and
 * sends changes to the server. `node` creates the page, registers it with the centre and opens it;
 * the destructor undoes the registration. Each edit leads to `UpdatePageInfo`, while `ModifyDecla`
 * sends the text and `HandleModifyDecla` puts the server's copy in its place. Membership notices
 * from the centre close the page.
 */
#include "Classes/legion/found/LegionDeclaration.h"

#include "Classes/app/screen/CountedText.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr char kHint[] = "shuoming";
constexpr char kHost[] = "nrk";
constexpr char kCountPlace[] = "2";
/// Of the layout's disabled text input, which is not typed into.
constexpr int kDisabledInputPriority = -128;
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
    // Registered only once the page exists, since a page that failed to open must not be left in
    // the centre's list.
    if (centre)
        centre->LNCaddListener(page);
    openScreen(page);
    return page;
}

LegionDeclaration::LegionDeclaration(bool editable, std::string text, const UnitId& npc,
                                     LegionNotifyCenter* centre)
    : centre_(centre), editable_(editable), declaration_(std::move(text)), npcId_(npc) {}

// The field is reference-counted and may outlive the page, so its plain pointer back is cleared;
// the centre likewise must not keep a pointer to a page that is gone.
LegionDeclaration::~LegionDeclaration() {
    if (area_)
        area_->listener = nullptr;
    if (centre_)
        centre_->LNCremoveListener(this);
}

bool LegionDeclaration::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    if (auto* input = layout_.get<qv_uiedit::UETextInput>("srwz"))
        input->setEnable(false, kDisabledInputPriority, true);
    // This canvas carries both the field and the count, and without it neither is made. The
    // count's height is measured from it: a canvas 300 high and a label 20 high put the count at y
    // 280.
    Layout::Component* host = layout_.get(kHost);
    // For a canvas of 300 by 200 the view is 290 by 180 and the field 290 by 190, 10 taller than
    // its view.
    if (host) {
        // A view of the canvas less 10 by 20, 5 and 10 points in; in it the field, of the canvas less 10 by
        // 10, at (5, 5).
        area_ = addCountedArea(*host, {.limit = kLimit,
                                       .color = rgb::kRed,
                                       .inset = {10, 20},
                                       .fieldInset = {0, -10},
                                       .fieldAt = {5, 5}});
        // A reader without the right to change the declaration still sees it in the same field,
        // which then takes no typing.
        area_->setEnable(editable_);
        area_->listener = this;
        area_->setString(declaration_);
        area_->addIMEListener(this);
    }
    // The count lies in the text's canvas at its foot, at the x of its label, which stays empty.
    if (const Layout::Component* place = layout_.get(kCountPlace); place && host)
        count_ = addTextCount(*host, float(place->getWidth()),
                              {place->getPositionX(), float(host->getHeigh() - place->getHeigh())});
    layout_.onTap("qd", {this, &LegionDeclaration::ModifyDecla});
    layout_.onTap("close", {this, &LegionDeclaration::close});
    replies_.on(msg::LModifyDeclarReply, {this, &LegionDeclaration::HandleModifyDecla});
    UpdatePageInfo();
    return true;
}

std::string LegionDeclaration::text() const {
    return area_ ? area_->getString() : std::string();
}

int LegionDeclaration::length() const {
    return area_ ? area_->getTextSize() : 0;
}

// Counts at once and again through `recountNextFrame`, so that the count also follows the text as
// it stands by then.
void LegionDeclaration::textChange() {
    UpdatePageInfo();
    recountNextFrame(*this, [this] { UpdatePageInfo(); });
}

void LegionDeclaration::doDeleteBackward() {
    UpdatePageInfo();
}

bool LegionDeclaration::attachWithIME(qv::UICompoment*) {
    layout_.hide(kHint);
    return true;
}

bool LegionDeclaration::detachWithIME(qv::UICompoment*) {
    layout_.setVisible(kHint, length() == 0);
    return true;
}

// Closes without `showDialogAgain`, unlike the close button, so the NPC dialog is not brought back
// by this path.
void LegionDeclaration::onUIHandler(_LegionUIType type, int) {
    if (type == LUT_MEMBERSHIP_1 || type == LUT_MEMBERSHIP_2 || type == LUT_MEMBERSHIP_3)
        setClosedEvent();
}

void LegionDeclaration::UpdatePageInfo() {
    showTextCount(count_.get(), length(), kLimit, qv::TextAnchor::Center);
    layout_.setVisible(kHint, length() == 0);
}

void LegionDeclaration::ModifyDecla() {
    SendHandler::sendMessage(LModifyDeclarRequest(npcId_, text()));
}

// One string serves both outcomes, so it is read first and the result code then tells which of the
// two it is.
void LegionDeclaration::HandleModifyDecla(NetPackage& package) {
    // The stored declaration, or why it was refused.
    const std::string answer = package.popString();
    if (package.truncated())
        return;
    if (package.getResult() != 0)
        return showError(answer);
    if (area_)
        area_->setString(answer);
    // The server's copy may be of another length than what was typed.
    UpdatePageInfo();
    showError(LegionHelp::LHGetText(kSaved));
}

void LegionDeclaration::close() {
    setClosedEvent();
    showDialogAgain();
}

} // namespace quivane
