#pragma once

// The auction market of an auctioneer. Its search page lists every listing of the market, narrowed by
// category, type, level and name, sorted by one of four columns and paged; a listing is bought through its
// item pop-up, and a bag item's own listings are found from the bag. Its listings tab shows the player's
// listings with their time left, and the bag from which an item or a stack is put up for sale for a fee.
// It is opened at an NPC, or from afar with the null id.

#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/DropDown.h"
#include "Classes/app/screen/PagedRows.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/detail/ItemDetailListeners.h"
#include "Classes/shop/auction/AuctionReplies.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIListItem.h"

#include <memory>
#include <optional>

namespace engine {
class LabelTTF;
}

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class ItemDetail;
class Packsack;

/// The fee of putting `count` of an item of that sale value up for sale: whole percents of one item's value
/// for each item, and at least `kLeastSaleFee`.
uint64_t saleFee(uint32_t saleValue, uint8_t feePercent, uint32_t count);
inline constexpr uint64_t kLeastSaleFee = 100;

/// A listing's item name as the lists write it, in rich text: in its quality's colour, after a green "+N" on
/// refined equipment and before the red repair note on damaged equipment.
std::string listingNameMarkup(const AuctionItemInfoReponse& listing);

class NpcMarket final : public Screen,
                        public ui::ActionListener,
                        public ui::UECompTouchListener,
                        public ui::SelectedListner,
                        public ItemMarketListener,
                        public UINumInputListener,
                        public ItemDetailListener,
                        public qv::IMEListener,
                        public UserUpdateListener {
public:
    static constexpr uint8_t kPageSize = 50;
    /// The keypads of the sale form.
    static constexpr uint8_t kPriceKeypad = 6;
    static constexpr uint8_t kCountKeypad = 7;

    /// Null only when the frame's layout is missing. Open it with `manage->setMenuController`. A null `npc`
    /// opens it from afar, as the all-zero id does.
    static NpcMarket* node(const UnitId* npc, MenuManage* manage);

    NpcMarket();
    ~NpcMarket() override;

    using Screen::init;
    bool init(const UnitId* npc, MenuManage* manage);
    /// The market closes only by its own "close", once its sale form and bag page are hidden.
    void setClosedEvent() override {}

    /// The auctioneer of the market opened last. Pop-ups that outlive it still send their requests with it.
    static const UnitId* getNpcId() { return &npcId; }
    /// The bag item chosen for sale or for a search, while a market is open; null otherwise.
    static PropItemDisplay* display() { return chosen.get(); }
    /// The bag slot of the item whose market detail was opened last.
    static int16_t itemPos() { return chosenSlot; }
    /// What the bag panel of the market sets when an item's detail is opened from it.
    static void chooseFromBag(PropItemDisplay* item, int16_t slot);

    /// From the market's settings: the fee in percent of an item's sale value, and the most listings a player
    /// may have.
    static uint8_t buyPercent;
    static uint8_t maxOnsaleNum;
    /// Set nowhere by the market; the purchase orders keep their own.
    static uint8_t orderPercent;

    void update(float seconds) override;

    void setsupplyID(uint32_t value) override;
    void getInputNum(int32_t number, uint8_t kind) override;
    void detailButtonClick(const std::string& command, int32_t value) override;
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;
    void updateMoney(int32_t money) override;
    void updateDiamond(int32_t) override {}
    void itemSelected(ui::UIListItem*) override {}
    /// The market asks no question of its own in a box.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

    // The taps that no name takes, a sort column's or the bag panel's, and the bag page's drops.
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    using UECompTouchListener::onTouchFromUEComp;
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;

private:
    enum class Picker : uint8_t { Category = 0, Type = 1, Level = 2 };
    /// What the search page's drop-downs have chosen, by position in the settings' lists.
    struct Criteria {
        uint8_t category = 0;
        uint8_t type = 0;
        uint8_t level = 0;
        uint8_t levelFrom = 0;
        uint8_t levelTo = 0;
    };
    /// The three forms of a search: the criteria with the page shown, the same from the first page, and
    /// everything with the page shown.
    enum class SearchForm : uint8_t { Full, FirstPage, Plain };

    bool openPages(MenuManage* manage);
    void listen();
    /// Every name that the screen answers, on one of its layouts.
    void listenByName(Layout& layout);
    void attachNameField();

    // Pages and tabs.
    void close();
    void showSearchTab();
    void showListingsTab();
    bool searchShown() const;
    bool listingsShown() const;

    // The search page.
    /// "bt1", "bt2" and "bt3": their drop-downs while the search page shows; elsewhere "bt1" sells at once.
    void criteriaButton(Picker picker);
    void showSelect(Picker picker);
    /// The options that the drop-down of that kind offers now: categories and types by id and name, levels by
    /// their text.
    std::vector<MarketSettings::Named> pickerOptions(Picker picker) const;
    void choose(size_t entry);
    void closeSearchSet();
    void onPickerClosed();
    /// A tap while the list is open and not on one of its entries: closes it, and goes no further.
    bool closePickerBeside();
    void takeTouchesBesidePicker(bool take);
    void redrawPickerButtons();
    /// Sorts by the column that the name gives, where it is a sort column's.
    bool sortColumnTapped(const std::string& name);
    void sortBy(int column);
    /// "bt4" of any layout: sells the chosen item while the sale form shows, else adds a listing or searches,
    /// by the page that shows.
    void actionButton();
    void searchFromButton();
    /// The criteria with the page shown.
    void doSearch();
    void sendSearch(SearchForm form);
    /// The list that the search page shows: the criteria's, everything, or a bag item's.
    void askSearchPage(uint32_t page);
    void previousSearchPage();
    void nextSearchPage();
    /// "p1" and "p2": the page before or after, of the criteria or of the listings, by the page that shows.
    void pageButton(int step);
    /// The criteria's page before or after the one shown.
    void turnCriteriaPage(int step);
    void openResult(size_t index);
    void quickSearch(uint32_t page);

    // The listings page.
    void askListings();
    void previousListingsPage();
    void nextListingsPage();
    void openListing(size_t index);

    // The sale form.
    void listenToSaleForm(Layout& layout);
    void newListing();
    void openKeypad(uint8_t kind, int32_t most);
    void showSaleItem();
    void confirmSale();
    void sellAtOnce();

    // Replies.
    void onSettings(NetPackage& package);
    void onSearchResults(NetPackage& package);
    void onListings(NetPackage& package);
    void onSold(NetPackage& package);
    void onCancelled(NetPackage& package);
    void onSupplied(NetPackage& package);
    void onOrderList(NetPackage& package);
    void onMyOrders(NetPackage& package);
    void onPublishedOrders(NetPackage& package);

    void refreshSearchList();
    void refreshOnsaleList();
    void drawList(PagedRows& rows, const std::vector<engine::Ref<AuctionItemInfoReponse>>& listings,
                  bool timeLeft);
    void openPopUp(ItemDetail* popUp, PagedRows& rows, size_t index);
    /// The chosen item where the bag holds it now; null once it has gone.
    static PropItemDisplay* chosenInBag();
    void setEntry(std::optional<uint32_t>& entry, engine::Ref<engine::LabelTTF>& label, const char* button,
                  uint32_t value);

    static UnitId npcId;
    static engine::Ref<PropItemDisplay> chosen;
    static int16_t chosenSlot;

    /// The chain that the market is on, which the bag item's pop-up opens on.
    std::weak_ptr<MenuManage> manage_;
    Layout search_;
    Layout listings_;
    Layout bagPage_;
    Layout saleForm_;
    std::unique_ptr<Packsack> bag_;
    engine::Ref<qv::SimpleTextInput> nameField_;
    DropDown picker_;
    PagedRows resultRows_;
    PagedRows listingRows_;
    /// The pop-up opened last from a list, which reports to this screen while both are open.
    engine::Ref<ItemDetail> popUp_;

    MarketSettings settings_;
    Criteria criteria_;
    Picker pickerKind_ = Picker::Category;
    /// What the drop-down opened last shows, and the category whose types or levels those are.
    std::vector<MarketSettings::Named> shownOptions_;
    MarketSettings::Named shownCategory_;
    uint8_t sortMode_ = 0; ///< 0, or 2k and 2k - 1 for sort column k.
    bool criteriaSearch_ = false;
    bool quickSearch_ = false;
    PageFigures searchPage_;
    std::vector<engine::Ref<AuctionItemInfoReponse>> results_;

    /// The figures of the last listings page, kept as the low bytes that the market has always kept.
    uint8_t listingsIndex_ = 0;
    uint8_t listingsCount_ = 0;
    uint8_t listingsRows_ = 0;
    std::vector<engine::Ref<AuctionItemInfoReponse>> ownListings_;

    /// The sale form's entries, and the labels that show them, made on first use.
    uint16_t saleCount_ = 0;
    std::optional<uint32_t> countEntry_;
    std::optional<uint32_t> priceEntry_;
    engine::Ref<engine::LabelTTF> countLabel_;
    engine::Ref<engine::LabelTTF> priceLabel_;

    // Kept as they come; the market shows none of them.
    engine::Ref<OrderListResponse> orderList_;
    engine::Ref<MyPublishResponse> myOrders_;
    engine::Ref<PublishedOrderResponse> publishedOrders_;
};

} // namespace quivane
