#include "Classes/shop/auction/NpcMarket.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/market.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quivane {
namespace {

constexpr TextId kChooseCategoryFirst{TextFile::Warning, 176};
constexpr TextId kNoLevels{TextFile::Warning, 178};
constexpr TextId kAllTypes{TextFile::Menu, 199};
constexpr TextId kAllLevels{TextFile::Menu, 202};
constexpr TextId kRepairNote{TextFile::UtilExt, 16};
constexpr int kPreviousPageCaption = 204;
constexpr int kNextPageCaption = 205;

constexpr char kFrameLayout[] = "paimai/paimai_wk.gui.xml";
constexpr char kSearchLayout[] = "paimai/paimai1.gui.xml";
constexpr char kListingsLayout[] = "paimai/paimai2.gui.xml";
constexpr char kBagLayout[] = "paimai/paimai3.gui.xml";
constexpr char kSaleLayout[] = "paimai/paimai4.gui.xml";

constexpr char kSearchTab[] = "title1";
constexpr char kListingsTab[] = "title2";
constexpr char kNameField[] = "txin";
constexpr char kNameHint[] = "txxs";
constexpr char kMoney[] = "m2";
constexpr char kListedCount[] = "sl5";
constexpr char kListPercent[] = "sl3";
constexpr char kChosenMark[] = "b1";
constexpr char kItemCell[] = "d1";
constexpr char kDropArea[] = "shoumai";
/// The main root and these containers of each list page take no touches themselves, while the components in
/// them do; the list pane of a page takes them.
constexpr std::array kPageContainers{"dakuang", "total", "wk"};
constexpr char kListPane[] = "nrk";
/// The three drop-down buttons, by picker.
const std::array<std::string, 3> kPickerButtons{"bt1", "bt2", "bt3"};
/// The drop-down's layout lies in the search page's canvas, at this point of it; while it is open, the page's
/// frame takes the taps beside it.
constexpr char kPickerCanvas[] = "total";
constexpr char kPickerFrame[] = "dakuang";
constexpr engine::Point kPickerOrigin{-112, 21};
constexpr int kSortColumns = 4;
constexpr char kSortTouch[] = "sbq";

constexpr int kNameSize = 18;
constexpr uint8_t kNeedsRepair = 1;
/// The refusal of a search that leaves no listing to show: the list empties before the warning.
constexpr uint8_t kSearchEmptied = 13;

/// What a search reply holds: its page and listings.
struct SearchPage {
    PageFigures page;
    std::vector<engine::Ref<AuctionItemInfoReponse>> listings;
};

/// The least a listing can take: its id, and the shortest item and seller name.
constexpr uint32_t kLeastListingSize = 8;

std::vector<engine::Ref<AuctionItemInfoReponse>> readListings(NetPackage& package) {
    return readElements(package, package.popCount<uint8_t>(kLeastListingSize), [](NetPackage& body) {
        auto listing = engine::makeRef<AuctionItemInfoReponse>();
        listing->read(body);
        return listing;
    });
}

/// The number at the start of a level option, as its low byte; 0 without one.
uint8_t leadingNumber(const std::string& words) {
    int value = 0;
    std::from_chars(words.data(), words.data() + words.size(), value);
    return uint8_t(value);
}

/// A category or type is the one that a drop-down showed when it has the id and the name shown.
template <class Option> bool isShown(const Option& option, const MarketSettings::Named& shown) {
    return option.id == shown.id && option.name == shown.name;
}

/// Where the category or type that a drop-down showed stands in `options`, or past their end.
template <class Option>
size_t positionOf(const std::vector<Option>& options, const MarketSettings::Named& shown) {
    return size_t(
        std::ranges::find_if(options, [&shown](const Option& option) { return isShown(option, shown); }) -
        options.begin());
}

/// Hidden on its page; each row is a copy of it.
constexpr char kRowTemplate[] = "li";

PagedRows::Options listOptions() {
    return {.pane = kListPane,
            .templateName = kRowTemplate,
            .tapTarget = "wpwk",
            .hiddenOnPageRows = {"d1", "i1"},
            .previousCaption = LegionHelp::LHGetText(kPreviousPageCaption),
            .nextCaption = LegionHelp::LHGetText(kNextPageCaption)};
}

} // namespace

UnitId NpcMarket::npcId;
engine::Ref<PropItemDisplay> NpcMarket::chosen;
int16_t NpcMarket::chosenSlot = 0;
uint8_t NpcMarket::buyPercent = 0;
uint8_t NpcMarket::maxOnsaleNum = 0;
uint8_t NpcMarket::orderPercent = 0;

uint64_t saleFee(uint32_t saleValue, uint8_t feePercent, uint32_t count) {
    // Wide enough for the dearest item at the highest fee on a whole stack: in 32 bits the fee would wrap
    // round and show a small or negative figure.
    return std::max(kLeastSaleFee, uint64_t(saleValue) * feePercent / 100 * count);
}

std::string listingNameMarkup(const AuctionItemInfoReponse& listing) {
    const PropItemDisplay* item = listing.item.get();
    if (!item)
        return {};
    // The name is the item table's, which the server sends: it goes in as it stands.
    std::string markup = qv::stringFormat("<f>{0%s}</f>", item->name);
    const bool equipment = item->kind == ItemKind::Equipment;
    if (equipment && listing.refineLevel != 0)
        markup = qv::stringFormat("<f color=\"ff63ff02\">+{0%d}</f>{1%s}", int(listing.refineLevel), markup);
    if (equipment && listing.marker == kNeedsRepair)
        markup = qv::stringFormat("{0%s}<f color=\"ffff0000\">({1%s})</f>", markup, text(kRepairNote));
    return qv::stringFormat("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", kNameSize,
                            description::qualityColorText(item->quality), markup);
}

void NpcMarket::chooseFromBag(PropItemDisplay* item, int16_t slot) {
    chosen = item;
    chosenSlot = slot;
}

PropItemDisplay* NpcMarket::chosenInBag() {
    // The bag may have moved the item, or put another in its slot, while its listings were looked up.
    const UserData* user = MainController::userData.get();
    const Pack* bag = user ? user->getPacksack() : nullptr;
    PropItemDisplay* found = chosen && bag ? bag->getItemByUnitId(chosen->unitId) : nullptr;
    if (found)
        chosenSlot = found->slot;
    return found;
}

NpcMarket* NpcMarket::node(const UnitId* npc, MenuManage* manage) {
    return engine::create<NpcMarket>(npc, manage);
}

NpcMarket::NpcMarket() = default;

NpcMarket::~NpcMarket() {
    if (nameField_)
        nameField_->removeIMEListener(this);
    if (UserData* player = MainController::userData.get())
        player->cancellationListener(this);
    // A later visit chooses its item afresh.
    chosen.reset();
}

bool NpcMarket::init(const UnitId* npc, MenuManage* manage) {
    npcId = npc ? *npc : UnitId();
    manage_ = watchChain(manage);
    if (!openLayout(kFrameLayout, Presentation::FullScreen) || !openPages(manage))
        return false;
    if (ThirdSdkMgr::isDovevivCocode())
        layout_.hide(kListingsTab);
    listen();
    // The listings page writes the money when its first list comes.
    if (UserData* player = MainController::userData.get()) {
        search_.setNumber(kMoney, player->getMoney());
        player->registeredListener(this);
    }
    scheduleUpdate();

    searchPage_ = {};
    showNetWait();
    SendHandler::marketSearch(npcId, 0, kPageSize, {}, "");
    showNetWait();
    SendHandler::searchSet(npcId);
    return true;
}

bool NpcMarket::openPages(MenuManage* manage) {
    if (!search_.open(*this, kSearchLayout) || !listings_.open(*this, kListingsLayout) ||
        !bagPage_.open(*this, kBagLayout) || !saleForm_.open(*this, kSaleLayout))
        return false;
    // The frame's root is its main root, whatever the layout calls it.
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("total", false);
    for (const Layout* page : {&search_, &listings_}) {
        if (ui::UEPRoot* root = page->mainRoot())
            root->setEnable(false);
        for (const char* container : kPageContainers)
            page->setEnabled(container, false);
        page->setEnabled(kListPane, true);
    }
    listings_.surface()->setVisible(false);
    bagPage_.surface()->setVisible(false);
    saleForm_.surface()->setVisible(false);

    attachNameField();
    search_.setChecked(kPickerButtons[0], false);
    search_.setChecked(kPickerButtons[1], false);
    search_.setChecked(kPickerButtons[2], false);
    search_.hide(kRowTemplate);
    listings_.hide(kRowTemplate);
    resultRows_.attach(search_, listOptions());
    listingRows_.attach(listings_, listOptions());
    // Each new page takes every component out of the list, the template too: rows are copies from the file.
    resultRows_.emptyPaneOnClear();
    listingRows_.emptyPaneOnClear();
    for (const PagedRows* rows : {&resultRows_, &listingRows_}) {
        if (qv::UIScrollView* view = rows->scrollView()) {
            view->setShowSlider(false);
            view->setEnableElasticity(false);
        }
    }

    bag_ = Packsack::nodeByMyPack(bagPage_.surface(), int16_t(qv::ScrollAxis::Horizontal), true,
                                  Packsack::kBag, false);
    bag_->setMenuMange(manage);
    bag_->setUIType(Packsack::kAuctionSale);
    bag_->setMarketListener(this);
    bag_->getBagController()->setIsItemSet(BagController::Mask::AllButAuctionable);
    bag_->getBagController()->updateAllItem();
    bagPage_.forwardTo(this);
    // A drag ends on a component only where one takes touches and drops, and no layout's component does by
    // itself: the stretch beside the bag, over the listings, takes them, or no item dragged from the bag
    // would be sold. The purchase orders show the same page, where the stretch lets touches through.
    if (auto* dropArea = bagPage_.get(kDropArea)) {
        dropArea->setEnable(true);
        dropArea->setEnableAcceptDragDrop(true, 0);
    }
    return true;
}

void NpcMarket::attachNameField() {
    if (auto* input = search_.get<qv_uiedit::UETextInput>(kNameField)) {
        nameField_ = input->getTextField();
        nameField_->addIMEListener(this);
    }
}

void NpcMarket::listen() {
    // The screen goes by a tapped component's name, whichever of its layouts holds it.
    for (Layout* layout : {&layout_, &search_, &listings_, &bagPage_, &saleForm_})
        listenByName(*layout);
    resultRows_.onRecord({this, &NpcMarket::openResult});
    resultRows_.onPrevious({this, &NpcMarket::previousSearchPage});
    resultRows_.onNext({this, &NpcMarket::nextSearchPage});
    listingRows_.onRecord({this, &NpcMarket::openListing});
    listingRows_.onPrevious({this, &NpcMarket::previousListingsPage});
    listingRows_.onNext({this, &NpcMarket::nextListingsPage});
    picker_.onChoice({this, &NpcMarket::choose});
    picker_.onClose({this, &NpcMarket::onPickerClosed});
    picker_.onOtherTap([this] { closePickerBeside(); });

    replies_.onAnswer(msg::AuctionOnSaleReply, {this, &NpcMarket::onSold});
    replies_.on(msg::CancelAuctionReply, {this, &NpcMarket::onCancelled});
    replies_.onAnswer(msg::MarketSearchReply, {this, &NpcMarket::onSearchResults});
    replies_.onAnswer(msg::QuickSearchReply, {this, &NpcMarket::onSearchResults});
    replies_.onSuccess(msg::OnSaleInfoReply, {this, &NpcMarket::onListings});
    replies_.onSuccess(msg::GetOrderListReply, {this, &NpcMarket::onOrderList});
    replies_.onSuccess(msg::SearchSetReply, {this, &NpcMarket::onSettings});
    replies_.on(msg::SupplyReply, {this, &NpcMarket::onSupplied});
    replies_.onSuccess(msg::MyPublishReply, {this, &NpcMarket::onMyOrders});
    replies_.onSuccess(msg::PublishedOrderReply, {this, &NpcMarket::onPublishedOrders});
}

void NpcMarket::listenByName(Layout& layout) {
    // While the list is open, a tap anywhere on the screen but on one of its entries only closes it.
    layout.onTapFirst([this](Layout::Component&) { return closePickerBeside(); });
    layout.onTap("close", {this, &NpcMarket::close});
    layout.onTap(kSearchTab, {this, &NpcMarket::showSearchTab});
    layout.onTap(kListingsTab, {this, &NpcMarket::showListingsTab});
    layout.onTap("p1", [this] { pageButton(-1); });
    layout.onTap("p2", [this] { pageButton(1); });
    for (size_t picker = 0; picker < kPickerButtons.size(); ++picker)
        layout.onTap(kPickerButtons[picker], [this, picker] { criteriaButton(Picker(picker)); });
    layout.onTap("bt4", {this, &NpcMarket::actionButton});
    listenToSaleForm(layout);
    // What no name takes is a sort column or the bag panel's, from whichever layout it comes; the bag page's
    // own go there with its presses and drags.
    if (&layout != &bagPage_)
        layout.onOtherTap(
            [this](Layout::Component& component) { onTouchFromUEComp(component.getName(), &component); });
}

void NpcMarket::update(float seconds) {
    if (bag_)
        bag_->update(seconds);
}

// Pages and tabs.

bool NpcMarket::searchShown() const {
    return search_.surface() && search_.surface()->isVisible();
}

bool NpcMarket::listingsShown() const {
    return listings_.surface() && listings_.surface()->isVisible();
}

void NpcMarket::close() {
    if (saleForm_.surface()->isVisible())
        return saleForm_.surface()->setVisible(false);
    if (bagPage_.surface()->isVisible())
        return bagPage_.surface()->setVisible(false);
    setClosed();
}

void NpcMarket::showSearchTab() {
    listings_.surface()->setVisible(false);
    search_.surface()->setVisible(true);
    layout_.setChecked(kSearchTab, true);
    layout_.setChecked(kListingsTab, false);
    doSearch();
    closeSearchSet();
}

void NpcMarket::showListingsTab() {
    search_.surface()->setVisible(false);
    listings_.surface()->setVisible(true);
    if (quickSearch_) {
        // Back to the bag item that was looked up, and its pop-up.
        bagPage_.surface()->setVisible(true);
        MenuManage* manage = manage_.lock().get();
        if (manage)
            manage->setCurrentUnvisible(true);
        if (chosen && manage) {
            chosen = chosenInBag();
            if (chosen)
                manage->setMenuController(
                    ItemDetail::marketNode(npcId, chosen.get(), ItemContext::BagBesideAuction, this));
        }
        quickSearch_ = false;
    }
    layout_.setChecked(kSearchTab, false);
    layout_.setChecked(kListingsTab, true);
    askListings();
    closeSearchSet();
}

// The search page's drop-downs.

std::vector<MarketSettings::Named> NpcMarket::pickerOptions(Picker picker) const {
    std::vector<MarketSettings::Named> options;
    const auto& categories = settings_.categories;
    if (picker == Picker::Category) {
        for (const auto& category : categories)
            options.push_back({category.id, category.name});
        return options;
    }
    if (criteria_.category >= categories.size())
        return options;
    const MarketSettings::Category& category = categories[criteria_.category];
    if (picker == Picker::Type)
        return category.types;
    for (const std::string& level : category.levels)
        options.push_back({0, level});
    return options;
}

void NpcMarket::criteriaButton(Picker picker) {
    if (searchShown())
        return showSelect(picker);
    // Away from the search page the first of them sells at once; the sale form's, where it lies over the
    // search page, opens the categories.
    if (picker == Picker::Category)
        sellAtOnce();
}

void NpcMarket::showSelect(Picker picker) {
    std::vector<MarketSettings::Named> options = pickerOptions(picker);
    if (options.empty() || picker_.isOpen()) {
        // Types and levels wait for a category; a chosen category without types says nothing.
        if (picker != Picker::Category && criteria_.category == 0)
            showError(kChooseCategoryFirst);
        else if (picker == Picker::Level)
            showError(kNoLevels);
        return redrawPickerButtons();
    }
    std::vector<std::string> entries;
    for (const MarketSettings::Named& option : options)
        entries.push_back(option.name);
    pickerKind_ = picker;
    shownOptions_ = std::move(options);
    shownCategory_ = {};
    if (picker != Picker::Category) {
        const MarketSettings::Category& category = settings_.categories[criteria_.category];
        shownCategory_ = {category.id, category.name};
    }
    Layout::Component* canvas = search_.get(kPickerCanvas);
    // Each opening loads a new copy of the list; the one before stays in the canvas, hidden.
    if (canvas && picker_.openInside(*canvas, entries, kPickerOrigin, DropDown::Earlier::StaysHidden))
        takeTouchesBesidePicker(true);
    redrawPickerButtons();
}

void NpcMarket::choose(size_t entry) {
    // The entry is found again among the settings as they stand now, by what the list showed: settings that
    // came while it was open may hold their options in another order, or no longer hold the one chosen, and
    // the entry's place would then search by another option than the one the player tapped.
    if (entry >= shownOptions_.size())
        return;
    const MarketSettings::Named& shown = shownOptions_[entry];
    const auto& categories = settings_.categories;
    if (pickerKind_ == Picker::Category) {
        const size_t index = positionOf(categories, shown);
        if (index >= categories.size())
            return;
        criteria_ = {.category = uint8_t(index)};
        search_.setText(kPickerButtons[0], categories[index].name);
        search_.setText(kPickerButtons[1], kAllTypes);
        search_.setText(kPickerButtons[2], kAllLevels);
        return redrawPickerButtons();
    }
    if (criteria_.category >= categories.size() || !isShown(categories[criteria_.category], shownCategory_))
        return;
    const MarketSettings::Category& category = categories[criteria_.category];
    if (pickerKind_ == Picker::Type) {
        const size_t index = positionOf(category.types, shown);
        if (index < category.types.size()) {
            criteria_.type = uint8_t(index);
            search_.setText(kPickerButtons[1], category.types[index].name);
        }
    } else if (pickerKind_ == Picker::Level) {
        const size_t index = size_t(std::ranges::find(category.levels, shown.name) - category.levels.begin());
        if (index < category.levels.size()) {
            criteria_.level = uint8_t(index);
            criteria_.levelFrom = criteria_.levelTo = leadingNumber(category.levels[index]);
            search_.setText(kPickerButtons[2], category.levels[index]);
        }
    }
    redrawPickerButtons();
}

void NpcMarket::closeSearchSet() {
    picker_.close();
    takeTouchesBesidePicker(false);
}

void NpcMarket::onPickerClosed() {
    if (ui::UEPRoot* root = search_.mainRoot())
        root->setEnableChildren(true);
    takeTouchesBesidePicker(false);
    redrawPickerButtons();
}

bool NpcMarket::closePickerBeside() {
    if (!picker_.isOpen())
        return false;
    closeSearchSet();
    layout_.setChecked(kSearchTab, true);
    layout_.setChecked(kListingsTab, false);
    return true;
}

void NpcMarket::takeTouchesBesidePicker(bool take) {
    Layout::Component* frame = search_.get(kPickerFrame);
    if (!frame)
        return;
    frame->setEnableChildren(!take);
    frame->setEnable(take);
}

void NpcMarket::redrawPickerButtons() {
    for (size_t picker = 0; picker < kPickerButtons.size(); ++picker)
        search_.setChecked(kPickerButtons[picker], picker_.isOpen() && picker == size_t(pickerKind_));
}

// Searching.

bool NpcMarket::sortColumnTapped(const std::string& name) {
    // A sort column is any component whose name is "sbq" and the column's number.
    if (!name.starts_with(kSortTouch))
        return false;
    int column = 0;
    std::from_chars(name.data() + 3, name.data() + name.size(), column);
    if (column >= 1 && column <= kSortColumns)
        sortBy(column);
    return true;
}

void NpcMarket::sortBy(int column) {
    for (int each = 1; each <= kSortColumns; ++each)
        search_.setVisible(numbered("ssbq", each), each == column);
    const std::string arrow = numbered("ssbq", column);
    const bool wasDown = search_.isChecked(arrow);
    sortMode_ = uint8_t(wasDown ? 2 * column - 1 : 2 * column);
    search_.setChecked(arrow, !wasDown);
    searchPage_.index = 0;
    if (quickSearch_)
        return quickSearch(0);
    doSearch();
}

void NpcMarket::doSearch() {
    sendSearch(SearchForm::Full);
}

void NpcMarket::actionButton() {
    if (saleForm_.surface()->isVisible() && chosen)
        return confirmSale();
    if (listingsShown())
        return newListing();
    if (searchShown())
        searchFromButton();
}

void NpcMarket::searchFromButton() {
    resultRows_.scrollToTop();
    criteriaSearch_ = true;
    searchPage_.index = 0;
    sendSearch(SearchForm::FirstPage);
}

void NpcMarket::sendSearch(SearchForm form) {
    MarketFilters filters{};
    const bool withCriteria = form != SearchForm::Plain;
    if (withCriteria) {
        // The category travels as the settings' id for it, as the purchase orders send theirs.
        const auto& categories = settings_.categories;
        filters[0] = criteria_.category < categories.size() ? categories[criteria_.category].id : 0;
        filters[1] = criteria_.type;
        filters[4] = criteria_.levelFrom;
        filters[5] = criteria_.levelTo;
    }
    filters[6] = sortMode_;
    const uint32_t page = form == SearchForm::FirstPage ? 0 : searchPage_.index;
    showNetWait();
    SendHandler::marketSearch(npcId, page, kPageSize, filters,
                              withCriteria ? search_.textOf(kNameField) : "");
}

void NpcMarket::quickSearch(uint32_t page) {
    if (!chosen)
        return;
    showNetWait();
    SendHandler::quickSearch(npcId, chosen->templateId, page, kPageSize, sortMode_);
}

void NpcMarket::askSearchPage(uint32_t page) {
    resultRows_.scrollToTop();
    searchPage_.index = page;
    if (quickSearch_)
        return quickSearch(page);
    sendSearch(criteriaSearch_ ? SearchForm::Full : SearchForm::Plain);
}

void NpcMarket::previousSearchPage() {
    if (searchPage_.hasPrevious())
        askSearchPage(searchPage_.index - 1);
}

void NpcMarket::nextSearchPage() {
    if (searchPage_.index < searchPage_.count)
        askSearchPage(searchPage_.index + 1);
}

void NpcMarket::pageButton(int step) {
    // Beneath the search page's list they page the criteria, whatever the list shows.
    if (searchShown())
        return turnCriteriaPage(step);
    if (listingsShown())
        step < 0 ? previousListingsPage() : nextListingsPage();
}

void NpcMarket::turnCriteriaPage(int step) {
    if (step < 0 ? searchPage_.index == 0 : searchPage_.index >= searchPage_.count)
        return;
    searchPage_.index = step < 0 ? searchPage_.index - 1 : searchPage_.index + 1;
    doSearch();
}

void NpcMarket::openResult(size_t index) {
    if (index >= results_.size())
        return;
    AuctionItemInfoReponse* listing = results_[index].get();
    openPopUp(ItemDetail::marketNode(npcId, listing->listingId, listing, ItemContext::AuctionOffer),
              resultRows_, index);
}

void NpcMarket::openPopUp(ItemDetail* popUp, PagedRows& rows, size_t index) {
    if (!popUp)
        return;
    popUp->setClickListener(this);
    if (popUp_)
        popUp_->setClickListener(nullptr);
    popUp_ = popUp;
    for (size_t row = 0; row < rows.size(); ++row)
        rows.record(row).setVisible(kChosenMark, row == index);
    if (MenuManage* screens = mainScreenStack())
        screens->setMenuController(popUp);
}

void NpcMarket::detailButtonClick(const std::string&, int32_t value) {
    // The pop-up reports 1 once the server has confirmed a purchase.
    if (value != 1)
        return;
    if (quickSearch_) {
        if (PropItemDisplay* item = chosenInBag()) {
            chosen = item;
            return quickSearch(searchPage_.index);
        }
    }
    sendSearch(criteriaSearch_ ? SearchForm::Full : SearchForm::Plain);
}

bool NpcMarket::attachWithIME(qv::UICompoment*) {
    search_.hide(kNameHint);
    return true;
}

bool NpcMarket::detachWithIME(qv::UICompoment*) {
    if (search_.textOf(kNameField).empty())
        search_.show(kNameHint);
    return true;
}

void NpcMarket::updateMoney(int32_t money) {
    for (const Layout* page : {&search_, &listings_}) {
        if (page->has(kMoney))
            page->setText(kMoney, qv::stringFormat("{0%d}", money));
    }
}

// The listings page.

void NpcMarket::askListings() {
    showNetWait();
    SendHandler::onSaleInfo(npcId, kPageSize, listingsIndex_);
}

void NpcMarket::previousListingsPage() {
    if (listingsIndex_ == 0)
        return;
    --listingsIndex_;
    askListings();
}

void NpcMarket::nextListingsPage() {
    if (listingsIndex_ >= listingsCount_)
        return;
    ++listingsIndex_;
    askListings();
}

void NpcMarket::openListing(size_t index) {
    if (index >= ownListings_.size())
        return;
    AuctionItemInfoReponse* listing = ownListings_[index].get();
    openPopUp(ItemDetail::marketNode(npcId, listing->listingId, listing, ItemContext::OwnListing),
              listingRows_, index);
}

// Replies.

void NpcMarket::onSettings(NetPackage& package) {
    MarketSettings settings = MarketSettings::read(package);
    if (package.truncated())
        return;
    settings_ = std::move(settings);
    buyPercent = settings_.feePercent;
    maxOnsaleNum = settings_.listingLimit;
    listings_.setText(kListPercent, qv::stringFormat("{0%d}%", int(settings_.listPercent)));
}

void NpcMarket::onSearchResults(NetPackage& package) {
    if (!package.succeeded()) {
        if (package.getResult() == kSearchEmptied) {
            searchPage_ = {};
            results_.clear();
            refreshSearchList();
        }
        return showRefusal(package);
    }
    const bool quick = package.getType() == msg::QuickSearchReply;
    if (quick)
        package.popU32(); // The template searched for.
    SearchPage found;
    found.page.count = package.popU32();
    found.page.index = package.popU32();
    found.listings = readListings(package);
    if (package.truncated())
        return;

    if (quick) {
        // The bag item's pop-up gives way to the market's listings of it. Without a pop-up over it the top of
        // the chain is the market itself, which a look-up answered late must not close.
        MenuManage* manage = manage_.lock().get();
        if (MenuController* top = manage ? manage->getController() : nullptr;
            top && top != this && layout_.isChecked(kListingsTab))
            top->setClosed();
        listings_.surface()->setVisible(false);
        bagPage_.surface()->setVisible(false);
        resultRows_.scrollToTop();
        search_.surface()->setVisible(true);
        layout_.setChecked(kSearchTab, true);
        layout_.setChecked(kListingsTab, false);
    }
    // Only the listings tab ends a quick search: until then the paging rows page the bag item's listings,
    // whatever list the page shows.
    if (quick)
        quickSearch_ = true;
    searchPage_ = found.page;
    results_ = std::move(found.listings);
    refreshSearchList();
}

void NpcMarket::onListings(NetPackage& package) {
    package.popU8(); // The market has no use for it.
    const auto count = uint8_t(package.popU32());
    const auto index = uint8_t(package.popU32());
    auto listings = readListings(package);
    if (package.truncated())
        return;
    listingsCount_ = count;
    listingsIndex_ = index;
    listingsRows_ = uint8_t(listings.size());
    ownListings_ = std::move(listings);
    refreshOnsaleList();
    if (const UserData* player = MainController::userData.get())
        listings_.setText(kMoney, qv::stringFormat("{0%d}", player->getMoney()));
    listings_.setText(kListedCount, qv::stringFormat("{0%d}/{1%d}", int(listingsRows_), int(maxOnsaleNum)));
}

void NpcMarket::onSold(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    askListings();
    saleForm_.surface()->setVisible(false);
}

void NpcMarket::onCancelled(NetPackage& package) {
    if (package.succeeded())
        askListings();
}

void NpcMarket::onSupplied(NetPackage& package) {
    if (!package.succeeded())
        return;
    showNetWait();
    SendHandler::publishedOrder(npcId, 0, kPageSize, {}, "");
}

void NpcMarket::onOrderList(NetPackage& package) {
    auto reply = engine::makeRef<OrderListResponse>();
    reply->read(package);
    if (!package.truncated())
        orderList_ = reply;
}

void NpcMarket::onMyOrders(NetPackage& package) {
    auto reply = engine::makeRef<MyPublishResponse>();
    reply->read(package);
    if (!package.truncated())
        myOrders_ = reply;
}

void NpcMarket::onPublishedOrders(NetPackage& package) {
    auto reply = engine::makeRef<PublishedOrderResponse>();
    reply->read(package);
    if (!package.truncated())
        publishedOrders_ = reply;
}

void NpcMarket::refreshSearchList() {
    drawList(resultRows_, results_, false);
}

void NpcMarket::refreshOnsaleList() {
    drawList(listingRows_, ownListings_, true);
    listingRows_.scrollToTop();
}

void NpcMarket::drawList(PagedRows& rows, const std::vector<engine::Ref<AuctionItemInfoReponse>>& listings,
                         bool timeLeft) {
    const PageFigures page =
        &rows == &resultRows_ ? searchPage_ : PageFigures{listingsIndex_, listingsCount_};
    rows.show(page, listings, [timeLeft](LayoutView row, const engine::Ref<AuctionItemInfoReponse>& listing) {
        const PropItemDisplay* item = listing->item.get();
        if (!item)
            return;
        ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, row.sizeOf(kItemCell), true);
        cell->updateItem(int16_t(item->iconId), 0, int8_t(item->quality), 0);
        row.fill(kItemCell, cell);
        if (const Layout::Component* name = row.get("e1")) {
            TextShow* words = TextShow::node(int(name->getWidth()));
            words->addText(listingNameMarkup(*listing), qv::TextAnchor::Left);
            words->setAnchorPoint(align::kLeft);
            words->setPosition(0, name->getContentSize().height / 2);
            row.fill("e1", words);
        }
        row.setText("f1", timeLeft ? remainingTimeText(listing->remainingTime)
                                   : qv::stringFormat("{0%d}", int(listing->listValue)));
        row.setNumber("g1", item->count);
        row.setNumber("j1", listing->price);
    });
}

} // namespace quivane
