/*
 * Requests the VIP functions of the player, lays them out as a two-column grid in a scroll pane,
 * and starts the one whose button is tapped. The reply is parsed into `reply_`, and drawing puts
 * each function's index in that list on its button as a tag. A tap turns the tag back into a
 * function, which either runs or, while closed, leads to a question naming the level it needs.
 * `reply_` and the entries therefore have to change together: a new list is stored and then drawn
 * at once. Leaving by a tab or the close button closes this panel first and then turns to the VIP
 * screen.
 */
#include "Classes/reward/vip/QVVipPrivilege.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/item/repair/RepairController.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/reward/monthcard/QVVipMonth.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/VipPanes.h"
#include "Classes/shop/auction/CoinExchange.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/UnitId.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UEFileNode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <utility>

namespace quivane {
namespace {

constexpr char kLayout[] = "vip/ui_vip2.gui.xml";
constexpr char kPane[] = "gngd";
constexpr char kFirstEntry[] = "gnwk";
constexpr char kSecondEntry[] = "gnwk1";
constexpr char kEntryButton[] = "kuang0";
constexpr char kIconFolder[] = "vip_icon/privilege/bag_icon";
constexpr char kTitlePicture[] = "vip_icon/privilege/bag_text/{0%d}.png";
constexpr char kLevelDigits[] = "txtimg/v_1.png";
// Each digit takes a 13 by 17 cell, counted from '0': level 12 uses the cells at x 13 and x 26 and
// comes out 26 wide.
constexpr int kLevelDigitWidth = 13;
constexpr int kLevelDigitHeight = 17;
/// Half an entry's height, and this, lie between two rows.
constexpr float kRowGap = 10;

constexpr TextId kDepotNeedsVip{TextFile::Download, 23};
constexpr TextId kOpensAtLevel{TextFile::Warning, 316};

// The values are those of `functionType` in the reply, so they must keep their numbers. The same
// number also picks the entry's icon.
enum Function : uint16_t {
    kShop = 1,
    kWarehouse = 2,
    kAuction = 3,
    kPurchaseOrders = 4,
    kBattlefieldList = 5,
    kRepair = 6,
    kExchange = 7,
    kArenaShop = 8,
    kHonourShop = 9,
};
constexpr uint8_t kRepairEverything = 2;
constexpr uint32_t kArenaShopKeeper = 4;
constexpr uint32_t kHonourShopKeeper = 3;

/// The editions that offer no gold exchange.
bool hidesExchange() {
    return ThirdSdkMgr::isTCVersion() || ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isDovevivCocode();
}

} // namespace

// What `create` returns is not used. The panel is read back through `openInstance()`, so a caller
// has to be ready for null even after asking for creation.
QVVipPrivilege* QVVipPrivilege::getInstance(bool create) {
    if (!openInstance() && create)
        engine::create<QVVipPrivilege>();
    return openInstance();
}

bool QVVipPrivilege::init() {
    SendHandler::sendMessage(QVVIPPrivilegeRequest());
    // The VIP screen beneath is the modal one; the panel only covers the world as the level page does.
    if (!layout_.open(*this, kLayout))
        return false;
    layout_.coverWorld();
    layout_.surface()->setTag(kLayoutTag);
    // Both stay hidden until a list arrives, so the layout's sample entries are not shown as
    // functions in the meantime.
    layout_.hide(kFirstEntry, kSecondEntry);
    layout_.setChecked("vip", false);
    layout_.setChecked("tq", true);
    // The tab that is down ignores touches, so tapping the page already shown does nothing.
    for (const char* tab : {"vip", "tq"}) {
        if (auto* toggle = layout_.find<ui::UEPToggleButton>(tab))
            toggle->setSelectedTouchInvalid(true);
    }
    hangVipTabBadge(layout_, "vip", 6);
    hangVipTabBadge(layout_, "yueka", 7);
    scheduleUpdate();

    layout_.onTap("close", {this, &QVVipPrivilege::closeScreen});
    layout_.onTap("vip", {this, &QVVipPrivilege::backToLevelPage});
    layout_.onTap("yueka", {this, &QVVipPrivilege::openMonthCards});
    // One handler serves the entries. It learns which function was meant from the button's tag,
    // not from its name.
    layout_.onTap(kEntryButton, {this, &QVVipPrivilege::touchEntry});
    // The list of functions comes without a wait of its own; one that an entry shows goes on through it.
    replies_.on(msg::VipPrivilegesReply, {this, &QVVipPrivilege::onFunctions});
    return true;
}

void QVVipPrivilege::update(float) {}

// Reads into a fresh object and swaps it in only when the body was complete. After a refusal or a
// cut body the earlier list and its entries stay as they were, and their buttons go on working.
void QVVipPrivilege::onFunctions(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    auto reply = std::make_unique<QVVIPPrivilegeResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    // This frees the earlier list, so a pointer taken from `functions()` must not be kept across
    // replies.
    reply_ = std::move(reply);
    drawPrivilegeEntry();
}

// Needs `reply_` to be set, as `onFunctions` does just before. The first two functions use the
// entries of the layout and the others get copies of the first, placed by the positions of those
// two.
void QVVipPrivilege::drawPrivilegeEntry() {
    // Nothing of an earlier list stays: its copies go, and the two entries of the layout show only when this
    // list lays them out. The pane's own components stay, whatever their tags.
    qv::UIScrollView* pane = layout_.scrollView(kPane);
    // The exchange empties `copies_` at once, while the references being walked keep each node
    // alive until it has been taken out of the pane.
    for (const engine::Ref<engine::Node>& copy : std::exchange(copies_, {})) {
        if (pane && copy->getParent())
            pane->removeComponent(copy.get());
    }
    layout_.hide(kFirstEntry, kSecondEntry);
    auto* first = layout_.get(kFirstEntry);
    auto* second = layout_.get(kSecondEntry);
    // By now the old entries are gone or hidden, so an empty list leaves an empty pane and not the
    // previous functions.
    if (reply_->functions.empty() || !pane || !first || !second)
        return;
    pane->setEnableScrollY(true);
    const float height = first->getContentSize().height;
    // The fractions are cut off, so 12.7 becomes 12 and the copies stand on whole coordinates. The
    // two entries measured here are never moved by this method, so the grid does not drift from
    // one list to the next.
    const auto leftX = float(int(first->getPositionX()));
    const auto rightX = float(int(second->getPositionX()));
    const auto top = float(int(first->getPositionY()));
    // The top node of the entry's own layout, whatever it is named.
    if (auto* nested = dynamic_cast<qv_uiedit::UEFileNode*>(first); nested && nested->getContent())
        nested->getContent()->setVisible(true);

    // The index counts skipped functions too. It sets the place in the grid and the tag, and so
    // has to stay the index in `reply_->functions`.
    for (size_t index = 0; index < reply_->functions.size(); ++index) {
        const auto& function = reply_->functions[index];
        // Its place stays empty, the first one's too: shown unfilled, it would wear the last list's function.
        if (function.functionType == kExchange && hidesExchange())
            continue;
        engine::Node* entry = index == 0 ? first : index == 1 ? second : nullptr;
        if (index == 0) {
            first->setVisible(true);
        } else if (index == 1) {
            second->setVisible(true);
            second->changeName(numbered("kuang", 1));
        } else if (index >= 2) {
            auto* copy = layout_.copy(kFirstEntry, int(index));
            if (!copy)
                return;
            copy->changeName(numbered("kuang", int(index)));
            // The row's even index is the multiplier, so it grows by 2 from row to row and rows
            // lie a full height plus 20 apart. With a height of 80, index 5 has `rowStart` 4 and
            // stands in the right column at `top` + (40 + 10) * 4 = `top` + 200; index 4 stands
            // left of it at the same y.
            const size_t rowStart = index - index % 2;
            copy->setPosition(index % 2 == 0 ? leftX : rightX,
                              top + (height * 0.5f + kRowGap) * float(rowStart));
            entry = copy;
        }
        const LayoutView parts(entry);
        // `touchEntry` reads this tag as an index into the list. An entry of the layout that is
        // used again gets its new index here.
        if (auto* button = parts.get(kEntryButton))
            button->setTag(int(index));
        // The function type stands in for an item number, with the icon folder changed so that it
        // finds the picture of a function.
        auto* cell = ItemShow::node(ItemShow::kInLayout, false, parts.sizeOf("icon"), true);
        cell->setIconPath(kIconFolder);
        cell->updateItem(int16_t(function.functionType), 1, 0, 0);
        parts.fill("icon", cell);
        // A `pictureId` of 3 gives `vip_icon/privilege/bag_text/3.png`.
        parts.setPicture("gongneng", qv::stringFormat(kTitlePicture, int(function.pictureId)));
        parts.setEnabled("vip1", false);
        parts.setEnabled("vip2", false);
        parts.setEnabled(kEntryButton, true);
        // The first two entries are used again for each list, so digits from an earlier one have
        // to go before new ones are added, and also when the function has opened since.
        parts.clear("vip2");
        // Exactly one of these two shows, depending on whether the function is open.
        parts.setVisible("vip1", !function.open);
        parts.setVisible("jinru", function.open);
        if (!function.open) {
            if (auto* digits = engine::LabelAtlas::create(std::to_string(function.needLevel), kLevelDigits,
                                                          kLevelDigitWidth, kLevelDigitHeight, '0')) {
                // Its corner at a quarter of the holder's width, on the holder's edge; flipped upright in
                // place.
                digits->setIgnoreAnchorForPosition(true);
                digits->setAnchorPoint(align::kLeft);
                if (auto* holder = parts.get("vip2")) {
                    digits->setPosition(holder->getContentSize().width * 0.25f, 0);
                    holder->addChild(upright(digits));
                }
            }
        }
        // Only the copies are added and remembered. The first two entries belong to the layout,
        // and listing them in `copies_` would make the next drawing remove them from the pane.
        if (index >= 2) {
            pane->addComponent(entry);
            copies_.emplace_back(entry);
        }
    }
    // Comes after the last entry, so that the scroll range takes in all the rows just added.
    pane->resetBounds();
}

// A tag outside the current list is ignored. With 5 functions, the tags 0 to 4 are accepted.
void QVVipPrivilege::touchEntry(Layout::Component& button) {
    if (!reply_ || button.getTag() < 0 || size_t(button.getTag()) >= reply_->functions.size())
        return;
    const auto& function = reply_->functions[size_t(button.getTag())];
    // Drawing passes over this function, and the same test here keeps a tap from running it or
    // asking about its level.
    if (function.functionType == kExchange && hidesExchange())
        return;
    if (function.open)
        return run(function.functionType);
    // The question belongs to the world, so without a world a closed entry does nothing.
    if (GameWorld* world = GameWorld::current())
        route::ask(*world, {"p_two_ok", "p_cancel", 10}, text(kOpensAtLevel, int(function.needLevel)));
}

// Does not look at `open`; `touchEntry` has done that. A type outside the enum, such as 0 or 10,
// does nothing, so a function the server adds can be listed before it has a case here.
void QVVipPrivilege::run(uint16_t functionType) {
    // Opens nothing when the host or the menu chain is missing, which is how the ordinary shop
    // copes with an absent VIP screen.
    const auto shop = [](engine::Node* host, uint32_t keeper, MenuManage* chain, eNpcTradeType type) {
        const UnitId npc(keeper);
        if (host && chain)
            if (NpcTradeUI* panel = NpcTradeUI::getNpcTradeUI(&npc, nullptr, chain, type))
                host->addChild(panel);
    };
    QVVipMainScene* screen = QVVipMainScene::getInstance(false);
    switch (functionType) {
    case kShop:
        // This shop hangs on the VIP screen and uses that screen's menu chain, whereas the arena
        // and honour shops hang on this panel and use the main stack.
        return shop(screen, 0, screen ? screen->getControllerMenuManage() : nullptr, eNpcTradeType::Ordinary);
    case kWarehouse: {
        // Tested against the level kept on the client, in addition to the `open` flag that the
        // server sent.
        if (QVVipMainScene::getCurVIPLevel() == 0)
            return showError(kDepotNeedsVip);
        NpcDepot* depot = NpcDepot::node();
        openScreen(depot);
        // An id of 0 stands for no NPC, since the function is reached from this panel.
        const UnitId nobody(0u);
        if (depot)
            depot->init(&nobody, mainScreenStack());
        return;
    }
    case kAuction: {
        const UnitId nobody(0u);
        return openScreen(NpcMarket::node(&nobody, mainScreenStack()));
    }
    case kPurchaseOrders: {
        const UnitId nobody(0u);
        return openScreen(NpcSupply::node(&nobody));
    }
    case kBattlefieldList:
        // The hall and the NPC menus ask for the battlefields too: the panel opens only the lists it asked
        // for, or one request would open two.
        replies_.inTurn(msg::GetBattlefieldListReply, {this, &QVVipPrivilege::onBattlefieldList});
        SendHandler::getBattlefieldList();
        return showNetWait();
    case kRepair:
        RepairController::getInstance()->repairByVIP(kRepairEverything);
        return showNetWait();
    case kExchange: {
        const UnitId nobody(0u);
        return openScreen(CoinExchange::node(&nobody));
    }
    case kArenaShop:
        return shop(this, kArenaShopKeeper, mainScreenStack(), eNpcTradeType::Arena);
    case kHonourShop:
        return shop(this, kHonourShopKeeper, mainScreenStack(), eNpcTradeType::Honour);
    default:
        return;
    }
}

// The wait ends before anything is tested, so a refusal or a cut body cannot leave it up. Results
// 0 and 2 both bring a list; another one, such as 1, is shown as a refusal.
void QVVipPrivilege::onBattlefieldList(NetPackage& package) {
    constexpr uint8_t kListWithNotice = 2;
    closeNetWait();
    if (package.getResult() != 0 && package.getResult() != kListWithNotice)
        return showRefusal(package);
    BattlefieldListResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    openScreen(BattlefieldList::node(nullptr, reply.text, reply.takeBattlefields(), mainScreenStack()));
}

// The callers use no member of the panel after this call and look the VIP screen up through its
// static getter. Keep it so, because the panel may not outlive its closing.
void QVVipPrivilege::closeSelf() {
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

void QVVipPrivilege::closeScreen() {
    QVVipMainScene::isMainSceneClose = 1;
    closeSelf();
    if (QVVipMainScene* screen = QVVipMainScene::getInstance(false))
        screen->setClosedEvent();
}

void QVVipPrivilege::backToLevelPage() {
    closeSelf();
    if (QVVipMainScene* screen = QVVipMainScene::getInstance(false))
        screen->showLevelPage();
}

// The month card panel is made only when there is a VIP screen to hold it. The parent test keeps a
// panel that already hangs somewhere from being added twice.
void QVVipPrivilege::openMonthCards() {
    closeSelf();
    QVVipMainScene* screen = QVVipMainScene::getInstance(false);
    QVVipMonth* panel = screen ? QVVipMonth::getInstance(true) : nullptr;
    if (panel && !panel->getParent())
        screen->addChild(panel);
}

} // namespace quivane
