// Awakening equipment in four directions, and engraving it. Each item keeps its awakening state and
// direction and its engraving; the materials of a step come out of the bag.

#include "sample/server/modules/Awakening.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <array>
#include <optional>

namespace sample {
namespace {

constexpr uint16_t kWakeMaterials = 0x7701;
constexpr uint16_t kWakeUp = 0x7703;
constexpr uint16_t kEngrave = 0x2B60;
constexpr uint16_t kBattleValue = 0x9107;
enum BattleValue : uint8_t { kHpValue = 0, kMaxHpValue = 2 };
/// What replacing an engraving costs; the first is free.
constexpr uint32_t kReengravingGold = 20;

constexpr uint8_t kHighestState = 4;
/// The first awakening leaves the item free to go on in any direction.
constexpr uint8_t kAnyDirection = 5;

constexpr uint32_t kSunleaf = 402;
/// A quality that no colour stands for, which the page shows as plain.
constexpr uint8_t kUncolouredQuality = 9;

/// Named and pictured as its template; the page may show it in a quality of its own.
struct Material {
    uint32_t templateId;
    uint16_t need;
    std::optional<uint8_t> shownQuality{};

    std::string name() const { return itemOf(templateId).name; }
};

struct Direction {
    std::string name;
    std::string attribute; ///< What each state raises.
    std::string effect;
    std::vector<Material> materials;
    uint8_t lowestState = 0; ///< Below it the direction is refused.
};

// Direction 1 also serves the first awakening. Direction 3 asks for more than the page has slots for, and
// one of its materials has a quality that no colour stands for.
const std::array<Direction, 4> kDirections{{
    {"Flame", "Strength", "Strikes may set the foe alight.", {{kIronOre, 10}, {kSunleaf, 5}}},
    {"Frost", "Intelligence", "Strikes may slow the foe.", {{kEmerald, 3}}},
    {"Storm",
     "Agility",
     "Strikes may chain to a second foe.",
     {{kIronOre, 5}, {kRuby, 2, kUncolouredQuality}, {kSunleaf, 1}}},
    {"Stone", "Spirit", "Blows taken are softened.", {{kSunleaf, 4}}, 3},
}};

struct Progress {
    uint8_t state = 0;
    uint8_t direction = 0;
};

struct Awakening {
    static constexpr bool kPerRole = true;
    std::map<Id, Progress> items;
    std::map<Id, std::string> engravings;
};

/// Where a forge request says the item lies: 1 the bag, anything else worn.
Place placeOf(uint8_t packOrEqu) {
    return packOrEqu == 1 ? Place::Bag : Place::Equipment;
}

Item* findById(Realm& realm, Place place, const Id& id) {
    for (auto& [slot, item] : realm.state<Containers>().at(place).items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

Item* findAnywhere(Realm& realm, const Id& id) {
    Item* item = findById(realm, Place::Bag, id);
    return item ? item : findById(realm, Place::Equipment, id);
}

/// The demo items start at different points, so that every view of the page can be reached.
Progress& progressOf(Realm& realm, const Item& item) {
    auto& items = realm.state<Awakening>().items;
    const auto [found, added] = items.try_emplace(item.id);
    if (added && item.templateId == 106)
        found->second = {.state = 2, .direction = 3};
    else if (added && item.templateId == 105)
        found->second = {.state = kHighestState, .direction = 2};
    return found->second;
}

void writeProperty(Packet& packet, const std::string& name, int32_t low, int32_t high) {
    packet.string(name).u32(uint32_t(low)).u32(uint32_t(high));
}

/// What an item at `state` in `direction` has. The first awakening leaves the direction open, but what it
/// gives is the first direction's, as the page showed before it.
WakeGain gainAt(uint8_t state, uint8_t direction) {
    if (direction == kAnyDirection)
        direction = 1;
    if (state == 0 || direction < 1 || direction > kDirections.size())
        return {};
    const Direction& shown = kDirections[direction - 1];
    return {.state = state,
            .direction = direction,
            .attribute = shown.attribute,
            .attributeValue = 12 * state,
            .health = 40 * state,
            .attackLow = 5 * state,
            .attackHigh = 9 * state,
            .defence = state >= 2 ? 3 * state : 0,
            .critical = 2 * state,
            .effect = shown.effect,
            .hasSet = state >= 2,
            .setAttributeInForce = state >= 2,
            .setHealthInForce = state >= 3};
}

/// As the awakening page and the item's detail read it.
void writeBlock(Packet& packet, const WakeGain& gain) {
    if (!gain.any()) {
        packet.u8(0).u8(0).u8(0).u8(0).u8(0);
        return;
    }
    packet.u8(2);
    writeProperty(packet, gain.attribute, 0, gain.attributeValue);
    writeProperty(packet, "Health", 0, gain.health);
    packet.u8(gain.defence != 0 ? 2 : 1);
    writeProperty(packet, "Attack", gain.attackLow, gain.attackHigh);
    if (gain.defence != 0)
        writeProperty(packet, "Defence", gain.defence, gain.defence);
    packet.u8(1);
    // The first number marks the amount as a percentage.
    writeProperty(packet, "Critical hits", 1, gain.critical);
    packet.u8(1).string(gain.effect);
    packet.u8(gain.hasSet ? 1 : 0);
    if (!gain.hasSet)
        return;
    const Direction& shown = kDirections[gain.direction - 1];
    packet.string(shown.name + " regalia").u8(gain.state >= 3 ? 2 : 1).u8(4).u8(3);
    packet.string(shown.attribute + " +" + std::to_string(WakeGain::kSetAttribute))
        .u8(gain.setAttributeInForce ? 1 : 0)
        .u8(1);
    packet.string("Health +" + std::to_string(WakeGain::kSetHealth)).u8(gain.setHealthInForce ? 1 : 0).u8(2);
    packet.string("Every hit heals a little").u8(0).u8(4);
}

void sendMaterials(Realm& realm, Place place, const Id& id) {
    const Item* item = findById(realm, place, id);
    if (!item || (item->flags & Item::kAwakens) == 0)
        return realm.send(Packet::refusal(kWakeMaterials + 1, "That item cannot be awakened."));
    const Progress& progress = progressOf(realm, *item);
    Packet reply(kWakeMaterials + 1);
    reply.string(item->name).u16(0).u8(0).u16(item->refineLevel).u8(progress.direction).u8(progress.state);
    writeBlock(reply, gainAt(progress.state, progress.direction));
    for (const Direction& direction : kDirections)
        reply.string(progress.state < direction.lowestState ? direction.name + " opens only once radiant."
                                                            : "");
    for (const Direction& direction : kDirections) {
        reply.u8(direction.materials.size());
        for (const Material& material : direction.materials) {
            const Item shown = itemOf(material.templateId);
            reply.u32(shown.templateId).string(shown.name).u16(shown.icon);
            reply.u8(material.shownQuality.value_or(shown.quality));
            reply.u32(bagCountOf(realm, material.templateId)).u32(material.need);
        }
    }
    for (uint8_t direction = 1; direction <= kDirections.size(); ++direction) {
        const bool further = direction == progress.direction || progress.direction == kAnyDirection;
        const uint8_t next =
            further ? uint8_t(std::min<int>(progress.state + 1, kHighestState)) : progress.state;
        writeBlock(reply, gainAt(std::max<uint8_t>(next, 1), direction));
    }
    realm.send(reply);
}

void answerMaterials(Realm& realm, Request& request) {
    const Place place = placeOf(request.u8());
    sendMaterials(realm, place, request.id());
}

/// Takes the materials out of the bag, or gives the reason why it cannot.
std::optional<std::string> pay(Realm& realm, const Direction& direction) {
    for (const Material& material : direction.materials) {
        if (bagCountOf(realm, material.templateId) < material.need)
            return "You lack " + material.name() + ".";
    }
    for (const Material& material : direction.materials)
        useUpFromBag(realm, material.templateId, material.need);
    return std::nullopt;
}

void wakeUp(Realm& realm, Request& request) {
    const Place place = placeOf(request.u8());
    const Id id = request.id();
    const uint8_t direction = request.u8();
    const Item* item = findById(realm, place, id);
    if (!item || (item->flags & Item::kAwakens) == 0)
        return realm.send(Packet::refusal(kWakeUp + 1, "That item cannot be awakened."));
    Progress& progress = progressOf(realm, *item);
    const bool first = progress.state == 0;
    if (direction > kDirections.size() || (first != (direction == 0)))
        return realm.send(Packet::refusal(kWakeUp + 1, "Choose a direction."));
    const Direction& chosen = kDirections[first ? 0 : direction - 1];
    if (progress.state < chosen.lowestState)
        return realm.send(Packet::refusal(kWakeUp + 1, chosen.name + " opens only once radiant."));
    const bool further = first || direction == progress.direction || progress.direction == kAnyDirection;
    if (further && progress.state == kHighestState)
        return realm.send(Packet::refusal(kWakeUp + 1, "It cannot awaken further."));
    if (const auto lacking = pay(realm, chosen))
        return realm.send(Packet::refusal(kWakeUp + 1, *lacking));
    if (first)
        progress = {.state = 1, .direction = kAnyDirection};
    else if (further)
        progress = {.state = uint8_t(progress.state + 1), .direction = direction};
    else
        progress.direction = direction;
    realm.send(Packet(kWakeUp + 1));
    if (place == Place::Equipment)
        tellWornFigures(realm);
    // The page learns where the item stands now, as the game's server tells it after every step.
    sendMaterials(realm, place, id);
}

/// The first engraving is free and done at once; replacing one is put to the player first.
void engrave(Realm& realm, Request& request) {
    const Id id = request.id();
    const std::string words = request.string();
    const bool confirmed = request.u8() != 0;
    const Item* item = findAnywhere(realm, id);
    if (!item || (item->flags & Item::kEngraves) == 0)
        return realm.send(Packet::refusal(kEngrave + 1, "That cannot be engraved."));
    if (words.find_first_not_of(' ') == std::string::npos)
        return realm.send(Packet::refusal(kEngrave + 1, "Engrave some letters, not only spaces."));
    auto& engravings = realm.state<Awakening>().engravings;
    const auto old = engravings.find(id);
    if (old != engravings.end() && !confirmed) {
        return realm.send(Packet(kEngrave + 1)
                              .u8(1)
                              .string("Replace \"" + old->second + "\" with \"" + words + "\"? It costs " +
                                      std::to_string(kReengravingGold) + " gold."));
    }
    if (old != engravings.end() && !changePurse(realm, kGoldPurse, -int64_t(kReengravingGold)))
        return realm.send(Packet::refusal(kEngrave + 1, "You cannot pay for a new engraving."));
    engravings[id] = words;
    realm.send(Packet(kEngrave + 1).u8(0));
}

const Module kAwakening([](Routes& routes) {
    routes.on(kWakeMaterials, answerMaterials);
    routes.on(kWakeUp, wakeUp);
    routes.on(kEngrave, engrave);
});

} // namespace

WakeGain wakeGainOf(Realm& realm, const Item& item) {
    if (item.kind != Item::kEquipment || (item.flags & Item::kAwakens) == 0)
        return {};
    const Progress& progress = progressOf(realm, item);
    return gainAt(progress.state, progress.direction);
}

WornGains wornGains(Realm& realm) {
    WornGains sum;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Equipment).items) {
        const WakeGain gain = wakeGainOf(realm, item);
        if (!gain.any())
            continue;
        const int32_t attribute = gain.totalAttribute();
        if (gain.attribute == "Strength")
            sum.strength += attribute;
        else if (gain.attribute == "Agility")
            sum.agility += attribute;
        else if (gain.attribute == "Intelligence")
            sum.intelligence += attribute;
        else if (gain.attribute == "Spirit")
            sum.spirit += attribute;
        sum.health += gain.totalHealth();
        sum.attackLow += gain.attackLow;
        sum.attackHigh += gain.attackHigh;
        sum.defence += gain.defence;
        sum.critical += 100 * gain.critical;
    }
    return sum;
}

void writeDetailAwakening(Packet& packet, Realm& realm, const Item& item) {
    const WakeGain gain = wakeGainOf(realm, item);
    packet.u8(gain.any() ? 1 : 0);
    if (gain.any())
        writeBlock(packet, gain);
}

void tellWornFigures(Realm& realm) {
    Role& role = realm.state<Role>();
    const auto health = uint32_t(std::max(wornGains(realm).health, 0));
    if (health != role.wornHealth) {
        role.maxHp = role.maxHp - std::min(role.wornHealth, role.maxHp) + health;
        role.wornHealth = health;
        realm.send(Packet(kBattleValue, kMaxHpValue).id(role.unitId()).u32(role.maxHp));
        if (role.hp > role.maxHp) {
            role.hp = role.maxHp;
            realm.send(Packet(kBattleValue, kHpValue).id(role.unitId()).u32(role.hp));
        }
    }
    tellPower(realm);
}

} // namespace sample
