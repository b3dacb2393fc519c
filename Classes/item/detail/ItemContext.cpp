/*
 * Answers which functions an item's detail pop-up offers in each context, and how each function is
 * named and captioned. Everything comes from constant tables indexed by the enums' numeric values,
 * so the rows must stand in the order of the enumerators. The menus lie end to end in one array,
 * and menuOf() finds a menu by adding up the sizes of those before it. Numbers outside the enums
 * get an empty or plain result instead of a read past a table.
 */
#include "Classes/item/detail/ItemContext.h"

#include <array>

namespace quivane {
namespace {

using F = ItemFunction;

// No start position is stored, so changing one size moves the menus of all higher contexts.
struct ContextEntry {
    std::string_view name;
    uint8_t menuSize; ///< Its menu follows those of all lower contexts in `kMenus`.
};

// The row number is the context's number. A missing row at the end would still compile, as an
// empty name with an empty menu. To add a function to a menu, raise the size here and insert the
// function at the matching place in `kMenus`.
constexpr std::array<ContextEntry, kItemContextCount> kContexts{{
    {"view only", 0},
    {"worn", 5},
    {"bag", 15},
    {"item mall", 6},
    {"bag beside mail", 1},
    {"mail attachment", 1},
    {"NPC goods", 1},
    {"bag beside an NPC shop", 1},
    {"close only", 1},
    {"item picker", 1},
    {"warehouse", 2},
    {"auction offer", 1},
    {"bag beside the auction", 2},
    {"own listing", 1},
    {"bag beside the orders", 2},
    {"own order", 1},
    {"order to supply", 1},
    {"supply count", 2},
    {"supply quote", 2},
    {"bag beside the warehouse", 2},
    {"bag beside gem inlay", 1},
    {"gem socket", 2},
    {"seed choice", 2},
    {"back only", 1},
    {"compose material", 1},
    {"obtained", 2},
    {"gem choice", 1},
    {"best equipment", 3},
    {"worn with advice", 6},
    {"activity shop", 1},
}};

// The order within a section is the order in which menuOf() returns the functions. Worn takes
// entries 0 to 4, bag 5 to 19 and item mall 20 to 25. A function may stand in several menus, as
// Forge does.
constexpr std::array kMenus{
    // Worn.
    F::TakeOff,
    F::Forge,
    F::ComposeFashion,
    F::RenewFashion,
    F::Engrave,
    // Bag.
    F::Equip,
    F::Forge,
    F::Use,
    F::QuickSlot,
    F::Compose,
    F::ComposeEquipment,
    F::Discard,
    F::Decompose,
    F::ComposeFashion,
    F::RenewFashion,
    F::Engrave,
    F::TransformGem,
    F::Resolve,
    F::Exchange,
    F::Intimacy,
    // Item mall.
    F::TryOnForm3,
    F::TryOnForm1,
    F::TryOnForm2,
    F::BuyFromMall,
    F::Give,
    F::TakeOffTried,
    // Mail, NPC shop, close only, item picker.
    F::AttachToMail,
    F::RemoveFromMail,
    F::BuyFromNpc,
    F::SellToNpc,
    F::Close,
    F::Pick,
    // Warehouse.
    F::Withdraw,
    F::Discard,
    // The auction and the purchase orders.
    F::BuyOffer,
    F::PutOnAuction,
    F::SearchMarket,
    F::CancelAuction,
    F::SellToOrder,
    F::SearchMarket,
    F::CancelOrder,
    F::SupplyOrder,
    F::ChooseSupplyCount,
    F::PublishOrder,
    F::ConfirmSupply,
    F::PublishOrder,
    // Bag beside the warehouse.
    F::PutIn,
    F::Discard,
    // Gems, seeds, back.
    F::InlayGem,
    F::Compose,
    F::RemoveGemForFee,
    F::Plant,
    F::PlantEverywhere,
    F::Back,
    F::BackFromMaterial,
    // Obtained, gem choice, best equipment.
    F::Equip,
    F::ShowInBag,
    F::ChooseGem,
    F::EquipBest,
    F::ComposeBest,
    F::GetInDungeon,
    // Worn with advice.
    F::TakeOff,
    F::Forge,
    F::ComposeFashion,
    F::RenewFashion,
    F::Engrave,
    F::BestEquipment,
    // Activity shop.
    F::BuyFromNpc,
};

// Serves functions without a caption of their own, and is also the answer for an unknown function.
constexpr uint16_t kPlainCaption = 53;

// A null `fixedButton` means that the function has no button of its own in the layout. In the
// table, each function with a fixed button has the plain caption, but not the other way round:
// "back" has neither a button nor a special caption.
struct FunctionEntry {
    std::string_view name;
    uint16_t caption = kPlainCaption;
    const char* fixedButton = nullptr;
};

// Indexed by the function's number, so a new enumerator needs its row at the same position. Two
// functions may name the same button, as try on forms 3 and 1 do with "but4".
constexpr std::array<FunctionEntry, kItemFunctionCount> kFunctions{{
    {"take off", 42},
    {"equip", 6},
    {"forge", 7},
    {"discard", kPlainCaption, "but2"},
    {"compose", 8},
    {"use", 43},
    {"try on form 3", kPlainCaption, "but4"},
    {"try on form 1", kPlainCaption, "but4"},
    {"try on form 2", kPlainCaption, "but5"},
    {"take off the tried", kPlainCaption, "but6"},
    {"buy from the mall", 1},
    {"give", 92},
    {"attach to mail", 54},
    {"remove from mail", 55},
    {"buy offer", 1},
    {"sell to the NPC", 40},
    {"close", 0},
    {"pick", 56},
    {"buy from the NPC", 1},
    {"put on auction", 46},
    {"search the market", kPlainCaption, "but7"},
    {"cancel auction", 57},
    {"sell to the order", 58},
    {"cancel order", 59},
    {"supply the order", 51},
    {"supply count", 60},
    {"publish order", 61},
    {"confirm supply", 62},
    {"withdraw", 44},
    {"put in", 45},
    {"quick slot", 41},
    {"inlay gem", 47},
    {"remove gem", 48},
    {"remove gem for a fee", 49},
    {"compose equipment", 8},
    {"plant", 91},
    {"back", kPlainCaption},
    {"decompose", kPlainCaption, "but3"},
    {"back from material", kPlainCaption},
    {"show in bag", 95},
    {"plant everywhere", 102},
    {"compose fashion", 8},
    {"renew fashion", 106},
    {"engrave", kPlainCaption, "but8"},
    {"transform gem", 131},
    {"resolve", 161},
    {"choose gem", kPlainCaption},
    {"best equipment", kPlainCaption, "but9"},
    {"get in the dungeon", 163},
    {"compose the best", 8},
    {"equip the best", 6},
    {"exchange", kPlainCaption, "but10"},
    {"intimacy", 43},
}};

// Adds up the sizes of all contexts, which must cover `kMenus` exactly: 68 entries at present.
constexpr bool menusAddUp() {
    size_t total = 0;
    for (const ContextEntry& entry : kContexts)
        total += entry.menuSize;
    return total == kMenus.size();
}
// Stops the build when a function is added without its size, or the reverse. Only the totals are
// compared: one size too large and another too small by the same amount would pass and shift the
// menus between them.
static_assert(menusAddUp());

// The range is checked on the signed number, so a negative value gives null too.
const FunctionEntry* functionEntry(ItemFunction function) {
    const auto index = static_cast<int32_t>(function);
    return index >= 0 && index < kItemFunctionCount ? &kFunctions[size_t(index)] : nullptr;
}

} // namespace

// Meant for a raw number, before it is cast to the enum: 0 passes, `kItemContextCount` does not.
bool isItemContext(int32_t number) {
    return number >= 0 && number < kItemContextCount;
}

std::string_view contextName(ItemContext context) {
    const auto index = static_cast<int32_t>(context);
    return isItemContext(index) ? kContexts[size_t(index)].name : std::string_view();
}

std::span<const ItemFunction> menuOf(ItemContext context) {
    const auto index = static_cast<int32_t>(context);
    if (!isItemContext(index))
        return {};
    // For the warehouse, context 10, the sizes of contexts 0 to 9 add up to 32, so its two
    // functions are entries 32 and 33: Withdraw and Discard. The returned span points into the
    // constant table and stays valid for the whole run.
    size_t first = 0;
    for (int32_t lower = 0; lower < index; ++lower)
        first += kContexts[size_t(lower)].menuSize;
    return std::span(kMenus).subspan(first, kContexts[size_t(index)].menuSize);
}

std::string_view functionName(ItemFunction function) {
    const FunctionEntry* entry = functionEntry(function);
    return entry ? entry->name : std::string_view();
}

uint16_t captionOf(ItemFunction function) {
    const FunctionEntry* entry = functionEntry(function);
    return entry ? entry->caption : kPlainCaption;
}

// Null stands both for a function without a fixed button and for an unknown one, so callers must
// test the result before using it as a name.
const char* fixedButtonOf(ItemFunction function) {
    const FunctionEntry* entry = functionEntry(function);
    return entry ? entry->fixedButton : nullptr;
}

} // namespace quivane
