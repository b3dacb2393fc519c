#pragma once

// What each item of the sample is, whoever gives, sells or rewards it: its name, kind, worn slot, picture,
// price, how many make a stack and a description of its own. Items are made from their templates, so that
// the bag, the shops, the rewards and the details all tell the same. The common ones stand in
// ItemTemplates.cpp; a module shelves those of its own beside their use:
//
//     const ItemShelf kCryptItems({
//         {.id = 61001, .name = "Ember Ring", .kind = Item::kEquipment, .subtype = worn_slot::kRing,
//          .quality = 4, .icon = 13, .price = 400, .description = "Warm to the touch, even in the crypt."},
//     });

#include "sample/server/modules/Items.h"

#include <map>
#include <optional>
#include <vector>

namespace sample {

/// The templates that many modules give, pay or ask for.
inline constexpr uint32_t kHealingDraught = 201;
inline constexpr uint32_t kManaDraught = 202;
inline constexpr uint32_t kTownScroll = 203;
/// A newcomer's scroll home, read from the pad without a question.
inline constexpr uint32_t kReturnScroll = 1701;
inline constexpr uint32_t kRuby = 301;
inline constexpr uint32_t kSapphire = 302;
inline constexpr uint32_t kEmerald = 303;
inline constexpr uint32_t kIronOre = 401;
inline constexpr uint32_t kSpiritHerb = 411;
inline constexpr uint32_t kGoldCoin = 6001;
inline constexpr uint32_t kTreasureChest = 7605;

class Realm;

/// What a consumable gives back when it is used: HP and MP, each up to its maximum.
struct Restores {
    static constexpr uint32_t kFills = UINT32_MAX; ///< Fills it whole.

    uint32_t hp = 0;
    uint32_t mp = 0;

    bool any() const { return hp != 0 || mp != 0; }
    bool operator==(const Restores&) const = default;
};

struct ItemTemplate {
    uint32_t id = 0;
    std::string name;
    uint8_t kind = Item::kMaterial;
    uint8_t subtype = 0; ///< Of equipment, the slot in which it is worn.
    uint8_t quality = 0;
    uint16_t icon = 0;
    uint16_t look = 0;
    uint16_t wornType = 0;
    uint32_t price = 0; ///< What a shop pays for one, in gold; 0 for what cannot be sold.
    uint16_t stack = 0; ///< How many make a full stack; 0 for the kind's own: 1 for equipment, else 99.
    std::string description;
    uint32_t extraFlags = 0; ///< Beyond those that the kind and quality give.
    Restores restores{};     ///< Of a draught, a food or an elixir.
    /// Of a bag or a chest: what opening one gives, as template and count. Such an item can be used, and its
    /// detail lists what it holds.
    std::vector<std::pair<uint32_t, uint16_t>> holds{};

    uint16_t stackLimit() const { return stack != 0 ? stack : kind == Item::kEquipment ? 1 : 99; }
};

/// Puts templates on the catalogue as the program starts.
struct ItemShelf {
    explicit ItemShelf(std::initializer_list<ItemTemplate> templates);
};

/// Null for an id without a template.
const ItemTemplate* itemTemplate(uint32_t id);
/// What using one of the template restores; nothing for an id without a template.
Restores restoresOf(uint32_t templateId);
/// What opening one of the template gives; nothing for one that does not open.
std::vector<Item> contentsOf(uint32_t templateId);
/// The template's own words, and for a bag or a chest what it holds.
std::string descriptionOf(uint32_t templateId);
/// Every template, by id.
const std::map<uint32_t, ItemTemplate>& itemTemplates();
/// The ids that two shelves give different templates.
std::vector<uint32_t> clashingTemplates();

/// `count` of the template's item, without an id of its own: sellable and mailable, usable when consumed,
/// auctionable from quality 2. An id without a template gives a nameless material, which `isPlaceholder`
/// tells.
Item itemOf(uint32_t templateId, uint16_t count = 1);
/// The stack's limit of an item's template; 1 for one without a template.
uint16_t stackLimitOf(const Item& item);
/// Whether the item's details are not those of a template of its id: it has no template, or one without a
/// description; its name, kind, quality or picture differ; or it is for sale at nothing. A shop may ask its
/// own price.
bool isPlaceholder(const Item& item);
/// The ids of the placeholders that the servers have sent since the program started, or since the last
/// `forgetPlaceholders`.
std::vector<uint32_t> placeholdersSent();
void notePlaceholder(const Item& item);
void forgetPlaceholders();

/// What a module gives, shows as a prize or pays, for the role being played.
using PrizeLister = std::vector<Item> (*)(Realm&);

/// Names a module's prizes as the program starts, so that one check goes over them all and one answer
/// serves a detail that several modules' screens ask for by template id.
struct PrizeList {
    /// `sharedDetail` is the request by which the client asks for the detail of any of these prizes by its
    /// template id, when other modules' screens ask with it too; 0 when the module answers its own.
    PrizeList(const char* module, PrizeLister list, uint16_t sharedDetail = 0);
};

/// Every module's prizes for the role being played, by the module's name.
std::map<std::string, std::vector<Item>> prizesOf(Realm& realm);
/// The prize of that template on a list whose detail is asked for with that request, if any; one of it when
/// the lists name it in different counts.
std::optional<Item> sharedPrize(Realm& realm, uint16_t sharedDetail, uint32_t templateId);

/// The weapon that a role of the profession is paid with at that quality: a sword, a glaive, a bow or a
/// staff by the profession's tens digit.
uint32_t weaponFor(uint8_t profession, uint8_t quality);

} // namespace sample
