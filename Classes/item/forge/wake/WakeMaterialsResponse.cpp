/*
 * Decodes the awakening reply and answers lookups in it by direction. `read` fills the fields
 * strictly in wire order, as nothing in the body names them; a pop added, dropped or moved shifts
 * all that follows. The lookups return pointers into the reply itself, so they last no longer than
 * it does.
 */
#include "Classes/item/forge/wake/WakeMaterialsResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/forge.h"

#include <optional>

namespace quivane {
namespace {

/// The slot of the tables that serves a direction: direction 0 shares the first with direction 1.
std::optional<size_t> slotOf(int direction) {
    // Direction 3 gives slot 2. A present direction of 5 gives none, so callers must test for null
    // before they use a text or a cost list.
    if (direction < 0 || direction > WakeMaterialsResponse::kDirections)
        return std::nullopt;
    return size_t(direction == 0 ? 0 : direction - 1);
}

} // namespace

WakingNeed WakingNeed::read(NetPackage& package) {
    WakingNeed need;
    need.itemId = package.popU32();
    need.name = package.popString();
    need.icon = package.popU16();
    need.quality = package.popU8();
    // All four bytes must be popped to keep the reading in step, though the cast keeps the low
    // two: 65537 becomes 1.
    need.have = uint16_t(package.popU32());
    need.need = uint16_t(package.popU32());
    return need;
}

WakeMaterialsResponse::WakeMaterialsResponse() : Response(msg::WakeMaterialsReply) {}

// The item, the present block, four refusal texts without a count, four material lists and four blocks.
void WakeMaterialsResponse::read(NetPackage& package) {
    itemInfo.name = package.popString();
    itemInfo.aux16 = package.popU16();
    itemInfo.aux8 = package.popU8();
    itemInfo.plusLevel = package.popU16();
    itemInfo.curDirection = package.popU8();
    itemInfo.wakeState = package.popU8();
    current = WakeBlock::read(package);
    for (std::string& text : refuseTexts)
        text = package.popString();
    for (std::vector<WakingNeed>& list : needs)
        list = readList<uint8_t>(package, WakingNeed::read);
    for (WakeBlock& block : directions)
        block = WakeBlock::read(package);
}

const std::string* WakeMaterialsResponse::refuseTextOf(int direction) const {
    const auto slot = slotOf(direction);
    return slot ? &refuseTexts[*slot] : nullptr;
}

const std::vector<WakingNeed>* WakeMaterialsResponse::needsOf(int direction) const {
    const auto slot = slotOf(direction);
    return slot ? &needs[*slot] : nullptr;
}

// Unlike the texts and costs, 0 does not fall back to direction 1 here.
const WakeBlock* WakeMaterialsResponse::directionBlock(int direction) const {
    return direction >= 1 && direction <= kDirections ? &directions[size_t(direction - 1)] : nullptr;
}

const WakeBlock* WakeMaterialsResponse::block(int index) const {
    return index == 0 ? &current : directionBlock(index);
}

} // namespace quivane
