/*
 * Shows the list of battlefields, either with an NPC's words or with the player's own figures, and
 * carries out the chosen row. Every row's button holds a tag, either the index of an entry or a
 * constant for help and for leaving the queue, and onRow decides by that tag alone. Help, joining
 * and leaving send a request and show the net wait; their replies come back to the handlers at the
 * end. A successful join or leave closes the list, while help and a refused join leave it open.
 */
#include "Classes/instance/battlefield/BattlefieldList.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/message/PopUpEvent.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr TextId kHelpCaption{TextFile::Menu, 150};
constexpr TextId kLeaveQueueCaption{TextFile::Menu, 151};
constexpr TextId kQueuedFirst{TextFile::Menu, 154};
constexpr TextId kQueuedSecond{TextFile::Menu, 155};
constexpr TextId kWaitUnknown{TextFile::Menu, 156};
constexpr TextId kWaitSeconds{TextFile::Menu, 157};
constexpr TextId kWaitMinutes{TextFile::Menu, 158};
constexpr TextId kNotQueued{TextFile::Menu, 159};
constexpr TextId kNotLeader{TextFile::Menu, 160};
constexpr TextId kTeamTooLarge{TextFile::Menu, 161};
constexpr TextId kLevelOutside{TextFile::Menu, 162};
constexpr TextId kActivityTitle{TextFile::NpcMenu, 58};
constexpr TextId kNoneYet{TextFile::NpcMenu, 56};

constexpr char kLayout[] = "shangdian/ui_npc.gui.xml";
constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kVipTitle[] = "vip_icon/privilege/bag_text/5.png";
constexpr Rgb kWordsColour = 0x00FFFF;
constexpr int kWordsSize = 20;
constexpr uint8_t kWasNotQueued = 1;
// The shop entry is listed only without an NPC, so the shop's keeper is named by this fixed id.
constexpr uint32_t kShopKeeper = 3;

} // namespace

BattlefieldList* BattlefieldList::node(Npc* npc, std::string text, std::vector<BattlefieldInfo> items,
                                       MenuManage* manage, uint8_t firstByte, uint8_t secondByte,
                                       uint32_t number) {
    return engine::create<BattlefieldList>(npc, std::move(text), std::move(items), manage, firstByte,
                                           secondByte, number);
}

// Whether there is an NPC decides the upper part of the window and how many entries are listed.
// The rows can be built only after the layout is open, as their template and height come from it.
bool BattlefieldList::init(Npc* npc, std::string text, std::vector<BattlefieldInfo> items, MenuManage* manage,
                           uint8_t firstByte, uint8_t secondByte, uint32_t number) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    npc_ = npc;
    // Kept as a watched reference, which openBoard has to lock before use, because the menu stack
    // may be gone by then.
    manage_ = watchChain(manage);
    items_ = std::move(items);
    if (npc_)
        showWithNpc(text);
    else
        showWithoutNpc(firstByte, secondByte, number);

    // The template is attached and its tap handler set before any row is copied; clear then
    // empties the list for the rows added below.
    rows_.attach(layout_, kRows, kRowTemplate);
    rows_.showEachRow();
    rows_.onTap("b1", {this, &BattlefieldList::onRow});
    rows_.clear();
    qv::UIScrollView* list = rows_.scrollView();
    const int rowHeight = int(layout_.sizeOf(kRowTemplate).height);
    int y = 0;
    // Help comes first in every form of the list. The qualified name is needed because the
    // parameter called text hides the function.
    copyListItem(list, y, kHelpRow, quivane::text(kHelpCaption), 0);
    y += rowHeight;
    // The battlemaster offers only the first battlefield.
    const size_t listed = npc_ ? std::min<size_t>(items_.size(), 1) : items_.size();
    for (size_t index = 0; index < listed; ++index) {
        copyListItem(list, y, int(index), items_[index].name, items_[index].iconKind);
        y += rowHeight;
    }
    // With no battlefield to offer, the list holds help and the way out of the queue.
    if (items_.empty())
        copyListItem(list, y, kLeaveQueueRow, quivane::text(kLeaveQueueCaption), 0);
    rows_.finish();

    // These answer the three requests that the rows send. Only the join has a handler of its own
    // for a refusal.
    replies_.onSuccess(msg::GetBattlefieldHelpReply, {this, &BattlefieldList::onHelp});
    replies_.onSuccess(msg::BattlefieldQueueJoinReply, {this, &BattlefieldList::onJoined},
                       {this, &BattlefieldList::onJoinRefused});
    replies_.onSuccess(msg::BattlefieldQueueQuitReply, {this, &BattlefieldList::onLeft});
    return true;
}

// Needs npc_ to be set, which init checks before the call. The figure is added only if the layout
// has a place for it.
void BattlefieldList::showWithNpc(const std::string& words) {
    layout_.setText("npcname", npc_->getNpcName());
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc_->getActorId());
    if (const qv::UICompoment* canvas = layout_.find("neirong")) {
        // The text takes the canvas's width, and the clipping below cuts off what runs beyond its
        // bounds.
        TextShow* view = TextShow::node(canvas->getWidth());
        view->setFont(kWordsSize, kGameFont);
        view->setText(words, kWordsColour, qv::TextAnchor::Left);
        layout_.fill("neirong", view);
        layout_.get("neirong")->setClipBounds(true);
    }
}

// The title depends on where the list stands: with the activity window present it is a text,
// otherwise a picture is laid into the same label.
void BattlefieldList::showWithoutNpc(uint8_t firstByte, uint8_t secondByte, uint32_t number) {
    if (CHuoDong::getInstance())
        layout_.setText("npcname", kActivityTitle);
    else if (qv::UICompoment* title = layout_.find("npcname"))
        title->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFormImage(
            kVipTitle, qv::UILayerStyle::Back4Center, 0));
    layout_.hide("neirong", "p1");
    layout_.show("pvpneirong", "p7");
    layout_.setNumber("p2", number);
    // A zero is shown as words and any other value as digits; the number in p2 is always written
    // as digits.
    const auto count = [](uint8_t value) { return value ? std::to_string(value) : text(kNoneYet); };
    layout_.setText("p4", count(firstByte));
    layout_.setText("p6", count(secondByte));
}

void BattlefieldList::copyListItem(qv::UIScrollView* list, int y, int tag, const std::string& caption,
                                   uint8_t icon) {
    // The row's button carries the tag that decides what a press does, which the guide finds rows by too,
    // and the caption.
    Layout::Component* copy = rows_.copyNext(tag);
    if (!copy)
        return;
    const LayoutView row(copy);
    row.setText("b1", caption, rgb::kWhite);
    // An entry without a picture keeps the template's own b2. The shop's is filled but hidden.
    if (qv::UICompoment* picture = UtilExt::getIcon(icon)) {
        row.fill("b2", picture);
        row.setVisible("b2", tag != kShopEntry);
    }
    rows_.addAt(copy, list, {0, float(y)});
}

// Tells the NPC menu as well, when the list was opened from an NPC, so that the menu learns that
// its window has closed. The handlers below close the list through here too.
void BattlefieldList::setClosedEvent() {
    Screen::setClosedEvent();
    if (npc_) {
        if (NpcMenu* menu = NpcMenu::getNpcMenu())
            menu->closed(nullptr);
    }
}

// Gives -1 for a row without a button, which onRow takes as nothing to do. The constants for help
// and leaving must therefore not be negative, nor equal to the index of an entry.
int BattlefieldList::rowTag(size_t index) const {
    const engine::Node* button = rows_.row(index).get("b1");
    return button ? button->getTag() : -1;
}

std::vector<int> BattlefieldList::rowTags() const {
    std::vector<int> tags;
    for (size_t index = 0; index < rows_.size(); ++index)
        tags.push_back(rowTag(index));
    return tags;
}

// The fixed rows are settled first, then the shop and the board by their place in the list; only a
// tag that is none of these is used as a battlefield's index.
void BattlefieldList::onRow(size_t index) {
    const int tag = rowTag(index);
    if (tag < 0)
        return;
    switch (tag) {
    case kHelpRow:
        SendHandler::getBattlefieldHelp();
        return showNetWait();
    case kLeaveQueueRow:
        SendHandler::battlefieldQueueQuit();
        return showNetWait();
    default:
        break;
    }
    // The second and third entries are the shop and the board, whatever their names; the battlemaster lists
    // only the first.
    if (tag == kShopEntry)
        return openShop();
    if (tag == kBoardEntry)
        return openBoard();
    join(size_t(tag));
}

// The index is checked before items_ is read, and isCanJoin has already told the player why when
// it refuses for rank, size or level.
void BattlefieldList::join(size_t battlefield) {
    if (battlefield >= items_.size() || !isCanJoin(items_[battlefield]))
        return;
    // Without an NPC, or without its id, the request carries unit id 0.
    const UnitId* npcId = npc_ ? npc_->getUnitId() : nullptr;
    SendHandler::battlefieldQueueJoin(npcId ? *npcId : UnitId(0u), items_[battlefield].id);
    showNetWait();
}

// The shop becomes a child of the list and so goes away with it. If none can be made, the list
// simply stays.
void BattlefieldList::openShop() {
    const UnitId keeper(kShopKeeper);
    if (NpcTradeUI* shop =
            NpcTradeUI::getNpcTradeUI(&keeper, nullptr, getControllerMenuManage(), eNpcTradeType::Honour))
        addChild(shop);
}

// Puts the leader board on the list's menu stack and turns it to the battle page. Without the
// board or the stack nothing opens.
void BattlefieldList::openBoard() {
    LeaderBoardContainer* boards = LeaderBoardContainer::create();
    MenuManage* stack = manage_.lock().get();
    if (!boards || !stack)
        return;
    stack->setMenuController(boards, false);
    boards->InitPage(_LBTYPE::kLBBattle);
    boards->ShowPage(_LBTYPE::kLBBattle);
}

bool BattlefieldList::isCanJoin(const BattlefieldInfo& info) {
    return userData().getTeam() ? teamCheck(info) : singleCheck(info);
}

// Tests leadership, then size, then level, and stops at the first failure, so the player sees one
// warning at most. When the team, the world or the user is missing it refuses without a word.
bool BattlefieldList::teamCheck(const BattlefieldInfo& info) {
    const Team* team = userData().getTeam();
    const GameWorld* world = GameWorld::current();
    if (!team || !world || !world->getUser())
        return false;
    // The team keeps the leader's role id signed: the same 32 bits are the same role.
    if (world->getUser()->getRoleId() != uint32_t(team->getLeaderId())) {
        showWarning(kNotLeader, rgb::kRed);
        return false;
    }
    // The limit itself is allowed: with a limit of 5 a team of 5 passes and one of 6 is refused.
    if (team->getTeamMatesNum() > info.teamSizeLimit) {
        showWarning(kTeamTooLarge, rgb::kRed);
        return false;
    }
    // Looks at the level of the player, who is the leader at this point, and not at those of the
    // others.
    return checkLevel(info);
}

// Both bounds are included: a range of 30 to 39 admits 30 and 39 and refuses 29 and 40.
bool BattlefieldList::checkLevel(const BattlefieldInfo& info) {
    const uint16_t level = playerLevel();
    if (level < info.minLevel || level > info.maxLevel) {
        showWarning(kLevelOutside, rgb::kRed);
        return false;
    }
    return true;
}

// Compares bands of ten levels by integer division: 30 and 39 both give 3 and agree, 39 and 40
// give 3 and 4 and do not. All are measured against the first member; no team or an empty one
// counts as agreeing.
bool BattlefieldList::checkTeamMatesLevel() {
    const Team* team = userData().getTeam();
    if (!team || team->getTeamMates().empty())
        return true;
    const int first = team->getTeamMates().front()->level / 10;
    for (const auto& mate : team->getTeamMates()) {
        if (mate->level / 10 != first)
            return false;
    }
    return true;
}

void BattlefieldList::onHelp(NetPackage& package) {
    const std::string help = package.popString();
    // The help and the refusals stand by themselves: nothing of the list's closes them. Both are the server's
    // own texts, marked up as it wrote them.
    if (!package.truncated())
        openConfirmBox({.text = help, .withCancel = false, .okCommand = "bf_help"});
}

// Body: u32 the expected wait in seconds.
void BattlefieldList::onJoined(NetPackage& package) {
    const uint32_t wait = package.popU32();
    if (package.truncated())
        return;
    // Opens an a tag that each of the three formats below closes, so a new case must close it too.
    const std::string base = text(kQueuedFirst) + "<br/><a>" + text(kQueuedSecond);
    std::string notice;
    // A wait of 0 is shown as unknown. 45 gives 45 seconds, and from 60 on whole minutes are
    // shown, rounded down: 90 gives 1 minute.
    if (wait == 0)
        notice = qv::stringFormat("{0%s}{1%s}</a>", base, text(kWaitUnknown));
    else if (wait / 60 == 0)
        notice = qv::stringFormat("{0%s}{1%d}{2%s}</a>", base, int(wait), text(kWaitSeconds));
    else
        notice = qv::stringFormat("{0%s}{1%d}{2%s}</a>", base, int(wait / 60), text(kWaitMinutes));
    // Of the join boxes: the battlefield's call closes it with the others.
    openConfirmBox({.text = std::move(notice),
                    .withCancel = false,
                    .okCommand = "queue_join",
                    .event = PopUpEvent::JoinInvitation});
    setClosedEvent();
}

// Shows the server's reason in a box, or a warning with the result code when the reason is empty.
// The list stays open, so the player can choose another row.
void BattlefieldList::onJoinRefused(NetPackage& package) {
    const std::string why = package.popString();
    if (package.truncated())
        return;
    if (why.empty())
        return showWarning("battlefield request error,result=" + std::to_string(package.getResult()),
                           rgb::kRed);
    openConfirmBox({.text = why,
                    .withCancel = false,
                    .okCommand = "queue_join_failed",
                    .event = PopUpEvent::JoinInvitation});
}

// Body: u8, 1 when the player was in no queue.
void BattlefieldList::onLeft(NetPackage& package) {
    const uint8_t wasNotQueued = package.popU8();
    if (package.truncated())
        return;
    // Having been in no queue only adds a warning; the list closes in both cases.
    if (wasNotQueued == kWasNotQueued)
        showWarning(kNotQueued, rgb::kRed);
    setClosedEvent();
}

} // namespace quivane
