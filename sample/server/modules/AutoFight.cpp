// Auto-fight: the settings, their start and stop, and the potions that the client drinks or buys.

#include "sample/server/modules/AutoFight.h"

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

namespace sample {
namespace {

// Answers the client's auto-fight requests out of the role's AutoFight state. Saving overwrites
// the settings there, and loading sends them back with each potion's name and picture looked up by
// template. The client asks for a drink by potion index; the server takes one from the bag or
// charges its price, then restores HP and MP as the template says. Start and stop requests set the
// on flag, and endAutoFight clears it from the server's side. Two more requests list and describe
// the potions on offer.
constexpr uint16_t kOhUserItem = 0x2A02;
constexpr uint16_t kOhUserItemReply = 0x2A03;
constexpr uint16_t kLoadOHSet = 0x5908;
constexpr uint16_t kLoadOHSetReply = 0x5909;
constexpr uint16_t kSaveOHSet = 0x590A;
constexpr uint16_t kOHItemPrices = 0x590B;
constexpr uint16_t kStartOnHook = 0x590E;
constexpr uint16_t kStartOnHookReply = 0x590F;
constexpr uint16_t kStopOnHook = 0x5910;
constexpr uint16_t kAutoFightEnded = 0x5911;
constexpr uint16_t kGetOHItemList = 0x5912;
constexpr uint16_t kGetOHItemListReply = 0x5913;
constexpr uint16_t kGetOHItemDetail = 0x5914;
constexpr uint16_t kGetOHItemDetailReply = 0x5915;

/// The draughts that a newcomer's bag holds, and below what share of HP or MP it drinks them.
constexpr uint32_t kNewcomerHealing = 201;
constexpr uint32_t kNewcomerMana = 202;
constexpr uint8_t kNewcomerHpShare = 50;
constexpr uint8_t kNewcomerMpShare = 30;

// The order of the fields is the message's layout, so none can be moved or dropped alone.
// Constants stand where the role keeps no setting of its own.
Packet settingsOf(const AutoFight& settings) {
    Packet packet(kLoadOHSetReply);
    packet.u8(settings.warfree).u8(settings.team).u8(settings.chat).string(settings.chatInfo);
    packet.u8(settings.pickWhite).u8(settings.pickBlue).u8(0).u8(1);
    for (const AutoFight::Potion& potion : settings.potions) {
        // Name, icon and quality come from the template at each sending, so a newly saved
        // templateId shows its own picture without being stored with it.
        const Item shown = itemOf(potion.templateId);
        packet.u8(potion.on).u8(potion.threshold).string(shown.name).u32(shown.icon).u8(shown.quality);
        packet.u32(potion.cooldown).u32(potion.price).u32(potion.templateId);
    }
    packet.u8(settings.buy).u8(0).u8(settings.soulSkill);
    // May use potions, repair; a better potion; may use the soul skill; decompose white, blue.
    packet.u8(1).u8(1).u8(0).u8(1).u8(0).u8(0);
    return packet.u8(1).u8(0); // No fights with players; no saved fight.
}

/// Keeps what the client can change, so that the next reading gives it back.
void save(Realm& realm, Request& request) {
    // Cooldown and price are not in the request, so they keep their values here. The on flag is
    // also left alone: saving neither starts nor stops a fight.
    AutoFight& settings = realm.state<AutoFight>();
    settings.saved = request.body;
    settings.warfree = request.u8();
    settings.team = request.u8();
    settings.chat = request.u8();
    settings.chatInfo = request.string();
    settings.pickWhite = request.u8();
    settings.pickBlue = request.u8();
    // These two bytes are read and dropped to keep the reader in step; without them the potions'
    // fields would be read two bytes early.
    request.u8();
    request.u8();
    for (AutoFight::Potion& potion : settings.potions) {
        potion.on = request.u8();
        potion.threshold = request.u8();
        potion.templateId = request.u32();
    }
    settings.buy = request.u8();
    // Skipped for the same reason, so that the next byte read is soulSkill.
    request.u8();
    settings.soulSkill = request.u8();
}

/// The first bag slot that holds that template.
std::optional<int16_t> bagSlotOf(Realm& realm, uint32_t templateId) {
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.templateId == templateId)
            return slot;
    }
    return std::nullopt;
}

// The request names a potion by its index, 0 or 1; a higher one gets no answer. A refused drink is
// answered with status 1 and still carries the index and the cooldown.
void drink(Realm& realm, Request& request) {
    AutoFight& settings = realm.state<AutoFight>();
    Role& role = realm.state<Role>();
    const uint8_t index = request.u8();
    if (index >= settings.potions.size())
        return;
    const AutoFight::Potion& potion = settings.potions[index];
    // A potion in the bag is drunk; without one, one is bought when the settings allow it.
    const std::optional<int16_t> carried = bagSlotOf(realm, potion.templateId);
    // A lambda, so that nothing is taken until the checks before it have passed: a dead role, or
    // one on a tower floor, loses neither potion nor gold. A carried potion is used first, and
    // gold is tried only when the bag has none. The price is widened before it is negated, so 30
    // becomes -30 instead of wrapping round as an unsigned number.
    const auto paid = [&] {
        return carried ? takeItem(realm, Place::Bag, *carried, 1).has_value()
                       : settings.buy && changePurse(realm, kGoldPurse, -int64_t(potion.price));
    };
    // The tower's floors say that potions do not work there.
    if (role.hp == 0 || isOnMap(realm, kTowerFloorMap) || !paid())
        return realm.send(Packet(kOhUserItemReply, 1).u8(index).u32(potion.cooldown));
    ++settings.drinks;
    // The amounts follow the template, not the index: a template with both HP and MP in its
    // restores would raise both from either position.
    const Restores restores = restoresOf(potion.templateId);
    healRole(realm, restores.hp);
    restoreMp(realm, restores.mp);
    realm.send(Packet(kOhUserItemReply).u8(index).u32(potion.cooldown));
}

// The ids tie three places together: 5001 and 5002 are also the default templates in
// AutoFight::potions, and kChoices offers all four. Change an id in each of them.
const ItemShelf kProtectionPotions({
    {.id = 5001,
     .name = "Red Draught",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 20,
     .price = 15,
     .description = "Drunk by itself in a fight when HP run low: restores 300 HP.",
     .restores = {.hp = 300}},
    {.id = 5002,
     .name = "Blue Draught",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 21,
     .price = 15,
     .description = "Drunk by itself in a fight when MP run low: restores 120 MP.",
     .restores = {.mp = 120}},
    {.id = 5003,
     .name = "Crimson Elixir",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 20,
     .price = 40,
     .description = "Drunk by itself in a fight when HP run low: restores 800 HP.",
     .restores = {.hp = 800}},
    {.id = 5004,
     .name = "Azure Elixir",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 21,
     .price = 40,
     .description = "Drunk by itself in a fight when MP run low: restores 300 MP.",
     .restores = {.mp = 300}},
});

/// The potions that may serve as the first or the second protection item.
const std::array<std::vector<uint32_t>, 2> kChoices{{{5001, 5003}, {5002, 5004}}};

// Index 0 gives the potions for HP and 1 those for MP, in the order of AutoFight::potions. Any
// other index gets status 1 and a count of zero.
void listPotions(Realm& realm, Request& request) {
    const uint8_t index = request.u8();
    if (index >= kChoices.size())
        return realm.send(Packet(kGetOHItemListReply, 1).u32(0));
    Packet list(kGetOHItemListReply);
    // The count goes ahead of the entries, so it must match the number that the loop writes.
    list.u32(kChoices[index].size());
    for (const uint32_t choice : kChoices[index]) {
        const Item potion = itemOf(choice);
        list.u32(potion.templateId).u32(5).string(potion.name).u8(potion.quality).u32(potion.icon);
    }
    realm.send(list);
}

/// The description of a potion of the lists, from which the client chooses it.
void describePotion(Realm& realm, Request& request) {
    const uint32_t templateId = request.u32();
    // Looks in both lists, since the request gives a template and no index. A template outside
    // them, such as the newcomer's 201, is refused even if a potion is set to it.
    for (const auto& list : kChoices) {
        if (std::ranges::find(list, templateId) != list.end()) {
            Packet reply(kGetOHItemDetailReply);
            return realm.send(writeDetail(reply, itemOf(templateId), &realm));
        }
    }
    realm.send(Packet::refusal(kGetOHItemDetailReply, "No such potion."));
}

} // namespace

// A role that is no newcomer keeps the defaults: templates 5001 and 5002 with threshold 0. A
// newcomer gets 201 at 50 and 202 at 30, while price, cooldown and buy stay at their defaults.
AutoFight AutoFight::startingFor(Realm& realm, uint32_t roleId) {
    AutoFight settings;
    if (!isNewcomer(realm, roleId))
        return settings;
    Potion& healing = settings.potions[0];
    healing.templateId = kNewcomerHealing;
    healing.threshold = kNewcomerHpShare;
    Potion& mana = settings.potions[1];
    mana.templateId = kNewcomerMana;
    mana.threshold = kNewcomerMpShare;
    return settings;
}

// The exchange clears the flag and yields its old value in one step, so calling this when no
// auto-fight is on sends nothing, and a second call does not repeat the notice.
void endAutoFight(Realm& realm) {
    if (std::exchange(realm.state<AutoFight>().on, false))
        realm.send(Packet(kAutoFightEnded).u8(0));
}

namespace {

const Module kAutoFight([](Routes& routes) {
    // Loading is answered with two packets, the settings and then the prices. The second puts
    // price before cooldown, the reverse of settingsOf.
    routes.on(kLoadOHSet, [](Realm& realm, Request&) {
        const AutoFight& settings = realm.state<AutoFight>();
        realm.send(settingsOf(settings));
        const AutoFight::Potion& hp = settings.potions[0];
        const AutoFight::Potion& mp = settings.potions[1];
        realm.send(Packet(kOHItemPrices).u32(hp.price).u32(hp.cooldown).u32(mp.price).u32(mp.cooldown));
    });
    routes.on(kSaveOHSet, save);
    routes.on(kStartOnHook, [](Realm& realm, Request&) {
        realm.state<AutoFight>().on = true;
        realm.send(Packet(kStartOnHookReply));
    });
    // Clears the flag directly, not through endAutoFight, so a stop that the client asked for
    // brings no kAutoFightEnded.
    routes.on(kStopOnHook, [](Realm& realm, Request&) { realm.state<AutoFight>().on = false; });
    routes.on(kOhUserItem, drink);
    routes.on(kGetOHItemList, listPotions);
    routes.on(kGetOHItemDetail, describePotion);
});

} // namespace
} // namespace sample
