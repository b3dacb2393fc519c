#pragma once

// The mission with which a new role begins, and which the new-player guide leads it through: take the
// mission, walk to Tilda the grocer, open her stall and look at the bag beside her goods. The guide's tags
// offer it to a role that enters for the first time at level 1; the demo roles, further on, never hold it.

#include "sample/server/modules/Quests.h"

namespace sample {

constexpr uint32_t kEntryMission = 1000;
/// The grocer, whom the mission sends the role to.
constexpr uint32_t kEntryMissionNpc = 102;

QuestMission entryMission();
/// Puts the mission at the head of the role's list, unless it is there already.
void offerEntryMission(Realm& realm);

} // namespace sample
