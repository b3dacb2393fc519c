#pragma once

// Transforming gems: each change takes one source gem, one of the chosen option's required item, some of a
// second material and money, and gives one of the option's product. The options come from the server and
// are chosen in a picker, through the detail pop-up of each.

#include "Classes/item/gem/GemPicker.h"
#include "Classes/item/gem/GemRecords.h"
#include "Classes/item/gem/GemTrade.h"

namespace quivane {

/// The options of a transformation.
class ItemGemSelect final : public GemPickerOf<ItemGemSelect, GemChangeInfoResponse> {
public:
    explicit ItemGemSelect(GemChangeInfoResponse* reply) : GemPickerOf(reply) {}

private:
    size_t cellCount() const override;
    void fillCell(ItemShow& cell, size_t index) const override;
    MenuController* choice(size_t index) const override;
};

class ItemChange final
    : public GemTradeOf<ItemChange, GemChangeInfoResponse, &GemChangeInfoResponse::options, ItemGemSelect> {
public:
    explicit ItemChange(PropItemDisplay* item);

    static void requestOffers(uint32_t gemTemplateId);

    /// The largest count that the player's gems and materials allow, at least 1.
    int getMaxNum() const override;

private:
    void createUI();
    void showUI() override;
    void showMaterial() override;
    void showMonthCard();

    void openPicker();
    void change();
    void openDetail(LayoutView::Component& slot);
    void onInfo(NetPackage& package);
    void onChanged(NetPackage& package);

    MonthCardRate card_;
};

} // namespace quivane
