#pragma once

// Transforming gems: each change takes one source gem, one of the chosen option's required item, some of a
// second material and money, and gives one of the option's product. The options come from the server and
// are chosen in a picker, through the detail pop-up of each.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/gem/GemPicker.h"
#include "Classes/item/gem/GemRecords.h"

namespace quivane {

class ItemChange final : public Screen, public UINumInputListener {
public:
    /// Null for a null gem.
    static ItemChange* node(PropItemDisplay* item);
    /// The open one, or null.
    static ItemChange* getInstance();

    explicit ItemChange(PropItemDisplay* item);
    ~ItemChange() override;
    bool init();

    /// Chooses the option at `index` of the current reply; another index is ignored.
    void updateUI(int index, bool resetCount);
    void getInputNum(int32_t value, uint8_t kind) override;

    int getCount() const { return count_; }
    int getSelected() const { return selected_; }
    /// The largest count that the player's gems and materials allow, at least 1.
    int getMaxNum() const;

private:
    void createUI();
    void showUI();
    void showMaterial();
    void showMonthCard();
    void closePicker();
    const GemChangeOption* chosen() const;

    void openPicker();
    void chooseLargest();
    void change();
    void chooseCount();
    void openDetail(LayoutView::Component& slot);
    void onInfo(NetPackage& package);
    void onChanged(NetPackage& package);

    engine::Ref<PropItemDisplay> item_;
    engine::Ref<GemChangeInfoResponse> response_;
    MonthCardRate card_;
    int count_ = 1;
    int selected_ = -1;
};

/// The options of a transformation.
class ItemGemSelect final : public GemPicker {
public:
    static ItemGemSelect* node(GemChangeInfoResponse* reply);
    static ItemGemSelect* getInstance();

    explicit ItemGemSelect(GemChangeInfoResponse* reply);
    ~ItemGemSelect() override;

private:
    size_t cellCount() const override;
    void fillCell(ItemShow& cell, size_t index) const override;
    MenuController* choice(size_t index) const override;

    engine::Ref<GemChangeInfoResponse> reply_;
};

} // namespace quivane
