#pragma once

// The coin exchange of the auction house, where gold is sold for diamonds. Its market tab lists the open
// offers of other players, searched by bounds, sorted by a column and paged; a tapped offer is bought after a
// question. Its second tab lists the player's own offers, each withdrawn after a question, and a pop-up
// publishes a new one with the rate it makes. It is opened at an auctioneer, or from afar with the null id.

#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/PagedRows.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/shop/auction/ExchangeRecords.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

namespace engine {
class LabelTTF;
}

namespace quivane {

class CoinExchange : public Screen,
                     public UINumInputListener,
                     public ui::UECompTouchListener,
                     public UserUpdateListener {
public:
    static constexpr uint8_t kPageSize = 50;
    /// The upper bound of a search that gives only a lower one.
    static constexpr uint32_t kNoUpperBound = 999'999'999;
    /// The keypads' kinds.
    enum Keypad : uint8_t { kGoldKeypad = 0, kPriceKeypad = 1, kLowerBoundKeypad = 2, kUpperBoundKeypad = 3 };

    /// A null `npcId` opens it from afar, as the all-zero id does.
    static CoinExchange* node(const UnitId* npcId);

    using Screen::init;
    /// False without its layouts.
    bool init(const UnitId* npcId);
    /// It closes only through "close".
    void setClosedEvent() override {}

    const UnitId& getNpcId() const { return npcId_; }
    uint8_t getSortCode() const { return sort_; }

    void getInputNum(int32_t number, uint8_t kind) override;
    void updateMoney(int32_t money) override;
    void updateDiamond(int32_t diamonds) override;
    /// Drops end nowhere on the exchange; the line says that one did.
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;

private:
    bool openPage(Layout& page, const std::string& path);
    void setUpMarket();
    void setUpOwnOffers();
    void setUpPublishing();
    /// Every name that the screen answers, on one of its layouts.
    void listenByName(Layout& layout);

    void close();
    void showMarket();
    void showOwnOffers();

    // The market.
    void askMarketPage(uint32_t page, uint8_t sort);
    void turnMarketPage(int step);
    void search();
    void sortBy(int column);
    void askToBuy(size_t index);
    void onMarketList(NetPackage& package);
    void refreshExchangeList();
    void onMarketRefused(NetPackage& package);
    void onBought(NetPackage& package);
    void setBound(Keypad keypad, int32_t value);

    // The player's own offers.
    void turnOwnPage(int step);
    void askToWithdraw(size_t index);
    void onOwnList(NetPackage& package);
    void refreshExchangeMyList();
    void onWithdrawn(NetPackage& package);
    void onSettings(NetPackage& package);

    // Publishing.
    /// "bt4" of any of the layouts: publishes while the pop-up shows, else searches the market or opens the
    /// pop-up, by the page that shows.
    void actionButton();
    void openPublishing();
    void publish();
    void showMoneyInfo();
    void onPublished(NetPackage& package);

    UnitId npcId_;
    Layout market_;
    Layout own_;
    Layout publishing_;
    PagedRows marketRows_;
    PagedRows ownRows_;
    // Each list is the one its rows were drawn from.
    engine::Ref<ExchangeListResponse> marketList_ = engine::makeRef<ExchangeListResponse>();
    engine::Ref<ExchangeListResponse> ownList_ = engine::makeRef<ExchangeListResponse>();
    engine::Ref<engine::LabelTTF> goldLabel_;
    engine::Ref<engine::LabelTTF> priceLabel_;
    engine::Ref<engine::LabelTTF> lowerLabel_;
    engine::Ref<engine::LabelTTF> upperLabel_;

    /// The settings' first byte, which nothing here reads.
    uint8_t firstSetting_ = 0;
    uint8_t mostOpenOffers_ = 0;
    uint8_t openOffers_ = 0;
    uint32_t lower_ = 0;
    uint32_t upper_ = 0;
    bool searched_ = false;
    uint8_t sort_ = 0;
};

} // namespace quivane
