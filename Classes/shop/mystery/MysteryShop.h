#pragma once

// The mystery shop: a set of goods that the server chooses, each bought once, for diamonds, gold or coupons.
// The set is renewed for free once its countdown has run out while free refreshes are left, and for a price
// at any other time; the paid refresh may stop asking.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Countdown.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/shop/mystery/MysteryShopMessages.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quivane {

class MysteryShop : public Screen {
public:
    static MysteryShop* node();

    bool init() override;
    /// Redraws the status each frame while the free refresh counts down.
    void update(float seconds) override;

    /// "00:00:00", with as many digits of hours as it takes.
    static std::string secondToTimeFormat(int32_t seconds);

private:
    void onContent(NetPackage& package);
    void onRefused(NetPackage& package);
    void onBought(NetPackage& package);
    void onBuyRefused(NetPackage& package);
    void drawGoods();
    /// The time is shown in whole seconds, cut down: the last part of a second shows 00:00:00.
    void showTime(double secondsLeft);
    void writeStatus(const std::string& status);
    /// Free refreshes are left and the countdown is over.
    bool freeRefreshReady() const;

    void close();
    void askFreeRefresh();
    void askPaidRefresh();
    void refresh(uint8_t kind);
    void askToBuy(LayoutView::Component& button);
    /// Whether the goods at `slot` are, unsold, those that `asked` was at the time of the question.
    bool stillOffers(uint8_t slot, const MYSTERYSHOP_ITEM& asked) const;
    void showDetail(LayoutView::Component& canvas);

    std::unique_ptr<MySteryShopResponse> content_ = std::make_unique<MySteryShopResponse>();
    Countdown freeRefresh_;
    /// Whether the status still shows the countdown, which it redraws each frame until the end.
    bool counting_ = false;
    /// The goods asked to buy, as they were when asked, oldest first, until their answers come.
    struct Purchase {
        uint8_t buyIndex = 0;
        MYSTERYSHOP_ITEM asked;
    };
    AskedInTurn<Purchase> purchases_;
    /// The goods places, numbered from 1, that this hid for want of goods.
    std::set<int> emptyPlaces_;
};

} // namespace quivane
