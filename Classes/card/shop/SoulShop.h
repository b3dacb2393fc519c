#pragma once

// The soul shop of the divination screen: blood-soul cards for gold and blood-soul fragments, six to a page
// on pages that snap sideways, under both balances. A touched card opens in the card info box, from which it
// can be bought; its buy button asks first. After a purchase the shop lowers its own balances, floats the
// amounts spent away from them, and tells the divination screen the card that came.

#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/card/CCardAtt.h"
#include "Classes/item/Pack.h"
#include "engine/base/WeakListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>
#include <vector>

namespace quivane {

class SoulShopResponse;
class SpriteExt1;
class TextShow;
struct SoulShopItem;

class SoulShop final : public Screen, public ui::ActionListener, public PackListener {
public:
    static constexpr char kLayout[] = "xuehun/ui_xuehun_shangdian.gui.xml";
    static constexpr size_t kCardsPerPage = 6;
    /// Of the card cells' actions.
    static constexpr int kCellTag = 4000;
    /// The floating amounts rise this far in this time.
    static constexpr float kFloatRise = 100;
    static constexpr float kFloatSeconds = 1.5f;

    /// Null when the layout is missing. `listener` may be null.
    static SoulShop* create(std::unique_ptr<SoulShopResponse> response, uint32_t fragments,
                            uint32_t soulPoints, CSoulShopListener* listener);

    SoulShop();
    ~SoulShop() override;
    /// Takes over the response.
    bool init(std::unique_ptr<SoulShopResponse> response, uint32_t fragments, uint32_t soulPoints,
              CSoulShopListener* listener);
    void setClosedEvent() override { setClosed(); }

    void createUI();
    void updateUI();
    virtual void updatePage(engine::Node* = nullptr);
    void resetButtonPos();
    static void createIconAnimation(uint8_t colour, uint32_t iconId, SpriteExt1** sprite);

    /// A card cell was touched.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    // The shop is a listener of the bag by its kind, but its balances and cards come from its own replies:
    // a change of the bag, and the sub-animation that other shops play, change nothing here.
    void updateItem(Pack::Change, PropItemDisplay*, Pack::Kind) override {}
    void packReplaced(Pack&) override {}
    void showSubAni(int, char) {}

    /// The ends of the floating amounts spent: each leaves the canvas it floats on.
    static void soulAniCallBack(engine::Node* label, engine::Node* canvas);
    static void goldAniCallBack(engine::Node* label, engine::Node* canvas);

    size_t pageCount() const { return pages_.size(); }
    /// What the page-button strip holds.
    size_t pageButtonCount() const;
    uint32_t goldBalance() const { return gold_; }
    uint32_t fragmentBalance() const { return fragments_; }
    /// The card a purchase charges, or null before one is chosen.
    const SoulShopItem* selectedCard() const { return selected_; }

private:
    const std::vector<std::unique_ptr<SoulShopItem>>& cards() const;
    /// The page node of card `index`, and its slot's number.
    LayoutView pageOf(size_t index, std::string& number) const;
    void fillCell(size_t index);
    void showPrices(size_t index);
    void createMoney(uint32_t value, TextShow** view, const char* canvas);
    void setMoney(TextShow* view, uint32_t value);
    void buildPageButtons();
    /// The components of the page-button strip, in order.
    std::vector<engine::Node*> stripComponents() const;
    void floatSpent(const char* canvas, TextId what, uint32_t amount,
                    void (*gone)(engine::Node*, engine::Node*));

    void onTap(Layout::Component& component);
    void turnTo(Layout::Component& button);
    void askToBuy(Layout::Component& button);
    /// The card that the box was asked for, which lives as long as the shop and its boxes.
    static void buy(const SoulShopItem& card);
    void onCardDetail(NetPackage& package);
    void onBought(NetPackage& package);

    std::unique_ptr<SoulShopResponse> response_;
    engine::WeakListener<CSoulShopListener> listener_; ///< The opener, which may go first.
    uint32_t fragments_ = 0;
    uint32_t gold_ = 0;
    uint32_t soulPoints_ = 0;
    const SoulShopItem* selected_ = nullptr;
    CCardAtt shownCard_;
    /// From the request for the detail of the card touched last until its answer, or until the wait for it
    /// has run out.
    PendingRequest detailAsked_;
    TextShow* goldView_ = nullptr;
    TextShow* fragmentView_ = nullptr;
    std::vector<engine::Ref<engine::Node>> pages_;
    std::vector<engine::Ref<engine::Node>> pageButtons_;
};

} // namespace quivane
