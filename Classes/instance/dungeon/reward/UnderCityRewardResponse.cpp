/*
 * Decodes the reply into locals, in wire order, and assigns the fields together at the end.
 */
#include "Classes/instance/dungeon/reward/UnderCityRewardResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/dungeon.h"

namespace quivane {

namespace {

// On the wire: kind u8, price i32.
constexpr size_t kPriceBytes = 5;

} // namespace

UnderCityRewardResponse::UnderCityRewardResponse() : Response(msg::UnderCityTurnOver) {}

void UnderCityRewardResponse::read(NetPackage& package) {
    const uint32_t first = package.popU32();
    const uint32_t second = package.popU32();
    const uint32_t exitDelay = package.popU32();
    // kPriceBytes must stay the sum of what this lambda pops: 1 + 4 = 5. A kind above 2 is kept as
    // it came, though it has no enumerator.
    auto read = readElements(package, package.popCount<uint8_t>(kPriceBytes), [](NetPackage& body) {
        Price slot;
        slot.kind = Cost{body.popU8()};
        slot.price = body.popI32();
        return slot;
    });
    const uint8_t limit = package.popU8();
    if (package.truncated())
        return;
    firstPhaseSeconds = first;
    secondPhaseSeconds = second;
    exitDelaySeconds = exitDelay;
    prices = std::move(read);
    turnLimit = limit;
}

} // namespace quivane
