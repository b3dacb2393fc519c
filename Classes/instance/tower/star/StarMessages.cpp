/*
 * Decodes a sign's stars and one star's detail in wire order. A star's length depends on its kind,
 * so a wrong branch would shift everything read after it.
 */
#include "Classes/instance/tower/star/StarMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

StarItem StarItem::read(NetPackage& package) {
    StarItem star;
    star.id = package.popU32();
    star.kind = package.popU8();
    // Only the field that belongs to the kind is filled; a star that is not open keeps level 0.
    if (star.kind == kNotOpen)
        star.openText = package.popString();
    else if (star.kind == kOpen)
        star.level = package.popU32();
    else
        star.message = package.popString();
    return star;
}

// The state must be read first, as it decides whether a notice follows.
void StarInfoResponse::read(NetPackage& package) {
    sign = package.popU32();
    state = package.popU32();
    if (state == 0)
        notice = package.popString();
    // A star takes at least its id and kind.
    stars = readElements(package, package.popCount<uint32_t>(5), StarItem::read);
    maxLevel = package.popU32();
    bonusLines = readList<uint16_t>(package, &NetPackage::popString);
    setBonusText = package.popString();
    setBonusActive = package.popU8();
}

void StarDetailResponse::read(NetPackage& package) {
    name = package.popString();
    level = package.popU32();
    maxLevel = package.popU32();
    currentText = package.popString();
    nextText = package.popString();
    firstFigure = package.popU32();
    secondFigure = package.popU32();
}

} // namespace quivane
