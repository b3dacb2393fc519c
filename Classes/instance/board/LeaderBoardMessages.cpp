/*
 * Decodes the boards' replies from a package, field by field, into plain rows and headers. A
 * reply's `read` takes the header first and then hands the row type's own static `read` to
 * `readList`, so each row decoder must consume exactly one row or everything after it shifts.
 * Nothing here checks for a package that ends early; the caller asks `package.truncated()`
 * afterwards and drops the reply.
 */
#include "Classes/instance/board/LeaderBoardMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

LBC LBC::read(NetPackage& package) {
    // Braced initialisers run from left to right, so the order of these fields is the order on the
    // wire. Moving a member in the struct means moving its pop too, which changes what is read.
    return {.rank = package.popU8(),
            .name = package.popString(),
            .profession = package.popString(),
            .nation = package.popString(),
            .power = package.popU32(),
            .vipLevel = package.popU8()};
}

LBL LBL::read(NetPackage& package) {
    return {.rank = package.popU8(),
            .guild = package.popString(),
            .player = package.popString(),
            .nation = package.popString(),
            .figure = package.popI32(),
            .vipLevel = package.popU8()};
}

LBR LBR::read(NetPackage& package) {
    return {.rank = package.popU8(),
            .mount = package.popString(),
            .owner = package.popString(),
            .figure = package.popI32(),
            .vipLevel = package.popU8()};
}

LBP LBP::read(NetPackage& package) {
    return {.rank = package.popU32(),
            .first = package.popString(),
            .second = package.popString(),
            .figure = package.popI32()};
}

LBB LBB::read(NetPackage& package) {
    return {.rank = package.popI32(),
            .second = package.popU32(),
            .name = package.popString(),
            .profession = package.popU8(),
            .nation = package.popU8(),
            .firstFigure = package.popU32(),
            .secondFigure = package.popU32(),
            .vipLevel = package.popU8()};
}

template <MessageType Type, typename Row, std::integral Count>
void OwnPlaceBoardResponse<Type, Row, Count>::read(NetPackage& package) {
    ownFigure = package.popI32();
    ownRank = package.popI32();
    rows = readList<Count>(package, Row::read);
}

// The template's `read` is defined only in this file, so each combination of arguments in use
// needs its instantiation here; a board with a new combination will not link without one.
template class OwnPlaceBoardResponse<msg::LBCapableReply, LBC, uint16_t>;
template class OwnPlaceBoardResponse<msg::LBLegionReply, LBL, uint16_t>;
template class OwnPlaceBoardResponse<msg::LBBattleReply, LBB, uint32_t>;
template class OwnPlaceBoardResponse<msg::PVPChartsReply, LBB, uint32_t>;

void LBRidingResponse::read(NetPackage& package) {
    ownFigure = package.popI32();
    // The places come between the figure and the rows, as a counted list of their own.
    ownPlaces = readList<uint16_t>(package, &NetPackage::popI32);
    rows = readList<uint16_t>(package, LBR::read);
}

void LBPetCardResponse::read(NetPackage& package) {
    ownPlaces = readList<uint32_t>(package, &NetPackage::popI32);
    rows = readList<uint32_t>(package, LBP::read);
}

void LBTimeStampResponse::read(NetPackage& package) {
    for (uint32_t& value : values)
        value = package.popU32();
}

} // namespace quivane
