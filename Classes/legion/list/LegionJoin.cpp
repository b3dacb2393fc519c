/*
 * Shows one guild's details in a modal dialog and asks the server to let the player join that
 * guild. Opening the dialog sends the request for details, and the reply fills the labels and the
 * read-only text area. A tap on the join button sends a second request and marks it as pending,
 * and a join reply counts only while that mark stands. A successful join is passed by guild id to
 * the list beneath, which decides what the player sees next.
 */
#include "Classes/legion/list/LegionJoin.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/list/LegionTable.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kTextHost[] = "nrk";
constexpr uint32_t kPublicTextColour = 0xFFFF0000;
constexpr int kPublicTextSize = 18;

// The lower bound of 1 keeps a small host from giving a negative length, which has no defined
// conversion to an unsigned type: 300 less 10 gives 290, while 8 less 10 gives 1.
uint16_t extent(float length, float less) {
    return uint16_t(std::max(length - less, 1.0f));
}

} // namespace

LegionJoin* LegionJoin::node(const UnitId* npc, const UnitId& guild) {
    return engine::create<LegionJoin>(npc, guild);
}

LegionJoin::LegionJoin(const UnitId* npc, const UnitId& guild) : guildId_(guild) {
    if (npc)
        npc_ = *npc;
}

void LegionJoin::setChangStateListener(LegionTable* list) {
    list_ = list;
}

bool LegionJoin::init() {
    // Modal: the guild's details lie over the guild list, whose rows a tap beside them would press.
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    layout_.hide("srwz");
    layout_.setEnabled("srwz", false);
    // A layout without this host leaves `textArea_` null, and ShowInfo then fills only the labels.
    if (Layout::Component* host = layout_.get(kTextHost)) {
        const engine::Size size{float(host->getWidth()), float(host->getHeigh())};
        auto* view = engine::create<qv::UIScrollView>(extent(size.width, 10), extent(size.height, 50));
        view->setPosition(5, 40);
        host->addChild(view);
        textArea_ = ComboxTextInputArea::node(extent(size.width, 10), extent(size.height, 10), view);
        textArea_->setStyle(qv::Color::fromARGB(kPublicTextColour), kGameFont, kPublicTextSize,
                            qv::TextAnchor::Left);
        textArea_->setEnable(false);
    }
    layout_.onTap("close", {this, &LegionJoin::close});
    layout_.onTap("sqjr", {this, &LegionJoin::Join});
    replies_.on(msg::LLookReply, {this, &LegionJoin::HandleDetails});
    replies_.on(msg::LJoinReply, {this, &LegionJoin::HandleJoin});
    // Asked last, once the handlers and the text area that the reply needs are in place.
    Details();
    return true;
}

void LegionJoin::close() {
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

void LegionJoin::Details() {
    LLookRequest request(guildId_);
    // A dialog opened without an NPC sends a default id in its place.
    request.npcId = npc_.value_or(UnitId());
    SendHandler::sendMessage(request);
}

void LegionJoin::HandleDetails(NetPackage& package) {
    LLookResponse reply(package.getResult() == 0);
    reply.read(package);
    // A reply cut short is dropped whole, before its success flag or its record is used.
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    ShowInfo(reply.legion);
}

void LegionJoin::ShowInfo(const TE& record) {
    layout_.setText("1", record.name);
    layout_.setText("2", record.secondName);
    layout_.setNumber("3", record.level);
    layout_.setNumber("4", record.memberCount);
    if (textArea_)
        textArea_->setString(record.publicText);
}

void LegionJoin::Join() {
    LJoinRequest request(guildId_);
    request.npcId = npc_.value_or(UnitId());
    SendHandler::sendMessage(request);
    // HandleJoin ignores a join reply unless this mark stands, so each tap that sends a request
    // has to set it.
    joinAsked_.start();
}

void LegionJoin::HandleJoin(NetPackage& package) {
    if (!joinAsked_.take())
        return;
    LJoinResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    // Kept as the last step: the list may close the screens in answer, and this dialog, its child,
    // can go with them.
    if (list_)
        list_->changeStatus(guildId_);
}

} // namespace quivane
