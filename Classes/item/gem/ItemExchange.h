#pragma once

// Exchanging gems: a number of one gem for as many of another, chosen among those that the server offers,
// for a fee each. The target is chosen in a picker, through the detail pop-up of each.

#include "Classes/item/gem/GemPicker.h"
#include "Classes/item/gem/GemRecords.h"
#include "Classes/item/gem/GemTrade.h"

namespace quivane {

class ItemExchange final : public GemTrade {
public:
    /// Null for a null gem.
    static ItemExchange* node(PropItemDisplay* item);
    /// The open one, or null.
    static ItemExchange* getInstance();

    explicit ItemExchange(PropItemDisplay* item);
    ~ItemExchange() override;
    bool init();

    /// The source gems owned, at least 1.
    int getMaxNum() const override;

private:
    size_t offerCount() const override;
    void createUI();
    void showUI() override;
    void showMaterial() override;
    void closePicker();
    const GemExchangeEntry* chosen() const;

    void openPicker();
    void exchange();
    void onInfo(NetPackage& package);
    void onExchanged(NetPackage& package);

    engine::Ref<PropItemDisplay> item_;
    engine::Ref<GemExchangeInfoResponse> response_;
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
