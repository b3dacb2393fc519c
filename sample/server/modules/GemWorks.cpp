// The gem works: composing three gems into the next of their line, transforming a gem with another into a
// third, and exchanging gems one for one, each for money and with the role's month card; the descriptions of
// the gems and materials that those screens show; and the compose of the demo recipe, which consumes one of
// the role's swords, after taking out its gems for a fee if the player wishes, and the materials and gold
// that the recipe lists.

#include "sample/server/modules/GemWorks.h"

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kCompInfo = 0x5F00;
constexpr uint16_t kComp = 0x5F02;
constexpr uint16_t kCompDetail = 0x5F04;
constexpr uint16_t kChangeInfo = 0x5F18;
constexpr uint16_t kChange = 0x5F20;
constexpr uint16_t kChangeDetail = 0x5F22;
constexpr uint16_t kExchangeInfo = 0x5F2C;
constexpr uint16_t kExchange = 0x5F2E;
constexpr uint16_t kExchangeDetail = 0x5F30;
constexpr uint16_t kGoodsDetail = 0x2B50;
constexpr uint16_t kComposeEquip = 0x5F06;
constexpr uint16_t kRemoveGems = 0x5F0A;

/// The answer to a question about a gem that the role no longer has.
constexpr uint8_t kNoneLeft = 2;
constexpr uint8_t kBagGem = 0;

constexpr uint32_t kSunleaf = 402;
/// What the demo recipe makes.
constexpr uint32_t kSunforgedBlade = 106;

/// The gems that the works make of the bag's own.
const ItemShelf kFinerGems({
    {.id = 311,
     .name = "Flawless Ruby",
     .kind = Item::kGem,
     .quality = 3,
     .icon = 25,
     .price = 90,
     .description = "Three rubies made one, without a cloud in it; set it for more strength."},
    {.id = 312,
     .name = "Flawless Sapphire",
     .kind = Item::kGem,
     .quality = 4,
     .icon = 26,
     .price = 120,
     .description = "Three sapphires made one, clear as a winter sky; set it for more wisdom."},
    {.id = 313,
     .name = "Flawless Emerald",
     .kind = Item::kGem,
     .quality = 5,
     .icon = 27,
     .price = 150,
     .description = "Three emeralds made one, green to the core; set it for more agility."},
    {.id = 321,
     .name = "Star Ruby",
     .kind = Item::kGem,
     .quality = 4,
     .icon = 25,
     .price = 110,
     .description = "A six-rayed star shines in it; set it for strength and a keener eye."},
    {.id = 322,
     .name = "Moon Sapphire",
     .kind = Item::kGem,
     .quality = 4,
     .icon = 26,
     .price = 110,
     .description = "It glows faintly at night; set it for wisdom and a calmer mind."},
});

/// Every item that these screens name, with the bag's own gems and materials among them.
const std::vector<Item>& catalogue() {
    static const std::vector<Item> items = [] {
        std::vector<Item> all;
        for (const uint32_t id :
             {kRuby, kSapphire, kEmerald, 311u, 312u, 313u, 321u, 322u, kIronOre, kSunleaf})
            all.push_back(itemOf(id));
        return all;
    }();
    return items;
}

const Item* known(uint32_t templateId) {
    const auto& items = catalogue();
    const auto found = std::ranges::find(items, templateId, &Item::templateId);
    return found == items.end() ? nullptr : &*found;
}

/// One composition: three gems and a sunleaf make the next gem of the line.
struct Recipe {
    uint32_t gem;
    uint32_t product;
    uint16_t gemsPerRun = 3;
    uint16_t sunleafPerRun = 1;
    uint32_t money = 400;
};
constexpr Recipe kRecipes[] = {{kRuby, 311}, {kSapphire, 312}, {kEmerald, 313, 3, 0, 900}};

/// A transformation of the source gem: each takes one of `required` and two iron ores.
struct Change {
    uint32_t source;
    uint32_t required;
    uint32_t product;
};
constexpr Change kChanges[] = {{kRuby, kSapphire, 321}, {kRuby, kEmerald, 322}, {kSapphire, kRuby, 321}};
constexpr uint32_t kOrePerChange = 2;
constexpr uint32_t kMoneyPerChange = 600;

constexpr uint32_t kTradedGems[] = {kRuby, kSapphire, kEmerald};
constexpr uint32_t kFeePerExchange = 250;

bool isTraded(uint32_t gem) {
    return std::ranges::find(kTradedGems, gem) != std::end(kTradedGems);
}

/// The month card's rate: the first runs take the usual second material, the others two each.
struct MonthCard {
    bool held = true;
    uint32_t times = 3;
    uint32_t rateAfter = 2;
};

uint16_t owned(Realm& realm, uint32_t templateId) {
    return uint16_t(std::min<uint32_t>(bagCountOf(realm, templateId), UINT16_MAX));
}

/// Takes that many from the bag's stacks, or nothing when there are fewer.
bool take(Realm& realm, uint32_t templateId, uint32_t count) {
    return useUpFromBag(realm, templateId, count);
}

/// What the works make: gems that may be composed, transformed and exchanged again.
Item madeGem(uint32_t templateId, uint32_t count) {
    Item made = itemOf(templateId, uint16_t(std::min<uint32_t>(count, UINT16_MAX)));
    made.flags |= Item::kGemComposes | Item::kGemTransforms | Item::kGemExchanges;
    return made;
}

/// Whether the bag has room for what the works would make, before anything is paid or taken.
bool hasRoomFor(Realm& realm, uint32_t templateId, uint32_t count) {
    return bagSlotsNeeded(realm, {madeGem(templateId, count)}) <= freeBagSlots(realm);
}

/// Onto the stacks of the same gem as far as they have room, the rest into free slots.
void give(Realm& realm, uint32_t templateId, uint32_t count) {
    if (known(templateId) && count > 0)
        putIntoBag(realm, {madeGem(templateId, count)});
}

constexpr std::string_view kBagFull = "Your bag is full.";

/// A record without slot, whose count is what the role owns.
Packet& writeOwned(Packet& packet, Realm& realm, uint32_t templateId) {
    Item item = known(templateId) ? *known(templateId) : itemOf(templateId);
    item.count = owned(realm, templateId);
    return writeItem(packet, item);
}

bool pay(Realm& realm, uint32_t cost) {
    return changePurse(realm, kGoldPurse, -int64_t(cost));
}

const Recipe* recipeOf(uint32_t gem) {
    const auto found = std::ranges::find(kRecipes, gem, &Recipe::gem);
    return found == std::end(kRecipes) ? nullptr : &*found;
}

void compInfo(Realm& realm, Request& request) {
    const uint8_t mode = request.u8();
    if (mode != kBagGem)
        return realm.send(Packet::refusal(kCompInfo + 1, "Take the gem out of its socket to compose it."));
    const Recipe* recipe = recipeOf(request.u32());
    if (!recipe)
        return realm.send(Packet::refusal(kCompInfo + 1, "This gem is the finest of its line."));
    const uint16_t gems = owned(realm, recipe->gem);
    if (gems == 0)
        return realm.send(Packet(kCompInfo + 1, kNoneLeft));
    uint32_t most = gems / recipe->gemsPerRun;
    if (recipe->sunleafPerRun != 0)
        most = std::min<uint32_t>(most, owned(realm, kSunleaf) / recipe->sunleafPerRun);
    most = std::min(most, realm.state<Role>().money / recipe->money);
    const MonthCard card;
    Packet reply(kCompInfo + 1);
    reply.u16(uint16_t(most));
    writeOwned(reply, realm, recipe->gem).u16(recipe->gemsPerRun);
    writeOwned(reply, realm, kSunleaf).u16(recipe->sunleafPerRun).u32(recipe->money);
    writeOwned(reply, realm, recipe->product);
    realm.send(reply.u8(card.held).u32(card.times).u32(card.rateAfter));
}

uint32_t sunleafFor(const Recipe& recipe, uint32_t runs, const MonthCard& card) {
    if (card.held && runs >= card.times)
        return recipe.sunleafPerRun * card.times + (runs - card.times) * card.rateAfter;
    return recipe.sunleafPerRun * runs;
}

void compose(Realm& realm, Request& request) {
    const uint8_t mode = request.u8();
    if (mode != kBagGem)
        return realm.send(Packet::refusal(kComp + 1, "Take the gem out of its socket to compose it."));
    const Recipe* recipe = recipeOf(request.u32());
    const uint16_t runs = request.u16();
    const MonthCard card;
    if (!recipe || runs == 0)
        return realm.send(Packet::refusal(kComp + 1, "There is nothing to compose."));
    const uint32_t gems = uint32_t(recipe->gemsPerRun) * runs;
    const uint32_t sunleaf = recipe->sunleafPerRun == 0 ? 0 : sunleafFor(*recipe, runs, card);
    if (owned(realm, recipe->gem) < gems)
        return realm.send(Packet::refusal(kComp + 1, "You have not enough gems for that."));
    if (owned(realm, kSunleaf) < sunleaf)
        return realm.send(Packet::refusal(kComp + 1, "You have not enough sunleaf for that."));
    if (!hasRoomFor(realm, recipe->product, runs))
        return realm.send(Packet::refusal(kComp + 1, kBagFull));
    if (!pay(realm, recipe->money * runs))
        return realm.send(Packet::refusal(kComp + 1, tooLittleIn(kGoldPurse)));
    take(realm, recipe->gem, gems);
    take(realm, kSunleaf, sunleaf);
    give(realm, recipe->product, runs);
    realm.send(Packet(kComp + 1).u8(card.held).u32(card.times));
}

void changeInfo(Realm& realm, Request& request) {
    const uint32_t source = request.u32();
    std::vector<Change> options;
    std::ranges::copy_if(kChanges, std::back_inserter(options),
                         [&](const Change& each) { return each.source == source; });
    if (!known(source))
        return realm.send(Packet::refusal(kChangeInfo + 1, "That gem cannot be transformed."));
    if (owned(realm, source) == 0)
        return realm.send(Packet(kChangeInfo + 1, kNoneLeft));
    const MonthCard card;
    Packet reply(kChangeInfo + 1);
    writeOwned(reply, realm, source).u32(kMoneyPerChange);
    writeOwned(reply, realm, kIronOre).u32(kOrePerChange).u8(0).u8(uint8_t(options.size()));
    for (const Change& option : options) {
        writeOwned(reply, realm, option.required);
        writeOwned(reply, realm, option.product);
    }
    realm.send(reply.u8(card.held).u32(card.times).u32(card.rateAfter));
}

void change(Realm& realm, Request& request) {
    const uint32_t source = request.u32();
    const uint32_t required = request.u32();
    const uint32_t count = request.u32();
    const auto found = std::ranges::find_if(
        kChanges, [&](const Change& each) { return each.source == source && each.required == required; });
    if (found == std::end(kChanges) || count == 0)
        return realm.send(Packet::refusal(kChange + 1, "Those gems do not go together."));
    if (owned(realm, source) < count || owned(realm, required) < count)
        return realm.send(Packet::refusal(kChange + 1, "You have not enough of the gems for that."));
    if (owned(realm, kIronOre) < count * kOrePerChange)
        return realm.send(Packet::refusal(kChange + 1, "You have not enough iron ore for that."));
    if (!hasRoomFor(realm, found->product, count))
        return realm.send(Packet::refusal(kChange + 1, kBagFull));
    if (!pay(realm, kMoneyPerChange * count))
        return realm.send(Packet::refusal(kChange + 1, tooLittleIn(kGoldPurse)));
    take(realm, source, count);
    take(realm, required, count);
    take(realm, kIronOre, count * kOrePerChange);
    give(realm, found->product, count);
    const MonthCard card;
    realm.send(Packet(kChange + 1).u8(card.held).u32(card.times));
}

Packet& writeEntry(Packet& packet, Realm& realm, const Item& gem) {
    return packet.u32(gem.templateId)
        .string(gem.name)
        .u16(owned(realm, gem.templateId))
        .u16(gem.icon)
        .u8(gem.quality)
        .u8(1);
}

void exchangeInfo(Realm& realm, Request& request) {
    const uint32_t source = request.u32();
    if (!isTraded(source))
        return realm.send(Packet::refusal(kExchangeInfo + 1, "That gem cannot be exchanged."));
    if (owned(realm, source) == 0)
        return realm.send(Packet(kExchangeInfo + 1, kNoneLeft));
    Packet reply(kExchangeInfo + 1);
    writeEntry(reply, realm, *known(source)).u16(uint16_t(std::size(kTradedGems) - 1));
    for (uint32_t target : kTradedGems)
        if (target != source)
            writeEntry(reply, realm, *known(target));
    realm.send(reply.u32(kFeePerExchange));
}

void exchange(Realm& realm, Request& request) {
    const uint32_t source = request.u32();
    const uint32_t target = request.u32();
    const uint32_t count = request.u32();
    if (source == target || !isTraded(source) || !isTraded(target) || count == 0)
        return realm.send(Packet::refusal(kExchange + 1, "Those gems cannot be exchanged."));
    if (owned(realm, source) < count)
        return realm.send(Packet::refusal(kExchange + 1, "You have not enough of the gem for that."));
    if (!hasRoomFor(realm, target, count))
        return realm.send(Packet::refusal(kExchange + 1, kBagFull));
    if (!pay(realm, kFeePerExchange * count))
        return realm.send(Packet::refusal(kExchange + 1, "You cannot pay the fee."));
    take(realm, source, count);
    give(realm, target, count);
    realm.send(Packet(kExchange + 1));
}

// The compose of the demo recipe.

constexpr uint32_t kRecipe = 701;
/// Where a candidate lies, as the compose record says.
enum Location : uint8_t { kInBag = 1, kWorn = 2 };

/// The gems set in the swords that the recipe can consume, by template.
struct SwordGems {
    bool held = false;
    uint32_t removalFee = 0;
};
struct ComposeStock {
    static constexpr bool kPerRole = true;
    std::map<uint32_t, SwordGems> gems{{102, {true, 500}}, {100, {true, 0}}, {101, {}}};
};

Place placeOf(uint8_t location) {
    return location == kInBag ? Place::Bag : Place::Equipment;
}

/// The slot of the candidate with that id, in the place that its location names.
std::optional<int16_t> findCandidate(Realm& realm, const Id& id, uint8_t location) {
    const auto& stock = realm.state<ComposeStock>().gems;
    for (const auto& [slot, item] : realm.state<Containers>().at(placeOf(location)).items)
        if (item.id == id && stock.contains(item.templateId))
            return slot;
    return std::nullopt;
}

void removeGems(Realm& realm, Request& request) {
    const Id id = request.id();
    const uint8_t location = request.u8();
    const auto slot = findCandidate(realm, id, location);
    auto& stock = realm.state<ComposeStock>().gems;
    SwordGems* gems = nullptr;
    if (slot)
        gems = &stock[realm.state<Containers>().find(placeOf(location), *slot)->templateId];
    if (!gems || !gems->held)
        return realm.send(Packet::refusal(kRemoveGems + 1, "That piece holds no gems."));
    if (!pay(realm, gems->removalFee))
        return realm.send(Packet::refusal(kRemoveGems + 1, tooLittleIn(kGoldPurse)));
    *gems = {};
    realm.send(Packet(kRemoveGems + 1).id(id));
}

void composeEquipment(Realm& realm, Request& request) {
    const Id recipeId = request.id();
    const bool withMaterial = request.u8() == 1;
    const Id materialId = withMaterial ? request.id() : Id{};
    const uint8_t location = request.u8();
    Containers& own = realm.state<Containers>();
    std::optional<int16_t> recipeSlot;
    for (const auto& [slot, item] : own.at(Place::Bag).items)
        if (item.id == recipeId && item.templateId == kRecipe)
            recipeSlot = slot;
    const auto materialSlot = withMaterial ? findCandidate(realm, materialId, location) : std::nullopt;
    if (!recipeSlot || !materialSlot)
        return realm.send(Packet::refusal(kComposeEquip + 1, "The recipe needs one of your swords."));
    // The recipe takes all that it lists, or nothing.
    for (const RecipeMaterial& material : kRecipeMaterials) {
        const uint32_t held = bagCountOf(realm, material.templateId);
        if (held < material.count)
            return realm.send(Packet::refusal(kComposeEquip + 1, itemOf(material.templateId).name + ": " +
                                                                     std::to_string(held) + " of the " +
                                                                     std::to_string(material.count) +
                                                                     " that the recipe needs."));
    }
    if (!pay(realm, kRecipeGold))
        return realm.send(Packet::refusal(kComposeEquip + 1, tooLittleIn(kGoldPurse)));
    for (const RecipeMaterial& material : kRecipeMaterials)
        useUpFromBag(realm, material.templateId, material.count);
    takeItem(realm, placeOf(location), *materialSlot);
    takeItem(realm, Place::Bag, *recipeSlot);
    // The recipe's slot is free again, so the blade has room.
    giveItems(realm, {itemOf(kSunforgedBlade)});
    realm.send(Packet(kComposeEquip + 1));
}

void describe(Realm& realm, uint16_t reply, uint32_t templateId) {
    const Item* item = known(templateId);
    // Of the goods, the works describe the gems; other modules describe theirs, as the forge its materials.
    if (reply == kGoodsDetail + 1 && (!item || item->kind != Item::kGem))
        return;
    // The compose of the recipe shows what it makes and takes, which may be any item.
    if (!item && !itemTemplate(templateId))
        return realm.send(Packet::refusal(reply, "Nothing is known of that item."));
    Packet detail(reply);
    realm.send(writeDetail(detail, item ? *item : itemOf(templateId), &realm));
}

} // namespace

void writeComposeCandidates(Packet& packet, Realm& realm) {
    const auto& stock = realm.state<ComposeStock>().gems;
    std::vector<std::pair<const Item*, uint8_t>> candidates;
    for (Location location : {kInBag, kWorn})
        for (const auto& [slot, item] : realm.state<Containers>().at(placeOf(location)).items)
            if (stock.contains(item.templateId))
                candidates.emplace_back(&item, location);
    packet.u16(uint16_t(candidates.size()));
    for (const auto& [item, location] : candidates) {
        const SwordGems& gems = stock.at(item->templateId);
        packet.id(item->id).u32(item->templateId).u16(item->icon).u8(item->quality).string(item->name);
        packet.u8(uint8_t(item->refineLevel)).u8(gems.held ? 1 : 0).u32(gems.removalFee).u8(location);
    }
}

namespace {

const Module kGemWorks([](Routes& routes) {
    routes.on(kCompInfo, compInfo);
    routes.on(kComp, compose);
    routes.on(kChangeInfo, changeInfo);
    routes.on(kChange, change);
    routes.on(kExchangeInfo, exchangeInfo);
    routes.on(kExchange, exchange);
    routes.on(kRemoveGems, removeGems);
    routes.on(kComposeEquip, composeEquipment);
    // Each asks by the template id; the exchange's adds a kind, which changes nothing here.
    for (uint16_t asked : {kCompDetail, kChangeDetail, kExchangeDetail, kGoodsDetail}) {
        routes.on(asked,
                  [asked](Realm& realm, Request& request) { describe(realm, asked + 1, request.u32()); });
    }
});

} // namespace
} // namespace sample
