/*
 * Fills a crop node from the fields of one net record, popped in the record's order, and tells
 * from its two times whether it is past halfway.
 */
#include "Classes/manor/ManorSeed.h"

#include "Classes/net/NetPackage.h"
#include "engine/base/Create.h"

namespace quivane {

ManorSeed* ManorSeed::node() {
    return engine::create<ManorSeed>();
}

ManorSeed* ManorSeed::read(NetPackage& package) {
    auto* seed = node();
    seed->initData(package);
    return seed;
}

void ManorSeed::initData(NetPackage& package) {
    fieldId_ = package.popU8();
    seedId_ = package.popU32();
    seedName_ = package.popString();
    leavGrownTime_ = float(package.popU32());
    pictureId_ = package.popU32();
    animeId_ = package.popU32();
    quality_ = package.popU8();
    grownTime_ = package.popU32();
}

bool ManorSeed::isHalfGrown() const {
    // With 100 seconds in all, 49 left gives 100 - 98 = 2, so true; 50 left gives 0, so false.
    return !isWholeGrown() && float(grownTime_) - 2 * leavGrownTime_ > 0;
}

} // namespace quivane
