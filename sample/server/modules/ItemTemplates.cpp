// The catalogue of item templates, and the items of the bags, the town's shops and the first missions.

#include "sample/server/modules/ItemTemplates.h"

#include "sample/server/Counted.h"
#include "sample/server/modules/Containers.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <set>

namespace sample {
namespace {

// The stances of the weapons, as the figure tells them apart.
constexpr uint16_t kSword = 1;
constexpr uint16_t kGlaive = 3;
constexpr uint16_t kBow = 5;
constexpr uint16_t kStaff = 7;

// One registered source of prizes. It holds the function that makes the list and not the list
// itself, so what is offered is worked out for a realm each time it is asked for.
struct Prizes {
    // Kept as a bare pointer, so the text must outlive the catalogue, as a string literal does.
    const char* module;
    PrizeLister list;
    // Several lists may carry the same number; sharedPrize then searches them all.
    uint16_t sharedDetail;
};

// The state that the whole process shares. The shelves, clashes and prize lists are filled without
// a lock, so they must be registered before other threads read them; sentMutex guards
// placeholdersSent alone, which changes while details are being written.
struct Catalogue {
    std::map<uint32_t, ItemTemplate> templates;
    std::vector<Prizes> prizeLists;
    // Ids that were shelved twice with differing contents. The first template stays in use, so
    // this set is the only trace of the second.
    std::set<uint32_t> clashes;
    std::mutex sentMutex;
    std::set<uint32_t> placeholdersSent;
};

// Shelves and prize lists register from constructors of static objects, whose order across source
// files is not fixed. A static inside the function is built at the first call, so the catalogue
// exists whichever of them runs first.
Catalogue& catalogue() {
    static Catalogue all;
    return all;
}

// Compares everything but the id, which the caller has already matched. A new field of the
// template must be added to both lists here, in the same place, or two templates that differ in it
// alone would pass as equal.
bool sameTemplate(const ItemTemplate& a, const ItemTemplate& b) {
    return std::tie(a.name, a.kind, a.subtype, a.quality, a.icon, a.look, a.wornType, a.price, a.stack,
                    a.description, a.extraFlags, a.restores,
                    a.holds) == std::tie(b.name, b.kind, b.subtype, b.quality, b.icon, b.look, b.wornType,
                                         b.price, b.stack, b.description, b.extraFlags, b.restores, b.holds);
}

using namespace worn_slot;

// Building the shelf is what enters its templates; the constant itself is not read again. Level
// and figures follow from the quality: the Storm Staff's 4 asks for level 20 and gives an attack
// of 5 * 20 = 100 to 5 * 28 = 140. The ids of the quality 0 and iron weapons are repeated in
// weaponFor, and 102 and 106 in the item details, so renumbering one means changing it there too.
const ItemShelf kWeapons({
    {.id = 100,
     .name = "Training Sword",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 1,
     .icon = 1,
     .look = 1,
     .wornType = kSword,
     .price = 20,
     .description = "Blunt, and given to every recruit."},
    {.id = 101,
     .name = "Worn Sword",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 0,
     .icon = 1,
     .look = 1,
     .wornType = kSword,
     .price = 8,
     .description = "Its edge has seen better days."},
    {.id = 102,
     .name = "Iron Sword",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 1,
     .icon = 1,
     .look = 11,
     .wornType = kSword,
     .price = 60,
     .description = "Plain iron, well balanced."},
    {.id = 103,
     .name = "Guard's Glaive",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 2,
     .icon = 3,
     .look = 4,
     .wornType = kGlaive,
     .price = 150,
     .description = "Long enough to keep a gate."},
    {.id = 104,
     .name = "Hunter's Bow",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 3,
     .icon = 4,
     .look = 8,
     .wornType = kBow,
     .price = 320,
     .description = "Strung with deer sinew."},
    {.id = 105,
     .name = "Storm Staff",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 4,
     .icon = 5,
     .look = 16,
     .wornType = kStaff,
     .price = 700,
     .description = "Crackles when the sky is grey."},
    {.id = 106,
     .name = "Sunforged Blade",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 5,
     .icon = 2,
     .look = 21,
     .wornType = kSword,
     .price = 1500,
     .description = "Forged at dawn, warm at dusk."},
    {.id = 107,
     .name = "Ash Glaive",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 0,
     .icon = 3,
     .look = 4,
     .wornType = kGlaive,
     .price = 8,
     .description = "An ash pole with a short blade."},
    {.id = 108,
     .name = "Ash Bow",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 0,
     .icon = 4,
     .look = 8,
     .wornType = kBow,
     .price = 8,
     .description = "Bent from a young ash."},
    {.id = 109,
     .name = "Ash Staff",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 0,
     .icon = 5,
     .look = 16,
     .wornType = kStaff,
     .price = 8,
     .description = "A walking stick that hums."},
    {.id = 119,
     .name = "Iron Glaive",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 1,
     .icon = 3,
     .look = 4,
     .wornType = kGlaive,
     .price = 60,
     .description = "An iron blade on a stout shaft."},
    {.id = 120,
     .name = "Yew Bow",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 1,
     .icon = 4,
     .look = 8,
     .wornType = kBow,
     .price = 60,
     .description = "Yew from the barrow woods, slow to crack."},
    {.id = 121,
     .name = "Oak Staff",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 1,
     .icon = 5,
     .look = 16,
     .wornType = kStaff,
     .price = 60,
     .description = "Oak heartwood, carved with runes."},
    {.id = 122,
     .name = "Short Sword",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 1,
     .icon = 1,
     .look = 11,
     .wornType = kSword,
     .price = 300,
     .description = "Quick in a narrow place."},
    {.id = 124,
     .name = "Runed Blade",
     .kind = Item::kEquipment,
     .subtype = kWeapon,
     .quality = 4,
     .icon = 2,
     .look = 21,
     .wornType = kSword,
     .price = 9000,
     .description = "The runes glow when it is drawn."},
});

// The subtype is the slot that the piece is worn in. None of these is a weapon, so they need no
// stance and fitsProfession accepts them for every profession. The quality sets the level here
// too: the Oak Shield's 2 asks for level 10, the Iron Helm's 1 for level 5.
const ItemShelf kArmour({
    {.id = 110,
     .name = "Padded Vest",
     .kind = Item::kEquipment,
     .subtype = kBody,
     .quality = 1,
     .icon = 7,
     .price = 20,
     .description = "Quilted cloth that takes a knock."},
    {.id = 111,
     .name = "Iron Helm",
     .kind = Item::kEquipment,
     .subtype = kHead,
     .quality = 1,
     .icon = 6,
     .price = 40,
     .description = "Dented, but sound."},
    {.id = 112,
     .name = "Gilded Mail",
     .kind = Item::kEquipment,
     .subtype = kBody,
     .quality = 3,
     .icon = 8,
     .look = 5,
     .price = 300,
     .description = "Rings of steel washed in gold."},
    {.id = 113,
     .name = "Iron Greaves",
     .kind = Item::kEquipment,
     .subtype = kLegs,
     .quality = 2,
     .icon = 9,
     .look = 4,
     .price = 120,
     .description = "They clank on the stairs."},
    {.id = 114,
     .name = "Leather Boots",
     .kind = Item::kEquipment,
     .subtype = kFeet,
     .quality = 1,
     .icon = 11,
     .price = 40,
     .description = "Soft soles for long roads."},
    {.id = 115,
     .name = "Leather Gloves",
     .kind = Item::kEquipment,
     .subtype = kHands,
     .quality = 2,
     .icon = 12,
     .price = 100,
     .description = "A sure grip on any hilt."},
    {.id = 116,
     .name = "Ruby Ring",
     .kind = Item::kEquipment,
     .subtype = kRing,
     .quality = 4,
     .icon = 13,
     .price = 600,
     .description = "A red stone in a gold band."},
    {.id = 117,
     .name = "Sapphire Amulet",
     .kind = Item::kEquipment,
     .subtype = kNeck,
     .quality = 5,
     .icon = 14,
     .price = 1200,
     .description = "Cool as deep water."},
    {.id = 118,
     .name = "Jade Ring",
     .kind = Item::kEquipment,
     .subtype = kRing,
     .quality = 3,
     .icon = 39,
     .price = 280,
     .description = "Green jade from the eastern hills."},
    {.id = 123,
     .name = "Hide Vest",
     .kind = Item::kEquipment,
     .subtype = kBody,
     .quality = 1,
     .icon = 7,
     .price = 250,
     .description = "Tanned boar hide, stitched twice."},
    {.id = 125,
     .name = "Warden Plate",
     .kind = Item::kEquipment,
     .subtype = kBody,
     .quality = 3,
     .icon = 8,
     .look = 5,
     .price = 6000,
     .description = "The plate of the wall's wardens."},
    {.id = 126,
     .name = "Victor's Cloak",
     .kind = Item::kEquipment,
     .subtype = kFashionBack,
     .quality = 4,
     .icon = 17,
     .price = 120,
     .description = "Worn by those who came back."},
    {.id = 128,
     .name = "Oak Shield",
     .kind = Item::kEquipment,
     .subtype = kOffHand,
     .quality = 2,
     .icon = 45,
     .price = 200,
     .description = "Oak boards bound in iron; it has turned many a blade."},
    {.id = 127,
     .name = "Festival Mask",
     .kind = Item::kEquipment,
     .subtype = kFashionFace,
     .quality = 3,
     .icon = 16,
     .price = 80,
     .description = "Painted for the harvest dance."},
});

// Fashion is equipment by kind and is told apart by its slot. How long a piece lasts is no part of
// the template: itemOf leaves daysLeft alone, and while an item has days left its detail shows
// them in place of the description here. The extra flags are added to those that itemOf works out.
const ItemShelf kFashion({
    {.id = 501,
     .name = "Rose Coat",
     .kind = Item::kEquipment,
     .subtype = kFashionBody,
     .quality = 3,
     .icon = 17,
     .price = 40,
     .description = "Red silk with rose buttons.",
     .extraFlags = Item::kComposes},
    {.id = 502,
     .name = "Rose Trousers",
     .kind = Item::kEquipment,
     .subtype = kFashionLegs,
     .quality = 3,
     .icon = 18,
     .price = 40,
     .description = "They go with the rose coat.",
     .extraFlags = Item::kComposes},
    {.id = 503,
     .name = "Feather Wings",
     .kind = Item::kEquipment,
     .subtype = kFashionBack,
     .quality = 5,
     .icon = 15,
     .price = 60,
     .description = "White feathers that never moult.",
     .extraFlags = Item::kComposes},
    {.id = 504,
     .name = "Velvet Hat",
     .kind = Item::kEquipment,
     .subtype = kFashionHair,
     .quality = 4,
     .icon = 19,
     .price = 50,
     .description = "The hat of the season.",
     .extraFlags = Item::kComposes | Item::kRenews},
});

// The amounts stand twice, in restores for the use of the item and in the description for the
// reader, and nothing derives one from the other, so change them together. An entry without
// restores, such as the Town Scroll, gives back an empty Restores. The Friendship Charm is a
// consumable that itemOf still does not mark as usable, because of its kIntimacy flag.
const ItemShelf kSupplies({
    {.id = 201,
     .name = "Healing Draught",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 20,
     .price = 20,
     .description = "Restores 300 HP when drunk.",
     .restores = {.hp = 300}},
    {.id = 202,
     .name = "Mana Draught",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 21,
     .price = 20,
     .description = "Restores 120 MP when drunk.",
     .restores = {.mp = 120}},
    {.id = 203,
     .name = "Town Scroll",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 23,
     .price = 15,
     .description = "Read it to be carried back to Greenhollow."},
    {.id = 204,
     .name = "Elixir",
     .kind = Item::kConsumable,
     .quality = 4,
     .icon = 38,
     .price = 50,
     .description = "Fills HP and MP at once.",
     .restores = {.hp = Restores::kFills, .mp = Restores::kFills}},
    {.id = 205,
     .name = "Moonpetal Tea",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 52,
     .price = 8,
     .description = "Tilda's brew: restores 200 MP when drunk.",
     .restores = {.mp = 200}},
    {.id = 206,
     .name = "Mana Tonic",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 21,
     .price = 25,
     .description = "Stronger than a draught: restores 250 MP.",
     .restores = {.mp = 250}},
    {.id = 207,
     .name = "Travel Bread",
     .kind = Item::kConsumable,
     .quality = 0,
     .icon = 51,
     .price = 5,
     .description = "Tilda's loaf: restores 100 HP when eaten.",
     .restores = {.hp = 100}},
    {.id = 1701,
     .name = "Return Scroll",
     .kind = Item::kQuickConsumable,
     .quality = 3,
     .icon = 35,
     .price = 40,
     .description = "Read it on the road to return to the last town."},
    {.id = 1801,
     .name = "Name Scroll",
     .kind = Item::kConsumable,
     .quality = 3,
     .icon = 37,
     .price = 40,
     .stack = 10,
     .description = "Read it to give your hero a new name.",
     .extraFlags = Item::kRenames},
    {.id = 1901,
     .name = "Friendship Charm",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 68,
     .price = 30,
     .description = "Give it to a friend to grow closer.",
     .extraFlags = Item::kIntimacy},
});

// A gem's strength comes from its quality alone: the Ruby's 2 gives 12 * 3 = 36 and the Emerald's
// 4 gives 60. The materials hold nothing and are no consumables, so itemOf does not mark them as
// usable. A stack of 1 keeps picks, recipes and seals from piling up in a slot.
const ItemShelf kGemsAndMaterials({
    {.id = 301,
     .name = "Ruby",
     .kind = Item::kGem,
     .quality = 2,
     .icon = 25,
     .price = 30,
     .description = "Set it into a socket for strength."},
    {.id = 302,
     .name = "Sapphire",
     .kind = Item::kGem,
     .quality = 3,
     .icon = 26,
     .price = 40,
     .description = "Set it into a socket for wisdom."},
    {.id = 303,
     .name = "Emerald",
     .kind = Item::kGem,
     .quality = 4,
     .icon = 27,
     .price = 50,
     .description = "Set it into a socket for agility."},
    {.id = 401,
     .name = "Iron Ore",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 28,
     .price = 2,
     .description = "Smiths forge it into blades."},
    {.id = 402,
     .name = "Sunleaf",
     .kind = Item::kMaterial,
     .quality = 1,
     .icon = 53,
     .price = 4,
     .description = "A herb that healers and cooks prize."},
    {.id = 403,
     .name = "Copper Ore",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 30,
     .price = 1,
     .description = "Soft ore for rings and buckles."},
    {.id = 404,
     .name = "Old Coin",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 40,
     .price = 3,
     .description = "From a king nobody remembers; traders still take it."},
    {.id = 405,
     .name = "Lamp Oil",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 38,
     .price = 8,
     .description = "Burns clean in a miner's lamp."},
    {.id = 406,
     .name = "Iron Pick",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 56,
     .price = 60,
     .stack = 1,
     .description = "For the veins of the hills."},
    {.id = 407,
     .name = "Fishing Line",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 57,
     .price = 15,
     .stack = 20,
     .description = "Strong enough for a pond carp."},
    {.id = 408,
     .name = "Banner of Valour",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 71,
     .price = 40,
     .stack = 10,
     .description = "A trophy of the field, for those who fought well."},
    {.id = 409,
     .name = "Lucky Charm",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 69,
     .price = 30,
     .description = "Said to steady a smith's hand."},
    {.id = 410,
     .name = "Silver Dye",
     .kind = Item::kMaterial,
     .quality = 1,
     .icon = 22,
     .price = 300,
     .description = "Turns any garment moon-silver."},
    {.id = 411,
     .name = "Spirit Herb",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 29,
     .price = 25,
     .description = "A pale herb that no pet refuses; it quickens their spirit."},
    {.id = 701,
     .name = "Smith's Recipe",
     .kind = Item::kRecipe,
     .quality = 3,
     .icon = 31,
     .price = 40,
     .stack = 1,
     .description = "Teaches how to forge a blade of the dawn.",
     .extraFlags = Item::kComposesEquipment},
    {.id = 801,
     .name = "Guild Seal",
     .kind = Item::kUnstorable,
     .quality = 2,
     .icon = 58,
     .price = 30,
     .stack = 1,
     .description = "Proves a member's word in the guild hall."},
});

// The keepsakes of the dungeons' first clears.
const ItemShelf kKeepsakes({
    {.id = 9501,
     .name = "Moss Charm",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 70,
     .price = 120,
     .description = "A knot of cellar moss that never dries."},
    {.id = 9502,
     .name = "Pearl of the Deep",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 14,
     .price = 200,
     .description = "Brought up from the sunken halls."},
    {.id = 9503,
     .name = "Frost Crystal",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 74,
     .price = 260,
     .description = "Cold enough to numb the hand that holds it."},
    {.id = 9504,
     .name = "Lost Folio",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 31,
     .price = 260,
     .description = "A page of the archive's oldest book."},
    {.id = 9505,
     .name = "Dragon's Tooth",
     .kind = Item::kMaterial,
     .quality = 5,
     .icon = 25,
     .price = 1500,
     .description = "Longer than a dagger, and sharper."},
    {.id = 9506,
     .name = "Golden Sheaf",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 48,
     .price = 150,
     .description = "Wheat from the guild's own vault fields."},
});

// What the reward screens give away, each of several of them.
const ItemShelf kRewardGoods({
    {.id = 6001,
     .name = "Gold Coin",
     .kind = Item::kMaterial,
     .quality = 1,
     .icon = 33,
     .price = 1,
     .stack = 9999,
     .description = "Struck in the royal mint; any merchant gives a gold piece for it."},
    {.id = 6002,
     .name = "Gold Pouch",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 77,
     .price = 150,
     .description = "A drawstring pouch, heavy with coin.",
     .holds = {{kGoldCoin, 150}}},
    {.id = 6004,
     .name = "Spell Book",
     .kind = Item::kMaterial,
     .quality = 4,
     .icon = 31,
     .price = 500,
     .stack = 10,
     .description = "Old spells in a faded hand; a scholar will buy it."},
    {.id = 6005,
     .name = "Phoenix Feather",
     .kind = Item::kMaterial,
     .quality = 5,
     .icon = 15,
     .price = 800,
     .stack = 10,
     .description = "Warm as embers, and it never burns out."},
    {.id = 6006,
     .name = "Greater Draught",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 22,
     .price = 60,
     .description = "Restores 800 HP when drunk.",
     .restores = {.hp = 800}},
    // The chest of the day's task board, which the sign-in gives too.
    {.id = 7605,
     .name = "Treasure Chest",
     .kind = Item::kConsumable,
     .quality = 4,
     .icon = 24,
     .price = 400,
     .stack = 10,
     .description = "Banded with iron, its key tied to the handle; a merchant pays well for it unopened.",
     .holds = {{kGoldCoin, 200}, {kRuby, 1}, {6006, 3}}},
});

} // namespace

// Modules may shelve the same template more than once as long as they agree on it. If a second
// shelf gave 301 a price of 35, the 30 that came first would stay and 301 would be noted as a
// clash. Which shelf comes first can depend on the order in which source files are initialised, so
// a clash has no dependable winner.
ItemShelf::ItemShelf(std::initializer_list<ItemTemplate> templates) {
    Catalogue& all = catalogue();
    for (const ItemTemplate& added : templates) {
        // Emplace leaves an existing entry as it is, and at then points to that earlier template,
        // which is the one to compare with. Entries of a map do not move, so pointers from
        // itemTemplate outlast later insertions.
        const auto [at, inserted] = all.templates.emplace(added.id, added);
        if (!inserted && !sameTemplate(at->second, added))
            all.clashes.insert(added.id);
    }
}

// Null for an id that no shelf has, which callers must check. The pointer leads into the catalogue
// itself, where nothing is erased, so it may be kept.
const ItemTemplate* itemTemplate(uint32_t id) {
    const auto& templates = catalogue().templates;
    const auto found = templates.find(id);
    return found == templates.end() ? nullptr : &found->second;
}

// An unknown id and an item that restores nothing give the same default value, so this cannot tell
// the two apart.
Restores restoresOf(uint32_t templateId) {
    const ItemTemplate* shelved = itemTemplate(templateId);
    return shelved ? shelved->restores : Restores{};
}

// Opens one level only: a held item that holds things of its own is listed as itself. The Treasure
// Chest gives three entries in the template's order, with counts of 200, 1 and 3. Empty for an
// unknown id and for what holds nothing.
std::vector<Item> contentsOf(uint32_t templateId) {
    std::vector<Item> contents;
    if (const ItemTemplate* shelved = itemTemplate(templateId)) {
        for (const auto& [held, count] : shelved->holds)
            contents.push_back(itemOf(held, count));
    }
    return contents;
}

// The contents are put into words from the template, so a change to holds shows in the detail
// without touching the description.
std::string descriptionOf(uint32_t templateId) {
    const ItemTemplate* shelved = itemTemplate(templateId);
    if (!shelved)
        return "";
    std::string words = shelved->description;
    const std::vector<Item> contents = contentsOf(templateId);
    for (size_t index = 0; index < contents.size(); ++index) {
        const Item& held = contents[index];
        // The first entry is tested before the last, so a single content reads "Holds" and never
        // "and". With the chest's three, the joins are " Holds ", then ", ", then " and ".
        words += index == 0 ? " Holds " : index + 1 == contents.size() ? " and " : ", ";
        // A single piece goes by its bare name, so the chest's one ruby is listed without a
        // number.
        words += held.count > 1 ? counted(held.count, held.name) : held.name;
    }
    // The description brings its own full stop; only the added sentence about the contents needs
    // one.
    return contents.empty() ? words : words + ".";
}

// A reference to the live map, in ascending order of id, not a copy of it.
const std::map<uint32_t, ItemTemplate>& itemTemplates() {
    return catalogue().templates;
}

std::vector<uint32_t> clashingTemplates() {
    // Iterators do not convert to ids, so the braces build the vector from the range and not from
    // two elements. The result is ascending and without duplicates.
    return {catalogue().clashes.begin(), catalogue().clashes.end()};
}

// Makes a fresh item from its template and works out its flags. The count is taken as given and
// not held to the stack limit. The item's own id, refine level and days left are not set here, so
// a caller that needs them fills them in afterwards.
Item itemOf(uint32_t templateId, uint16_t count) {
    const ItemTemplate* shelved = itemTemplate(templateId);
    // An unknown id still gives an item, with no name or flags of its own, so that isPlaceholder
    // can recognise it later instead of the caller having to handle a failure.
    if (!shelved)
        return {.templateId = templateId, .count = count};
    const ItemTemplate& made = *shelved;
    uint32_t flags = Item::kSellable | Item::kMailable | made.extraFlags;
    // What is given to a friend is not used on oneself: its detail offers the friend's use alone.
    const bool usedOnAFriend = (made.extraFlags & Item::kIntimacy) != 0;
    // Having contents is enough to make an item usable, whatever its kind, since using it is how
    // they are got out.
    if ((made.kind == Item::kConsumable || made.kind == Item::kQuickConsumable || !made.holds.empty()) &&
        !usedOnAFriend)
        flags |= Item::kUsable;
    // The Ruby, of quality 2, may be auctioned; the Iron Sword, of quality 1, may not.
    if (made.quality >= 2)
        flags |= Item::kAuctionable;
    // This comes after the flags are gathered, so it also takes back a kSellable that came in
    // through extraFlags. No item made here is both sellable and without a price.
    if (made.price == 0)
        flags &= ~uint32_t(Item::kSellable);
    return {.templateId = templateId,
            .count = count,
            .name = made.name,
            .kind = made.kind,
            .subtype = made.subtype,
            .quality = made.quality,
            .icon = made.icon,
            .look = made.look,
            .wornType = made.wornType,
            .flags = flags,
            .price = made.price};
}

// An unknown item gets a limit of 1, so it takes a slot for each piece.
uint16_t stackLimitOf(const Item& item) {
    const ItemTemplate* shelved = itemTemplate(item.templateId);
    return shelved ? shelved->stackLimit() : 1;
}

// An item counts as a placeholder when it has no template, when its template has no description,
// when it can be sold for nothing, or when its name, kind, quality or icon differ from the
// template's. A price or look that differs does not count, so a module may set its own. The
// missing template must be tested first, since the later tests read through the pointer.
bool isPlaceholder(const Item& item) {
    const ItemTemplate* shelved = itemTemplate(item.templateId);
    return !shelved || shelved->description.empty() || ((item.flags & Item::kSellable) && item.price == 0) ||
           std::tie(item.name, item.kind, item.quality, item.icon) !=
               std::tie(shelved->name, shelved->kind, shelved->quality, shelved->icon);
}

// writeDetailBeforePrice calls this for every detail record, so the usual case returns before
// taking the lock. The set keeps one entry for a template, however often it is sent.
void notePlaceholder(const Item& item) {
    if (!isPlaceholder(item))
        return;
    Catalogue& all = catalogue();
    const std::lock_guard lock(all.sentMutex);
    all.placeholdersSent.insert(item.templateId);
}

// Gives a copy made while the lock is held, so the caller can go through it while other threads
// note more.
std::vector<uint32_t> placeholdersSent() {
    Catalogue& all = catalogue();
    const std::lock_guard lock(all.sentMutex);
    return {all.placeholdersSent.begin(), all.placeholdersSent.end()};
}

// Clears only what has been sent; the clashes found while the shelves were filled remain.
void forgetPlaceholders() {
    Catalogue& all = catalogue();
    const std::lock_guard lock(all.sentMutex);
    all.placeholdersSent.clear();
}

// Only records the lister. It first runs when prizes are asked for, by which time there is a realm
// to give it.
PrizeList::PrizeList(const char* module, PrizeLister list, uint16_t sharedDetail) {
    catalogue().prizeLists.push_back({module, list, sharedDetail});
}

// Lists are joined by the text of the module's name, in the order in which they were registered.
// Every lister runs again at each call, so the result is a snapshot for this realm.
std::map<std::string, std::vector<Item>> prizesOf(Realm& realm) {
    std::map<std::string, std::vector<Item>> all;
    for (const Prizes& prizes : catalogue().prizeLists) {
        std::vector<Item> listed = prizes.list(realm);
        // The lookup creates the entry, so a module whose lists are all empty still appears, with
        // no items.
        auto& held = all[prizes.module];
        held.insert(held.end(), listed.begin(), listed.end());
    }
    return all;
}

// Finds a prize by its template among the lists that share a detail number; empty when none of
// them offers it. Counts of 5 and 5 give 5, while 5 and 3 give 1. Once there has been a
// disagreement the count stays at 1, whatever the later rows say. All other fields come from the
// first match.
std::optional<Item> sharedPrize(Realm& realm, uint16_t sharedDetail, uint32_t templateId) {
    std::optional<Item> found;
    for (const Prizes& prizes : catalogue().prizeLists) {
        if (prizes.sharedDetail != sharedDetail)
            continue;
        // The list is a temporary that lasts only for this loop, so the match is copied into found
        // and not pointed to. Two rows of the same list can disagree just as rows of two lists
        // can.
        for (const Item& prize : prizes.list(realm)) {
            if (prize.templateId != templateId)
                continue;
            // The request does not say whose row asked, so a count that the lists do not agree on is
            // nobody's.
            if (found && found->count != prize.count)
                found->count = 1;
            else if (!found)
                found = prize;
        }
    }
    return found;
}

// Picks a starting weapon that fitsProfession accepts for professions 0 to 39. Profession 21 gives
// 21 / 10 = 2, the bow: 108 at quality 0 and 120 at any other quality.
uint32_t weaponFor(uint8_t profession, uint8_t quality) {
    // By the tens digit of the profession: the sword, the glaive, the bow and the staff.
    constexpr std::array<uint32_t, 4> kFirst{101, 107, 108, 109};
    // Both tables must keep the order of the lines and name weapons that the shelf above has, with
    // the stance of their line.
    constexpr std::array<uint32_t, 4> kIron{102, 119, 120, 121};
    // The division is done before the remainder, which keeps the index within the table: a code of
    // 45 gives 4, and 4 % 4 is 0, the sword.
    const size_t line = profession / 10 % kFirst.size();
    // The quality only chooses between the two tables; asking for 3 still gives an iron weapon of
    // quality 1.
    return quality == 0 ? kFirst[line] : kIron[line];
}

} // namespace sample
