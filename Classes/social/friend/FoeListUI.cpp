/*
 * Fetches the enemy list, shows it as rows inside the friend list and opens a menu for a tapped
 * row. The constructor builds the layout and registers the handlers, while init only sends the
 * request and so doubles as the refresh after an addition, a removal or a blacklisting. onList
 * replaces records and rows together, because a tap finds its record by row index. The list is not
 * on the menu chain itself, so its pop-ups open above its owner.
 */
#include "Classes/social/friend/FoeListUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/player.h"
#include "Classes/social/friend/FoeNameInput.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/friend/SocialRows.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "shejiao/ui_chouren.gui.xml";
constexpr char kList[] = "nrk";
constexpr char kRowTemplate[] = "1";
constexpr char kRowButton[] = "xuanzhong";
constexpr char kTotalContainers[] = "totalcontainers";
/// A row's colour, by parts from 0 to 1, for a player who is on line and one who is not.
constexpr qv::Color kOnlineWhite{1, 1, 1, 1};
constexpr qv::Color kOfflineGray{0.5f, 0.5f, 0.5f, 1};

} // namespace

FoeListUI* FoeListUI::node(FriendListUI* owner) {
    return engine::create<FoeListUI>(owner);
}

FoeListUI::FoeListUI(FriendListUI* owner) : owner_(owner) {
    // A constructor cannot report the failure; init finds no surface and returns false.
    if (!openLayout(kLayout))
        return;
    // The list lies over the friend list's frame: touches beside its rows and buttons go on to the frame's
    // tabs and close, whatever the layout gives its surface, root and canvas.
    layout_.letTouchesThrough();
    layout_.setEnabled(kTotalContainers, false);
    rows_.attach(layout_, kList, kRowTemplate);
    rows_.emptyPaneOnClear();
    rows_.showEachRow();
    rows_.onTapAt(kRowButton, {this, &FoeListUI::select});
    layout_.onTap("button2", [this] {
        if (owner_)
            owner_->closeFoeList();
    });
    layout_.onTap("button1", {this, &FoeListUI::addByName});
    replies_.onAnswer(msg::GetFoeListReply, {this, &FoeListUI::onList});
    replies_.on(msg::AddFoeReply, {this, &FoeListUI::onAdded});
    replies_.onSuccess(msg::RemoveFoeReply, {this, &FoeListUI::onRemoved});
}

// Called again for each refresh, also by the owner's openFoeList, so nothing may be registered
// here that must exist just once.
bool FoeListUI::init() {
    if (!getSurface())
        return false;
    SendHandler::getFoeList();
    showNetWait();
    return true;
}

void FoeListUI::goBack(int /*backType*/, int backFlag) {
    if (backFlag == FriendListUI::kEnemyBlacklisted)
        init();
}

void FoeListUI::onList(NetPackage& package) {
    // A refusal carries a message in place of the list; the old records and rows stay.
    if (package.getResult() != 0)
        return showWarning(package.popString(), rgb::kRed);
    FoeListResponse reply;
    reply.read(package);
    // A list cut short is dropped before records_ is touched, so the rows shown still match their
    // records.
    if (package.truncated())
        return;
    records_ = std::move(reply.records);
    initUI();
}

void FoeListUI::onAdded(NetPackage& package) {
    // A refusal is the world's to show.
    if (package.getResult() != 0)
        return;
    // Only a name pop-up that is the chain's current controller is closed. Another screen there
    // stays open, and the list is refreshed either way.
    MenuManage* chain = owner_ ? owner_->getControllerMenuManage() : nullptr;
    if (auto* input = chain ? dynamic_cast<FoeNameInput*>(chain->getController()) : nullptr)
        input->setClosedEvent();
    init();
}

void FoeListUI::onRemoved(NetPackage& package) {
    const std::string said = package.popString();
    init();
    showWarning(said, rgb::kYellow);
}

void FoeListUI::initUI() {
    // The template goes with the rows of the first list.
    if (Layout::Component* model = layout_.find(kRowTemplate))
        model->setVisible(false);
    rows_.show(records_, [this](LayoutView row, const ROLE_INFO& record) { fillRow(row, record); });
    closeWithLine(rows_);
}

void FoeListUI::fillRow(LayoutView row, const ROLE_INFO& record) const {
    // One colour serves the whole row, so an offline player's row is gray in each column.
    const qv::Color& colour = record.isOnline() ? kOnlineWhite : kOfflineGray;
    UtilExt::addVipSp(row.get("1"), record.name, int(record.vipLevel), colour);
    row.setText("2", PublicConst::getInstance()->getRecommendProfession(record.profession), colour);
    row.setNumber("3", int16_t(record.level), colour);
    row.setText("4", record.infoText, colour);
    // A negative foeSeconds means that there is no time to show; zero is still a time.
    // createMenuTop applies the same test to its first entry.
    row.setText("5",
                record.foeSeconds < 0 ? text(kNoTime)
                                      : UtilExt::secondToString(record.foeSeconds, TimeUnit::Minutes),
                colour);
}

void FoeListUI::select(size_t index, engine::Point touched) {
    if (index < records_.size())
        createMenuTop(records_[index], touched);
}

void FoeListUI::createMenuTop(const ROLE_INFO& record, engine::Point point) {
    using enum FunctionMenu::Entry;
    FunctionMenu* menu = FunctionMenu::node();
    // With foeSeconds at 0 the entry is offered, with -1 it is not.
    if (record.foeSeconds >= 0)
        menu->addMenu(kAddEnemy, "");
    menu->addMenu(kBlacklist, "");
    menu->addMenu(kRemoveEnemy, "");
    if (record.isOnline())
        menu->addMenu(kViewPlayer, "");
    if (!menu->createMenu(FunctionMenu::kEnemies, nullptr))
        return;
    menu->setName(record.name);
    menu->setId(int32_t(record.roleId));
    FriendListUI* owner = owner_.get();
    if (!owner)
        return;
    // The menu works on the owner's chain, because this list is a child node and not a screen of
    // that chain.
    menu->setMenuManage(owner->getControllerMenuManage());
    openScreenAbove(*owner, menu);
    menu->setXY(point);
}

void FoeListUI::addByName() {
    // The pop-up goes above the owner, on whose chain onAdded later looks for it to close it.
    if (owner_)
        openScreenAbove(*owner_.get(), FoeNameInput::node());
}

} // namespace quivane
