// The answers to the confirm boxes that the world opens, its keys, and the screens that it leads to.

#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/battle/TargetUI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/pvp/PVPRequestToReplyEntryResult.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/skill/emblem/SkillHeraldry.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/GameMap.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/IniSimpleTool.h"

namespace quivane {

namespace {

constexpr TextId kVoteExpired{TextFile::Menu, 226};
constexpr TextId kWaitingForVotes{TextFile::Warning, 205};
constexpr TextId kLeavingIn{TextFile::Warning, 104};
constexpr TextId kLeavingEnd{TextFile::Warning, 175};
constexpr TextId kDownloadMissingPackage{TextFile::Download, 37};

// Serves both as the action of the box that offerDownload opens and as the key in the answer
// table. The two must agree, or the press would find no answer.
constexpr char kDownloadAction[] = "slicedDownload";
constexpr uint8_t kDownloadPriority = 1;

/// A proposal's box carries the kind of wedding plus this.
constexpr intptr_t kWeddingKindOffset = 3;
// Unlike in all other answers, 0 accepts.
constexpr uint8_t kAcceptDuel = 0;
constexpr uint8_t kRefuseDuel = 1;
constexpr uint8_t kByRoleId = 0;
constexpr uint8_t kFriendList = 0;

/// The tips kind of the maps on which players may duel.
constexpr uint8_t kDuelTips = 3;

/// The box pressed knows whether its own countdown ran out: the world's flag may have been set by another
/// question that ran out while this one was still in time.
void voteOnDungeon(WorldNotes& notes, intptr_t dungeonId, bool enter, const PopUpUI* box) {
    // The flag is cleared even when the box supplies the answer, so that an old expiry cannot be
    // held against the next question. It only decides when no box is known.
    const bool flagged = std::exchange(notes.dungeonQuestionExpired, false);
    const bool expired = box ? box->hasRunOut() : flagged;
    if (enter)
        showError(expired ? kVoteExpired : kWaitingForVotes);
    // A refusal is sent whether or not time ran out. An acceptance is sent only in time; after
    // that the player just sees the message that the vote expired.
    if (!enter || !expired)
        SendHandler::enterUnderCityVote(int32_t(dungeonId), enter);
}

// Declining also takes back the local answer flag; joining leaves it alone.
void answerQuiz(bool join) {
    showNetWait();
    SendHandler::answerJoin(join);
    if (!join)
        MainController::userData->setAnswerFlag(false);
}

void answerArenaMatch(bool enter) {
    SendHandler::sendMessage(PVPRequestToReplyEntryResult(enter));
}

// Sends the request that was kept while the box was open. With none kept, neither the settings nor
// the server hear of it.
void confirmKeptRequest(const WorldNotes& notes) {
    if (!notes.pendingPopUp)
        return;
    GameSetData* settings = GameSetData::getInstance();
    // The tick in the box is stored for the screen that asked, and refining is looked at first: if
    // both screens exist, only its setting changes.
    if (ItemRefining::getInstance())
        settings->setRefining(settings->getCheck(), true);
    else if (SkillHeraldry::getInstance())
        settings->setHeraldry(settings->getCheck(), true);
    const _PopInfo& request = *notes.pendingPopUp;
    SendHandler::popInfo(request.a, request.b, request.values, request.items);
}

void countDownToLeavingDungeon() {
    const PopUpNode* popUps = PopUpNode::getInstance();
    // The time left belongs to the reward box, so the line can only be shown while that box
    // exists.
    const PopUpUI* box = popUps ? popUps->getPopUIByEvent(PopUpEvent::QuizOrDungeonReward) : nullptr;
    if (!box)
        return;
    GameMessCountdown* line = GameScene::getInstance()->createGameMessCountdown();
    // The line reads the first text, the time and the second text, without a title.
    line->showCountdown(text(kLeavingIn) + "{0%s}" + text(kLeavingEnd), box->getTime(), "");
}

void openCommentPage() {
    // The request writes its own body, 1 and the role id, which the rating reward is paid against; the
    // press adds nothing to it, so an empty body here would only lose the role the reward is for.
    SendHandler::reqKoreaComment();
    qv::PlatformHelper::openURL(PublicConst::getInstance()->getCommentURL().c_str());
}

/// "res://system.ini" gives the application's id in the store under [StoreAppId], by channel code.
void rateInStore() {
    qv::IniSimpleToolA ini;
    ini.LoadFile("res://system.ini");
    // The channel code is a number but the file's keys are text, so it is converted before the
    // lookup.
    const std::string channel = std::to_string(PublicConst::getInstance()->getCocode());
    Sdk_AppStore::graded(int(ini.GetLongValue("StoreAppId", channel.c_str())));
    SendHandler::appStoreComments(1, MainController::loginData->roleId);
}

void pressActionButton(GameWorld& world) {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    // The guide closes only if it currently points at the right pad and the user's weapon type is
    // 0. The action itself is carried out in any case.
    if (guide && world.getUser()->getWeaponType() == 0 && guide->getCurTagString() == "rightpad")
        guide->setClose(true);
    world.doOk(false);
}

/// A button's action, and the data that came with it.
struct Press {
    // The world through which the action came. Answers use it to reach the kept notes and the
    // actions of the world itself.
    GameWorld& world;
    intptr_t data;
    /// The box whose button it was; null for an answer that no box gave.
    const PopUpUI* box = nullptr;
};

using Answer = void (*)(Press);

// Maps an action's name to what it does. The data is a bare number whose meaning depends on the
// name: a role id for "friend_ok", a shifted wedding kind for "marry_ok", a pointer for "fast" and
// "sacrifice". Whoever opens a box must supply the data that its action expects. The lambdas
// capture nothing, which lets them be stored as plain function pointers; the keys are views, so
// their text must live as long as the table.
const std::map<std::string_view, Answer> kAnswers = {
    {"fast", [](Press press) { press.world.useShortcut(reinterpret_cast<Fast*>(press.data)); }},
    {"ok", [](Press press) { pressActionButton(press.world); }},
    {"backrole", [](Press) { GameWorld::backToSelectRole(); }},
    {"backlogin", [](Press) { GameWorld::backToLogin(); }},
    {kDownloadAction, [](Press) { MainController::getInstance()->changeToSlicedDownloadScene(); }},

    {"team_ok", [](Press press) { SendHandler::teamInvite_Agree(int32_t(press.data)); }},
    {"team_no", [](Press press) { SendHandler::teamInvite_Refuse(int32_t(press.data)); }},
    {"friend_ok",
     [](Press press) { SendHandler::addPlayerList(kByRoleId, int32_t(press.data), "", kFriendList); }},
    {"marry_ok",
     [](Press press) { SendHandler::reqAccepted(true, uint8_t(press.data - kWeddingKindOffset)); }},
    {"marry_no",
     [](Press press) { SendHandler::reqAccepted(false, uint8_t(press.data - kWeddingKindOffset)); }},
    {"devor_ok", [](Press) { SendHandler::reqAcceptDevorce(true); }},
    {"devor_no", [](Press) { SendHandler::reqAcceptDevorce(false); }},

    {"enterui", [](Press press) { voteOnDungeon(press.world.notes(), press.data, true, press.box); }},
    {"canceluc", [](Press press) { voteOnDungeon(press.world.notes(), press.data, false, press.box); }},
    {"kickout_ok", [](Press) { SendHandler::kickoutUCTeamVote(true); }},
    {"kickout_no", [](Press) { SendHandler::kickoutUCTeamVote(false); }},
    {"callfriend_ok", [](Press press) { SendHandler::callFriendAnswer(uint32_t(press.data), true); }},
    {"callfriend_no", [](Press press) { SendHandler::callFriendAnswer(uint32_t(press.data), false); }},
    {"uc_exit", [](Press) { SendHandler::leaveUnderCity(); }},
    {"uc_back", [](Press) { countDownToLeavingDungeon(); }},
    {"sacrifice",
     [](Press press) {
         // The data is a pointer to a unit id here, so 0 means that there is none and nothing is
         // sent.
         if (press.data)
             SendHandler::reqLegionUndercitySacrifice(reinterpret_cast<const UnitId*>(press.data));
     }},

    {"battlefield_join_ok", [](Press) { SendHandler::battlefieldJoin(true); }},
    {"battlefield_join_no", [](Press) { SendHandler::battlefieldJoin(false); }},
    {"snowbattle_join_ok", [](Press) { SendHandler::reqAnswerSnowBattle(true); }},
    {"snowbattle_join_cancel", [](Press) { SendHandler::reqAnswerSnowBattle(false); }},
    {"sb_team_join_ok", [](Press) { SendHandler::reqAnswerSnowBattleTeamTip(); }},
    {"sb_team_leader_join_ok", [](Press) { SendHandler::reqAnswerSnowBattleTeamLeaderTip(); }},
    {"answer_join_ok", [](Press) { answerQuiz(true); }},
    {"answer_join_no", [](Press) { answerQuiz(false); }},

    {"pvp", [](Press) { SendHandler::removePvpProtect(); }},
    {"qiecuo_ok", [](Press) { SendHandler::qieCuoInvite(kAcceptDuel); }},
    {"qiecuo_no", [](Press) { SendHandler::qieCuoInvite(kRefuseDuel); }},
    {"pvp_match_join_ok", [](Press) { answerArenaMatch(true); }},
    {"pvp_match_join_no", [](Press) { answerArenaMatch(false); }},
    {"pkrobot_surrender",
     [](Press) {
         showNetWait();
         SendHandler::exitPKRobot();
     }},

    {"p_ok", [](Press press) { confirmKeptRequest(press.world.notes()); }},
    {"p_two_ok",
     [](Press press) {
         // Chooses recharging over the kept request: the recharge screen opens and the request is
         // dropped without being sent.
         openRecharge(mainScreenStack());
         press.world.notes().pendingPopUp.reset();
     }},
    {"p_cancel",
     [](Press press) {
         // Forgets the request and clears the tick, so that a choice made in a cancelled box does
         // not carry over to the next one.
         press.world.notes().pendingPopUp.reset();
         GameSetData::getInstance()->setCheck(false);
     }},
    {"korea_comment", [](Press) { openCommentPage(); }},
    {"app_graded", [](Press) { rateInStore(); }},
};

// The order of the entries is the order in which they are added to the menu. A player of the same
// nation who is no team mate gives 3 + 1 + 3 + 1 = 8 entries, or 9 on a duel map; one of another
// nation gives 3 + 1 + 1 = 5, or 6.
std::vector<FunctionMenu::Entry> menuEntriesFor(const Player& target, const User& user) {
    using enum FunctionMenu::Entry;
    std::vector<FunctionMenu::Entry> entries{kPrivateChat, kViewPlayer, kViewPet};
    if (target.getNation() == user.getNation()) {
        // A team mate cannot be invited again, so the entry is left out.
        if (!target.isTeamMate())
            entries.push_back(kInviteToTeam);
        entries.insert(entries.end(), {kAddFriend, kInviteToGuild, kWriteMail});
    } else {
        entries.push_back(kAddEnemy);
    }
    entries.push_back(kBlacklist);
    if (MainController::userData->getTipsType() == kDuelTips)
        entries.push_back(kDuel);
    return entries;
}

} // namespace

// Receives presses by name and looks them up in kAnswers; a name that is not in the table is
// ignored. If the source is not a confirm box the cast gives null, and an answer that wants the
// box must manage without it.
void GameWorld::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (const auto answer = kAnswers.find(event->name()); answer != kAnswers.end())
        answer->second({*this, event->data(), dynamic_cast<const PopUpUI*>(source)});
}

// Decides for a player who let a question run out. For the matches, proposals and divorces listed,
// silence is sent as a refusal. Any event not listed needs no answer.
void GameWorld::timeOver(PopUpEvent event) {
    switch (event) {
    case PopUpEvent::DungeonStart:
        // Nothing is sent yet. The flag is kept for voteOnDungeon, which reads it if the answer
        // comes without a box.
        notes_->dungeonQuestionExpired = true;
        break;
    case PopUpEvent::PvpMatch:
        return answerArenaMatch(false);
    case PopUpEvent::Proposal:
        // Uses the kind in the notes, which is that of the latest proposal. When the box is at
        // hand, timeOverOf takes the kind from the box instead.
        return SendHandler::reqAccepted(false, uint8_t(notes_->proposalKind));
    case PopUpEvent::Divorce:
        return SendHandler::reqAcceptDevorce(false);
    case PopUpEvent::SnowBattle:
        return SendHandler::reqAnswerSnowBattle(false);
    default:
        break;
    }
}

// The form to use when the box that ran out is known. A box for a wedding of kind 2 carries 5, and
// 5 - 3 gives the kind back; all other events go on to timeOver.
void GameWorld::timeOverOf(const PopUpUI& box) {
    // A proposal's box carries its own kind; a proposal that came after it has moved the world's.
    if (box.getUIEvent() == PopUpEvent::Proposal)
        return SendHandler::reqAccepted(false, uint8_t(box.getActionDataA() - kWeddingKindOffset));
    timeOver(box.getUIEvent());
}

void GameWorld::keyBackClicked() {
    GameScene* scene = GameScene::getInstance();
    // Power saving is switched off before the key is handled, whatever the key then does.
    scene->setAutoECState(GameScene::kPowerSavingOff);
    scene->doBackKey();
}

void GameWorld::sendMicroblogSucceed() {
    SendHandler::WeiboConfirm(1);
    showNetWait();
}

void GameWorld::createPlayerMenu() {
    // The cast gives null both without a target and for a target that is no player. The kind is
    // checked as well, because robots and second players can be of the same class.
    const auto* target = dynamic_cast<const Player*>(user_->getAim());
    if (!target || target->getKind() != UnitId::kPlayer)
        return;
    // From here on the other screens are closed, even if the menu cannot be built afterwards.
    closeScreens();
    FunctionMenu* menu = FunctionMenu::node();
    menu->setSameServer(target->getSameServer());
    // The entries must be in place before createMenu builds the menu from them.
    for (const FunctionMenu::Entry entry : menuEntriesFor(*target, *user_))
        menu->addMenu(entry, "");
    if (!menu->createMenu(FunctionMenu::kWorldPlayer, nullptr))
        return;
    menu->setName(target->getPlayerName());
    menu->setId(int32_t(target->getRoleId()));
    const MainUI* hud = MainUI::getInstance();
    // Without a HUD or a target panel the menu keeps its default place.
    if (const TargetUI* panel = hud ? hud->getTargetUI() : nullptr)
        menu->setLayerCenter(panel->getTargetUIPosition());
    openScreen(menu);
}

// Unlike backToLogin, this does not close the connection itself but leaves everything to the
// controller.
void GameWorld::backToSelectRole() {
    MainController::leaveForRoleList();
}

void GameWorld::backToLogin() {
    // The login record forgets the session's ids: its zone, which is also the hello of a reconnection, its
    // server and its role. The account stays for the login frame.
    MainController::getInstance()->closeConnect();
    MainController::getInstance()->leaveForLoginEntry();
}

// Shows the box after a death. The order matters: make the box, clear away what is open, open the
// box, then fill it in.
void GameWorld::ShowKillPopup(uint32_t icon, int32_t mountLevel, int32_t ballLevel,
                              const std::string& content, const std::string& text, int32_t waitTime,
                              int32_t messageKind, const std::string& message, int32_t reviveTime) {
    // Made first: without it the screens stay, as a dead player must keep some way out.
    KillPopup* popup = KillPopup::create();
    if (!popup)
        return;
    // Clears the waiting sign, which could otherwise remain over the box.
    closeNetWait();
    // While the beginner's guide is running and enabled, the open screens stay.
    if (!NewPlayerHelper::isRunningAndEnabled())
        closeScreens();
    // Comes after closeScreens, which would otherwise close the new box along with the rest.
    openScreen(popup);
    popup->setReviveTime(reviveTime);
    popup->setReviveWaitTime(waitTime);
    popup->setReviveContent(content, text);
    popup->setMountsAndBollLvele(mountLevel, ballLevel);
    // Called once the times, texts and levels are set. The icon and the message about the enemy
    // are handed over afterwards.
    popup->ShowPopupInfo();
    popup->ShowIcon(icon);
    popup->setEnemyMessage(messageKind, message);
}

// Gives true when the package is missing, so a caller should then hold back whatever needs it. The
// package is noted for download even when `ask` is false; the flag only decides whether the player
// is asked.
bool GameWorld::isNeedDownloadRes(int packageId, bool ask) {
    if (UserData::isResourceExist(packageId))
        return false;
    // The download fetches this package alone.
    const int missing[] = {packageId};
    MainController::userData->addDownloadResources(missing);
    if (ask)
        offerDownload(text(kDownloadMissingPackage));
    return true;
}

// The world is passed as the listener, so a press comes back through itemAction and there leads to
// the download scene. With no holder for boxes, no question appears.
void GameWorld::offerDownload(const std::string& question) {
    if (PopUpNode* popUps = popUpHolder())
        popUps->createPopUpUI(kDownloadAction, "", question, this, kDownloadPriority);
}

// Opens the details of the item in the notice. A touch on anything else, or on a notice without an
// item id, does nothing.
void GameWorld::touchGetItem(engine::Node* touched) {
    const auto* notice = dynamic_cast<const ItemObtain*>(touched);
    if (notice && notice->getItemId())
        openScreen(ItemDetail::ObtainNode(*notice->getItemId(), notice->isEquipment, notice->bagSlot,
                                          notice->isFashion));
}

void GameWorld::touchGetReward(engine::Node* touched) {
    const auto* notice = dynamic_cast<const ItemObtain*>(touched);
    // A reward screen that is already open is left as it is, with the tab it shows.
    if (!notice || GetRewardMainUI::getInstance())
        return;
    closeScreens();
    openScreen(GetRewardMainUI::node(notice->rewardTab, notice->rewardValue));
}

// The touched node is not needed: the character frame opens on its attributes whichever title was
// gained.
void GameWorld::touchGetTitle(engine::Node*) {
    closeScreens();
    auto* frame = ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kAttributes);
    // The list of titles is asked for once the frame has been made, and before it is shown.
    SendHandler::titleList();
    openScreen(frame);
}

void GameWorld::touchGetPet(engine::Node*) {
    // With true the call serves as a test for an open screen, with false it gives the one to open.
    // Testing first keeps a second touch from closing and reopening the screen.
    if (PetCardUI::getInstance(true))
        return;
    closeScreens();
    openScreen(PetCardUI::getInstance(false));
}

void GameWorld::touchGetMount(engine::Node*) {
    // The same test as for pets, on the mount screen.
    if (CMountsUI::getInstance(true))
        return;
    closeScreens();
    openScreen(CMountsUI::getInstance(false));
}

// Goes straight to the slots page, unless the soul menu is already open on some page.
void GameWorld::touchGetSoulSkill(engine::Node*) {
    if (SoulMenu::getInstance())
        return;
    closeScreens();
    openScreen(SoulMenu::node(SoulMenu::kSlots));
}

void GameWorld::finishShow(engine::Node* node) {
    // What is taken off the map is the parent, and the finished node goes with it. A node that has
    // no parent any more is left alone, so a second call for it does no harm.
    if (engine::Node* holder = node->getParent())
        map_->getMap()->removeWorldChild(holder);
}

} // namespace quivane
