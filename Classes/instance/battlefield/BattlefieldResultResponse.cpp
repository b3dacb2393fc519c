#include "Classes/instance/battlefield/BattlefieldResultResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/pvp.h"

namespace quivane {
namespace {

/// Values that the server sends before the rows and the client does not show.
constexpr size_t kUnshownValues = 5;

} // namespace

BattlefieldResultInfo BattlefieldResultInfo::read(NetPackage& package) {
    BattlefieldResultInfo info;
    info.name = package.popString();
    info.profession = package.popU32();
    for (int32_t& figure : info.figures)
        figure = package.popI32();
    info.change = package.popI32();
    return info;
}

BattlefieldResultResponse::BattlefieldResultResponse() : Response(msg::BattlefieldOutcome) {}

// Body: u8 outcome, five u32 values, u32 count and the first side's rows, u32 count and the second side's.
void BattlefieldResultResponse::read(NetPackage& package) {
    const uint8_t readOutcome = package.popU8();
    package.skip(kUnshownValues * sizeof(uint32_t));
    auto first = readList<uint32_t>(package, BattlefieldResultInfo::read);
    auto second = readList<uint32_t>(package, BattlefieldResultInfo::read);
    if (package.truncated())
        return;
    outcome = readOutcome;
    firstSide = std::move(first);
    secondSide = std::move(second);
}

} // namespace quivane
