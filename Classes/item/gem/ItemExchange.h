#pragma once

// Exchanging gems: a number of one gem for as many of another, chosen among those that the server offers,
// for a fee each. The target is chosen in a picker, through the detail pop-up of each.

#include "Classes/item/gem/GemPicker.h"
#include "Classes/item/gem/GemRecords.h"
#include "Classes/item/gem/GemTrade.h"

namespace quivane {

/// The targets of an exchange.
class ItemExchangeGemSelect final : public GemPickerOf<ItemExchangeGemSelect, GemExchangeInfoResponse> {
public:
    explicit ItemExchangeGemSelect(GemExchangeInfoResponse* reply) : GemPickerOf(reply) {}

private:
    size_t cellCount() const override;
    void fillCell(ItemShow& cell, size_t index) const override;
    MenuController* choice(size_t index) const override;
};

class ItemExchange final : public GemTradeOf<ItemExchange, GemExchangeInfoResponse,
                                             &GemExchangeInfoResponse::targets, ItemExchangeGemSelect> {
public:
    explicit ItemExchange(PropItemDisplay* item);

    static void requestOffers(uint32_t gemTemplateId);

    /// The source gems owned, at least 1.
    int getMaxNum() const override;

private:
    void createUI();
    void showUI() override;
    void showMaterial() override;

    void openPicker();
    void exchange();
    void onInfo(NetPackage& package);
    void onExchanged(NetPackage& package);
};

} // namespace quivane
