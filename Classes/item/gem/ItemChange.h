#pragma once

// Transforming gems: each change takes one source gem, one of the chosen option's required item, some of a
// second material and money, and gives one of the option's product. The options come from the server and
// are chosen in a picker, through the detail pop-up of each.

#include "Classes/item/gem/GemPicker.h"
#include "Classes/item/gem/GemRecords.h"
#include "Classes/item/gem/GemTrade.h"

namespace quivane {

class ItemChange final : public GemTrade {
public:
    /// Null for a null gem.
    static ItemChange* node(PropItemDisplay* item);
    /// The open one, or null.
    static ItemChange* getInstance();

    explicit ItemChange(PropItemDisplay* item);
    ~ItemChange() override;
    bool init();

    /// The largest count that the player's gems and materials allow, at least 1.
    int getMaxNum() const override;

private:
    size_t offerCount() const override;
    void createUI();
    void showUI() override;
    void showMaterial() override;
    void showMonthCard();
    void closePicker();
    const GemChangeOption* chosen() const;

    void openPicker();
    void change();
    void openDetail(LayoutView::Component& slot);
    void onInfo(NetPackage& package);
    void onChanged(NetPackage& package);

    engine::Ref<PropItemDisplay> item_;
    engine::Ref<GemChangeInfoResponse> response_;
    MonthCardRate card_;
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
