/*
 * Reads the entries field by field in the order of the package, since each pop moves it on. The
 * readers do not check for a package that ends early; TreviFountain does so once, after its last
 * read.
 */
#include "Classes/card/wish/BlessItemInfo.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

BlessItemInfo BlessItemInfo::readResult(NetPackage& package) {
    BlessItemInfo entry;
    entry.firstValue = package.popU32();
    entry.detailId = package.popU32();
    entry.iconId = package.popU16();
    entry.quality = package.popU8();
    entry.count = package.popU16();
    entry.name = package.popString();
    return entry;
}

BlessItemInfo BlessItemInfo::readPrize(NetPackage& package) {
    BlessItemInfo entry = readResult(package);
    entry.frameFlag = package.popU8();
    return entry;
}

BlessItemInfo BlessItemInfo::readTier(NetPackage& package) {
    BlessItemInfo entry = readResult(package);
    // Any value other than 1 leaves the mark unset.
    entry.tierMark = package.popU8() == 1;
    entry.threshold = package.popU16();
    return entry;
}

} // namespace quivane
