// What the role learns of the other players it looks at: their character and worn items, their guild, and the
// detail of one of those items. SocialLists.cpp keeps the lists to which it adds them.

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

constexpr uint16_t kDescribe = 0x2206;
constexpr uint16_t kDescription = 0x2207;
constexpr uint16_t kWornItemDetail = 0x220E;
constexpr uint16_t kWornItemDetailReply = 0x220F;
constexpr uint16_t kGuildName = 0xD066;
constexpr uint16_t kGuildNameReply = 0xD067;

/// Dara keeps to herself: the view of her offers no approach.
constexpr uint32_t kReclusive = 2003;

struct Lists {
    std::map<uint32_t, ItemsBySlot> worn; ///< Made as each player is first looked at.
    uint32_t lastId = 0;
};

const OtherPlayer* findPlayer(Realm& realm, uint32_t roleId) {
    for (const auto& [mapId, region] : realm.state<World>().regions) {
        for (const OtherPlayer& player : region.players) {
            if (player.roleId == roleId)
                return &player;
        }
    }
    return nullptr;
}

constexpr uint32_t kRidersVisor = 505;

/// What a rider wears that no role of the realm is given.
const ItemShelf kRidersWear({
    {.id = kRidersVisor,
     .name = "Rider's Visor",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kFashionFace,
     .quality = 4,
     .icon = 16,
     .look = 1,
     .price = 60,
     .description = "Keeps the dust of the road out of a rider's eyes."},
});

/// The template's piece, in the look that the figure shows it in.
Item garment(uint32_t templateId, uint16_t look) {
    Item item = itemOf(templateId);
    item.look = look;
    return item;
}

/// A weapon of the look they carry on the map, armour by their level, and some fashion for the well-off.
ItemsBySlot wardrobeOf(const OtherPlayer& player) {
    const auto weapon = player.equipment.find(Role::kWeaponPart);
    ItemsBySlot items;
    // The iron weapon of the stance that they carry, or else of their profession.
    uint32_t armed = weaponFor(player.profession, 1);
    for (const uint8_t profession : {0, 10, 20, 30}) {
        const uint32_t each = weaponFor(profession, 1);
        if (weapon != player.equipment.end() && itemTemplate(each)->wornType == weapon->second.type)
            armed = each;
    }
    items[worn_slot::kWeapon] =
        garment(armed, weapon == player.equipment.end() ? itemTemplate(armed)->look : weapon->second.look);
    items[worn_slot::kBody] = player.body.level >= 20 ? garment(112, 22) : garment(110, 21);
    if (player.gender == 1) {
        items[worn_slot::kFashionBody] = garment(501, 23);
        items[worn_slot::kFashionBack] = garment(503, 1);
    }
    if (player.mount != 0)
        items[worn_slot::kFashionFace] = garment(kRidersVisor, 1);
    return items;
}

ItemsBySlot& wornBy(Realm& realm, const OtherPlayer& player) {
    Lists& lists = realm.state<Lists>();
    auto [entry, made] = lists.worn.try_emplace(player.roleId);
    if (made) {
        entry->second = wardrobeOf(player);
        for (auto& [slot, item] : entry->second)
            item.id = makeId(0, 0x30000 + ++lists.lastId);
    }
    return entry->second;
}

void describe(Realm& realm, Request& request) {
    const OtherPlayer* player = findPlayer(realm, request.u32());
    if (!player)
        return realm.send(Packet::refusal(kDescription, "That player is not in the world just now."));
    const ItemsBySlot& items = wornBy(realm, *player);
    Packet reply(kDescription);
    reply.u32(player->roleId)
        .string(player->name)
        .u8(player->gender)
        .u8(player->profession)
        .u8(player->nation);
    // The power and the feats of one of the sample's players are those that the boards rank them by.
    const SamplePlayer* record = samplePlayer(player->roleId);
    const uint32_t power = record ? record->power() : player->body.level * 40u + uint32_t(items.size()) * 25u;
    const uint32_t feats = record ? standingOf(realm, *record).feats : player->roleId % 100 * 15;
    reply.u32(power).u32(0).u32(player->mount);
    reply.u16(items.size());
    for (const auto& [slot, item] : items) {
        reply.u16(uint16_t(slot));
        writeItem(reply, item);
    }
    reply.u16(player->body.level).u32(feats).u8(player->roleId == kReclusive);
    realm.send(reply);
}

void detailOfWorn(Realm& realm, Request& request) {
    const OtherPlayer* player = findPlayer(realm, request.u32());
    const Id id = request.id();
    request.u32();
    const auto slot = int16_t(request.u16());
    const ItemsBySlot* items = player ? &wornBy(realm, *player) : nullptr;
    const auto found = items ? items->find(slot) : ItemsBySlot::const_iterator();
    if (!items || found == items->end() || found->second.id != id)
        return realm.send(Packet::refusal(kWornItemDetailReply, "That item is no longer worn."));
    Packet reply(kWornItemDetailReply);
    realm.send(writeDetail(reply, found->second));
}

void guildName(Realm& realm, Request& request) {
    const OtherPlayer* player = findPlayer(realm, request.u32());
    realm.send(Packet(kGuildNameReply).string(player ? player->guild : ""));
}

const Module kOtherPlayers([](Routes& routes) {
    routes.on(kDescribe, describe);
    routes.on(kWornItemDetail, detailOfWorn);
    routes.on(kGuildName, guildName);
});

} // namespace
} // namespace sample
