/*
 * Provides the fixture for unit tests and stands in as the listener through which units reach
 * their world. A test puts a unit in with enter or addMonster and steps it with tick. What the
 * unit asks for comes back through the overrides, which act on the scene or append to numbers and
 * shotAt.
 */
#pragma once

// Units on a bare stage, under the least of a world: it walks them and records what they ask for.

#include "Classes/unit/Monster.h"
#include "Classes/unit/SpriteExt1.h"
#include "tests/support/game/GameTest.h"

namespace test {

class UnitStage : public OnBareStage, protected quivane::AddSpriteListener {
protected:
    static constexpr uint16_t kWolf = 2002;
    static constexpr uint16_t kGoblin = 2004;

    template <typename T> T* enter(T* unit, engine::Point position, int16_t kind) {
        // Raised before use, so ids start at 1 and 0 stays free for a null id.
        quivane::UnitId id(++lastId_);
        id.setType(kind);
        unit->setUId(id);
        unit->setAddSpriteListner(this);
        unit->setPosition(position);
        // Comes last, so the unit has its id, kind, listener and position by the time it is on the
        // stage.
        return show(unit);
    }

    quivane::Monster* addMonster(engine::Point tile, uint16_t actor = kWolf) {
        auto* monster = quivane::Monster::initMonster();
        monster->setShow(0, actor, true, false, quivane::Monster::kReleaseLevel);
        return enter(monster, quivane::tileCentre(tile), quivane::UnitId::kMonster);
    }

    /// That many of the unit's updates, with its walk between them, and no frame drawn.
    static void tick(quivane::Unit* unit, int updates = 1) {
        for (; updates > 0; --updates) {
            unit->update(quivane::Unit::kUpdateInterval);
            // Move data exists in UnitSprite alone; a plain Unit gets its updates and stays in
            // place.
            auto* fighter = dynamic_cast<quivane::UnitSprite*>(unit);
            if (!fighter || !fighter->getMoveData().moving)
                continue;
            // Read after the update, which may have started, turned or stopped the walk.
            const engine::Point velocity{fighter->getMoveData().vx, fighter->getMoveData().vy};
            // The velocity is per second: 40 over a twentieth of a second moves the unit by 2.
            unit->setPosition(unit->getPosition() + velocity * quivane::Unit::kUpdateInterval);
        }
    }

    void addSp(quivane::Unit* unit, bool, bool, int) override { show(unit); }
    void removeSp(quivane::Unit* unit) override { unit->removeFromParent(); }
    void setPosition(quivane::Unit* unit, engine::Point position) override { unit->setPosition(position); }
    void doInteract(quivane::Unit*, quivane::Unit*) override {}
    void addDamageNum(const quivane::DamagedData& damage, engine::Point) override {
        numbers.push_back(damage);
    }

    void createFlySkill(quivane::Unit*, quivane::Unit* target, uint32_t, uint32_t, uint32_t) override {
        shotAt.push_back(target);
    }

    // Searches the units on the stage, so one that has left is not found and the answer is null.
    quivane::Unit* getSpFromId(const quivane::UnitId& id) override {
        for (quivane::Unit* unit : findAll<quivane::Unit>()) {
            if (unit->hasId(id))
                return unit;
        }
        return nullptr;
    }

    std::vector<quivane::DamagedData> numbers;
    // Plain pointers that keep no target alive.
    std::vector<quivane::Unit*> shotAt;

private:
    uint32_t lastId_ = 0;
};

} // namespace test
