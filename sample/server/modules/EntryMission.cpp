// The entry mission of a new role: done when Tilda's menu is opened.

#include "sample/server/modules/EntryMission.h"

#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

// Builds the entry mission, puts it in the role's list and counts the visit that it asks for.
// `offerEntryMission` stores what `entryMission` builds in `Quests`; the dialog handler later
// finds it there by its id, raises its count and sends the changed mission to the client.
constexpr uint16_t kChanged = 0x271C;
constexpr uint16_t kDialogAsked = 0x3606;
constexpr uint8_t kUpdate = 1;
constexpr uint8_t kRewardKind = 9;
constexpr uint32_t kTravelBread = 207;
constexpr uint32_t kSlimesInTheFields = 1002;

void onDialogAsked(Realm& realm, Request& request) {
    if (request.id() != makeId(kNpcUnit, kEntryMissionNpc))
        return;
    QuestMission* mission = realm.state<Quests>().find(kEntryMission);
    // The role may not hold the mission, or may have finished it already; then opening the dialog
    // counts nothing and sends nothing.
    if (!mission || !mission->unfinished())
        return;
    ++mission->reached;
    Packet notice = Packet(kChanged).u16(1).u8(kUpdate);
    realm.send(writeMission(notice, *mission));
}

} // namespace

namespace {

Item travelBread() {
    Item bread = itemOf(kTravelBread, 2);
    // Replaces the id with one made from the kind and the template, so it is the same on every
    // call.
    bread.id = makeId(kRewardKind, kTravelBread);
    return bread;
}

} // namespace

QuestMission entryMission() {
    return {.id = kEntryMission,
            .bracket = 1,
            .name = "Supplies for the road",
            .goal = "Visit Tilda the grocer and see what she sells.",
            .story = "No traveller leaves Greenhollow without a word with Tilda, and a loaf of her bread.",
            .target = QuestMission::Target{kTown, "Tilda", 25, 19, kEntryMissionNpc},
            .gold = 100,
            .exp = 100,
            .rewards = {travelBread()},
            .next = kSlimesInTheFields,
            .counted = "Tilda visited"};
}

void offerEntryMission(Realm& realm) {
    Quests& quests = realm.state<Quests>();
    // Without this check a second offer would add a fresh copy ahead of the one whose progress has
    // been counted.
    if (!quests.find(kEntryMission))
        quests.missions.insert(quests.missions.begin(), entryMission());
}

namespace {

const Module kEntryMissionModule([](Routes& routes) { routes.on(kDialogAsked, onDialogAsked); });

} // namespace
} // namespace sample
