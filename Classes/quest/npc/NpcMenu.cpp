/*
 * Runs the talk with an NPC: it gathers the dialog text, the missions, the topics and, for an NPC
 * with a type, a statue record from separate replies, and builds the list panel once they are in.
 * init registers the handlers, resetMenu and onEnter send requests, and update polls
 * buildListWhenReady. Taps on the panel go through onTouchFromUEComp to a mission, a topic or
 * onFunction, which opens a screen or a box or asks the server. What opens stands on innerStack_,
 * among the menu's children or above the menu.
 */
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/instance/tower/TOFMenuUI.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/instance/pvp/PvpLearnResult.h"
#include "Classes/instance/pvp/PvpResponseToMenuInfo.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/item/repair/RepairController.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/battle/LegionBattleNpc.h"
#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/marriage.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/quest/npc/NpcTransfer.h"
#include "Classes/quest/question/NpcQuestion.h"
#include "Classes/reward/code/CDKeyExchange.h"
#include "Classes/shop/auction/CoinExchange.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/shop/npc/NpcTrade.h"
#include "Classes/social/marriage/MarryAppUI.h"
#include "Classes/social/marriage/MarryHallUI.h"
#include "Classes/social/marriage/MarryMessageUI.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace quivane {
namespace {

/// Empties as the menu goes, whatever road removes it.
engine::WeakRef<NpcMenu> openMenu;

// The functions, by the number of their text.
enum Function : int {
    kRepairWorn = 3,
    kGoods = 4,
    kWarehouse = 5,
    kBattlefields = 8,
    kGoodsToo = 9,
    kGuild = 10,
    kMarriageNotice = 12,
    kTeleport = 13,
    kGuildBattle = 14,
    kLeaderBoards = 15,
    kMarket = 16,
    kGiftCode = 17,
    kArena = 18,
    kLeaveModeMap = 19,
    kSupply = 21,
    kGoodsThird = 22,
    kTowerOfFate = 24,
    kGoodsFourth = 26,
    kCoinExchange = 28,
    kRepairAll = 30,
    kMarriageApplication = 39,
    kWeddingHall = 40,
    kAgreedDivorce = 41,
    kForcedDivorce = 42,
    kBoardsPage6 = 47,
    kFixedGoods = 48,
    kBoardsPage5 = 49,
    kStatueReward = 50,
    kStatueBoards = 51,
    kStatueTip = 52,
};

// The rows of missions and of topics, in the order of the touches.
constexpr int kMissionRow = -1;
// The rows are negative so that they can share one order table with the functions, whose numbers
// are all above zero.
constexpr int kTopicRow = -2;
constexpr char kMissionButton[] = "task";
constexpr char kTopicButton[] = "questiontopic";
// The seller named in the request for kFixedGoods, in place of the NPC the player talks to.
constexpr uint8_t kFixedSeller = 4;
constexpr int kCloseWholeMenu = 1;

enum RepairMode : int { kRepairWornMode = 1, kRepairAllMode = 2 };
/// The shop kinds of the goods reply: 0 to 4 are the trade types of those numbers, 5 the arena shop.
enum TradeKind : uint8_t { kLastPlainTrade = 4, kMappedTrade = 5 };
enum ForcedDivorceKind : uint8_t { kWithPayment = 1, kPartnerMissing = 2, kUnmarried = 3 };

constexpr TextId kLeaveWorldBoss{TextFile::Warning, 289};
constexpr TextId kLeaveEndlessTrial{TextFile::Warning, 93};
constexpr TextId kLeaveQuiz{TextFile::Warning, 328};
constexpr TextId kForcedDivorceCost{TextFile::Warning, 333};
constexpr TextId kNoPartnerToDivorce{TextFile::Warning, 347};
constexpr TextId kNotMarried{TextFile::Warning, 348};
constexpr TextId kDivorced{TextFile::Warning, 336};
constexpr TextId kDivorcedByForce{TextFile::Warning, 337};

constexpr uint8_t kAgreedDivorcePriority = 1;

// Results of the battlefield and arena replies that carry their list.
constexpr uint8_t kListShown = 0;
constexpr uint8_t kListShownToo = 2;

// Two different results carry a list, so the battlefield and arena handlers test this, not
// succeeded(), before they read the body.
bool showsList(const NetPackage& package) {
    return package.getResult() == kListShown || package.getResult() == kListShownToo;
}

} // namespace

NpcMenu* NpcMenu::node(Npc* npc) {
    // A menu that fails lets go of the open one as it goes.
    return engine::create<NpcMenu>(npc);
}

// Null while no menu is open: openMenu is a weak reference and does not keep the menu alive.
NpcMenu* NpcMenu::getNpcMenu() {
    return openMenu.get();
}

// Brings back the hidden list of a menu that is itself visible. Before the panel is built there is
// nothing to bring back.
void NpcMenu::checkAndRepairNpcMenu() {
    if (openMenu && openMenu->isVisible() && openMenu->menuList_ && !openMenu->menuList_->isVisible())
        openMenu->showMenuList(true);
}

NpcMenu::NpcMenu() : innerStack_(std::make_unique<MenuManage>(this)) {}

NpcMenu::~NpcMenu() = default;

bool NpcMenu::init(Npc* npc) {
    // What it builds already asks for the open menu.
    openMenu = this;
    // Without a unit id the menu cannot open: npcId_ is copied from it, and the dialog, topic and
    // mission requests are sent with that copy.
    if (!npc || !npc->getUnitId())
        return false;
    npc_ = npc;
    npcId_ = *npc->getUnitId();
    // Only an NPC with a type needs the extra record. Clearing the flag holds the panel back until
    // onStatueRecord sets it.
    if (npc->getType() != 0) {
        specialInfoReady_ = false;
        SendHandler::reqSpecNpcInfo(npc->getType());
    }
    replies_.onlyWhileInScene(*this);
    replies_.on(msg::RequestNPCMissionListReply, {this, &NpcMenu::onMissions});
    replies_.on(msg::GetNpcDialogReply, {this, &NpcMenu::onDialog});
    replies_.on(msg::GetQuestionTopicReply, {this, &NpcMenu::onTopics});
    // A divorce takes two rounds: the two Pre replies bring the question, and the two after them
    // come once the player has agreed and only report the outcome.
    replies_.onSuccess(msg::ReqAgreemDevorcePreReply, {this, &NpcMenu::onAgreedDivorce});
    replies_.onSuccess(msg::ReqEnforcePreReply, {this, &NpcMenu::onForcedDivorce});
    replies_.onSuccess(msg::ReqAgreemDevorceReply, [] { showError(kDivorced); });
    replies_.onSuccess(msg::ReqDevorceEnforceReply, [] { showError(kDivorcedByForce); });
    replies_.on(msg::ReqSpecNpcInfoReply, {this, &NpcMenu::onStatueRecord});
    replies_.onSuccess(msg::ReqSpenilaGwardReply, {this, &NpcMenu::onWorship});
    // Requests go out after the handlers above are registered, so that their answers find someone
    // listening.
    resetMenu();
    scheduleUpdate();
    return true;
}

void NpcMenu::onEnter() {
    Screen::onEnter();
    // The dialog is asked for on entering the scene, not in init, and the panel waits for its
    // answer.
    SendHandler::getNpcDialog(npcId_);
    // Auto-fight stops for the talk, and onExit starts it again under the same reason, so the two
    // calls must stay a pair.
    if (userData().isOnHook() && userData().getOnHookAI())
        userData().getOnHookAI()->stop(OnHookAI::kNpcDialogue);
}

void NpcMenu::onExit() {
    if (userData().isOnHook() && userData().getOnHookAI())
        userData().getOnHookAI()->start(OnHookAI::kNpcDialogue);
    Screen::onExit();
}

// Splits the NPC's use bits into topics, entries and missions. For topics and missions it either
// sends a request or marks the part as ready at once; a part with neither would keep the panel
// from being built.
void NpcMenu::resetMenu() {
    topicsReady_ = false;
    const uint32_t use = npc_->getUse();
    uint32_t value = NpcMenuUse::valueOf(use);
    // With both topic bits, only the first is taken by the topics; the other gives its entry.
    if (use & NpcMenuUse::kTopics) {
        SendHandler::getQuestionTopic(npcId_);
        // The topics get rows of their own, so the bit that stands for them must not yield an
        // entry as well.
        value &= ~NpcMenuUse::valueOf(NpcMenuUse::kTopics);
    } else if (use & NpcMenuUse::kTopicsToo) {
        SendHandler::getQuestionTopic(npcId_);
        value &= ~NpcMenuUse::valueOf(NpcMenuUse::kTopicsToo);
    } else {
        topicsReady_ = true;
    }
    createMenu(value);
    // With no mission bit an empty list is set, because buildListWhenReady takes a null
    // missionList_ for one that is still awaited.
    if (isTaskMenu(use) != 0)
        SendHandler::requestNPCMissionList(npcId_);
    else
        missionList_ = engine::makeRef<NpcMissionList>();
}

void NpcMenu::createMenu(uint32_t value) {
    entries_ = npcMenuEntries(value);
}

// Gives the kind of the first set bit in the order of the table, not of the bits: with bits 29 and
// 31 both set the result is 4. Zero means that no mission bit is set, which is all that resetMenu
// wants to know.
int NpcMenu::isTaskMenu(uint32_t use) {
    struct Kind {
        int bit;
        int kind;
    };
    static constexpr Kind kKinds[] = {{29, 4}, {31, 2}, {28, 3}, {30, 1}};
    for (const Kind& each : kKinds) {
        if (use & (1u << each.bit))
            return each.kind;
    }
    return 0;
}

// The replies may come in any order and no handler knows whether it is the last, so the check runs
// on each update instead.
void NpcMenu::update(float seconds) {
    innerStack_->update(seconds);
    buildListWhenReady();
}

void NpcMenu::buildListWhenReady() {
    // All the parts must be in. created_ lets this happen only once, so a reply that comes later
    // does not build a second panel.
    if (created_ || !missionList_ || !dialogReceived_ || !topicsReady_ || !specialInfoReady_)
        return;
    created_ = true;
    // Until now the touches went by; from now on the menu holds the whole screen.
    setInterceptTouch(true, engine::Director::instance().getWinSize());
    // The two vectors run in step: the name and the icon at one index belong to the same entry.
    std::vector<std::string> names;
    std::vector<int8_t> icons;
    for (const NpcMenuEntry& entry : entries_) {
        names.push_back(text(npcMenuText(entry.text)));
        icons.push_back(entry.icon);
    }
    // The mission list and the topics are passed as pointers to what this menu holds. An NPC
    // without topics is told by a null pointer, not by an empty list.
    menuList_ = NpcMenuUI::getNpcMenuUI(npc_.get(), dialogText_, names, icons, missionList_.get(),
                                        questionTopics_ ? &*questionTopics_ : nullptr,
                                        {this, &NpcMenu::onTouchFromUEComp}, statue_);
    // Without its list the menu would stay, empty, over the world.
    if (!menuList_)
        return setClosedEvent();
    addChild(menuList_, 0, NpcMenuUI::kTag);
}

bool NpcMenu::testCacheTouch(const qv::TouchEvent& event) {
    const auto& children = getChildren();
    // With every child hidden the touch is let go, so a menu that shows nothing does not hold the
    // whole screen.
    const bool shows =
        std::ranges::any_of(children, [](const engine::Node* child) { return child->isVisible(); });
    return shows && Screen::testCacheTouch(event);
}

void NpcMenu::showMenuList(bool visible) {
    if (menuList_)
        menuList_->setVisible(visible);
}

// The panel is looked up by its tag and a checked cast, so the answer is null until it has been
// built.
Layout::Component* NpcMenu::getNpcMenuItem(const std::string& name) const {
    auto* list = dynamic_cast<NpcMenuUI*>(getChildByTag(NpcMenuUI::kTag));
    return list ? list->getNpcMenuItem(name) : nullptr;
}

// Only mode 1 ends the whole talk; with another mode just the child is closed and the menu stays.
void NpcMenu::goBack(int mode, engine::Node* child) {
    if (mode == kCloseWholeMenu)
        return setClosedEvent();
    CloseChild::closeChild(child, nullptr, this, true);
}

// The dialogs hide the list as they open, and this shows it again.
void NpcMenu::closed(void*) {
    showMenuList(true);
}

// Touches

void NpcMenu::onTouchFromUEComp(Layout::Component& component) {
    const std::string& name = component.getName();
    if (name == "close")
        return setClosedEvent();
    // The first in this order whose name is the tapped one's is the one tapped, as two functions may share a
    // name.
    static constexpr int kTouchOrder[] = {
        kLeaveModeMap,  kMissionRow,    kGoods,       kGoodsToo,       kWarehouse,           kMarket,
        kSupply,        kCoinExchange,  kTopicRow,    kRepairWorn,     kRepairAll,           kBattlefields,
        kGiftCode,      kLeaderBoards,  kGuild,       kGuildBattle,    kGoodsThird,          kTeleport,
        kArena,         kTowerOfFate,   kGoodsFourth, kMarriageNotice, kMarriageApplication, kWeddingHall,
        kAgreedDivorce, kForcedDivorce, kBoardsPage6, kFixedGoods,     kBoardsPage5,         kStatueReward,
        kStatueBoards,  kStatueTip};
    // Rows are known by fixed widget names, functions by the text they display. Should kRepairWorn
    // and kRepairAll ever read the same, kRepairWorn would win, as it stands earlier in the table.
    for (const int each : kTouchOrder) {
        // The tag is the row's index. A negative one becomes a huge size_t, which the range tests
        // in openMission and onTopic turn away.
        if (each == kMissionRow && name == kMissionButton)
            return openMission(size_t(component.getTag()));
        if (each == kTopicRow && name == kTopicButton)
            return onTopic(size_t(component.getTag()));
        if (each > 0 && name == text(npcMenuText(each)))
            return onFunction(each);
    }
}

void NpcMenu::onTopic(size_t index) {
    // There are no topics at all when the NPC has none or when their reply failed.
    if (!questionTopics_ || index >= questionTopics_->size())
        return;
    currentTopic_ = (*questionTopics_)[index].id;
    // The set says nothing of its topic: it is of the topic asked for, though the player may ask for another
    // once the wait has run out.
    replies_.inTurn(msg::GetQuestionsReply,
                    [this, topic = currentTopic_](NetPackage& package) { onQuestions(package, topic); });
    // Sent only after the handler above is in place, the order that the other users of inTurn keep
    // too.
    SendHandler::getQuestions(currentTopic_);
    showNetWait();
}

// The talk is over: the menu goes, and the mission's window, which shows once no screen is open, takes its
// place, to take the mission on or hand it in.
void NpcMenu::openMission(size_t index) {
    // The row gives no more than an id; the mission itself comes from the player's task list. One
    // that this list does not hold opens nothing, and the menu stays.
    TaskListNotifify* tasks = userData().getTaskList(false);
    if (!missionList_ || index >= missionList_->missions.size() || !tasks)
        return;
    TaskListNotifyMission* mission = tasks->getMissionFromId(missionList_->missions[index].missionId);
    if (!mission)
        return;
    // The menu closes first, because createAndAdd hides its window while the main screen stack is
    // not empty. The mission was looked up before, so no member is needed after the close.
    setClosedEvent();
    MissionDetailPop::createAndAdd(mission);
}

// Many screens go on innerStack_, inside this menu, while the marriage screens open above it.
// Cases that only send a request leave the rest to the handler of the reply.
void NpcMenu::onFunction(int function) {
    switch (function) {
    case kLeaveModeMap:
        return leaveModeMap();
    // Four entries share one request: the kind in the reply decides which shop opens, not the
    // entry that was tapped.
    case kGoods:
    case kGoodsToo:
    case kGoodsThird:
    case kGoodsFourth:
        return askForGoods(npcId_);
    case kFixedGoods:
        return askForGoods(UnitId(kFixedSeller));
    case kWarehouse:
        return openWarehouse();
    case kMarket:
        return innerStack_->setMenuController(NpcMarket::node(&npcId_, innerStack_.get()));
    case kSupply:
        return innerStack_->setMenuController(NpcSupply::node(&npcId_));
    case kCoinExchange:
        return innerStack_->setMenuController(CoinExchange::node(&npcId_));
    case kRepairWorn:
        return RepairController::getInstance()->repairByNPC(kRepairWornMode, npcId_);
    case kRepairAll:
        return RepairController::getInstance()->repairByNPC(kRepairAllMode, npcId_);
    case kBattlefields:
        // A screen opened over this menu, as the activity hall that the server may open, asks for the same
        // lists: the menu takes only the answers to its own requests, or one request would open two lists.
        replies_.inTurn(msg::GetBattlefieldListReply, {this, &NpcMenu::onBattlefields});
        SendHandler::getBattlefieldList();
        return showNetWait();
    case kGiftCode:
        return innerStack_->setMenuController(CDKeyExchange::node());
    case kLeaderBoards:
        return innerStack_->setMenuController(LeaderBoardContainer::create());
    case kGuild:
        return openGuild();
    case kGuildBattle:
        // The list hides only when there is a dialog to take its place; otherwise the player would
        // face an empty menu. openTeleport and openGuild keep the same rule.
        if (LegionBattleNpc* dialog = LegionBattleNpc::create(npc_.get())) {
            innerStack_->setMenuController(dialog);
            showMenuList(false);
        }
        return;
    case kTeleport:
        return openTeleport();
    case kArena:
        replies_.inTurn(msg::PvpArenaMenuReply, {this, &NpcMenu::onArenaMenu});
        return SendHandler::sendMessage(Request(msg::PvpArenaMenu));
    case kTowerOfFate:
        return innerStack_->setMenuController(TOFMenuUI::node(kTOFTower));
    case kMarriageNotice:
        return openScreenAbove(*this, MarryMessageUI::node());
    case kMarriageApplication:
        return openScreenAbove(*this, MarryAppUI::node());
    case kWeddingHall:
        return openScreenAbove(*this, MarryHallUI::node());
    case kAgreedDivorce:
        // This only fetches the question; the divorce itself is requested by the OK of the box
        // that onAgreedDivorce opens.
        SendHandler::reqAgreemDevorcePre();
        return showNetWait();
    case kForcedDivorce:
        SendHandler::reqEnforcePre();
        return showNetWait();
    case kBoardsPage6:
        return showLeaderBoards(6);
    case kBoardsPage5:
        return showLeaderBoards(5);
    case kStatueReward:
        showNetWait();
        return SendHandler::reqSpenilaGward(npc_->getType());
    case kStatueBoards:
        return showStatueBoards();
    case kStatueTip:
        // The number of the tip's text is moved on by the statue's type: type 1 reads text 53,
        // type 2 reads text 54.
        if (PopUpUI* box = boxes_.open({.text = text(npcMenuText(kStatueTip + npc_->getType())),
                                        .withCancel = false,
                                        .okCommand = "specilatips"}))
            box->setPListener(this);
        return;
    default:
        return;
    }
}

void NpcMenu::askForGoods(UnitIdRef seller) {
    replies_.inTurn(msg::NpcPackReply, {this, &NpcMenu::onGoods});
    SendHandler::sendMessage(NpcPackRequest(seller));
}

void NpcMenu::openWarehouse() {
    // On the stack that holds this menu; the warehouse's own pop-ups open in the game menu's.
    NpcDepot* depot = NpcDepot::node();
    openScreenAbove(*this, depot);
    if (depot)
        depot->init(&npcId_, mainScreenStack());
}

void NpcMenu::openTeleport() {
    // The dialog becomes a plain child beside the panel, not a screen on innerStack_, so the list
    // has to hide or both would show.
    if (NpcTransfer* dialog = NpcTransfer::node(this, npc_.get())) {
        addChild(dialog);
        showMenuList(false);
    }
}

void NpcMenu::openGuild() {
    if (LegionNpcMenu* dialog = LegionManager::Intance()->LM_GetMenu(this, npc_.get())) {
        addChild(dialog);
        showMenuList(false);
    }
}

void NpcMenu::showLeaderBoards(int page) {
    LeaderBoardContainer* boards = LeaderBoardContainer::create();
    innerStack_->setMenuController(boards);
    // The pages are set up only on a board that was really created, and after the stack has
    // received it.
    if (!boards)
        return;
    boards->InitPage(page);
    boards->ShowPage(page);
}

void NpcMenu::showStatueBoards() {
    // By the statue's type, the page of its board.
    constexpr int kPages[] = {0, 1, 2, 5};
    const uint8_t type = npc_->getType();
    // Type 3 opens page 5. Type 0 and types from 4 on open nothing, which also keeps the index
    // inside the table.
    if (type >= 1 && type < std::size(kPages))
        showLeaderBoards(kPages[type]);
}

// The player's flags are tried in a fixed order and the first one set decides. A seal battle is
// left without a question, the next three ask first, and another event map is left at once. When
// nothing matches, nothing is sent.
void NpcMenu::leaveModeMap() {
    const UserData& user = userData();
    if (user.getSealBattleFlag())
        return SendHandler::reqQuitSealBattle(npcId_);
    // leave is a plain function pointer that the box's answer copies, so the answer depends
    // neither on this call's locals nor on the menu.
    const auto askToLeave = [this](TextId question, const char* okCommand, const char* cancelCommand,
                                   void (*leave)()) {
        boxes_.open({.text = text(question),
                     .onOk =
                         [leave] {
                             showNetWait();
                             leave();
                         },
                     .okCommand = okCommand,
                     .cancelCommand = cancelCommand});
    };
    if (user.getWorldBossFlag())
        return askToLeave(kLeaveWorldBoss, "exitworldboss", "backworldboss",
                          [] { SendHandler::reqQuitWorldBoss(nullptr); });
    if (user.getEndLessTrialFlag())
        return askToLeave(kLeaveEndlessTrial, "exitendless", "backendless",
                          [] { SendHandler::reqQuitEndLessTrial(nullptr); });
    if (user.getAnswerFlag())
        return askToLeave(kLeaveQuiz, "exitanswer", "backanswer", [] { SendHandler::answerExitMap(); });
    if (user.mapKind == MapKind::OtherEvent)
        SendHandler::reqMoveOutHall();
}

// Replies

void NpcMenu::onGoods(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    auto goods = engine::makeRef<NpcPackResponse>();
    goods->read(package);
    // The shop's kind follows the goods in the body, so it can be read only after them.
    const uint8_t kind = package.popU8();
    if (package.truncated())
        return;
    // NpcTrade gets a bare pointer to the goods, and this member holds them for it.
    packReply_ = goods;
    innerStack_->closeMenu();
    // An unknown kind such as 6 opens no shop, though the inner screen has been closed by then.
    if (kind > kLastPlainTrade && kind != kMappedTrade)
        return;
    // Kind 3 is cast straight to trade type 3, while kind 5 does not go through the cast and is
    // mapped to Arena by name.
    const auto type = kind == kMappedTrade ? eNpcTradeType::Arena : static_cast<eNpcTradeType>(kind);
    innerStack_->setMenuController(NpcTrade::node(npc_.get(), packReply_.get(), innerStack_.get(), type));
}

void NpcMenu::onMissions(NetPackage& package) {
    if (!package.succeeded())
        return;
    // Read into a list of its own and taken over only when whole, as a set missionList_ tells
    // buildListWhenReady that the missions are in.
    auto missions = engine::makeRef<NpcMissionList>();
    missions->read(package);
    if (!package.truncated())
        missionList_ = missions;
}

void NpcMenu::onQuestions(NetPackage& package, uint32_t topic) {
    // The wait ends whatever the reply says, so this stands before the early returns.
    closeNetWait();
    if (!package.succeeded())
        return;
    // A repeat of the set while its panel is open changes nothing: the answers so far stay.
    if (std::ranges::any_of(getChildren(),
                            [](engine::Node* child) { return dynamic_cast<NpcQuestion*>(child); }))
        return;
    auto questions = std::make_unique<AllQuestions>(topic);
    questions->read(package);
    if (package.truncated())
        return;
    // The panel takes over the questions, and the list hides only if a panel was made.
    if (NpcQuestion* panel = NpcQuestion::getNpcQuestionUI(this, npc_.get(), std::move(questions))) {
        addChild(panel);
        showMenuList(false);
    }
}

void NpcMenu::onTopics(NetPackage& package) {
    // Set before the result is checked: a refused or truncated reply means no topics, not a menu
    // that waits for them for good.
    topicsReady_ = true;
    if (!package.succeeded())
        return;
    auto topics = readList<uint8_t>(package, [](NetPackage& body) {
        QuestionTopic topic;
        topic.id = body.popU32();
        topic.text = body.popString();
        return topic;
    });
    if (package.truncated())
        return;
    // Reached only with a whole reply, since any value here makes buildListWhenReady hand the
    // topics to the panel.
    questionTopics_ = std::move(topics);
}

void NpcMenu::onDialog(NetPackage& package) {
    // A failed or truncated reply counts as received too, and the panel then opens with an empty
    // text.
    dialogReceived_ = true;
    dialogText_ = package.succeeded() ? package.popString() : std::string();
    if (package.truncated())
        dialogText_.clear();
}

void NpcMenu::onBattlefields(NetPackage& package) {
    closeNetWait();
    if (!showsList(package))
        return showRefusal(package);
    BattlefieldListResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    // Only a whole reply gets this far, so a bad one leaves the open inner screen as it is.
    innerStack_->closeMenu();
    if (BattlefieldList* list =
            BattlefieldList::node(npc_.get(), reply.text, reply.takeBattlefields(), innerStack_.get())) {
        innerStack_->setMenuController(list, false);
        showMenuList(false);
    }
}

void NpcMenu::onArenaMenu(NetPackage& package) {
    closeNetWait();
    if (!showsList(package))
        return showRefusal(package);
    auto info = std::make_unique<PvpResponseToMenuInfo>();
    info->read(package);
    if (package.truncated())
        return;
    innerStack_->closeMenu();
    // The arena's entry takes over the info. When it gives no menu back, the list stays visible.
    if (MenuController* menu = PvpArenaManage::entryPvpNpcMenu(npc_.get(), std::move(info))) {
        innerStack_->setMenuController(menu);
        showMenuList(false);
    }
}

void NpcMenu::onWorship(NetPackage& package) {
    package.popU32();
    // The number before this one is popped only to step past it to the tip.
    const uint32_t tip = package.popU32();
    if (package.truncated())
        return;
    // The fresh menu replaces this one, which must not be touched afterwards.
    const engine::Ref<Npc> npc = npc_;
    // Holds this menu until the method returns, as showNpcMenu may drop the last other hold on it.
    // The NPC is kept in a counted copy too, so the argument does not hang on a member of the menu
    // being replaced.
    const engine::Ref<NpcMenu> self(this);
    if (GameScene* scene = GameScene::getInstance())
        scene->showNpcMenu(npc.get());
    // On the game menu's stack, above the fresh menu, whose panel is built later.
    openScreen(SpecilaTip::node(int(tip)));
}

void NpcMenu::onStatueRecord(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // The fields are popped in the order of the body, with a single byte in second place; a
    // changed order would misread what follows.
    WorShipInfo record;
    record.first = package.popU32();
    record.second = package.popU8();
    record.third = package.popU32();
    record.fourth = package.popU32();
    if (package.truncated())
        return;
    // Marks the record as one that a reply has filled.
    record.received = true;
    statue_ = record;
    // Set last, when statue_ already holds the record, because this flag lets the panel be built
    // with it.
    specialInfoReady_ = true;
}

void NpcMenu::onAgreedDivorce(NetPackage& package) {
    // This question comes ready worded from the server, while onForcedDivorce puts its own
    // together from a kind.
    const std::string question = package.popString();
    if (package.truncated())
        return;
    // OK sends the final request and shows the wait; the outcome is told by the
    // ReqAgreemDevorceReply handler set in init.
    PopUpUI* box = boxes_.open({.text = question,
                                .onOk =
                                    [] {
                                        SendHandler::reqAgreemDevorce();
                                        showNetWait();
                                    },
                                .okCommand = "devorce_ok",
                                .cancelCommand = "devorce_no",
                                .priority = kAgreedDivorcePriority,
                                .event = PopUpEvent::NpcQuestion});
    if (box)
        box->setTouchUnable();
}

void NpcMenu::onForcedDivorce(NetPackage& package) {
    std::string question;
    // Only kWithPayment reads more of the body, first the amount and then the partner's name; the
    // other kinds need a fixed text alone.
    switch (package.popU8()) {
    case kWithPayment: {
        const uint32_t amount = package.popU32();
        const std::string partner = package.popString();
        // The name comes from outside the text table, so it is escaped, lest signs in it be read
        // as markup of the question.
        question = text(kForcedDivorceCost, escapeMarkup(partner), amount);
        break;
    }
    case kPartnerMissing:
        question = text(kNoPartnerToDivorce);
        break;
    case kUnmarried:
        question = text(kNotMarried);
        break;
    // An unknown kind leaves the question empty, and the test below then opens no box.
    default:
        break;
    }
    if (package.truncated() || question.empty())
        return;
    PopUpUI* box = boxes_.open({.text = question,
                                .onOk =
                                    [] {
                                        SendHandler::reqDevorceEnforce();
                                        showNetWait();
                                    },
                                .okCommand = "enforc_ok",
                                .cancelCommand = "enforc_no",
                                .event = PopUpEvent::SecondNpcQuestion});
    if (box)
        box->setTouchUnable();
}

} // namespace quivane
