#pragma once

#include "Classes/app/Text.h"
#include "Classes/quest/detail/MissionDetail.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace quivane {
class ConfirmBoxes;
class Layout;
} // namespace quivane

namespace quivane::mission_page {

// A mission page lists missions beside the selected one's detail. The task list and the guild's
// missions page are drawn on layouts that name their widgets alike and share these texts.

inline constexpr char kDetailFrame[] = "neikuang";
inline constexpr char kDetailArea[] = "liebiao1";
inline constexpr char kActionButton[] = "js";
inline constexpr char kAbandonButton[] = "fq";
inline constexpr char kRowToggle[] = "1";
inline constexpr char kRowLabel[] = "2";

inline constexpr TextId kOnOffer{TextFile::TaskList, 51};
inline constexpr TextId kUnderWay{TextFile::TaskList, 52};
inline constexpr TextId kReallyAbandon{TextFile::TaskList, 61};
inline constexpr TextId kAbandonCaption{TextFile::TaskList, 59};
inline constexpr TextId kKeepCaption{TextFile::TaskList, 60};

/// What the task list's detail fills. The guild's page shows another amount in the place of the second.
inline constexpr MissionDetailWidgets kWidgets{.conditionLabel = "miaoshu",
                                               .rewardSlot1 = "jl1",
                                               .rewardSlot2 = "jl2",
                                               .amount2Icon = "jl3",
                                               .amount2Label = "jl5",
                                               .amount1Icon = "jl4",
                                               .amount1Label = "jl6",
                                               .textCanvas = "miaoshu1"};

/// Whether the page still lists the mission of that id.
using Listed = std::function<bool(uint32_t missionId)>;

/// A tap on the action button has the detail send the action that the button stands for; one on the abandon
/// button asks first. Both do nothing while the page has no detail. The question is about the mission shown
/// when it was asked: a list that comes meanwhile may select another, and the answer abandons the one asked
/// about while the page still lists it, and nothing once it is gone.
void wireDetailButtons(Layout& layout, ConfirmBoxes& boxes, const std::unique_ptr<MissionDetail>& detail,
                       Listed listed);

} // namespace quivane::mission_page
