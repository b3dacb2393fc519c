// Composing fashions: the experience of the other fashions of the fashion bag, offered as materials and used
// up by the compose, raises a fashion level by level; the last level turns it into a finer fashion. A fashion
// that lasts a time is renewed for diamonds.

#include "sample/server/modules/FashionCompose.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace sample {
namespace {

constexpr uint16_t kRenewalAsked = 0x5F0C;
constexpr uint16_t kRenewalOffer = 0x5F0D;
constexpr uint16_t kRenew = 0x5F0E;
constexpr uint16_t kRenewed = 0x5F0F;
constexpr uint16_t kCompInfo = 0x5F10;
constexpr uint16_t kCompInfoReply = 0x5F11;
constexpr uint16_t kMaterials = 0x5F12;
constexpr uint16_t kMaterialsReply = 0x5F13;
constexpr uint16_t kCompose = 0x5F14;
constexpr uint16_t kComposeReply = 0x5F15;
constexpr uint16_t kCompDetail = 0x5F16;
constexpr uint16_t kCompDetailReply = 0x5F17;

/// Which item of a compose a detail is asked for.
enum DetailOf : uint8_t { kTheFashion = 1, kAMaterial = 2, kTheNextFashion = 3, kAnotherItem = 4 };

constexpr int16_t kHighestLevel = 5;
/// What composing to the highest level makes of a fashion's template, when the finer one exists.
constexpr uint32_t kFinerTemplate = 10;
constexpr uint8_t kMostQuality = 5;

using namespace worn_slot;

/// The finer fashions of the wardrobe's own.
const ItemShelf kFinerFashions({
    {.id = 511,
     .name = "Royal Rose Coat",
     .kind = Item::kEquipment,
     .subtype = kFashionBody,
     .quality = 4,
     .icon = 17,
     .price = 80,
     .description = "The rose coat, embroidered in gold thread down to its hem.",
     .extraFlags = Item::kComposes},
    {.id = 512,
     .name = "Royal Rose Trousers",
     .kind = Item::kEquipment,
     .subtype = kFashionLegs,
     .quality = 4,
     .icon = 18,
     .price = 80,
     .description = "Rose silk with a gold seam, fit for a coronation.",
     .extraFlags = Item::kComposes},
    {.id = 513,
     .name = "Royal Feather Wings",
     .kind = Item::kEquipment,
     .subtype = kFashionBack,
     .quality = 5,
     .icon = 15,
     .price = 120,
     .description = "Their white feathers are tipped with gold.",
     .extraFlags = Item::kComposes},
    {.id = 514,
     .name = "Royal Velvet Hat",
     .kind = Item::kEquipment,
     .subtype = kFashionHair,
     .quality = 5,
     .icon = 19,
     .price = 100,
     .description = "Velvet and a peacock's plume: the hat of the court.",
     .extraFlags = Item::kComposes | Item::kRenews},
});

/// A renewal adds a month, for diamonds.
constexpr uint16_t kRenewalDays = 30;
constexpr uint32_t kRenewalDiamonds = 50;

enum Outcome : uint8_t { kNoLevel = 0, kProduced = 1, kLevelUp = 2 };

struct Progress {
    int16_t level = 0;
    int32_t exp = 0;
};

/// A fashion as it was before its first compose since the last undo.
struct Composed {
    Place place;
    int16_t slot;
    Item item;
    Progress progress;
};

struct Wardrobe {
    static constexpr bool kPerRole = true;

    std::map<Id, Progress> progress; ///< By the fashion's id.
    /// What `undoComposes` puts back: the fashions used up as materials, each with its slot of the fashion
    /// bag, and the fashions composed.
    std::vector<std::pair<int16_t, Item>> usedMaterials;
    std::map<Id, Composed> composed;
};

int32_t expOfLevel(int16_t level) {
    return 50 * (level + 2);
}

bool isFashion(const Item& item) {
    return item.kind == Item::kEquipment && item.subtype >= worn_slot::kFashionHair;
}

/// The place of a fashion source: 2 worn, 3 in the fashion bag.
std::optional<Place> placeOf(uint8_t source) {
    if (source == 2)
        return Place::Equipment;
    if (source == 3)
        return Place::FashionBag;
    return std::nullopt;
}

struct Found {
    Place place;
    int16_t slot;
    Item* item;
};

std::optional<Found> findFashion(Realm& realm, const Id& id, uint8_t source) {
    const std::optional<Place> place = placeOf(source);
    if (!place)
        return std::nullopt;
    for (auto& [slot, item] : realm.state<Containers>().at(*place).items) {
        if (item.id == id && isFashion(item))
            return Found{*place, slot, &item};
    }
    return std::nullopt;
}

/// The experience that a fashion gives as a material, by its quality.
uint32_t materialExp(const Item& fashion) {
    constexpr uint32_t kByQuality[] = {30, 50, 70, 90, 120, 200};
    return kByQuality[std::min<size_t>(fashion.quality, std::size(kByQuality) - 1)];
}

/// A fashion of the finest quality asks before it is used up.
bool isPrecious(const Item& fashion) {
    return fashion.quality >= kMostQuality;
}

/// The materials of a compose: the fashions of the fashion bag, other than the one composed, by their slots.
std::vector<std::pair<int16_t, const Item*>> materialsFor(Realm& realm, const Id& composed) {
    std::vector<std::pair<int16_t, const Item*>> materials;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::FashionBag).items) {
        if (isFashion(item) && item.id != composed)
            materials.emplace_back(slot, &item);
    }
    return materials;
}

Packet& writeRow(Packet& packet, uint32_t templateId, uint16_t icon, uint8_t quality) {
    return packet.u32(templateId).u16(icon).u8(quality);
}

/// The gems that composing a fashion further also brings, as the compose info lists them.
constexpr uint32_t kOtherItems[] = {302, 303};

/// What composing the fashion to its highest level makes of it, if anything: the finer fashion, which stays
/// the same piece and lasts as long.
std::optional<Item> finerFashion(const Item& fashion) {
    const uint32_t finer = fashion.templateId + kFinerTemplate;
    if (!itemTemplate(finer))
        return std::nullopt;
    Item made = itemOf(finer);
    made.id = fashion.id;
    made.daysLeft = fashion.daysLeft;
    return made;
}

/// The detail of one item of a compose: the fashion, a material by its unit id, the next fashion, or one of
/// the other items by its template id, which the request carries in the low half of the item's field.
void answerCompDetail(Realm& realm, Request& request) {
    const Id id = request.id();
    const std::optional<Found> found = findFashion(realm, id, request.u8());
    const Id itemField = request.id();
    const uint8_t detailOf = request.u8();
    if (!found)
        return realm.send(Packet::refusal(kCompDetailReply, "That fashion is not at hand."));
    const Item& fashion = *found->item;
    std::optional<Item> shown;
    switch (detailOf) {
    case kTheFashion:
        shown = fashion;
        break;
    case kAMaterial:
        for (const auto& [slot, material] : materialsFor(realm, fashion.id)) {
            if (material->id == itemField)
                shown = *material;
        }
        break;
    case kTheNextFashion:
        shown = finerFashion(fashion);
        break;
    case kAnotherItem: {
        const uint32_t templateId = uint32_t(itemField[0]) | uint32_t(itemField[1]) << 8 |
                                    uint32_t(itemField[2]) << 16 | uint32_t(itemField[3]) << 24;
        if (std::ranges::find(kOtherItems, templateId) != std::end(kOtherItems))
            shown = itemOf(templateId);
        break;
    }
    default:
        break;
    }
    if (!shown)
        return realm.send(Packet::refusal(kCompDetailReply, "That item is not part of this compose."));
    Packet reply(kCompDetailReply);
    realm.send(writeDetail(reply, *shown, &realm));
}

void answerCompInfo(Realm& realm, Request& request) {
    const Id id = request.id();
    const std::optional<Found> found = findFashion(realm, id, request.u8());
    if (!found)
        return realm.send(Packet::refusal(kCompInfoReply, "That fashion is not at hand."));
    const Item& fashion = *found->item;
    const Progress progress = realm.state<Wardrobe>().progress[id];
    const bool highest = progress.level >= kHighestLevel;
    Packet reply(kCompInfoReply);
    reply.id(id).u16(fashion.icon).u8(fashion.quality).string(fashion.name);
    const int32_t need = expOfLevel(progress.level);
    reply.u16(uint16_t(progress.level)).u16(uint16_t(kHighestLevel));
    reply.u32(uint32_t(highest ? 0 : progress.exp)).u32(uint32_t(highest ? 0 : need));
    const int bonus = 12 * progress.level;
    const std::pair<const char*, int> attributes[] = {{"Charm", 20 + 5 * fashion.quality},
                                                      {"Grace", 15 + 4 * fashion.quality},
                                                      {"Vitality", 30 + 6 * fashion.quality},
                                                      {"Poise", 10 + 3 * fashion.quality}};
    reply.u16(std::size(attributes));
    for (const auto& [name, value] : attributes)
        reply.string(name).u16(uint16_t(value + bonus));
    const std::optional<Item> next = finerFashion(fashion);
    if (highest) {
        reply.u16(0).u16(0);
    } else {
        if (next)
            writeRow(reply.u16(1), next->templateId, next->icon, next->quality);
        else
            reply.u16(0);
        reply.u16(std::size(kOtherItems));
        for (const uint32_t templateId : kOtherItems) {
            const Item other = itemOf(templateId);
            writeRow(reply, other.templateId, other.icon, other.quality);
        }
    }
    realm.send(reply);
}

void answerMaterials(Realm& realm, Request& request) {
    const Id id = request.id();
    if (!findFashion(realm, id, request.u8()))
        return realm.send(Packet::refusal(kMaterialsReply, "That fashion is not at hand."));
    Wardrobe& wardrobe = realm.state<Wardrobe>();
    const Progress progress = wardrobe.progress[id];
    Packet reply(kMaterialsReply);
    const int16_t steps = std::max<int16_t>(0, kHighestLevel - progress.level);
    reply.u16(uint16_t(steps));
    for (int16_t step = 0; step < steps; ++step) {
        const int32_t exp = expOfLevel(int16_t(progress.level + step)) - (step == 0 ? progress.exp : 0);
        reply.u32(uint32_t(exp)).u16(uint16_t(12 * (step + 1)));
    }
    const auto materials = materialsFor(realm, id);
    reply.u16(materials.size());
    for (const auto& [slot, material] : materials) {
        const auto level = uint16_t(wardrobe.progress[material->id].level);
        reply.id(material->id).u16(material->icon).u16(level).u8(material->quality).string(material->name);
        reply.u32(materialExp(*material)).u8(isPrecious(*material));
    }
    realm.send(reply);
}

void compose(Realm& realm, Request& request) {
    const Id id = request.id();
    const std::optional<Found> found = findFashion(realm, id, request.u8());
    if (!found)
        return realm.send(Packet::refusal(kComposeReply, "That fashion is not at hand."));
    Wardrobe& wardrobe = realm.state<Wardrobe>();
    Progress progress = wardrobe.progress[id];
    if (progress.level >= kHighestLevel)
        return realm.send(Packet::refusal(kComposeReply, "This fashion is at its highest level."));
    std::vector<Id> used(request.u16());
    for (Id& material : used)
        material = request.id();
    if (used.empty())
        return realm.send(Packet::refusal(kComposeReply, "Tick at least one material first."));
    const auto offered = materialsFor(realm, id);
    std::vector<std::pair<int16_t, Item>> taken;
    int32_t gained = 0;
    for (const Id& material : used) {
        const auto offer =
            std::ranges::find(offered, material, [](const auto& entry) { return entry.second->id; });
        if (offer == offered.end() || std::ranges::count(used, material) > 1)
            return realm.send(Packet::refusal(kComposeReply, "A ticked material is gone."));
        taken.emplace_back(offer->first, *offer->second);
        gained += int32_t(materialExp(*offer->second));
    }
    wardrobe.composed.try_emplace(id, Composed{found->place, found->slot, *found->item, progress});
    for (const auto& [slot, material] : taken) {
        takeItem(realm, Place::FashionBag, slot);
        wardrobe.usedMaterials.emplace_back(slot, material);
    }

    const int16_t before = progress.level;
    progress.exp += gained;
    while (progress.level < kHighestLevel && progress.exp >= expOfLevel(progress.level)) {
        progress.exp -= expOfLevel(progress.level);
        ++progress.level;
    }
    Outcome outcome = progress.level > before ? kLevelUp : kNoLevel;
    Item fashion = *found->item;
    if (progress.level >= kHighestLevel) {
        progress.exp = 0;
        if (const std::optional<Item> finer = finerFashion(fashion)) {
            outcome = kProduced;
            fashion = *finer;
            setItem(realm, found->place, found->slot, fashion);
        }
    }
    wardrobe.progress[fashion.id] = progress;
    realm.send(Packet(kComposeReply).id(fashion.id).u8(outcome));
}

// Renewal.

/// The fashion of a renewal request, or null after a refusal of that reply type.
Found* renewable(Realm& realm, Request& request, uint16_t replyType, std::optional<Found>& found) {
    const Id id = request.id();
    found = findFashion(realm, id, request.u8());
    if (!found) {
        realm.send(Packet::refusal(replyType, "That fashion is not at hand."));
        return nullptr;
    }
    if (!(found->item->flags & Item::kRenews)) {
        realm.send(Packet::refusal(replyType, "That fashion lasts for ever."));
        return nullptr;
    }
    return &*found;
}

void offerRenewal(Realm& realm, Request& request) {
    std::optional<Found> found;
    if (const Found* fashion = renewable(realm, request, kRenewalOffer, found))
        realm.send(Packet(kRenewalOffer)
                       .string("Renew the " + fashion->item->name + " for " + std::to_string(kRenewalDays) +
                               " more days for " + std::to_string(kRenewalDiamonds) + " diamonds?"));
}

void renew(Realm& realm, Request& request) {
    std::optional<Found> found;
    const Found* fashion = renewable(realm, request, kRenewed, found);
    if (!fashion)
        return;
    if (!changePurse(realm, kDiamondPurse, -int64_t(kRenewalDiamonds)))
        return realm.send(Packet::refusal(kRenewed, "You have not enough diamonds."));
    Item renewed = *fashion->item;
    renewed.daysLeft = uint16_t(renewed.daysLeft + kRenewalDays);
    setItem(realm, fashion->place, fashion->slot, renewed);
    realm.send(Packet(kRenewed));
}

const Module kFashionCompose([](Routes& routes) {
    routes.on(kRenewalAsked, offerRenewal);
    routes.on(kRenew, renew);
    routes.on(kCompInfo, answerCompInfo);
    routes.on(kMaterials, answerMaterials);
    routes.on(kCompose, compose);
    routes.on(kCompDetail, answerCompDetail);
});

} // namespace

void setFashionGrade(Realm& realm, const Id& fashion, int16_t level, int32_t exp) {
    realm.state<Wardrobe>().progress[fashion] = {std::clamp<int16_t>(level, 0, kHighestLevel), exp};
}

void undoComposes(Realm& realm) {
    Wardrobe& wardrobe = realm.state<Wardrobe>();
    for (const auto& [id, before] : wardrobe.composed) {
        wardrobe.progress[id] = before.progress;
        setItem(realm, before.place, before.slot, before.item);
    }
    wardrobe.composed.clear();
    for (const auto& [slot, material] : wardrobe.usedMaterials)
        setItem(realm, Place::FashionBag, slot, material);
    wardrobe.usedMaterials.clear();
}

} // namespace sample
