#include "Classes/item/WakeRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

void WakeProperty::readInto(std::vector<WakeProperty>& list, NetPackage& package, Type type) {
    for (uint32_t left = package.popCount<uint8_t>(); left > 0; --left)
        list.push_back({.name = package.popString(),
                        .value = package.popI32(),
                        .value2 = package.popI32(),
                        .type = type});
}

WakeEquipDesc WakeEquipDesc::read(NetPackage& package) {
    return {.text = package.popString(), .active = package.popBool(), .pieces = package.popU8()};
}

} // namespace quivane
