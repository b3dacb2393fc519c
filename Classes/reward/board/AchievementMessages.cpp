/*
 * Unpacks the leader board and reward band replies. Each read pops values in the order in which
 * the package holds them, and lists go through readElements, which is handed the element's own
 * read.
 */
#include "Classes/reward/board/AchievementMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

AchievementItem AchievementItem::read(NetPackage& package) {
    // Braced initializers run from left to right, so the pops follow the field order; moving a
    // field would shift the values after it.
    return {.rank = package.popI32(),
            .second = package.popU32(),
            .name = package.popString(),
            .profession = package.popU32(),
            .nation = package.popU32(),
            .firstFigure = package.popU32(),
            .secondFigure = package.popU32()};
}

void AchievementResponse::read(NetPackage& package) {
    ownFigure = package.popI32();
    ownRank = package.popI32();
    // The count is signed: none below 1.
    entries = readElements(package, package.popI32(), AchievementItem::read);
}

AwardsArticlesEntry AwardsArticlesEntry::read(NetPackage& package) {
    // Quality is popped as a single byte, though its field is 32 bits wide.
    return {.templateId = package.popU32(),
            .count = package.popU32(),
            .iconId = package.popU32(),
            .quality = package.popU8(),
            .name = package.popString()};
}

AwardsArticlesItem AwardsArticlesItem::read(NetPackage& package) {
    // These three come off before the reward count.
    AwardsArticlesItem band{
        .kind = package.popU8(), .firstRank = package.popU32(), .lastRank = package.popU32()};
    band.rewards = readElements(package, package.popI32(), AwardsArticlesEntry::read);
    return band;
}

void AwardsArticlesResponse::read(NetPackage& package) {
    bands = readElements(package, package.popI32(), AwardsArticlesItem::read);
}

} // namespace quivane
