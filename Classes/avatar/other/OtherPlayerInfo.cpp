/*
 * Shows another player's equipment, model and figures from a server reply, and offers to chat
 * with, mail, befriend, invite or block that player. The view starts empty: `onReceived` passes
 * the description to `onDescription`, which reads it, opens the layout, stores it in `response_`,
 * asks for the guild's name and shows the equipment tab. The drawing methods and button handlers
 * all work from `response_`. Changing tabs redraws from that same stored reply, without a new
 * request.
 */
#include "Classes/avatar/other/OtherPlayerInfo.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/avatar/look/EquipShow.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/player.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

#include <optional>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "beibao/ui_chakan.gui.xml";
constexpr char kSlotPanel[] = "equipshow";
constexpr char kModel[] = "roleshow";
constexpr char kEquipmentTabName[] = "uitabview";
constexpr char kFashionTabName[] = "uitabview1";
constexpr char kPrivateChat[] = "siliao";
constexpr char kMail[] = "xiexin";
constexpr char kFriend[] = "haoyou";
constexpr char kTeam[] = "zudui";
constexpr char kBlock[] = "pinbi";
constexpr char kBlockToo[] = "pinbi1";

constexpr TextId kLevelWord{TextFile::UtilExt, 32};
constexpr Rgb kPartNameColor = 0x2e345d;
// Slots 1 to 12 belong to the equipment tab and 13 to 20 to the fashion tab; `onTab` draws its
// border from these two.
constexpr int16_t kLastEquipSlot = 12;
constexpr int16_t kLastFashionSlot = 20;
constexpr float kModelDrop = 50;

// The lists of `SendHandler::addPlayerList`.
constexpr uint8_t kFriendList = 0;
constexpr uint8_t kBlackList = 1;
// The chat room's channel and the mail screen's mode that this view opens them in.
constexpr int kChatRoomFirstChannel = 0;
constexpr int kMailWriteMode = 2;
constexpr int kMailFrame = 4;
constexpr int kMailFrameTitle = 25;

// Slot 12 is on the equipment tab and 13 on the other, while 0 and anything above 20 are on
// neither. A tab value other than `kEquipmentTab` counts as fashion.
bool onTab(uint16_t slot, uint8_t tab) {
    return tab == OtherPlayerInfo::kEquipmentTab ? slot >= 1 && slot <= kLastEquipSlot
                                                 : slot > kLastEquipSlot && slot <= kLastFashionSlot;
}

std::string partName(int16_t slot) {
    const auto& names = PublicConst::getInstance()->equipSlotNames;
    // A slot that is negative or past the table gives an empty string instead of reading outside
    // it.
    return slot >= 0 && static_cast<size_t>(slot) < names.size() ? names[static_cast<size_t>(slot)]
                                                                 : std::string();
}

std::string canvasName(size_t index) {
    // The layout counts its canvases from 1, so index 0 is "itemshow1".
    return numbered("itemshow", int(index + 1));
}

/// The canvas of the current tab that shows a slot; none for a slot that the tab has no place for.
std::optional<size_t> canvasOf(uint16_t slot, uint8_t tab) {
    for (size_t index = 0; index < kEquipSlotPlaces.size(); ++index) {
        const EquipSlotPlace& place = kEquipSlotPlaces[index];
        const int16_t shown = tab == OtherPlayerInfo::kEquipmentTab ? place.equipSlot : place.fashionSlot;
        // Zero marks a place that the tab does not use, so it must never match, not even a worn
        // slot of 0.
        if (shown != 0 && shown == int16_t(slot))
            return index;
    }
    return std::nullopt;
}

} // namespace

OtherPlayerInfo* OtherPlayerInfo::node() {
    return engine::create<OtherPlayerInfo>();
}

OtherPlayerInfo::OtherPlayerInfo() = default;

// Accepts a chat room and nothing else; a null controller gives false, as the cast does.
bool OtherPlayerInfo::checkController(MenuController* other) {
    return dynamic_cast<ChatRoomUI*>(other) != nullptr;
}

// The guild's name does not pass through here: `onDescription` registers its own handler for that
// reply.
void OtherPlayerInfo::onReceived(NetPackage& package) {
    switch (package.getType()) {
    case msg::PlayerInfoReply:
        return onDescription(package);
    default:
        return;
    }
}

void OtherPlayerInfo::onDescription(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // Read into a local first, so a reply that arrives cut short leaves the player already on show
    // untouched.
    auto read = std::make_unique<PlayerInfoResponse>();
    read->read(package);
    // A view that never got a description, or cannot show one, would stand empty and could not be closed.
    if (package.truncated())
        return response_ ? void() : setClosed();
    // The layout is opened before the reply is stored, and on a later description this finds it
    // open and does nothing.
    if (!loadLayout())
        return setClosed();
    response_ = std::move(read);
    // Another view may be waiting for the name of its own player's guild: each takes the reply to its
    // request.
    replies_.inTurn(msg::ReqPlayerLegionNameReply, {this, &OtherPlayerInfo::onGuildName});
    // Sent after the handler is registered, so the answer finds it waiting.
    SendHandler::reqPlayerLegionName(int32_t(response_->roleId));
    // A new description starts on the equipment tab, even if the fashion tab was open.
    show(kEquipmentTab);
}

void OtherPlayerInfo::onGuildName(NetPackage& package) {
    const std::string guild = package.popString();
    // The check follows the read, as in `onDescription`. A player without a guild leaves the label
    // as it was.
    if (!package.truncated() && !guild.empty())
        layout_.setText("joblv1", guild);
}

bool OtherPlayerInfo::loadLayout() {
    // An open layout ends the call here, so the tap handlers below are registered once however
    // often `show` runs.
    if (layout_.surface())
        return true;
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onTap("close", [this] { setClosed(); });
    layout_.onTap(kEquipmentTabName, [this] { show(kEquipmentTab); });
    layout_.onTap(kFashionTabName, [this] { show(kFashionTab); });
    layout_.onTap(kPrivateChat, {this, &OtherPlayerInfo::chatPrivately});
    layout_.onTap(kMail, {this, &OtherPlayerInfo::writeMail});
    layout_.onTap(kFriend, {this, &OtherPlayerInfo::befriend});
    layout_.onTap(kTeam, {this, &OtherPlayerInfo::invite});
    layout_.onTap(kBlock, {this, &OtherPlayerInfo::block});
    layout_.onTap(kBlockToo, {this, &OtherPlayerInfo::block});
    // `openItem` turns the index it gets back into a name with `canvasName`, so it counts from
    // zero: a tap on "itemshow3" arrives as 2.
    layout_.onTapOneOf(numbered("itemshow", 1, int(kEquipSlotPlaces.size())),
                       {this, &OtherPlayerInfo::openItem});
    return true;
}

void OtherPlayerInfo::show(uint8_t tab) {
    if (!response_ || !loadLayout())
        return;
    // A value that is not the fashion tab falls back to the equipment tab, so `tab_` holds one of
    // the two.
    tab_ = tab == kFashionTab ? kFashionTab : kEquipmentTab;
    const PlayerInfoResponse& player = *response_;
    // The code comes from the server: one that names no profession shows no name.
    const TextId professionName{TextFile::Attribute, player.profession};
    const std::string profession = hasText(professionName) ? text(professionName) : std::string();
    layout_.setText("joblv", profession + " " + text(kLevelWord) + std::to_string(player.level));
    layout_.setChecked(kEquipmentTabName, tab_ == kEquipmentTab);
    layout_.setChecked(kFashionTabName, tab_ == kFashionTab);
    // Signed, as "%d" shows it.
    layout_.setNumber("shili", int32_t(player.power));
    layout_.setNumber("chengjiu", player.achievements);
    showSlots();
    showModel();
    layout_.setText("mingzi", player.name);
    showSocialButtons();
}

// Works in two passes: blank cells go into all the canvases first, then the worn items of this tab
// replace theirs. That is how the items of the other tab disappear on a switch.
void OtherPlayerInfo::showSlots() {
    for (size_t index = 0; index < kEquipSlotPlaces.size(); ++index) {
        const std::string name = canvasName(index);
        auto* canvas = layout_.get(name);
        if (!canvas)
            continue;
        auto* empty = ItemShow::node(canvas->getContentSize());
        const EquipSlotPlace& place = kEquipSlotPlaces[index];
        const int16_t slot = tab_ == kEquipmentTab ? place.equipSlot : place.fashionSlot;
        // A place without a slot on this tab shows a lock; an unfilled one shows the name of its
        // part.
        if (slot == 0)
            empty->setLock(true);
        else
            empty->setText(partName(slot), kPartNameColor);
        // Emptied before it is filled, or the cells of earlier calls would pile up in the canvas.
        layout_.empty(name);
        layout_.fill(name, empty);
    }
    for (const PlayerInfoResponse::WornItem& worn : response_->items) {
        // `onTab` runs first, so `canvasOf` sees slots from 1 to 20 and its cast to a signed type
        // cannot change them.
        const std::optional<size_t> index = onTab(worn.slot, tab_) ? canvasOf(worn.slot, tab_) : std::nullopt;
        auto* canvas = index ? layout_.get(canvasName(*index)) : nullptr;
        if (!canvas || !worn.item)
            continue;
        auto* widget = ItemShow::node(canvas->getContentSize());
        widget->updateItem(worn.item.get());
        // The unit id, template id and slot set here are what `openItem` reads back from the
        // widget to ask for the item's details.
        widget->setUnitId(&worn.item->unitId);
        widget->setTempId(worn.item->templateId);
        widget->setPos(worn.slot);
        // The blank cells of the first pass are not given this tag here, which is how `openItem`
        // tells a worn item from an empty or locked place.
        widget->setTag(kItemTag);
        layout_.empty(canvasName(*index));
        layout_.fill(canvasName(*index), widget);
    }
}

void OtherPlayerInfo::showModel() {
    auto* canvas = layout_.get(kModel);
    if (!canvas)
        return;
    // The model is built anew on each call, so the last one has to leave the canvas first.
    layout_.empty(kModel);
    const PlayerInfoResponse& player = *response_;
    Player* model = Player::initPlayer();
    model->setNation(player.nation);
    model->setGender(player.gender);
    model->setPro(player.profession);
    model->setPlayerName(player.name);
    // Nation, gender, profession and name are set before this call, and the equipment and mount
    // follow it. Keep new steps on the proper side.
    model->reset();
    // Goes through the items of both tabs, so the model looks the same whichever tab is open.
    // Slots from `kCount` up are left out.
    for (const PlayerInfoResponse::WornItem& worn : player.items) {
        if (worn.item && worn.slot < equip_slot::kCount)
            model->changeEquip(int16_t(worn.slot), worn.item->appearanceId, 0, 0);
    }
    model->changeHorse(uint16_t(player.mountId), 0);
    model->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = canvas->getContentSize();
    // In a canvas of 200 by 300 the model's centre lands at (100, 200).
    model->setPosition(size.width / 2, size.height / 2 + kModelDrop);
    canvas->addChild(model);
    const GameWorld* world = GameWorld::current();
    // The effects are not taken from the reply but from the player's figure in the current world.
    // If that player is not there, the model goes without them.
    if (const Player* onMap = world ? world->getPlayerFromRoleId(player.roleId) : nullptr) {
        if (const ParticleManage* particles = onMap->getParticleManage(); particles && !particles->isEmpty())
            model->createParticleEffectByArray(particles->saveEffectId());
    }
}

void OtherPlayerInfo::showSocialButtons() {
    const User* self = GameWorld::localUser();
    // Without a local user nobody counts as foreign, and `closed` alone decides.
    const bool foreign = self && self->getNation() != response_->nation;
    // A foreign player who is not closed keeps just the block button of these five; a closed one
    // loses that too. For an open player of the same nation the layout stays as it is.
    if (foreign || response_->closed) {
        layout_.hide(kTeam, kFriend, kMail, kPrivateChat);
        layout_.setVisible(kBlock, !response_->closed);
    }
}

void OtherPlayerInfo::openItem(int canvasIndex) {
    auto* canvas = layout_.get(canvasName(size_t(canvasIndex)));
    // Finds nothing on a blank or locked place, so a tap there ends quietly below.
    auto* widget = canvas ? canvas->getChildByTag<ItemShow>(kItemTag) : nullptr;
    MenuManage* stack = getControllerMenuManage();
    if (!widget || !stack || !response_)
        return;
    ItemDetail* detail = ItemDetail::otherPlayerNode(
        response_->roleId, widget->getUnitId(), ItemContext::ViewOnly, widget->getTempId(), widget->getPos());
    if (!detail)
        return;
    // The pop-up opens beside the slot panel.
    auto* root = layout_.mainRoot();
    // The panel's right edge, measured from the root: a root at 100, a panel at 20 and a width of
    // 300 give 420. It is set before the detail goes on the stack; without the panel or root the
    // detail is opened without it.
    if (auto* panel = layout_.get(kSlotPanel); panel && root)
        detail->setParaInt(
            int32_t(root->getPositionX() + panel->getPositionX() + panel->getContentSize().width));
    stack->setMenuController(detail);
}

void OtherPlayerInfo::chatPrivately() {
    MenuManage* stack = getControllerMenuManage();
    if (!stack || !response_)
        return;
    // The screen above a chat window of this chain is asked to close; a chat window elsewhere, as in a framed
    // window's own chain, is only switched.
    if (auto* chat = dynamic_cast<ChatRoomUI*>(stack->getControllerByObject(this)))
        chat->CloseChildController();
    // A new room is made just when none exists. The instance is asked for again afterwards, so a
    // new window and an old one go to the private channel by the same path.
    if (!ChatRoomUI::getInstance())
        stack->setMenuController(ChatRoomUI::node(kChatRoomFirstChannel));
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->toPrivateChannel(response_->name);
}

void OtherPlayerInfo::writeMail() {
    MenuManage* stack = getControllerMenuManage();
    if (!stack || !response_)
        return;
    // Noted before a screen is made, because afterwards an instance exists either way. It later
    // keeps the bag of a mail screen that was already open on its own chain.
    const bool opened = !MailMenuUI::getInstance();
    if (opened)
        stack->setMenuController(
            ChildMenuUI::node(kMailFrame, kMailFrameTitle, MailMenuUI::node(kMailWriteMode)));
    if (MailMenuUI* mail = MailMenuUI::getInstance()) {
        // Also runs for a mail screen that was already open, which may stand in another mode; the
        // name is filled in after it.
        mail->initUI(kMailWriteMode);
        MailInputUI* compose = mail->getMailInputUI();
        // The details of the bag beside a mail opened from here open on this view's chain.
        if (Packsack* bag = compose && opened ? compose->getPacksack() : nullptr)
            bag->setMenuMange(stack);
        if (compose)
            compose->setName(response_->name);
    }
}

// Befriending and blocking send the same request and differ in the list number alone. The view
// does not change itself when it is sent.
void OtherPlayerInfo::befriend() {
    if (response_)
        SendHandler::addPlayerList(int32_t(response_->roleId), kFriendList);
}

void OtherPlayerInfo::invite() {
    if (response_)
        SendHandler::inviteTeam(int32_t(response_->roleId));
}

// Both block buttons of the layout lead here.
void OtherPlayerInfo::block() {
    if (response_)
        SendHandler::addPlayerList(int32_t(response_->roleId), kBlackList);
}

} // namespace quivane
