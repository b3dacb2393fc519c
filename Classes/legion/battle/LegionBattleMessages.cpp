#include "Classes/legion/battle/LegionBattleMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/community.h"

namespace quivane {
namespace {

// The fewest bytes a ranking row takes: three empty strings and the value.
constexpr uint32_t kLeastRowSize = 3 * 3 + 4;

} // namespace

LegionBattleInfoResponse::LegionBattleInfoResponse() : Response(msg::ReqLegionBattleInfoReply) {}

// Body: string heading, nine times (string name, i32 value), i32 A, i32 B, i32 seconds left, i32 clear
// figure.
void LegionBattleInfoResponse::read(NetPackage& package) {
    std::string title = package.popString();
    std::array<Entry, 9> read{};
    for (Entry& entry : read) {
        entry.name = package.popString();
        entry.value = package.popI32();
    }
    const int32_t a = package.popI32();
    const int32_t b = package.popI32();
    const int32_t seconds = package.popI32();
    const int32_t figure = package.popI32();
    if (package.truncated())
        return;
    heading = std::move(title);
    entries = std::move(read);
    valueA = a;
    valueB = b;
    secondsLeft = seconds;
    clearTimeFigure = figure;
}

LegionBattlePersonLBRequest::LegionBattlePersonLBRequest() : Request(msg::LegionBattlePersonLB) {}

LegionBattleLegionLBRequest::LegionBattleLegionLBRequest() : Request(msg::LegionBattleLegionLB) {}

_LeginBattle _LeginBattle::read(NetPackage& package) {
    _LeginBattle row;
    row.name = package.popString();
    row.secondText = package.popString();
    row.thirdText = package.popString();
    row.value = package.popU32();
    return row;
}

// Body: i32 own rank, i32 row count, the rows.
void LegionBattleRankingResponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    const int32_t own = package.popI32();
    const int32_t count = package.popI32();
    auto read = readElements(package, package.checkCount(count, kLeastRowSize), _LeginBattle::read);
    if (package.truncated())
        return;
    for (size_t index = 0; index < read.size(); ++index)
        read[index].rank = static_cast<uint32_t>(index + 1);
    ownRank = own;
    rowCount = count;
    rows = std::move(read);
}

LegionBattlePersonLBResponse::LegionBattlePersonLBResponse(bool success)
    : LegionBattleRankingResponse(msg::LegionBattlePersonLBReply, success) {}

LegionBattleLegionLBResponse::LegionBattleLegionLBResponse(bool success)
    : LegionBattleRankingResponse(msg::LegionBattleLegionLBReply, success) {}

} // namespace quivane
