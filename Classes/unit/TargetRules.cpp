/*
 * Answers targeting questions by casting the unit to its concrete class.
 */
#include "Classes/unit/TargetRules.h"

#include "Classes/unit/Monster.h"
#include "Classes/unit/UnitSprite.h"

namespace quivane {

bool isDeadFighter(const Unit& unit) {
    const auto* fighter = dynamic_cast<const UnitSprite*>(&unit);
    return fighter && fighter->isDead();
}

bool isSacrifice(const Unit& unit) {
    const auto* monster = dynamic_cast<const Monster*>(&unit);
    // The kind is checked too, since the cast also accepts subclasses such as Pet.
    return monster && unit.getKind() == UnitId::kMonster && monster->touchMode == Monster::kSacrificeTouch;
}

} // namespace quivane
