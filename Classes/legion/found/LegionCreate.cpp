/*
 * Runs the founding page from the typed name to the new guild's frame. `node` opens the page,
 * `init` puts a text input into the layout's placeholder, and `CreateLegion` sends the name, after
 * which the page waits unchanged for the reply. `onCreated` either shows the refusal on the page
 * or stores the new guild, tells the centre's listeners and puts the guild frame on the stack.
 */
#include "Classes/legion/found/LegionCreate.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr char kNameHost[] = "mingzi";
constexpr char kNameHint[] = "tishi2";
constexpr char kRefusal[] = "tishi";
constexpr char kHint[] = "1";
constexpr int kNameInset = 5;
/// Ahead of the page's other touches.
constexpr int kInputPriority = -128;
/// Guild text.
constexpr int kFounded = 118;
constexpr char kFoundedSound[] = "LegionCreate";

} // namespace

LegionCreate* LegionCreate::node(const UnitId* npc, int cost, LegionNotifyCenter* centre) {
    // Opened only once its layout has loaded: a modal page over the whole window without one would have no
    // close button, and would leave the player stuck behind it.
    LegionCreate* page = engine::create<LegionCreate>(npc ? *npc : UnitId(), cost, centre);
    openScreen(page);
    return page;
}

// Runs whichever way the page goes. The input is reference-counted and could outlive the page, so
// the page takes itself off as its listener; the NPC dialog is shown again if it still exists.
LegionCreate::~LegionCreate() {
    if (name_)
        name_->removeIMEListener(this);
    if (LegionNpcMenu* dialog = LegionNpcMenu::instance())
        dialog->setVisible(true);
}

bool LegionCreate::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // The layout's own input only lends its place and size: the working input is laid inside it,
    // and the placeholder is disabled.
    if (auto* host = layout_.get<qv_uiedit::UETextInput>(kNameHost)) {
        name_ = TextInputUI::node("", host->getContentSize());
        name_->setPosition(kNameInset, kNameInset);
        name_->setStyle({255, 255, 255}, kGameFont, kGameFontSize, engine::TextAlignment::Center, "");
        name_->setTextSize(ThirdSdkMgr::isSingapore() ? kLongestNameSingapore : kLongestName);
        name_->setEnable(true, kInputPriority);
        name_->addIMEListener(this);
        host->addComponent(name_.get());
        host->setEnable(false, kInputPriority, true);
    }
    layout_.setNumber("jine", cost_);
    showMoney();
    layout_.onTap("qd", {this, &LegionCreate::CreateLegion});
    replies_.on(msg::LCreateReply, {this, &LegionCreate::onCreated});
    return true;
}

bool LegionCreate::attachWithIME(qv::UICompoment*) {
    layout_.hide(kNameHint);
    layout_.setText(kRefusal, "");
    return true;
}

// The hint returns only when the name was left empty, or when there is no input at all.
bool LegionCreate::detachWithIME(qv::UICompoment*) {
    layout_.setVisible(kNameHint, !name_ || name_->getString().empty());
    return true;
}

void LegionCreate::ShowHint(const std::string& text) {
    if (layout_.has(kHint))
        layout_.setText(kHint, text);
}

void LegionCreate::showMoney() {
    const UserData* user = MainController::userData.get();
    layout_.setNumber("jine1", user ? user->getMoney() : 0);
}

void LegionCreate::CreateLegion() {
    SendHandler::sendMessage(LCreateRequest(npcId_, name_ ? name_->getString() : std::string()));
    showMoney();
}

void LegionCreate::onCreated(NetPackage& package) {
    LCreateResponse reply(package.getResult() == 0);
    reply.read(package);
    // A reply that ends too early leaves fields unread, so nothing of it is shown or stored.
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return layout_.setText(kRefusal, reply.GetErrorMsg());
    // Stored before the notice goes out, so that a listener reacting to it can already read the
    // new guild's record.
    storeLegionRecord(reply.guildId, reply.guildName, reply.position, uint8_t(reply.rights));
    if (centre_)
        centre_->Notify(LUT_SELF_INFO, -1);
    // This `node` overload asks the server for the guild's information itself, so the frame needs
    // no record from here.
    if (MenuManage* stack = getControllerMenuManage())
        stack->setMenuController(LegionGetInfo::node(GIT_MENU, centre_), true);
    showError(LegionHelp::LHGetText(kFounded));
    if (SoundController* sound = SoundController::getInstance(true))
        sound->playOggEffect(kFoundedSound);
}

} // namespace quivane
