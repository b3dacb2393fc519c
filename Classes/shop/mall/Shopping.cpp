#include "Classes/shop/mall/Shopping.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shop.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/shop/mall/ShoppingItemList.h"
#include "Classes/unit/player/Player.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "shangcheng/ui_shangcheng.gui.xml";
constexpr char kBalance[] = "balanceshow";
constexpr char kGrid[] = "goodsshowarea";
constexpr char kFashionGrid[] = "goodsshowarea1";
const std::vector<std::string> kTabs = numbered("titlebutton", 1, 4);
/// What stops taking touches while the filter's drop-down is open.
constexpr const char* kFrames[] = {"uititle", "showsui", "roleshowsarea", kFashionGrid};
/// The filter's list lies in its bar under this tag.
constexpr char kFilterBar[] = "szwk";
constexpr int kFilterListTag = 100;
constexpr float kArrowSwing = 2;
constexpr float kArrowBeat = 0.4f;
constexpr uint16_t kOneSuit = 1;

} // namespace

Shopping* Shopping::create() {
    return engine::create<Shopping>();
}

bool Shopping::init() {
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return false;
    replies_.onSuccess(msg::ShopDressBuyInfoReply, {this, &Shopping::onSetPrice},
                       {this, &Shopping::onSetPriceRefused});
    replies_.onSuccess(msg::ShopDressBuyReply, {this, &Shopping::onSetBought});
    replies_.on(msg::ShopItemBuyConfirmReply, {this, &Shopping::onUnaskedSuitPrice});
    replies_.on(msg::ShopItemBuyReply, {this, &Shopping::onSuitBought});

    layout_.onTapOneOf(kTabs, [this](int tab) { selectTab(tab + 1); });
    layout_.onTap("1", {this, &Shopping::onRow});
    layout_.onTap("payshowarea", {this, &Shopping::openRecharge});
    layout_.onTap("resetbutton", {this, &Shopping::takeEverythingOff});
    layout_.onTap("buybutton", {this, &Shopping::askSetPrice});
    layout_.onTap("sxbt1", [this] { onFilterButton(1); });
    layout_.onTap("sxbt2", [this] { onFilterButton(2); });
    layout_.onTap("turnleft", [this] { changeRoleDirection(-1); });
    layout_.onTap("turnright", [this] { changeRoleDirection(1); });
    filter_.onChoice({this, &Shopping::onFilterChosen});
    filter_.onClose({this, &Shopping::onFilterClosed});
    filter_.onOtherTap([this] { filter_.close(); });
    // While the filter's list is open, a tap anywhere else only closes it, also one beside the components or
    // on one that the list has switched off.
    layout_.onTapFirst([this](LayoutView::Component&) {
        if (!filter_.isOpen())
            return false;
        filter_.close();
        return true;
    });
    layout_.onTapBeside([this] { filter_.close(); });

    layout_.setChecked(kTabs.front(), true);
    for (const char* hot : {"goods1", "goods2"})
        layout_.inside(hot).setEnabled("goodsicon1", false);
    showDress();
    layout_.setNumber(kBalance, userData().getDiamond());
    userData().registeredListener(this);

    list_ = ShoppingItemList::node();
    list_->setEditHelp(layout_.surface());
    addChild(list_.get());
    layout_.hide("goods3", "goods4");
    SendHandler::getDressOption();
    timers_.schedule(this, &Shopping::update, kArrowBeat);
    showNetWait();
    return true;
}

bool Shopping::checkController(MenuController* screen) {
    return dynamic_cast<ItemDetail*>(screen) != nullptr;
}

bool Shopping::detailIsOpen() {
    MenuManage* stack = getControllerMenuManage();
    return stack && stack->getControllerByObject(this);
}

void Shopping::updateDiamond(int32_t amount) {
    layout_.setNumber(kBalance, amount);
}

void Shopping::selectTab(int tab) {
    for (int each = 1; each <= int(kTabs.size()); ++each)
        layout_.setChecked(kTabs[size_t(each - 1)], each == tab);
    resetItem();
    const auto& tabs = list_->areas().tabs;
    if (tab < 1 || size_t(tab) > tabs.size())
        return;
    showNetWait();
    const uint16_t area = tabs[size_t(tab - 1)]->getHotAreaId();
    if (area == ShoppingDetailResponse::kFashionArea)
        SendHandler::getDressList(area, list_->selectedOptionId(1), list_->selectedOptionId(2));
    else
        SendHandler::requestShoppingDetail(area);
}

void Shopping::changeChlid(int tab) {
    // A tab past the server's areas is checked all the same, and asks for nothing.
    const auto& tabs = list_->areas().tabs;
    if (tab >= 1 && size_t(tab) <= tabs.size())
        SendHandler::requestShoppingDetail(tabs[size_t(tab - 1)]->getHotAreaId());
    for (int each = 1; each <= int(kTabs.size()); ++each)
        layout_.setChecked(kTabs[size_t(each - 1)], each == tab);
    if (tab >= 1 && tab <= int(kTabs.size()))
        resetItem();
}

void Shopping::onRow(LayoutView::Component& highlight) {
    // The row is told by the number in its file node's name: "goods1" and "goods2" are the hot goods, then
    // "goods3" on in the grid, or "goods5" on in the fashion grid.
    const ui::UEPFileNode* row = ui::UEEditDecode::getParentFileNode(&highlight);
    constexpr std::string_view kRowStem = "goods";
    if (!row || !row->getName().starts_with(kRowStem))
        return;
    const std::string number = row->getName().substr(kRowStem.size());
    if (number.empty() ||
        !std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return;
    const int position = std::atoi(number.c_str());
    const ShoppingDetailResponse* area = list_->areaGoods();
    const int index = area && area->isFashion() && position - 1 > 3 ? position - 3 : position - 1;
    resetButton(index);
    list_->showDetail(index);
}

void Shopping::openRecharge() {
    MenuController* recharge = CardRecharge::node();
    MenuManage* stack = getControllerMenuManage();
    if (!recharge || !stack)
        return;
    stack->setCurrentUnvisible(false);
    stack->setMenuController(recharge);
}

void Shopping::resetItem() {
    for (int row = 3; row <= 6; ++row) {
        const std::string name = numbered("goods", row);
        const LayoutView node = layout_.inside(name);
        layout_.hide(name);
        node.setText("3", "");
        node.setText("6", "");
        node.setText("5", "");
        node.empty("goodsicon1");
    }
    const ShoppingDetailResponse* area = list_ ? list_->areaGoods() : nullptr;
    qv::UIScrollView* grid = layout_.scrollView(area && area->isFashion() ? kFashionGrid : kGrid);
    if (!grid)
        return;
    grid->lookAt(0, 0);
    if (area) {
        for (int tag = 5; tag <= int(area->getItemSize()) + 2; ++tag)
            grid->removeComponentByTag(tag);
        grid->resetBounds();
    }
}

void Shopping::resetButton(int index) {
    const ShoppingDetailResponse* area = list_->areaGoods();
    if (!area)
        return;
    qv::UIScrollView* grid = layout_.scrollView(area->isFashion() ? kFashionGrid : kGrid);
    for (int row = 1; row <= int(area->getItemSize()) + 2; ++row) {
        LayoutView node;
        if (row <= 2)
            node = layout_.inside(numbered("goods", row));
        else if (grid)
            node = LayoutView(grid->getComponentByTag(row));
        if (node)
            node.setChecked("1", row == index + 1);
    }
}

void Shopping::askSetPrice() {
    showNetWait();
    if (suitId_ != 0) {
        // Each price goes to the question that it answers, whatever else has asked one since: the box that
        // it opens buys the suit that was asked about.
        replies_.inTurn(msg::ShopItemBuyConfirmReply,
                        [this, suit = suitId_](NetPackage& package) { onSuitPrice(package, suit); });
        return SendHandler::shopItemBuyConfirm(suitId_, kOneSuit);
    }
    askedSets_.asked(triedOn_);
    SendHandler::shopDressBuyInfo(uint16_t(getItemTemIdNum()), triedOn_);
}

void Shopping::onSetPrice(NetPackage& package) {
    // When the wait for the price ran out, the player may have tried on more, and asked again, before it
    // came.
    const TriedOn set = askedSets_.answered().value_or(triedOn_);
    boxes_.open({.text = package.popString(), .onOk = [this, set] { buySet(set); }, .priority = 1});
}

void Shopping::onSetPriceRefused(NetPackage& package) {
    askedSets_.answered();
    showRefusal(package);
}

void Shopping::buySet(const TriedOn& set) {
    showNetWait();
    const auto count = std::ranges::count_if(set, [](uint16_t goods) { return goods != 0; });
    SendHandler::shopDressBuy(uint16_t(count), set);
}

void Shopping::onSetBought(NetPackage& package) {
    quivane::showInfo(package.popString());
}

void Shopping::onUnaskedSuitPrice(NetPackage& package) {
    // The price of a question asked in turn, the mall's own or an open item detail's, goes to its asker.
    if (Replies::isAnsweredInTurn(package))
        return;
    onSuitPrice(package, suitId_);
}

void Shopping::onSuitPrice(NetPackage& package, uint16_t suit) {
    // While an item detail is open the player has turned to it, and its wait is its own.
    if (detailIsOpen())
        return;
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    boxes_.open({.text = package.popString(),
                 .onOk = [this, suit] { buySuit(suit); },
                 .okCommand = "buyconfirm",
                 .priority = 1});
}

void Shopping::buySuit(uint16_t suit) {
    if (suit == 0)
        return;
    showNetWait();
    SendHandler::shopItemBuy(suit, kOneSuit);
}

void Shopping::onSuitBought(NetPackage& package) {
    if (detailIsOpen())
        return;
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    if (SoundController* sound = SoundController::getInstance(false))
        sound->playOggEffect("shopbuyitem");
    quivane::showInfo(package.popString());
}

void Shopping::onFilterButton(int group) {
    layout_.setChecked("sxbt1", group == 1);
    layout_.setChecked("sxbt2", group == 2);
    openGroup_ = group;
    showSelect(group);
}

void Shopping::showSelect(int group) {
    const auto& groups = list_->dressGroups();
    if (group < 1 || group > 2 || groups.empty())
        return;
    // A group that the reply lacks has no options.
    std::vector<std::string> names;
    shownOptions_.clear();
    if (size_t(group) <= groups.size()) {
        for (const DressOptionGroup::Option& option : groups[size_t(group - 1)].options) {
            names.push_back(option.name);
            shownOptions_.push_back(option.id);
        }
    }
    const LayoutView::Component* anchor = layout_.get(numbered("sxbt", group));
    LayoutView::Component* bar = layout_.get(kFilterBar);
    if (!anchor || !bar || !filter_.openUnder(*bar, kFilterListTag, names, *anchor))
        return onFilterClosed();
    // An empty list is laid in and left as it is: the rest of the mall keeps its touches.
    if (!names.empty())
        setEnableCan(false);
}

void Shopping::setEnableCan(bool enabled) {
    for (const char* frame : kFrames) {
        if (auto* component = layout_.get(frame))
            component->setEnableChildren(enabled);
    }
    layout_.setEnabled("sxbt1", enabled);
    layout_.setEnabled("sxbt2", enabled);
    layout_.setEnabled("close", enabled);
}

void Shopping::onFilterChosen(size_t entry) {
    // The entry is found again by its option's id among the options as they stand now: a list of options that
    // came while the drop-down was open may hold them in another order, or no longer hold the one chosen.
    if (entry >= shownOptions_.size() || openGroup_ < 1 || size_t(openGroup_) > list_->dressGroups().size())
        return;
    const auto& options = list_->dressGroups()[size_t(openGroup_ - 1)].options;
    const auto chosen = std::ranges::find(options, shownOptions_[entry], &DressOptionGroup::Option::id);
    if (chosen == options.end())
        return;
    list_->selectOption(openGroup_, size_t(chosen - options.begin()));
    resetItem();
    layout_.hide("goods5", "goods6");
    SendHandler::getDressList(ShoppingDetailResponse::kFashionArea, list_->selectedOptionId(1),
                              list_->selectedOptionId(2));
}

void Shopping::onFilterClosed() {
    layout_.setChecked("sxbt1", false);
    layout_.setChecked("sxbt2", false);
    setEnableCan(true);
}

void Shopping::update(float) {
    const float offset = arrowPhase_ ? kArrowSwing : -kArrowSwing;
    arrowPhase_ = !arrowPhase_;
    if (auto* left = layout_.get("turnleft"))
        left->setPositionX(left->getPositionX() + offset);
    if (auto* right = layout_.get("turnright"))
        right->setPositionX(right->getPositionX() - offset);
}

} // namespace quivane
