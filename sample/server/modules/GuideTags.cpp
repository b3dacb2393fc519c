// The new-player guide's progress, a mask of tag bits kept for each role, and the first mission that a new
// role finds in its task list, whose guide leads it through the town.

#include "sample/server/modules/EntryMission.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"

#include <algorithm>
#include <map>
#include <set>

namespace sample {
namespace {

constexpr uint16_t kStoreTags = 0x3410;
constexpr uint16_t kStoredTags = 0x3411;

/// A role is new until it has entered the world once.
constexpr uint8_t kNewRoleLevel = 1;
/// The entry mission of a new role takes the place of the elder's call.
constexpr uint32_t kWordFromTheElder = 1001;

struct GuideTags {
    std::map<uint32_t, uint32_t> masks; ///< By role.
    std::set<uint32_t> entered;         ///< The roles that have been in the world.
};

/// A new role starts with an empty mask and the entry mission.
void welcome(Realm& realm) {
    const Role& role = realm.state<Role>();
    GuideTags& tags = realm.state<GuideTags>();
    const bool isNew = role.level == kNewRoleLevel && !tags.entered.contains(role.id);
    tags.entered.insert(role.id);
    if (!isNew)
        return;
    tags.masks.emplace(role.id, 0);
    Quests& quests = realm.state<Quests>();
    std::erase_if(quests.missions,
                  [](const QuestMission& mission) { return mission.id == kWordFromTheElder; });
    offerEntryMission(realm);
}

/// The role's data carries the mask that the role was made with; once the client is on its map, it is told
/// the stored one.
void tellStoredMask(Realm& realm) {
    Role& role = realm.state<Role>();
    const auto& masks = realm.state<GuideTags>().masks;
    const auto stored = masks.find(role.id);
    if (stored == masks.end() || stored->second == role.guideTag)
        return;
    role.guideTag = stored->second;
    realm.send(Packet(kStoredTags).u32(role.guideTag));
}

void storeTags(Realm& realm, Request& request) {
    const uint32_t mask = request.u32();
    Role& role = realm.state<Role>();
    realm.state<GuideTags>().masks[role.id] = mask;
    role.guideTag = mask;
    realm.send(Packet(kStoredTags).u32(mask));
}

const Module kGuideTags([](Routes& routes) {
    routes.on(kStoreTags, storeTags);
    routes.when(Moment::RoleEntered, welcome);
    routes.when(Moment::MapEntered, tellStoredMask);
});

} // namespace
} // namespace sample
