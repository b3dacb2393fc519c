#pragma once

// Exchanging gems: a number of one gem for as many of another, chosen among those that the server offers,
// for a fee each. The target is chosen in a picker, through the detail pop-up of each.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/gem/GemPicker.h"
#include "Classes/item/gem/GemRecords.h"

namespace quivane {

class ItemExchange final : public Screen, public UINumInputListener {
public:
    /// Null for a null gem.
    static ItemExchange* node(PropItemDisplay* item);
    /// The open one, or null.
    static ItemExchange* getInstance();

    explicit ItemExchange(PropItemDisplay* item);
    ~ItemExchange() override;
    bool init();

    /// Chooses the target at `index` of the current reply; another index is ignored.
    void updateUI(int index, bool resetCount);
    void getInputNum(int32_t value, uint8_t kind) override;

    int getCount() const { return count_; }
    int getSelected() const { return selected_; }
    /// The source gems owned, at least 1.
    int getMaxNum() const;

private:
    void createUI();
    void showUI();
    void showMaterial();
    void closePicker();
    const GemExchangeEntry* chosen() const;

    void openPicker();
    void chooseLargest();
    void exchange();
    void chooseCount();
    void onInfo(NetPackage& package);
    void onExchanged(NetPackage& package);

    engine::Ref<PropItemDisplay> item_;
    engine::Ref<GemExchangeInfoResponse> response_;
    int count_ = 1;
    int selected_ = -1;
};

/// The targets of an exchange.
class ItemExchangeGemSelect final : public GemPicker {
public:
    static ItemExchangeGemSelect* node(GemExchangeInfoResponse* reply);
    static ItemExchangeGemSelect* getInstance();

    explicit ItemExchangeGemSelect(GemExchangeInfoResponse* reply);
    ~ItemExchangeGemSelect() override;

private:
    size_t cellCount() const override;
    void fillCell(ItemShow& cell, size_t index) const override;
    MenuController* choice(size_t index) const override;

    engine::Ref<GemExchangeInfoResponse> reply_;
};

} // namespace quivane
