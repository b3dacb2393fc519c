/*
 * Decodes the mall's replies into plain values. Each pop takes the next bytes of the package, so
 * the calls must keep the order in which the server writes the fields, and nested lists pass a
 * read function for their entries. ShoppingAreas checks for a short body itself; the goods and the
 * filter options leave that check to the code that receives them.
 */
#include "Classes/shop/mall/MallMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/shop.h"

namespace quivane {
namespace {

constexpr int kUnusedAreaTexts = 3;

} // namespace

ShoppingResponse::ShoppingResponse() : Response(msg::RequestShoppingKindListReply) {}

void ShoppingResponse::read(NetPackage& package) {
    hotAreaId_ = package.popU16();
    // The texts are dropped but must still be popped, or the next area in the list would start
    // inside them.
    for (int text = 0; text < kUnusedAreaTexts; ++text)
        package.popString();
}

SHOPDETAIL_ITEM SHOPDETAIL_ITEM::read(NetPackage& package) {
    SHOPDETAIL_ITEM item;
    item.itemId = package.popU32();
    item.text = package.popString();
    item.value = package.popU16();
    return item;
}

SHOPDETAIL_EQUIP SHOPDETAIL_EQUIP::read(NetPackage& package) {
    SHOPDETAIL_EQUIP piece;
    piece.slot = package.popU8();
    piece.look = package.popU16();
    piece.shown = package.popU8();
    return piece;
}

SHOPDETAIL SHOPDETAIL::read(NetPackage& package) {
    SHOPDETAIL goods;
    goods.goodsId = package.popU16();
    goods.name = package.popString();
    goods.quality = package.popU8();
    goods.secondText = package.popString();
    goods.firstByte = package.popU8();
    // Both prices come as 32 bits, of which the mall keeps the low 16: what it charges is the server's, told
    // in the confirm question before a purchase.
    goods.fullPrice = static_cast<uint16_t>(package.popU32());
    goods.price = static_cast<uint16_t>(package.popU32());
    goods.secondByte = package.popU8();
    goods.mark = package.popU8();
    goods.icon = package.popU16();
    // Only 1 sets this flag, whereas stackable below accepts any value but 0.
    goods.flag = package.popU8() == 1;
    goods.value = package.popU16();
    goods.contents = readList<uint16_t>(package, SHOPDETAIL_ITEM::read);
    goods.tryOn = package.popU8();
    goods.pieces = readList<uint16_t>(package, SHOPDETAIL_EQUIP::read);
    goods.stackable = package.popU8() != 0;
    goods.shownNumber = package.popU32();
    // Kept unsigned here and cast to int16_t in ShoppingItemList::showDetail, so 65526 means -10.
    goods.riderOffset = package.popU16();
    return goods;
}

ShoppingDetailResponse::ShoppingDetailResponse() : Response(msg::RequestShoppingDetailReply) {}

void ShoppingDetailResponse::read(NetPackage& package) {
    areaId_ = package.popU16();
    areaName_ = package.popString();
    goods_ = readList<uint16_t>(package, SHOPDETAIL::read);
}

ShoppingAreas ShoppingAreas::read(NetPackage& package) {
    const auto readArea = [](NetPackage& body) {
        auto area = std::make_unique<ShoppingResponse>();
        area->read(body);
        return area;
    };
    ShoppingAreas areas;
    areas.hot = readList<uint16_t>(package, readArea);
    areas.tabs = readList<uint16_t>(package, readArea);
    // A body cut short in either list drops both, so no half-read area is asked for its goods.
    if (package.truncated())
        return {};
    return areas;
}

DressOptionGroup DressOptionGroup::read(NetPackage& package) {
    DressOptionGroup group;
    group.options = readList<uint8_t>(package, [](NetPackage& body) {
        Option option;
        option.id = body.popU8();
        option.name = body.popString();
        return option;
    });
    group.defaultId = package.popU8();
    return group;
}

// Turns the default's id into a position: ids 4, 7, 9 with default 7 give 1. Repeated ids give the
// first, and an empty group or an unknown id gives none.
std::optional<size_t> DressOptionGroup::defaultIndex() const {
    for (size_t index = 0; index < options.size(); ++index) {
        if (options[index].id == defaultId)
            return index;
    }
    return std::nullopt;
}

} // namespace quivane
