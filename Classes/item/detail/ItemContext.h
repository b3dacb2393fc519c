#pragma once

// Where an item's detail pop-up was opened from, and the functions that it offers there. Both are tables with
// names: the menu of a context lists its functions in the order of their buttons.

#include <cstdint>
#include <span>
#include <string_view>

namespace quivane {

/// The bag's modes are these same numbers.
enum class ItemContext : int32_t {
    ViewOnly = 0,
    Worn = 1,
    Bag = 2,
    Mall = 3,
    BagBesideMail = 4,
    MailAttachment = 5,
    NpcGoods = 6,
    BagBesideNpcShop = 7,
    CloseOnly = 8,
    ItemPicker = 9,
    Warehouse = 10,
    AuctionOffer = 11,
    BagBesideAuction = 12,
    OwnListing = 13,
    BagBesideOrders = 14,
    OwnOrder = 15,
    OrderToSupply = 16,
    SupplyCount = 17,
    SupplyQuote = 18,
    BagBesideWarehouse = 19,
    BagBesideGemInlay = 20,
    GemSocket = 21,
    SeedChoice = 22,
    BackOnly = 23,
    ComposeMaterial = 24,
    Obtained = 25,
    GemChoice = 26,
    BestEquipment = 27,
    WornWithAdvice = 28,
    ActivityShop = 29,
};

inline constexpr int kItemContextCount = 30;

enum class ItemFunction : int32_t {
    TakeOff = 0,
    Equip = 1,
    Forge = 2,
    Discard = 3,
    Compose = 4,
    Use = 5,
    TryOnForm3 = 6,
    TryOnForm1 = 7,
    TryOnForm2 = 8,
    TakeOffTried = 9,
    BuyFromMall = 10,
    Give = 11,
    AttachToMail = 12,
    RemoveFromMail = 13,
    BuyOffer = 14,
    SellToNpc = 15,
    Close = 16,
    Pick = 17,
    BuyFromNpc = 18,
    PutOnAuction = 19,
    SearchMarket = 20,
    CancelAuction = 21,
    SellToOrder = 22,
    CancelOrder = 23,
    SupplyOrder = 24,
    ChooseSupplyCount = 25,
    PublishOrder = 26,
    ConfirmSupply = 27,
    Withdraw = 28,
    PutIn = 29,
    QuickSlot = 30,
    InlayGem = 31,
    RemoveGem = 32,
    RemoveGemForFee = 33,
    ComposeEquipment = 34,
    Plant = 35,
    Back = 36,
    Decompose = 37,
    BackFromMaterial = 38,
    ShowInBag = 39,
    PlantEverywhere = 40,
    ComposeFashion = 41,
    RenewFashion = 42,
    Engrave = 43,
    TransformGem = 44,
    Resolve = 45,
    ChooseGem = 46,
    BestEquipment = 47,
    GetInDungeon = 48,
    ComposeBest = 49,
    EquipBest = 50,
    Exchange = 51,
    Intimacy = 52,
};

inline constexpr int kItemFunctionCount = 53;

enum class MenuState : uint8_t {
    Shown = 0,
    Inert = 1, ///< In the alternative style: pressing it does nothing.
    Hidden = 2,
};

/// Whether the number names a context.
bool isItemContext(int32_t number);
/// "Bag", "Warehouse"...; empty for a number that is no context.
std::string_view contextName(ItemContext context);
/// In the order of their buttons. Empty for a number that is no context.
std::span<const ItemFunction> menuOf(ItemContext context);

/// "equip", "discard"...; empty for a number that is no function.
std::string_view functionName(ItemFunction function);
/// The tile of "dongtai" with the function's caption.
uint16_t captionOf(ItemFunction function);
/// The layout's own button for the function; null for one that gets a place in the two columns.
const char* fixedButtonOf(ItemFunction function);

} // namespace quivane
