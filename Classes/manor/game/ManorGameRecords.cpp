/*
 * Decodes the body of a start reply by popping its fields one after another. Each pop moves on
 * through the package, so the statements must keep the order of the fields on the wire. The three
 * list helpers decode one element each and are handed to readList.
 */
#include "Classes/manor/game/ManorGameRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

float tenths(uint16_t value) {
    // Converted before dividing, so 25 gives 2.5 and not 2.
    return float(value) / 10;
}

ManorGameRule readRule(NetPackage& package) {
    ManorGameRule rule;
    rule.frequency = tenths(package.popU16());
    rule.showCount = package.popU32();
    rule.remainTime = tenths(package.popU16());
    return rule;
}

ManorGameSprite readSprite(NetPackage& package) {
    ManorGameSprite sprite;
    sprite.type = package.popU8();
    sprite.resId = package.popU32();
    // A byte of 35 becomes 0.35.
    sprite.probability = float(package.popU8()) / 100;
    sprite.score = package.popU16();
    return sprite;
}

ManorGameFormation readFormation(NetPackage& package) {
    ManorGameFormation formation;
    formation.killNum = package.popU16();
    formation.value = package.popU16();
    formation.remainTime = tenths(package.popU16());
    return formation;
}

} // namespace

ManorGameStart ManorGameStart::read(NetPackage& package) {
    ManorGameStart start;
    start.bottles = package.popU8();
    start.recoverSeconds = package.popU32();
    start.fieldAnimeId = package.popU32();
    // Any byte other than 1 leaves the rules hidden.
    start.showRules = package.popU8() == 1;
    start.ruleDesc = package.popString();
    start.rules = readList<uint8_t>(package, readRule);
    start.sprites = readList<uint8_t>(package, readSprite);
    start.bedbugLimit = package.popU8();
    start.formations = readList<uint8_t>(package, readFormation);
    // 1250 gives a rate of 1.25.
    start.scoreRate = float(package.popU16()) / 1000;
    start.harvestLimit = float(package.popU16());
    return start;
}

} // namespace quivane
