#pragma once

// The purchase-order board of the auction house. Its first tab lists the orders that other players have
// published, narrowed by a category picker, a check box and a name, and the player fills one from the bag
// through the order's detail pop-up. Its second tab lists the player's own orders, from which a new one is
// published: an item kind is chosen on a grid of goods, then a count and a unit price on the order form,
// which shows the total and the fee. It is opened at an auctioneer, or from afar with the null id.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/DropDown.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/PagedRows.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/detail/ItemDetailListeners.h"
#include "Classes/shop/auction/AuctionReplies.h"
#include "Classes/shop/auction/SupplySettings.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

namespace engine {
class LabelTTF;
}
namespace qv {
class SimpleTextInput;
}

namespace quivane {

class ItemDetail;
class Packsack;
class PacksackResponse;

class NpcSupply : public Screen,
                  public UINumInputListener,
                  public ui::UECompTouchListener,
                  public ItemDetailListener,
                  public ItemMarketListener,
                  public qv::IMEListener,
                  public OpenInstance<NpcSupply> {
public:
    static constexpr uint8_t kPageSize = 50;
    static constexpr uint8_t kGoodsPageSize = 80;
    /// The keypads' kinds.
    enum Keypad : uint8_t { kCountKeypad = 1, kPriceKeypad = 2 };
    static constexpr int32_t kMostUnitPrice = 99'999'999;

    /// The item kind that a new order or a quick search is about: the goods cell tapped last, or the item
    /// that a detail pop-up chose. The board lets go of it when it closes.
    static engine::Ref<PropItemDisplay> display;
    /// The most that the player may order of that kind, as its detail pop-up was told.
    static int32_t maxCanSupplyNum;
    /// The board while it is open.
    static NpcSupply* getInstance() { return openInstance(); }

    /// A null `npcId` opens it from afar, as the all-zero id does.
    static NpcSupply* node(const UnitId* npcId);

    NpcSupply();
    ~NpcSupply() override;

    using Screen::init;
    /// False without its layouts.
    bool init(const UnitId* npcId);
    /// The pages close only through the frame's "close".
    void setClosedEvent() override {}

    const UnitId& getNpcId() const { return npcId_; }
    Packsack* getGoodsPanel() const { return goodsPanel_.get(); }
    const DropDown& picker() const { return picker_; }
    bool inQuickSearch() const { return quickSearch_; }

    void update(float seconds) override;
    void getInputNum(int32_t number, uint8_t kind) override;
    void detailButtonClick(const std::string& command, int32_t value) override;
    void setsupplyID(uint32_t value) override;
    /// Drops end nowhere on the board; the line says that one did.
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;
    bool attachWithIME(qv::UICompoment* input) override;
    bool detachWithIME(qv::UICompoment* input) override;

private:
    enum PickerLevel : uint8_t { kCategories = 0, kTypes = 1, kGrades = 2 };

    bool openPage(Layout& page, const std::string& path);
    void setUpBoard();
    void setUpOwnOrders();
    void setUpGoods();
    void setUpForm();
    void listenByName();

    // The tabs and the frame.
    void showBoardTab();
    void showOwnTab();
    void closeTopPage();
    /// "bt1": the category picker over the board, else the order form.
    void firstButton();
    /// "bt2" and "bt3": their lists open over the board only.
    void openPickerOverBoard(PickerLevel level);
    /// "bt4": the search over the board, else publishing from the order form, else a new order.
    void actionButton();
    /// The top screen of the goods panel's chain, unless that is this board or holds it.
    MenuController* goodsChainTop() const;

    // The board.
    /// The whole board, with the check box state given.
    void askBoardPage(uint32_t page, bool onlyHeld);
    void askFilteredPage(uint32_t page);
    /// For a paging row: the quick search while it is on, else the search once one was made, else the whole
    /// board without the check box.
    void turnBoardPage(int step);
    /// For the buttons "p1" and "p2": the whole board without the check box, whatever the list shows.
    void turnWholeBoardPage(int step);
    void openOrder(size_t index);
    void search();
    void onlyHeldToggled(bool checked);
    void onBoardPage(NetPackage& package);
    void onQuickSearch(NetPackage& package);
    void showBoardPage(engine::Ref<PublishedOrderResponse> page);

    // The category picker.
    void openPicker(PickerLevel level);
    /// Opens the list of the picker's level, or says why there is none.
    void showSelect();
    void choose(size_t index);
    /// Puts the picker buttons up, and the one of the open list down.
    void showToggleButton();
    void closeSearchSet();
    /// Closes an open picker as a tap beside it does; false when none was open.
    bool closePickerBeside();
    void takeTouchesBesidePicker(bool take);
    void resetFilter();
    void onSettings(NetPackage& package);

    // The player's own orders.
    void askOwnPage(uint32_t page);
    void turnOwnPage(int step);
    void openOwnOrder(size_t index);
    void startOrder();
    void openFormDirectly();
    void onOwnPage(NetPackage& package);
    void refreshMyPublishList();

    // The goods and the order form.
    /// A goods record for the grid: the item kind without an item of its own, up to its refine level.
    static engine::Ref<PropItemDisplay> copyPackDisplay(const PropItemDisplay& item, int slot);
    void askGoods(uint32_t page);
    void turnGoodsPage(int step);
    void onGoods(NetPackage& package);
    void refreshOrderList();
    void fillForm();
    void hideForm();
    void showMoneyInfo();
    void showSupplyInfo();
    void publish();
    void onPublished(NetPackage& package);

    UnitId npcId_;
    Layout board_;
    Layout own_;
    Layout goods_;
    Layout form_;
    PagedRows boardRows_;
    PagedRows ownRows_;
    DropDown picker_;
    std::unique_ptr<Packsack> goodsPanel_;
    engine::Ref<PacksackResponse> goodsRecord_;
    engine::Ref<qv::SimpleTextInput> nameField_;
    engine::Ref<engine::LabelTTF> countLabel_;
    engine::Ref<engine::LabelTTF> priceLabel_;

    engine::Ref<OrderListResponse> goodsList_ = engine::makeRef<OrderListResponse>();
    engine::Ref<PublishedOrderResponse> boardPage_ = engine::makeRef<PublishedOrderResponse>();
    engine::Ref<MyPublishResponse> ownPage_ = engine::makeRef<MyPublishResponse>();
    PageFigures goodsPage_;
    SupplySettings settings_;

    PickerLevel pickerLevel_ = kCategories;
    uint8_t categoryAt_ = 0;
    uint8_t typeAt_ = 0;
    uint8_t gradeAt_ = 0;
    int32_t grade_ = 0;
    bool onlyHeld_ = false;
    bool settingsRead_ = false;
    /// Set by the first search; from then on the paging rows page the search.
    bool searched_ = false;
    /// Set by a quick search's result, and cleared only by the second tab.
    bool quickSearch_ = false;
};

} // namespace quivane
