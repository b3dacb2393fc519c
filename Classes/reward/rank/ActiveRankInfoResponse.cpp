/*
 * Reads one page of ranking rows behind the player's own rank, each row by popping its fields in
 * wire order.
 */
#include "Classes/reward/rank/ActiveRankInfoResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/community.h"

namespace quivane {
namespace {

/// The three numbers and two empty strings.
constexpr uint32_t kLeastRowBytes = 18;

} // namespace

ActiveRankItem ActiveRankItem::read(NetPackage& package) {
    ActiveRankItem item;
    item.rank = package.popU32();
    item.name = package.popString();
    item.value = package.popU32();
    item.country = package.popU32();
    item.text = package.popString();
    return item;
}

ActiveRankInfoResponse::ActiveRankInfoResponse() : Response(msg::ActiveRankInfoReply) {}

void ActiveRankInfoResponse::read(NetPackage& package) {
    ownRank = package.popU32();
    // The count is checked against 18 bytes a row, 12 for the numbers and 6 for two empty strings,
    // before any row is read.
    rows = readElements(package, package.checkCount(package.popU16(), kLeastRowBytes), ActiveRankItem::read);
}

} // namespace quivane
