#pragma once

// The slot in which a screen shows a reward, or any item of a list that the server describes by its icon,
// count and quality: an `ItemShow` of the size of the layout's component for it, in place of what that held.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/item/ItemShow.h"

#include <string_view>

namespace quivane {

/// How the slot sits in its component.
enum class SlotFit : bool {
    Centred, ///< In the middle, as a picture is placed.
    Filling, ///< As the component's own content, from its origin.
};

/// The slot of an item in the component `name` of `view`. Null, and logged, when the view lacks it.
ItemShow* showItemSlot(const LayoutView& view, std::string_view name, const ItemShowData& item,
                       SlotFit fit = SlotFit::Centred);

/// The same for a record with an `iconId`, a `count` and a `quality`, which the slot narrows to its widths.
template <typename Reward>
ItemShow* showRewardSlot(const LayoutView& view, std::string_view name, const Reward& reward,
                         SlotFit fit = SlotFit::Centred) {
    return showItemSlot(view, name,
                        {int16_t(reward.iconId), int16_t(reward.count), int8_t(reward.quality), 0}, fit);
}

} // namespace quivane
