#pragma once

// The limited-time activity shop: pages of six offers, each an item for gold, diamonds or coupons, some
// limited to a number a day, for good or across the server, beside the player's gold and diamonds and the
// time the shop has left. An offer is bought by a quantity and a confirm box, or from its item detail.
//
// The shop opens with the offer list that the server pushes; while it is open, a new list redraws it.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetailListeners.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <array>
#include <bitset>
#include <map>
#include <vector>

namespace quivane {

class ActivityShopItem;

class ActivityShop : public Screen,
                     public ui::ActionListener,
                     public PackListener,
                     public UINumInputListener,
                     public CActivityShopListener,
                     public OpenInstance<ActivityShop> {
public:
    using Offers = std::vector<engine::Ref<ActivityShopItem>>;
    static constexpr int kOffersPerPage = 6;

    static ActivityShop* create(Offers offers, uint32_t secondsLeft, uint32_t value);
    /// The open shop, or null.
    static ActivityShop* getInstance() { return openInstance(); }

    ActivityShop(Offers offers, uint32_t secondsLeft, uint32_t value);

    bool init() override;
    /// The shop shows no bag; nothing changes with it.
    void updateItem(Pack::Change, PropItemDisplay*, Pack::Kind) override {}
    void packReplaced(Pack&) override {}
    /// Marks the indicator of the page that the pages' view shows once `moved` has come to rest.
    virtual void updatePage(engine::Node* moved);
    void getInputNum(int32_t quantity, uint8_t kind) override;
    void updataCoinAndDiamond(int32_t count, int32_t index) override;

    /// One page for each six offers, none without offers.
    int pageCount() const { return int(pageCount_); }
    /// The shown page indicators, in their order.
    size_t indicatorCount() const;

private:
    void onOffers(NetPackage& package);
    void onBought(NetPackage& package, uint32_t offerId, uint16_t quantity);

    void createUI();
    void showOutlined(const char* canvas, const std::string& markup);
    void showPurses();
    void showTimeLeft();
    void buildPages();
    void buildIndicators();
    void resetButtonPos();
    void fillSlot(size_t index);
    /// The offer's purchases left, and its buy button or sold-out mark.
    void showLeft(const LayoutView& page, const std::string& n, const ActivityShopItem& offer);
    /// Hides a slot of the layout's own page that shows an offer of an earlier list, past the new one's end.
    void hideSlot(size_t index);
    /// The components of the offer's slot, or an empty view.
    LayoutView slotOf(size_t index, std::string& suffix) const;

    void onTap(LayoutView::Component& component);
    void jumpToPage(int page);
    void askQuantity(size_t index);
    /// Where the offer of that id stands in the list now; the list's size when it is gone.
    size_t offerIndex(uint32_t offerId) const;
    /// Sends the purchase; its reply lowers what it bought.
    void buy(uint32_t offerId, uint16_t quantity);
    /// After a purchase: the offer's purchases left, and its buy button or sold-out mark.
    void lowerOffer(uint32_t offerId, int32_t count);
    void openDetail(size_t index);
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    Offers offers_;
    uint32_t secondsLeft_ = 0;
    uint32_t value_ = 0;
    size_t pageCount_ = 0;
    std::vector<engine::Ref<engine::Node>> pages_; ///< Page 0 is the layout's own.
    /// The offers that the grid was last drawn with.
    size_t drawnOffers_ = 0;
    /// The slots of page 0 that `hideSlot` hid.
    std::bitset<kOffersPerPage> hiddenSlots_;
    /// Of the slots of page 0, whether the layout shows the daily and the lifetime mark, read before the
    /// first offer is drawn: the marks keep that where the offer's limit is another.
    std::array<std::array<bool, 2>, kOffersPerPage> marksAsLaid_{};
    /// "but6" to "but9", whether in the strip or out of it.
    std::vector<engine::Ref<LayoutView::Component>> layoutIndicators_;
    std::vector<engine::Ref<LayoutView::Component>> indicators_;
    std::vector<engine::Ref<LayoutView::Component>> addedIndicators_;
    size_t selected_ = 0;
    uint32_t selectedOfferId_ = 0;
    uint16_t quantity_ = 0;
    /// The offer of each detail opened, by the place that it had then, which the detail tells back.
    std::map<int32_t, uint32_t> detailOffers_;
};

} // namespace quivane
