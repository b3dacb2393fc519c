#include "Classes/quest/npc/NpcTransfer.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/world.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "shangdian/ui_npc.gui.xml";
constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kCostIconSet[] = "game_1";
constexpr int kCostIconTile = 46;
constexpr int kCostIconSize = 32;

constexpr Rgb kCyan = 0x00FFFF;

} // namespace

NpcTransfer* NpcTransfer::node(NpcMenu* menu, Npc* npc) {
    return engine::create<NpcTransfer>(menu, npc);
}

bool NpcTransfer::init(NpcMenu* menu, Npc* npc) {
    if (!npc || !npc->getUnitId() || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    menu_ = menu;
    npcId_ = *npc->getUnitId();
    layout_.setText("npcname", npc->getNpcName());
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc->getActorId());
    layout_.onTap("close", {this, &NpcTransfer::goBack});
    rows_.attach(layout_, kRows, kRowTemplate);
    rows_.onTap("b1", {this, &NpcTransfer::TransferTo});
    replies_.on(msg::NpcTransferListReply, {this, &NpcTransfer::HandleGetMenu});
    replies_.on(msg::NpcTransferReply, {this, &NpcTransfer::HandleTransferTo});
    GetMenu();
    return true;
}

qv::UICompoment* NpcTransfer::GetIcon() {
    auto* icon = engine::create<qv::UICompoment>(kCostIconSize, kCostIconSize);
    if (auto picture = UtilExt::getAtlasPicture(kCostIconSet, kCostIconTile)) {
        const engine::Size size = picture->getPreferSize();
        icon->setLayerRect(std::move(picture));
        icon->setSize(uint16_t(size.width), uint16_t(size.height));
    }
    return icon;
}

void NpcTransfer::GetMenu() {
    showNetWait();
    SendHandler::sendMessage(NpcTransferListRequest(npcId_));
}

void NpcTransfer::HandleGetMenu(NetPackage& package) {
    closeNetWait();
    NpcTransferListResponse reply(package.succeeded());
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.success) {
        showError(reply.GetErrorMsg());
        return goBack();
    }
    destinations_ = std::move(reply.destinations);
    CreateDlg();
}

void NpcTransfer::CreateDlg() {
    layout_.setMarkup("neirong", "...............", kCyan);
    const uint32_t level = playerLevel();
    rows_.show(destinations_, [level](LayoutView row, const TransferItem& destination) {
        const Rgb colour = level < destination.level ? rgb::kRed : rgb::kWhite;
        row.setText("b3", destination.name + " Lv." + std::to_string(destination.level), colour);
        row.fill("b2", GetIcon());
        row.setNumber("b4", destination.cost);
    });
}

void NpcTransfer::TransferTo(size_t index) {
    showNetWait();
    SendHandler::sendMessage(NpcTransferRequest(npcId_, destinations_[index].id));
}

void NpcTransfer::HandleTransferTo(NetPackage& package) {
    closeNetWait();
    NpcTransferResponse reply(package.succeeded());
    reply.read(package);
    if (!reply.success && !package.truncated())
        showError(reply.GetErrorMsg());
}

void NpcTransfer::goBack() {
    if (menu_)
        menu_->goBack(0, this);
}

} // namespace quivane
