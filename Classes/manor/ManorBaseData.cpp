/*
 * Creates the manor's data object and moves the four progress figures from a reply into it.
 */
#include "Classes/manor/ManorBaseData.h"

#include "Classes/net/NetPackage.h"
#include "engine/base/Create.h"

namespace quivane {

ManorBaseData* ManorBaseData::create() {
    return engine::create<ManorBaseData>();
}

// The order of the pops is the order of the fields in the reply, so they must not be rearranged.
ManorProgress ManorProgress::read(NetPackage& package) {
    ManorProgress progress;
    progress.level = package.popU16();
    progress.exp = package.popU32();
    progress.expForUpgrade = package.popU32();
    progress.extraYieldRate = package.popU16();
    return progress;
}

void ManorProgress::applyTo(ManorBaseData& data) const {
    data.setLevel(level);
    data.setExp(exp);
    data.setExpForUpgrade(expForUpgrade);
    data.setExtraYieldRate(extraYieldRate);
}

} // namespace quivane
