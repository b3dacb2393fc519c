/*
 * Converts an id between its bytes and a little-endian number; the kind sits beside the bytes, so
 * setting a number leaves it as it was.
 */
#include "Classes/unit/UnitId.h"

#include <algorithm>

namespace quivane {

void UnitId::setData(const uint8_t* bytes) {
    std::copy_n(bytes, kSize, data_.begin());
    kind_ = data_.back();
}

void UnitId::setNumber(uint64_t number) {
    for (uint8_t& byte : data_) {
        // The lowest byte goes first: 0x0102 becomes 02 01 and six zeros.
        byte = static_cast<uint8_t>(number);
        number >>= 8;
    }
}

uint64_t UnitId::toNumber() const {
    uint64_t number = 0;
    for (uint32_t index = 0; index < kSize; ++index)
        number |= uint64_t{data_[index]} << (8 * index);
    return number;
}

bool UnitId::isSprite() const {
    const int16_t kind = getType();
    return kind == kMonster || kind == kSecondMonster || kind == kRobot || isPlayer();
}

} // namespace quivane
