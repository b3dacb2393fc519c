#pragma once

// The denominations of one card type at a time, as entries in the pane "money1" made from the template
// "bt4" and named by their place, "listBt0" first. The lists come from the game server; a tap on an entry
// opens the card input for its record.

#include "Classes/app/screen/RowList.h"
#include "Classes/pay/recharge/ChannelValue.h"

namespace quivane {

class CardPane {
public:
    static constexpr uint8_t kNone = 255;

    /// `layout` must be a member of the same screen as this. `onPick` gets the index of the tapped entry.
    void attach(Layout& layout, Callback<size_t> onPick);

    /// Adds the records of each type to its list; the key is replaced.
    void append(CardRechargeList&& list);
    /// Shows the entries of that type unless it is on show already. A type without records warns, and the
    /// entries of the previous one stay.
    void select(uint8_t type);
    /// Shows the entries of that type, whichever is on show, in place of all that the pane holds; as `select`
    /// for a type without records, or when the layout has no template.
    void resetList(uint8_t type);
    /// The type whose records the entries and `record` stand for from now on.
    void setOnShow(uint8_t type) { onShow_ = type; }
    /// Shows or hides the pane's scroll view; the pane stays as it is.
    void setVisible(bool visible) const;

    /// Whether the layout had the template when it was attached: a shown type takes it out of the pane.
    bool hasTemplate() const { return hasTemplate_; }
    /// The type whose records are on show, or `kNone`.
    uint8_t onShow() const { return onShow_; }
    /// Of the type on show; null past its end.
    const CHANNEL_VALUE* record(size_t index) const;
    const std::string& scrambleKey() const { return scrambleKey_; }

private:
    RowList rows_;
    std::string scrambleKey_;
    std::array<std::vector<CHANNEL_VALUE>, CardRechargeList::kCardTypes> cards_;
    uint8_t onShow_ = kNone;
    bool hasTemplate_ = false;
};

} // namespace quivane
