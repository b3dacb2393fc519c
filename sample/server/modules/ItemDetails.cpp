// The detail record of an item, made up from what the item is, and the requests that ask for one.

#include "sample/server/modules/ItemDetails.h"

#include "sample/server/modules/Awakening.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Forge.h"
#include "sample/server/modules/GemWorks.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <optional>

namespace sample {
namespace {

constexpr uint16_t kItemDetail_playerReply = 0x250A;
constexpr uint16_t kGetItemObtainDetilReply = 0x2511;
constexpr uint16_t kReqRoleBagDetailCacheReply = 0x2516;
constexpr uint16_t kItemDetail_equipReply = 0x2809;
constexpr uint16_t kReqEquipDetailCacheReply = 0x2822;
constexpr uint16_t kDepotDetailItemReply = 0x2908;
constexpr uint16_t kFashionItemDetail_playerReply = 0x6808;
constexpr uint16_t kGetItemObtainFashionDetilReply = 0x6813;
constexpr uint16_t kReqFashBagDetailCacheReply = 0x6815;

constexpr uint16_t kItemDetail_player = 0x2509;
constexpr uint16_t kGetItemObtainDetil = 0x2510;
constexpr uint16_t kReqRoleBagDetailCache = 0x2515;
constexpr uint16_t kItemDetail_equip = 0x2808;
constexpr uint16_t kReqEquipDetailCache = 0x2821;
constexpr uint16_t kReqItemCache = 0x2823;
constexpr uint16_t kReqItemCacheReply = 0x2824;
constexpr uint16_t kDepotDetailItem = 0x2907;
constexpr uint16_t kFashionItemDetail_player = 0x6807;
constexpr uint16_t kGetItemObtainFashionDetil = 0x6812;
constexpr uint16_t kReqFashBagDetailCache = 0x6814;

/// The price group that ends a record: none, or a price in diamonds, as the mall asks it.
enum PriceKind : uint8_t { kNoPrice = 0, kDiamondPrice = 2 };
constexpr uint8_t kAnyGender = 2;
/// A weapon's stances, by the line of professions that fights with it: the sword, the glaive, the bow and
/// the staff. A profession's code is ten times its line, and its rank.
constexpr uint16_t kStances[] = {1, 3, 5, 7};
constexpr uint8_t kFirstRank = 1;
constexpr uint8_t kMageLine = 3;
constexpr uint8_t kArcherLine = 2;
/// The parts that have a name.
constexpr uint8_t kPartCount = 21;
/// The piece that the demo recipe consumes, as its detail shows it.
constexpr uint32_t kRecipeSword = 102;
/// What the demo recipe makes, and the one piece of the Sunforged set that the sample has.
constexpr uint32_t kSunforgedBlade = 106;

struct Attribute {
    const char* name;
    int32_t value;
};

void writeAttributes(Packet& packet, std::initializer_list<Attribute> list, int32_t scale, int32_t bonus) {
    packet.u8(list.size());
    for (const Attribute& entry : list)
        packet.string(entry.name).u32(0).u32(uint32_t(entry.value * scale)).u32(0).u32(uint32_t(bonus));
}

/// The line of professions whose weapon it is; none for what any profession wears.
std::optional<uint8_t> weaponLine(const Item& item) {
    if (item.subtype != worn_slot::kWeapon)
        return std::nullopt;
    const auto stance = std::ranges::find(kStances, item.wornType);
    if (stance == std::end(kStances))
        return std::nullopt;
    return uint8_t(stance - std::begin(kStances));
}

/// The score against that of what is worn in the item's slot, which for the worn item itself is none.
void writeScores(Packet& packet, const Item& item, Realm* realm) {
    // Fashion adds nothing to the power, but is scored as the rest by its quality and refining.
    const bool fashion = item.subtype >= worn_slot::kFashionHair;
    const auto score =
        fashion ? 100 * (item.quality + 1) + 25 * int32_t(item.refineLevel) : int32_t(gearScoreOf(item));
    int32_t difference = 0;
    if (realm) {
        const Item* worn = realm->state<Containers>().find(Place::Equipment, int16_t(item.subtype));
        if (!worn || worn->id != item.id)
            difference = fashion ? 0 : score - (worn ? int32_t(gearScoreOf(*worn)) : 0);
    }
    packet.u32(uint32_t(score)).u32(uint32_t(difference));
    packet.u32(item.refineLevel != 0 ? uint32_t(score / 2) : 0).u32(0);
    packet.u32(0).u32(0).u32(0).u32(0);
}

/// A gem's attributes, as its own detail and the socket that holds it list them: the flat ones, then those in
/// hundredths of a per cent.
void writeGemAttributes(Packet& packet, const Item& gem) {
    packet.u8(1).string("Strength").u32(0).u32(12 * (gem.quality + 1u));
    packet.u8(1).string("Critical hits").u32(0).u32(120);
}

/// The sockets that the forge has punched, each with the gem that it holds or empty.
void writeSockets(Packet& packet, const Item& item, Realm* realm) {
    const Forged forged = forgedOrFresh(realm, item);
    const uint8_t punched = std::min(forged.punched, kForgeSockets);
    packet.u8(kForgeSockets).u8(punched);
    for (uint8_t socket = 1; socket <= punched; ++socket) {
        const auto set = forged.gems.find(socket);
        if (set == forged.gems.end()) {
            packet.u32(0);
            continue;
        }
        const Item& gem = set->second;
        packet.u32(gem.templateId).string(gem.name).u8(gem.quality).u16(gem.icon);
        writeGemAttributes(packet, gem);
    }
}

/// The Sunforged set: its pieces, of which the sample makes the blade alone, and what wearing them brings.
struct SuitPiece {
    const char* name;
    uint32_t templateId; ///< 0 for a piece that nobody can come by.
};
constexpr SuitPiece kSunforgedPieces[] = {{"Sunforged blade", kSunforgedBlade},
                                          {"Sunforged helm", 0},
                                          {"Sunforged plate", 0},
                                          {"Sunforged greaves", 0}};
struct SuitEffect {
    const char* text;
    uint8_t pieces;
};
// Each fits on one line of the set page, beside the count of pieces.
constexpr SuitEffect kSunforgedEffects[] = {{"Strength +30", 2}, {"Crit. hits +5%", 4}};

bool wears(Realm* realm, uint32_t templateId) {
    if (!realm || templateId == 0)
        return false;
    const auto& worn = realm->state<Containers>().at(Place::Equipment).items;
    return std::ranges::any_of(worn, [&](const auto& each) { return each.second.templateId == templateId; });
}

/// A set counts the pieces that the role wears, wherever the piece described lies.
void writeSuit(Packet& packet, const Item& item, Realm* realm) {
    if (item.templateId != kSunforgedBlade) {
        packet.u8(0);
        return;
    }
    uint8_t owned = 0;
    for (const SuitPiece& piece : kSunforgedPieces)
        owned = uint8_t(owned + (wears(realm, piece.templateId) ? 1 : 0));
    packet.u8(1).string("Sunforged set").u8(owned).u8(std::size(kSunforgedPieces));
    for (const SuitPiece& piece : kSunforgedPieces)
        packet.string(piece.name).u8(wears(realm, piece.templateId) ? 1 : 0);
    packet.u8(std::size(kSunforgedEffects));
    for (const SuitEffect& effect : kSunforgedEffects)
        packet.string(effect.text).u8(owned >= effect.pieces ? 1 : 0).u8(effect.pieces);
}

void writeEquipment(Packet& packet, const Item& item, Realm* realm) {
    // The part names are numbered as the worn slots.
    const uint8_t part = item.subtype < kPartCount ? item.subtype : 0;
    packet.u8(kAnyGender).u8(part).u16(0);
    const std::optional<uint8_t> line = weaponLine(item);
    if (line) {
        const bool matches = !realm || fitsProfession(item, realm->state<Role>().profession);
        packet.u8(1).u8(uint8_t(10 * *line + kFirstRank)).u8(matches ? 1 : 0).string("");
    } else {
        packet.u8(0).u8(1).string("");
    }
    packet.u32(0).u32(0);
    writeScores(packet, item, realm);
    const int32_t grade = item.quality + 1;
    const EquipmentFigures figures = equipmentFiguresOf(item);
    // Each line of professions finds its own attributes on its weapons.
    if (line == kMageLine)
        writeAttributes(packet, {{"Intelligence", 8}, {"Spirit", 6}, {"Stamina", 4}}, grade, 0);
    else if (line == kArcherLine)
        writeAttributes(packet, {{"Agility", 8}, {"Stamina", 6}, {"Strength", 4}}, grade, 0);
    else
        writeAttributes(packet, {{"Strength", 8}, {"Stamina", 6}, {"Agility", 4}}, grade, 0);
    packet.u8(1).string(line == kMageLine ? "Magic attack" : "Attack");
    packet.u32(uint32_t(figures.attackLow)).u32(uint32_t(figures.attackHigh));
    packet.u32(uint32_t(figures.refine.attack)).u32(uint32_t(figures.refine.attack));
    packet.u8(2).string("Critical hits").u32(0).u32(uint32_t(figures.critical)).u32(0);
    packet.u32(uint32_t(figures.refine.critical));
    packet.string("Dodge").u32(0).u32(uint32_t(75 * grade)).u32(0).u32(0);
    packet.u8(uint8_t(item.refineLevel));
    if (item.refineLevel != 0) {
        packet.u8(1).string("Attack").u32(0).u32(uint32_t(figures.refine.attack)).u32(0).u32(0);
        packet.u8(1).string("Critical hits").u32(0).u32(uint32_t(figures.refine.critical)).u32(0).u32(0);
    }
    writeSockets(packet, item, realm);
    writeSuit(packet, item, realm);
    // The royal smiths mark what they forge, the Sunforged pieces; what comes from a dungeon's chest or a
    // shop carries no mark of theirs.
    const bool marked = std::ranges::any_of(kSunforgedPieces, [&](const SuitPiece& piece) {
        return piece.templateId != 0 && piece.templateId == item.templateId;
    });
    packet.u8(marked ? 1 : 0);
    if (marked)
        packet.string("Forged in the royal smithy.");
    packet.u16(0);
    if (realm)
        writeDetailAwakening(packet, *realm, item);
    else
        packet.u8(0);
}

Packet& writeEntry(Packet& packet, const Item& item) {
    return packet.u32(item.templateId).u16(item.icon).u8(item.quality).string(item.name);
}

/// The demo recipe: a sword, iron ore and rubies make a sunforged blade.
void writeRecipe(Packet& packet, Realm* realm) {
    writeEntry(packet.u8(1), itemOf(kRecipeSword)).u8(0);
    if (realm)
        writeComposeCandidates(packet, *realm);
    else
        packet.u16(0);
    // Each material: how many the recipe needs, then how many the bag holds.
    const auto have = [&](uint32_t templateId) {
        return uint16_t(realm ? std::min<uint32_t>(bagCountOf(*realm, templateId), UINT16_MAX) : 0);
    };
    packet.u16(uint16_t(std::size(kRecipeMaterials)));
    for (const RecipeMaterial& material : kRecipeMaterials)
        writeEntry(packet, itemOf(material.templateId)).u16(material.count).u16(have(material.templateId));
    const Item made = itemOf(kSunforgedBlade);
    packet.u32(made.templateId).string(made.name).u8(made.quality).u16(made.icon).u32(kRecipeGold);
}

void writeKindGroup(Packet& packet, const Item& item, Realm* realm) {
    packet.u8(item.kind);
    switch (item.kind) {
    case Item::kEquipment:
        return writeEquipment(packet, item, realm);
    case Item::kGem:
        return writeGemAttributes(packet, item);
    case Item::kRecipe:
        return writeRecipe(packet, realm);
    default:
        packet.u8(0).u32(0).u32(0);
        return;
    }
}

/// The template's own words; a fashion that lasts a time says how long it has left.
std::string shownDescription(const Item& item) {
    if (item.daysLeft > 0)
        return "Lasts " + std::to_string(item.daysLeft) + (item.daysLeft == 1 ? " more day." : " more days.");
    return descriptionOf(item.templateId);
}

/// Refuses when the slot holds nothing, or another item than the one named.
void answerDetail(Realm& realm, uint16_t replyType, Place place, int16_t slot, const Id& id) {
    const Item* item = realm.state<Containers>().find(place, slot);
    if (!item || item->id != id)
        return realm.send(Packet::refusal(replyType, "That item is gone."));
    Packet reply(replyType);
    realm.send(writeDetail(reply, *item, &realm));
}

std::pair<Place, int16_t> findById(Containers& own, const Id& id) {
    for (Place place : {Place::Bag, Place::FashionBag, Place::Equipment, Place::Warehouse}) {
        for (const auto& [slot, item] : own.at(place).items) {
            if (item.id == id)
                return {place, slot};
        }
    }
    return {Place::Bag, -1};
}

/// The detail of every item of a container, each after its slot.
Packet detailCache(Realm& realm, uint16_t replyType, Place place) {
    const Container& container = realm.state<Containers>().at(place);
    Packet packet(replyType);
    packet.u16(container.items.size());
    for (const auto& [slot, item] : container.items)
        writeDetail(packet.u16(uint16_t(slot)), item, &realm);
    return packet;
}

void answerObtained(Realm& realm, uint16_t replyType, Request& request) {
    const Id id = request.id();
    const auto [place, slot] = findById(realm.state<Containers>(), id);
    answerDetail(realm, replyType, place, slot, id);
}

} // namespace

int16_t requiredLevelOf(const Item& item) {
    // The plainest equipment is for the first level on.
    return item.kind == Item::kEquipment ? int16_t(std::max(1, 5 * item.quality)) : -1;
}

bool fitsProfession(const Item& item, uint8_t profession) {
    const std::optional<uint8_t> line = weaponLine(item);
    return !line || profession / 10 == *line;
}

RefineGain refineGainAt(uint16_t level) {
    return {.attack = 4 * int32_t(level), .critical = 25 * int32_t(level)};
}

EquipmentFigures equipmentFiguresOf(const Item& item) {
    const int32_t grade = item.quality + 1;
    return {.attackLow = 20 * grade,
            .attackHigh = 28 * grade,
            .critical = 150 * grade,
            .refine = refineGainAt(item.refineLevel)};
}

Packet& writeDetail(Packet& packet, const Item& item, Realm* realm) {
    return writeDetailBeforePrice(packet, item, realm).u8(kNoPrice);
}

Packet& writeDetailInDiamonds(Packet& packet, const Item& item, uint32_t diamonds, Realm& realm) {
    return writeDetailBeforePrice(packet, item, &realm).u8(kDiamondPrice).u32(diamonds);
}

Packet& writeDetailBeforePrice(Packet& packet, const Item& item, Realm* realm) {
    notePlaceholder(item);
    const int16_t requiredLevel = requiredLevelOf(item);
    packet.u32(item.templateId).u16(item.icon).string(item.name).u16(item.count);
    packet.u16(uint16_t(requiredLevel)).u8(item.quality).u8(1).u8(item.flags & Item::kSellable ? 1 : 0);
    packet.u8(0).u32(item.price).string(shownDescription(item)).u32(item.flags);
    writeKindGroup(packet, item, realm);
    return packet;
}

const Module kItemDetails([](Routes& routes) {
    routes.on(kItemDetail_player, [](Realm& realm, Request& request) {
        const auto slot = int16_t(request.u16());
        answerDetail(realm, kItemDetail_playerReply, Place::Bag, slot, request.id());
    });
    routes.on(kItemDetail_equip, [](Realm& realm, Request& request) {
        const auto slot = int16_t(request.u16());
        answerDetail(realm, kItemDetail_equipReply, Place::Equipment, slot, request.id());
    });
    routes.on(kFashionItemDetail_player, [](Realm& realm, Request& request) {
        const auto slot = int16_t(request.u16());
        answerDetail(realm, kFashionItemDetail_playerReply, Place::FashionBag, slot, request.id());
    });
    routes.on(kDepotDetailItem, [](Realm& realm, Request& request) {
        request.id();
        const auto slot = int16_t(request.u16());
        answerDetail(realm, kDepotDetailItemReply, Place::Warehouse, slot, request.id());
    });
    routes.on(kGetItemObtainDetil, [](Realm& realm, Request& request) {
        answerObtained(realm, kGetItemObtainDetilReply, request);
    });
    routes.on(kReqRoleBagDetailCache, [](Realm& realm, Request&) {
        realm.send(detailCache(realm, kReqRoleBagDetailCacheReply, Place::Bag));
    });
    routes.on(kReqEquipDetailCache, [](Realm& realm, Request&) {
        realm.send(detailCache(realm, kReqEquipDetailCacheReply, Place::Equipment));
    });
    routes.on(kReqFashBagDetailCache, [](Realm& realm, Request&) {
        realm.send(detailCache(realm, kReqFashBagDetailCacheReply, Place::FashionBag));
    });
    routes.on(kReqItemCache, [](Realm& realm, Request& request) {
        const auto place = Place(request.u8());
        const auto slot = int16_t(request.u16());
        const Item* item = realm.state<Containers>().find(place, slot);
        if (place >= Place::Equipment && place <= Place::FashionBag && item)
            realm.send(writeDetail(Packet(kReqItemCacheReply).u8(uint8_t(place)).u16(uint16_t(slot)), *item,
                                   &realm));
    });
    routes.on(kGetItemObtainFashionDetil, [](Realm& realm, Request& request) {
        answerObtained(realm, kGetItemObtainFashionDetilReply, request);
    });
});

} // namespace sample
