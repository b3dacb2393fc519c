// The race-to-first activity: three groups of steps with who reached each first, and the rewards of a step.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/SamplePlayers.h"

#include <array>

namespace sample {
namespace {

constexpr uint16_t kRaceAsked = 0x3C26;
constexpr uint16_t kRace = 0x3C27;
constexpr uint16_t kRewardsAsked = 0x3C28;
constexpr uint16_t kRewards = 0x3C29;
constexpr uint16_t kGoodsDetailAsked = 0x2B50;

constexpr uint32_t kChest = 7351;
constexpr uint32_t kHerbs = 411;
constexpr uint32_t kRing = 7353;
constexpr uint32_t kCoins = 6001;
constexpr uint32_t kSapphires = 302;
constexpr uint32_t kKey = 7356;

const ItemShelf kRaceItems({
    {.id = kChest,
     .name = "Pathfinder's Chest",
     .kind = Item::kConsumable,
     .quality = 4,
     .icon = 36,
     .price = 300,
     .stack = 10,
     .description = "Kept for whoever gets there first, its map still pinned inside the lid.",
     .holds = {{kHerbs, 5}, {kSapphires, 1}, {kCoins, 100}}},
    {.id = kRing,
     .name = "Victor's Ring",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kRing,
     .quality = 5,
     .icon = 13,
     .price = 900,
     .description = "Engraved with the first names of every race."},
    {.id = kKey,
     .name = "Merchant's Key",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 32,
     .price = 120,
     .stack = 10,
     .description = "Opens the strongroom of a rich trading house, they say."},
});

// The amounts live here, since a group's rewards name templates only: wherever coins are a reward,
// 200 are shown. Every template that a group names must be in this list, because `rewards`
// dereferences what `prize` finds without a check.
const std::vector<Item>& prizes() {
    // The herbs, coins and sapphires are not on the shelf above. Building the list on the first
    // call keeps it clear of the order in which the statics of different files are set up, which
    // the language leaves open.
    static const std::vector<Item> all = {itemOf(kChest),      itemOf(kHerbs, 5),     itemOf(kRing),
                                          itemOf(kCoins, 200), itemOf(kSapphires, 3), itemOf(kKey)};
    return all;
}

const PrizeList kRacePrizes(
    "FirstRank", [](Realm&) { return prizes(); }, kGoodsDetailAsked);

// Null when no prize has that template. The pointer leads into the static list, so it stays valid
// after the call.
const Item* prize(uint32_t templateId) {
    for (const Item& item : prizes())
        if (item.templateId == templateId)
            return &item;
    return nullptr;
}

struct Step {
    std::string first;
    std::string second;
};

// The place of a list in `rewards` is its button's number less one. A button without a reward
// keeps an empty list, so that the others do not shift.
struct Group {
    const char* name;
    std::vector<Step> steps;
    /// The reward templates of the group's reward buttons 1 to 3.
    std::array<std::vector<uint32_t>, 3> rewards;
};

/// A step reached first by one of the sample's players, named as its record names it.
Step by(const std::string& name, std::string what) {
    return {thePlayer(name).name, std::move(what)};
}

// Each step of the levels was reached first by a player who stands at that level or above it now.
const std::vector<Group>& groups() {
    // The order here is the numbering that the client sees: "Levels" is page 1 and "Wealth" page
    // 3.
    static const std::vector<Group> all = {
        {"Levels",
         {by("Tamsin", "Level 25"), by("Isolde", "Level 30"), by("Corwin", "Level 35"),
          by("Lysa", "Level 40"), by("Ulric", "Level 45")},
         {{{kChest, kHerbs}, {kRing}, {kCoins, kSapphires, kKey}}}},
        {"Battle score",
         {by("Nyle", "10,000"), by("Rhea", "20,000"), by("Orla", "35,000"), by("Ulric", "50,000")},
         {{{kCoins}, {kChest, kRing}, {}}}},
        {"Wealth", {by("Fenwick", "10,000 gold"), by("Sable", "100,000 gold")}, {{{kKey}, {}, {kRing}}}},
    };
    return all;
}

void race(Realm& realm, Request&) {
    Packet packet(kRace);
    packet.u8(groups().size());
    for (size_t index = 0; index < groups().size(); ++index) {
        const Group& group = groups()[index];
        // Groups are numbered from 1, as `rewards` expects its page. The counts go out as single
        // bytes, so neither the groups nor a group's steps may pass 255.
        packet.u8(index + 1).u8(0).u8(group.steps.size());
        for (const Step& step : group.steps)
            packet.string(step.first).string(step.second);
    }
    realm.send(packet);
}

void rewards(Realm& realm, Request& request) {
    const uint8_t page = request.u8();
    const uint8_t button = request.u8();
    // Both numbers come from the client and count from 1, so zero has to be refused before 1 is
    // taken off for the index. The 3 must match the size of the `rewards` array.
    if (page < 1 || page > groups().size() || button < 1 || button > 3)
        return realm.send(Packet::refusal(kRewards, "There is no such reward."));
    const Group& group = groups()[page - 1];
    const std::vector<uint32_t>& templates = group.rewards[button - 1];
    // Page 2 with button 3 ends here, as does page 3 with button 2.
    if (templates.empty())
        return realm.send(Packet::refusal(kRewards, "This step has no reward yet."));
    Packet packet(kRewards);
    packet.string(std::string(group.name) + ": the first's rewards").u8(templates.size());
    for (uint32_t id : templates)
        writeItem(packet, *prize(id));
    realm.send(packet.u8(0));
}

const Module kFirstRank([](Routes& routes) {
    // The goods detail request has no route here; its number is handed to `kRacePrizes` instead.
    routes.on(kRaceAsked, race);
    routes.on(kRewardsAsked, rewards);
});

} // namespace
} // namespace sample
