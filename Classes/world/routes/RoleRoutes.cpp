// The messages of the connection, the role, other players' details, the team and the bag.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/other/OtherPlayerInfo.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/PackUpdates.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/notice/ItemListUI.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/connection.h"
#include "Classes/net/messages/player.h"
#include "Classes/net/messages/quest.h"
#include "Classes/net/messages/role.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/routes/ItemLink.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace quivane {

namespace {

void onBackToLogin(GameWorld&, NetPackage&) {
    MainController::getInstance()->changeScene(GAMESTATE::Login);
}

// The notices that come before the server closes the connection, and choose what the player is told then.

void onKicked(GameWorld& world, NetPackage&) {
    world.notes().kickedFlag = true;
}

void onReplaced(GameWorld& world, NetPackage&) {
    world.notes().replacedFlag = true;
}

void onEnteredGame(GameWorld&, NetPackage&) {
    LoginData& login = *MainController::loginData;
    login.enteredGame = true;
    LoginScene::saveLoginData();
    login.fastEnter = false;
}

void onExitGame(GameWorld&, NetPackage& package) {
    if (package.succeeded())
        GameWorld::backToLogin();
}

void onQuitToRole(GameWorld&, NetPackage& package) {
    if (package.succeeded())
        GameWorld::backToSelectRole();
}

/// The role's data replaces every shortcut slot, so the HUD's buttons take up what the slots hold now.
void rebindShortcutButtons(const User& user) {
    const MainUI* hud = MainUI::getInstance();
    if (RightPad* pad = hud ? hud->getRightPad() : nullptr) {
        for (uint8_t slot = 0; slot < UserData::kFastSlotCount; ++slot) {
            if (SkillButton* button = pad->getSkillButton(slot)) {
                pad->fastChanged(user.getFast(slot), slot);
                button->scheduleUpdate();
            }
        }
    }
    if (SoulButton* soul = hud ? hud->getSoulButton() : nullptr) {
        soul->initSoulFast();
        soul->updateIcon();
    }
}

/// Fresh role data: the next map starts from it rather than from the local player's unit. The cooldowns of
/// the pad's buttons are stopped first; rebinding the buttons starts them again, where otherwise role data
/// sent in the game would leave the pad on the old shortcuts with its cooldowns stopped.
void onRoleData(GameWorld& world, NetPackage& package) {
    world.removeSkillButtonUpdate();
    userData().fileProcess(package);
    world.notes().mapVisited = false;
    if (!package.truncated() && world.getUser())
        rebindShortcutButtons(*world.getUser());
}

void onPlayerView(GameWorld&, NetPackage& package) {
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    OtherPlayerInfo* view = OtherPlayerInfo::node();
    openScreen(view);
    view->onReceived(package);
    closeNetWait();
}

void onFoeAdded(GameWorld&, NetPackage& package) {
    if (package.succeeded())
        return route::showNotice(package);
    closeNetWait();
    showRefusal(package);
}

void onPetCardDetail(GameWorld&, NetPackage& package) {
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    auto reply = engine::makeRef<PetCardDetailResponse>();
    reply->read(package);
    if (!package.truncated())
        openScreen(PetCardDetail::create(reply, PetCardDetail::kOtherPlayer));
}

void onTeamMateChanged(GameWorld&, NetPackage& package) {
    if (Team* team = userData().getTeam())
        team->roleInfoChange(package);
}

void onBotMateJoined(GameWorld&, NetPackage& package) {
    auto mate = engine::makeRef<BotTeamMate>();
    mate->read(package);
    if (package.truncated())
        return;
    if (!userData().getBotTeam())
        userData().setBotTeam(engine::makeRef<BotTeam>());
    userData().getBotTeam()->addTeamMate(mate);
}

void onBotMateChanged(GameWorld&, NetPackage& package) {
    if (BotTeam* team = userData().getBotTeam())
        team->updateMate(package);
}

void onBotMateLeft(GameWorld&, NetPackage& package) {
    BotTeam* team = userData().getBotTeam();
    if (!team)
        return;
    const UnitId id = package.popUnitId();
    if (package.truncated())
        return;
    team->delTeamMate(id);
    if (team->isEmpty())
        userData().setBotTeam(nullptr);
}

void onBag(GameWorld&, NetPackage& package) {
    engine::log("DT_RP_PACKSACK");
    receivePack(userData(), Pack::Kind::Bag, package);
}

/// The guide waits for an item of these kinds of step to arrive in the bag.
bool guideWaitsForItem() {
    constexpr int kUseItemStep = 4;
    constexpr int kEquipItemStep = 6;
    const auto waitsFor = [](int step) { return step == kUseItemStep || step == kEquipItemStep; };
    const NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (!guide)
        return false;
    return (waitsFor(guide->getSecondeType()) || waitsFor(guide->getNextGuideType())) &&
           guide->getSavedTmpId() == 0;
}

void onBagChanged(GameWorld&, NetPackage& package) {
    engine::log("DT_NT_PACKSACK_CHANGE");
    const PackChanges changes = receivePackChanges(userData(), Pack::Kind::Bag, package);
    if (changes.change == Pack::Change::Remove)
        return;
    for (const auto& item : changes.items) {
        if (guideWaitsForItem())
            NewPlayerHelper::getInstance()->setSavedTmpId(item->templateId);
    }
}

void onItemList(GameWorld&, NetPackage& package) {
    // A notice nobody asked for: the list is read whatever the result byte says.
    auto list = engine::makeRef<ItemListResponse>();
    list->read(package);
    if (!package.truncated())
        openScreen(ItemListUI::node(list));
}

void onBagDetails(GameWorld&, NetPackage& package) {
    receiveDetailCache(userData(), Pack::Kind::Bag, package);
}

/// The last byte is the item's quality: the world's own table of these notices calls it a kind, but the card
/// that shows the notice takes it as the quality of its frame, and nothing else reads it.
void onObtainedNotice(GameWorld& world, NetPackage& package) {
    if (!package.succeeded())
        return;
    package.skip(sizeof(uint32_t));
    package.popString();
    package.skip(sizeof(uint16_t));
    const uint16_t iconId = package.popU16();
    const uint8_t quality = package.popU8();
    if (!package.truncated())
        world.notes().obtainedItems.push_back({iconId, quality});
}

} // namespace

RouteTable roleRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::BackToLogin, onBackToLogin},
        {msg::SessionReplaced, onReplaced},
        {msg::EnterGameReply, onEnteredGame},
        {msg::ExitGameReply, onExitGame},
        {msg::QuitToRoleReply, onQuitToRole},
        {msg::Kicked, onKicked},
        {msg::RoleData, onRoleData},

        {msg::AddPlayerListReply, route::onRefusal},
        {msg::DelPlayerListReply, route::onRefusal},
        {msg::PlayerInfoReply, onPlayerView},
        {msg::AddFoeReply, onFoeAdded},
        {msg::PetInfoReply, onPetCardDetail},

        {msg::TeamMateChangedNearby, onTeamMateChanged},
        {msg::TeamMateChanged, onTeamMateChanged},
        {msg::BotMateJoined, onBotMateJoined},
        {msg::BotMateChanged, onBotMateChanged},
        {msg::BotMateLeft, onBotMateLeft},

        {msg::GetPacksackReply, onBag},
        {msg::BagChanged, onBagChanged},
        {msg::ItemLink, onItemLink},
        {msg::FashionItemLink, onItemLink},
        {msg::ItemList, onItemList},
        {msg::ReqRoleBagDetailCacheReply, onBagDetails},
        {msg::ItemObtainedNotice, onObtainedNotice},
        {msg::FashionItemObtainedNotice, onObtainedNotice},
    };
    return kRoutes;
}

} // namespace quivane
