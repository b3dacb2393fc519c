/*
 * Builds the arena menu, either at an NPC with its talk or away from one with the reply's three
 * figures, and acts on its rows. Each row's button carries a tag, which is either a fixed action
 * or an index into the reply's entries. A press turns the tag into a request, and the answer
 * returns through the reply handlers. Joining or quitting successfully closes the screen, while a
 * refusal leaves it open. The last queue kind is remembered for the help and quit requests.
 */
#include "Classes/instance/pvp/PvpMenuList.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/instance/pvp/PvpArenaMessages.h"
#include "Classes/instance/pvp/PvpResponseToMenuInfo.h"
#include "Classes/item/PackMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/shop/npc/NpcTrade.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"
#include "quivanelab/file/IniSimpleTool.h"

namespace quivane {
namespace {

constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kIcon[] = "b2";
constexpr char kTalk[] = "neirong";
constexpr Rgb kTalkColour = 0x00FFFF;
constexpr int kTalkFontSize = 20;
constexpr TextId kNone{TextFile::NpcMenu, 56};
constexpr TextId kArenaTitle{TextFile::NpcMenu, 59};
constexpr char kTitlePicture[] = "vip_icon/privilege/bag_text/5.png";
/// The arena shop's keeper, as the server knows it.
constexpr uint32_t kShopKeeper = 4;
constexpr uint8_t kArenaShop = 5;

} // namespace

PvpMenuList* PvpMenuList::create(Npc* npc, std::unique_ptr<PvpResponseToMenuInfo> reply) {
    return engine::create<PvpMenuList>(npc, reply);
}

PvpMenuList::PvpMenuList() = default;
PvpMenuList::~PvpMenuList() = default;

bool PvpMenuList::init(Npc* npc, std::unique_ptr<PvpResponseToMenuInfo>& reply) {
    if (!reply)
        return false;
    qv::IniSimpleToolA texts;
    if (texts.LoadFile(kTexts) < 0 || !openLayout(kLayout, Presentation::Modal))
        return false;
    // Taken over only after the texts and the layout have loaded. From here on `reply` is null, so
    // everything below reads the info through menuInfo_.
    menuInfo_ = std::move(reply);
    npc_ = npc;
    // Kept as a member because onQuit needs it long after the local `texts` is gone.
    exitQueueText_ = texts.GetString(kTextSection, "exitQueue", "");
    const PvpResponseToMenuInfo& info = *menuInfo_;

    if (npc) {
        layout_.setText("npcname", npc->getNpcName());
        if (layout_.has("npc"))
            NpcFigure::addTo(layout_.get("npc"), npc->getActorId());
        showTalk(info.npcTalk);
    } else {
        // With the activity window there the title is written as text; otherwise a picture takes
        // its place.
        if (CHuoDong::getInstance())
            layout_.setText("npcname", kArenaTitle);
        else if (Layout::Component* title = layout_.get("npcname"))
            title->setLayerImage(kTitlePicture);
        layout_.hide(kTalk);
        layout_.show("pvpneirong", "p1");
        layout_.hide("p7");
        layout_.setNumber("p2", info.statValue);
        // Zero is shown as words, any other value as its number.
        const auto showStat = [this](const char* name, uint8_t value) {
            if (value == 0)
                layout_.setText(name, kNone);
            else
                layout_.setNumber(name, value);
        };
        showStat("p4", info.statA);
        showStat("p6", info.statB);
    }

    rows_.attach(layout_, kRows, kRowTemplate);
    rows_.showEachRow();
    rows_.onTap("b1", {this, &PvpMenuList::onRow});
    replies_.onAnswer(msg::PvpQueueUpReply, {this, &PvpMenuList::showQueueUpResult});
    replies_.onAnswer(msg::PvpQuitQueueUpReply, {this, &PvpMenuList::onQuit});
    replies_.onAnswer(msg::PvpHelpStringReply, {this, &PvpMenuList::onHelp});

    qv::UIScrollView* list = rows_.scrollView();
    // Rows are placed by adding up the template's height: with a height of 60 and a help row at 0,
    // the first entry stands at 60 and the second at 120.
    const int itemHeight = int(layout_.sizeOf(kRowTemplate).height);
    int y = 0;
    if (const std::string help = texts.GetString(kTextSection, "helpItem", ""); !help.empty()) {
        copyListItem(list, y, kHelp, help, 0);
        y += itemHeight;
    }
    if (!info.menuItems.empty()) {
        // Gives a help request a queue kind before the player has chosen an entry.
        lastKind_ = info.menuItems[0].entryKind;
        // At an NPC only the first entry is offered; the hall lists them all.
        const size_t listed = npc ? 1 : info.menuItems.size();
        for (size_t index = 0; index < listed; ++index) {
            copyListItem(list, y, int(index), info.menuItems[index].caption, info.menuItems[index].iconId);
            y += itemHeight;
        }
    } else if (const std::string quit = texts.GetString(kTextSection, "exit", ""); !quit.empty()) {
        // With no entry to join, the row for leaving the queue takes their place, provided the
        // texts have a caption for it.
        copyListItem(list, y, kQuit, quit, 0);
    }
    rows_.finish();
    return true;
}

void PvpMenuList::showTalk(const std::string& talk) {
    Layout::Component* canvas = layout_.get(kTalk);
    if (!canvas)
        return;
    // The view takes the canvas's width, and the clipping below keeps long talk from being drawn
    // outside the canvas.
    TextShow* view = TextShow::node(canvas->getWidth());
    view->setFont(kTalkFontSize, kGameFont);
    view->setText(talk, kTalkColour, qv::TextAnchor::Left);
    layout_.fill(kTalk, view);
    canvas->setClipBounds(true);
}

void PvpMenuList::setClosedEvent() {
    setClosed();
    NpcMenu* menu = NpcMenu::getNpcMenu();
    // Only a menu opened at an NPC brings that NPC's own list back. The pointer serves as a mark
    // here and is not followed.
    if (npc_ && menu && menu->getMenuList())
        menu->getMenuList()->setVisible(true);
}

void PvpMenuList::copyListItem(qv::UIScrollView* list, int y, int tag, const std::string& caption,
                               uint8_t iconId) {
    // The row's button carries both the tag that decides what a press does and the caption.
    Layout::Component* copy = rows_.copyNext(tag);
    if (!copy)
        return;
    const LayoutView row(copy);
    row.setText("b1", caption, rgb::kWhite);
    if (qv::UICompoment* icon = UtilExt::getIcon(iconId)) {
        row.fill(kIcon, icon);
        // The shop's row keeps its icon hidden, though one was filled in.
        row.setVisible(kIcon, tag != kShop);
    }
    // Added last, when the caption and the icon are already in place.
    rows_.addAt(copy, list, {0, float(y)});
}

std::vector<int> PvpMenuList::tags() const {
    std::vector<int> tags;
    for (size_t index = 0; index < rows_.size(); ++index)
        if (const Layout::Component* button = rows_.row(index).find("b1"))
            tags.push_back(button->getTag());
    return tags;
}

void PvpMenuList::onRow(size_t row) {
    // The row's number is only its place in the list, which the help row shifts: with help on top,
    // row 1 is entry 0. The tag says what the row does.
    const Layout::Component* button = rows_.row(row).find("b1");
    if (!button)
        return;
    switch (const int tag = button->getTag()) {
    case kShop:
        // Registered before the request goes out, so that the handler is there when the reply
        // comes.
        replies_.on(msg::NpcPackReply, {this, &PvpMenuList::onShop});
        return SendHandler::sendMessage(NpcPackRequest(UnitId(kShopKeeper)));
    case kRanking:
        return openArenaRanking();
    case kQuit:
        // Carries the kind last asked for in queueUp or, before that, the first entry's.
        SendHandler::sendMessage(PVPRequestToQuitQueueUp(lastKind_));
        return showNetWait();
    case kHelp:
        SendHandler::sendMessage(PVPRequestToHelpString(lastKind_));
        return showNetWait();
    default:
        // Every tag that is not a fixed action is taken as an entry's index.
        return queueUp(size_t(tag));
    }
}

void PvpMenuList::openArenaRanking() {
    LeaderBoardContainer* boards = LeaderBoardContainer::create();
    if (!boards)
        return;
    openScreen(boards);
    boards->InitPage(_LBTYPE::kLBPvpMatch);
    boards->ShowPage(_LBTYPE::kLBPvpMatch);
}

void PvpMenuList::queueUp(size_t entry) {
    // Also stops a negative tag, which the cast in onRow turns into a huge number.
    if (entry >= menuInfo_->menuItems.size())
        return;
    const uint8_t kind = menuInfo_->menuItems[entry].entryKind;
    // Away from an NPC, or at one without an id, the request carries the default id.
    const UnitId npcId = npc_ && npc_->getUnitId() ? *npc_->getUnitId() : UnitId();
    SendHandler::sendMessage(PVPRequestToQueueUp(npcId, kind));
    // Remembered as soon as the request is sent, whatever the answer, so that a later quit or help
    // request names this queue.
    lastKind_ = kind;
    showNetWait();
}

void PvpMenuList::showQueueUpResult(NetPackage& package) {
    const bool joined = package.succeeded();
    showQueueJoinNotice(package);
    // Whether the body was cut short is known only after the notice has read it, so this check has
    // to follow. A refused player keeps the menu and can choose again.
    if (joined && !package.truncated())
        setClosedEvent();
}

void PvpMenuList::onShop(NetPackage& package) {
    if (!package.succeeded())
        return;
    auto goods = engine::makeRef<NpcPackResponse>();
    goods->read(package);
    // The trade kind stands behind the goods in the body, so the goods must be read first even
    // when they turn out not to be used.
    const uint8_t tradeKind = package.popU8();
    if (package.truncated())
        return;
    if (tradeKind != kArenaShop) {
        // With any other trade kind a reason follows in the body, which is shown in place of the
        // shop.
        const std::string why = package.popString();
        if (!package.truncated())
            showError(why);
        return;
    }
    // The shop needs a screen stack to open on; without one the goods are dropped.
    MenuManage* stack = mainScreenStack();
    const UnitId keeper(kShopKeeper);
    if (stack)
        stack->setMenuController(NpcTrade::node(&keeper, goods.get(), stack, eNpcTradeType::Arena));
}

void PvpMenuList::onHelp(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // The help is the server's own text, marked up as it wrote it.
    const std::string help = package.popString();
    if (!package.truncated())
        showNoticeBox(help, "bf_help");
}

void PvpMenuList::onQuit(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // The text is empty when the file has no such entry; the menu then closes without a message.
    if (!exitQueueText_.empty())
        showError(exitQueueText_);
    setClosedEvent();
}

} // namespace quivane
