#pragma once

// The item slot that the dungeon's screens show a reward entry in. A tap on it reports its action, with the
// item key as the action's data, to the screen, which opens the item's detail.

#include "Classes/app/UserRecords.h"
#include "Classes/app/screen/LayoutView.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

/// Empties the canvas and gives it a slot for the reward. Nothing when there is no such component.
void showRewardSlot(LayoutView::Component* canvas, const _UCRewardItem& reward, ui::ActionListener& listener,
                    const std::string& action);
/// For a slot's action: the detail of the item whose key the action carries, above the game's screens.
void openRewardDetail(const ui::ActionEvent& event);

} // namespace quivane
