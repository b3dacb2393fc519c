// What the NPCs say, and the teleporter's destinations. Their missions are the missions' module's.

#include "sample/server/modules/World.h"

#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/LowSynchro.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/RoleChanges.h"

namespace sample {
namespace {

// Answers a talk with an NPC and sells journeys from the teleporter. The handlers look for the NPC
// among those of the role's current region, so one on another map counts as absent. A talk sends
// words and reports a visit, while a journey checks the NPC, the destination, the road and the
// purse in that order before it moves the role.
constexpr uint16_t kDialogAsked = 0x3606;
constexpr uint16_t kDialog = 0x3607;
constexpr uint16_t kDestinationsAsked = 0x5000;
constexpr uint16_t kDestinations = 0x5001;
constexpr uint16_t kJourneyAsked = 0x5002;
constexpr uint16_t kJourney = 0x5003;

constexpr uint32_t kElder = 101;
constexpr uint32_t kTeleporter = 104;

struct Destination {
    uint32_t id;
    std::string name;
    uint32_t cost;
    uint32_t level;
    uint16_t mapId; ///< 0 for one whose road is closed.
};

const std::vector<Destination>& destinations() {
    static const std::vector<Destination> list{{1, "Greenhollow", 0, 1, kTown},
                                               {2, "Windmere", 20, 5, kField},
                                               {3, "Ironpeak Pass", 150, 30, 0},
                                               {4, "Barrow Hill", 40, 5, kBarrow}};
    return list;
}

// Null when no NPC of the current region has that id, which callers must test for.
const Npc* findNpc(Realm& realm, const Id& id) {
    for (const Npc& npc : currentRegion(realm).npcs) {
        if (npc.id() == id)
            return &npc;
    }
    return nullptr;
}

// The story check comes first because the elder, 101, has an entry in the table too. A template
// without an entry gets the plain greeting at the end.
std::string wordsOf(Realm& realm, const Npc& npc) {
    // Once the story is told, the elder says where the role goes on.
    if (npc.templateId == kElder && storyTold(realm))
        return kStoryToldWords;
    static const std::map<uint32_t, std::string> words{
        {101, "Welcome to Greenhollow, traveller. The fields beyond the east gate are restless."},
        {102, "Fresh bread and honest prices!"},
        {103, "Keep your blade ready past the gate."},
        {104, "Roads are long and legs are short. Where shall I send you?"},
        {105, "Bring me ore and I will make it sing."},
        {106, "Two hearts and one road. Shall I help you walk it?"},
        {141, "The den is no place to linger once the fight is over. Say the word and I lead you out."},
        {142, "The vale is sworn to the seals. When you have had your fill of them, I see you out."},
    };
    const auto found = words.find(npc.templateId);
    return found != words.end() ? found->second : "Good day.";
}

void onDialogAsked(Realm& realm, Request& request) {
    const Npc* npc = findNpc(realm, request.id());
    if (!npc)
        return realm.send(Packet::refusal(kDialog, "Nobody is there."));
    realm.send(Packet(kDialog).string(wordsOf(realm, *npc)));
    countDuty(realm, Duty::Visit, npc->templateId);
}

void onDestinationsAsked(Realm& realm, Request& request) {
    const Npc* npc = findNpc(realm, request.id());
    if (!npc || npc->templateId != kTeleporter)
        return realm.send(Packet::refusal(kDestinations, "There is no teleporter here."));
    Packet list(kDestinations);
    list.u32(uint32_t(destinations().size()));
    // The map is not sent, so a closed road is listed like the others and refused only once it is
    // chosen.
    for (const Destination& destination : destinations())
        list.u32(destination.id).string(destination.name).u32(destination.cost).u32(destination.level);
    realm.send(list);
}

void onJourneyAsked(Realm& realm, Request& request) {
    const Npc* npc = findNpc(realm, request.id());
    const uint32_t chosen = request.u32();
    const auto& list = destinations();
    const auto destination = std::ranges::find(list, chosen, &Destination::id);
    if (!npc || npc->templateId != kTeleporter || destination == list.end())
        return realm.send(Packet::refusal(kJourney, "Nobody can take you there."));
    // Tested before the purse is touched, so nobody pays for a closed road. The words can name
    // Ironpeak because it is the only destination with map 0; a second one would need words of its
    // own.
    if (destination->mapId == 0)
        return realm.send(Packet::refusal(kJourney, "The road to Ironpeak is snowed in."));
    // The cost is widened before its sign is changed: 20 becomes -20, whereas negating it as a
    // uint32_t would give 4294967276.
    if (!changePurse(realm, kGoldPurse, -int64_t(destination->cost)))
        return realm.send(Packet::refusal(kJourney, "You cannot pay for the journey."));
    realm.send(Packet(kJourney));
    const World& world = realm.state<World>();
    // An open destination needs its map among the regions, with at least one entrance: at() throws
    // for an absent map, and the first entrance is read without a test. The gold is already spent
    // by then.
    const Region& region = world.regions.at(destination->mapId);
    // Travellers arrive where the road from the neighbouring map comes in.
    travel(realm, destination->mapId, region.entrances.begin()->second);
}

const Module kNpcServices([](Routes& routes) {
    routes.on(kDialogAsked, onDialogAsked);
    routes.on(kDestinationsAsked, onDestinationsAsked);
    routes.on(kJourneyAsked, onJourneyAsked);
});

} // namespace
} // namespace sample
