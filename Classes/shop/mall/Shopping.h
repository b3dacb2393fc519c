#pragma once

// The item mall: up to four tabs of areas, two hot goods and a grid of goods bought for diamonds, a preview
// of the player's own character that tries on fashion, equipment and mounts, and the purchase of the whole
// tried-on set. Single goods are bought and given from their item detail, which the goods list opens.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/DropDown.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/detail/ItemDetailListeners.h"
#include "engine/base/Ref.h"
#include "engine/scene/Timers.h"

#include <array>
#include <optional>

namespace quivane {

class Player;
class ShoppingItemList;

class Shopping : public Screen,
                 public UserUpdateListener,
                 public ItemDetailListener,
                 public OpenInstance<Shopping> {
public:
    /// The mount goods, then those of the display slots 13 to 17; 0 where nothing is tried on.
    using TriedOn = std::array<uint16_t, 6>;
    static constexpr int16_t kFirstTryOnSlot = 13;
    static constexpr int16_t kLastTryOnSlot = 17;

    static Shopping* create();
    /// The open mall, or null.
    static Shopping* getInstance() { return openInstance(); }

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    /// Every 0.4 s: the turn arrows swing.
    void update(float seconds) override;
    bool checkController(MenuController* screen) override;
    void updateMoney(int32_t) override {}
    void updateDiamond(int32_t amount) override;
    void detailButtonClick(const std::string& name, int32_t kind) override;

    /// Tab 1 to 4, chosen from outside: asks for its area without a wait, and for nothing when the server
    /// has no area for it.
    void changeChlid(int tab);

    // The goods list's part of the frame.

    void resetItem();
    /// Highlights the row of goods `index`: 0 and 1 are the hot goods, then the area's.
    void resetButton(int index);
    /// Opens the drop-down of filter group 1 or 2.
    void showSelect(int group);
    void setEnableCan(bool enabled);

    // The try-on preview.

    void showDress();
    void changeRoleDirection(int step);
    void resetItemTemId();
    void resetUserEquip();
    int getItemTemIdNum() const;
    const TriedOn& triedOn() const { return triedOn_; }
    uint16_t suitId() const { return suitId_; }
    int direction() const { return direction_; }
    Player* preview() const { return preview_.get(); }

    ShoppingItemList* goodsList() const { return list_.get(); }

private:
    void selectTab(int tab);
    void onRow(LayoutView::Component& highlight);
    void openRecharge();
    void takeEverythingOff();
    void askSetPrice();
    void onSetPrice(NetPackage& package);
    void onSetPriceRefused(NetPackage& package);
    void buySet(const TriedOn& set);
    void onSetBought(NetPackage& package);
    void onUnaskedSuitPrice(NetPackage& package);
    void onSuitPrice(NetPackage& package, uint16_t suit);
    void onSuitBought(NetPackage& package);
    bool detailIsOpen();
    void buySuit(uint16_t suit);

    void onFilterButton(int group);
    void onFilterChosen(size_t entry);
    void onFilterClosed();

    TriedOn triedOn_{};
    uint16_t suitId_ = 0;
    /// What each price question went out for, oldest first: the box that its answer opens buys that, whatever
    /// has been tried on or asked since.
    AskedInTurn<TriedOn> askedSets_;
    engine::Ref<ShoppingItemList> list_;
    engine::Ref<Player> preview_;
    DropDown filter_;
    int openGroup_ = 0;
    /// The ids of the options that the open drop-down shows, in its order: a choice names one of them, also
    /// when a new list of options has come since.
    std::vector<uint8_t> shownOptions_;
    int direction_ = 2;
    bool arrowPhase_ = true;
    engine::Timers timers_;
};

} // namespace quivane
