// The race-to-first activity: three groups of steps with who reached each first, and the rewards of a step.

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/SamplePlayers.h"

#include <array>

namespace sample {
namespace {

constexpr uint16_t kRaceAsked = 0x3C26;
constexpr uint16_t kRace = 0x3C27;
constexpr uint16_t kRewardsAsked = 0x3C28;
constexpr uint16_t kRewards = 0x3C29;
constexpr uint16_t kDetailAsked = 0x2B50;
constexpr uint16_t kDetail = 0x2B51;

const std::vector<Item>& prizes() {
    static const std::vector<Item> all = {
        {.templateId = 7351, .count = 1, .name = "Pathfinder's chest", .quality = 4, .icon = 36},
        {.templateId = 7352, .count = 5, .name = "Spirit herb", .quality = 3, .icon = 29},
        {.templateId = 7353, .count = 1, .name = "Victor's ring", .quality = 5, .icon = 13},
        {.templateId = 7354, .count = 200, .name = "Gold coins", .quality = 2, .icon = 33},
        {.templateId = 7355, .count = 3, .name = "Sapphire", .quality = 3, .icon = 26},
        {.templateId = 7356, .count = 1, .name = "Merchant's key", .quality = 3, .icon = 32},
    };
    return all;
}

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
    static const std::vector<Group> all = {
        {"Levels",
         {by("Tamsin", "Level 25"), by("Isolde", "Level 30"), by("Corwin", "Level 35"),
          by("Lysa", "Level 40"), by("Ulric", "Level 45")},
         {{{7351, 7352}, {7353}, {7354, 7355, 7356}}}},
        {"Battle score",
         {by("Nyle", "10,000"), by("Rhea", "20,000"), by("Orla", "35,000"), by("Ulric", "50,000")},
         {{{7354}, {7351, 7353}, {}}}},
        {"Wealth", {by("Fenwick", "10,000 gold"), by("Sable", "100,000 gold")}, {{{7356}, {}, {7353}}}},
    };
    return all;
}

void race(Realm& realm, Request&) {
    Packet packet(kRace);
    packet.u8(groups().size());
    for (size_t index = 0; index < groups().size(); ++index) {
        const Group& group = groups()[index];
        packet.u8(index + 1).u8(0).u8(group.steps.size());
        for (const Step& step : group.steps)
            packet.string(step.first).string(step.second);
    }
    realm.send(packet);
}

void rewards(Realm& realm, Request& request) {
    const uint8_t page = request.u8();
    const uint8_t button = request.u8();
    if (page < 1 || page > groups().size() || button < 1 || button > 3)
        return realm.send(Packet::refusal(kRewards, "There is no such reward."));
    const Group& group = groups()[page - 1];
    const std::vector<uint32_t>& templates = group.rewards[button - 1];
    if (templates.empty())
        return realm.send(Packet::refusal(kRewards, "This step has no reward yet."));
    Packet packet(kRewards);
    packet.string(std::string(group.name) + ": the first's rewards").u8(templates.size());
    for (uint32_t id : templates)
        writeItem(packet, *prize(id));
    realm.send(packet.u8(0));
}

const Module kFirstRank([](Routes& routes) {
    routes.on(kRaceAsked, race);
    routes.on(kRewardsAsked, rewards);
    // Other modules describe their own items with the same request.
    routes.on(kDetailAsked, [](Realm& realm, Request& request) {
        if (const Item* item = prize(request.u32())) {
            Packet detail(kDetail);
            realm.send(writeDetail(detail, *item));
        }
    });
});

} // namespace
} // namespace sample
