/*
 * Plays out the role's fights with monsters as timed steps on the realm's clock. An attack request
 * passes through onAttack, fire, land and strike, with a delay wherever the client needs time for
 * a wind-up, a swing or a flight, and ends in hurtMonster, which enters the monster in `foes`.
 * From then on runFoes gives each entered monster its turns to walk or hit back, until it dies or
 * breaks off and endFight takes it out again. Delayed steps carry ids and map numbers and check
 * them when they run, because the role may have left or the monster died meanwhile. The functions
 * after the unnamed namespace are the way in for other modules.
 */
#include "sample/server/modules/Combat.h"

#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/Skills.h"

#include <algorithm>

namespace sample {
namespace {

// kUserAttack and kBreakSkill come from the client; the rest are sent to it.
constexpr uint16_t kShortcutCooldown = 0x3404;
constexpr uint16_t kUserAttack = 0x9102;
constexpr uint16_t kUserAttackReply = 0x9103;
constexpr uint16_t kUnitAttack = 0x9104;
constexpr uint16_t kUserDamaged = 0x9105;
constexpr uint16_t kUnitDamaged = 0x9106;
constexpr uint16_t kBattleValue = 0x9107;
constexpr uint16_t kBuff = 0x9108;
constexpr uint16_t kSkillHit = 0x9109;
constexpr uint16_t kChargeFinished = 0x9110;
constexpr uint16_t kBreakSkill = 0x9113;
constexpr uint16_t kUnitDied = 0x9903;
constexpr uint16_t kUnitRevived = 0x9904;

// Says which figure a kBattleValue notice carries. Number, below, says what kind of number floats
// up in a damage notice.
enum Value : uint8_t { kHp = 0, kMp = 1 };
enum Number : uint8_t { kHit = 1, kRecovery = 3, kMpRecovery = 4 };

constexpr uint32_t kPlainAttack = 250;
constexpr uint8_t kBuffKind = 6;
constexpr uint16_t kWarlockActor = 2005;
constexpr uint32_t kCriticalEvery = 4;
// The speeds below are in the same units per second, so a chase at 96 covers 3 tiles a second.
constexpr int kTileSize = 32;
/// In tiles: how near a monster comes, and how far it follows.
constexpr int kMeleeReach = 2;
constexpr int kLeash = 12;
constexpr uint16_t kChaseSpeed = 96;
constexpr double kProjectileSpeed = 600;
/// From a blow's start to its landing, by when the client has launched any projectile.
constexpr double kSwingSeconds = 0.2;
constexpr double kBlowInterval = 1.6;
constexpr double kCorpseSeconds = 2;
constexpr uint32_t kRecoveryShare = 20;

// A diagonal step counts as one tile: from (3, 4) to (5, 9) is 5, the larger of 2 and 5.
int tilesBetween(Tile a, Tile b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// The longer axis wins. On an even diagonal the vertical one does, and for the same tile the
// answer is kDown.
Direction directionTo(Tile from, Tile to) {
    const int across = to.x - from.x;
    const int down = to.y - from.y;
    if (std::abs(across) > std::abs(down))
        return across < 0 ? kLeft : kRight;
    return down < 0 ? kUp : kDown;
}

// A negative count steps backwards without turning, which provoke relies on.
Tile stepped(Tile tile, uint8_t direction, int tiles) {
    return {uint16_t(tile.x + tiles * ((direction == kRight) - (direction == kLeft))),
            uint16_t(tile.y + tiles * ((direction == kDown) - (direction == kUp)))};
}

// Six tiles are 192 units, so a projectile takes 0.32 seconds. A skill without a flight animation
// lands with no further delay.
double flightSeconds(const Skill& skill, Tile from, Tile to) {
    return skill.flightEffect.animation ? tilesBetween(from, to) * kTileSize / kProjectileSpeed : 0;
}

// The value is the new total, not the change.
void sendValue(Realm& realm, const Id& id, Value kind, uint32_t value) {
    realm.send(Packet(kBattleValue, kind).id(id).u32(value));
}

/// The monster of that number on that map, if the map is there.
Monster* findOn(Realm& realm, uint16_t mapId, const Id& id) {
    auto& regions = realm.state<World>().regions;
    const auto region = regions.find(mapId);
    return region == regions.end() ? nullptr : region->second.findMonster(id);
}

/// Runs the task later, if the role is then still on the map that it is on now, and the monster alive there.
/// A blow under way when the role leaves lands nowhere: on the next map that number is another monster.
void withMonsterAfter(Realm& realm, double seconds, const Id& id,
                      std::function<void(Realm&, Monster&)> task) {
    // The map number is captured now and compared later, and the monster is looked up again by id,
    // so no reference to it has to outlive the delay.
    realm.after(seconds, [id, task, mapId = realm.state<Role>().map.id](Realm& later) {
        if (later.state<Role>().map.id != mapId)
            return;
        if (Monster* monster = findOn(later, mapId, id); monster && monster->body.hp > 0)
            task(later, *monster);
    });
}

void applyBuff(Realm& realm, const Id& bearer, const Buff& buff) {
    // A template of 0 means that the technique carries no buff.
    if (buff.templateId == 0)
        return;
    const Id id = makeId(kBuffKind, buff.templateId);
    Packet packet =
        Packet(kBuff).id(bearer).id(id).u8(0).u32(buff.templateId).u32(1).u16(1).string(buff.name);
    // The duration goes out in tenths of a second, so 5 seconds are sent as 50.
    realm.send(packet.u16(buff.icon).u16(0).u16(buff.animation).u32(buff.seconds * 10));

    // A buff given again while it runs must not be ended by its first timer. Given at 0 and again
    // at 4 for 10 seconds, it has 14 stored as its end; the timer due at 10 finds 14 instead of
    // its own 10 and does nothing, and the one due at 14 sends the removal.
    const std::pair key{bearer, buff.templateId};
    const double end = realm.state<Combat>().buffEnds[key] = realm.now() + buff.seconds;
    realm.after(buff.seconds, [=](Realm& later) {
        if (later.state<Combat>().buffEnds[key] == end)
            later.send(Packet(kBuff, 1).id(bearer).id(id).u8(0).u32(0));
    });
}

// The monsters

/// It breaks off its round, where it has got to.
void provoke(Realm& realm, Monster& monster) {
    Body& body = monster.body;
    // `home` is taken before the tile is corrected below, so it is the start of the stretch and
    // not the place of the blow. The first answer is due after half an interval, 0.8 seconds.
    const Combat::Foe foe{
        .home = body.tile, .mapId = realm.state<Role>().map.id, .due = realm.now() + kBlowInterval / 2};
    // A monster already fighting keeps its first home and its due time, so further hits neither
    // move its home nor delay its next blow.
    if (!realm.state<Combat>().foes.try_emplace(monster.id(), foe).second)
        return;
    // While it walks its round, `tile` still holds the start of the stretch, so the true place is
    // counted back from the next stop. With 1 second left at speed 64 it has 2 tiles to go:
    // walking right towards x = 20, it stops at x = 18.
    if (std::exchange(body.patrol.walking, false)) {
        const double tilesLeft = std::max(body.patrol.due - realm.now(), 0.0) * body.patrol.speed / kTileSize;
        body.tile = stepped(body.patrol.stops[body.patrol.next], body.direction, -int(tilesLeft + 0.5));
        realm.send(moveOf(monster.id(), body, kStop));
    }
}

/// Puts it back, whole, where its last stretch of round began.
void restore(Realm& realm, uint16_t mapId, const Id& id, Tile home) {
    const World& world = realm.state<World>();
    Monster* monster = findOn(realm, mapId, id);
    if (!monster)
        return;
    monster->body.tile = home;
    monster->body.hp = monster->body.maxHp;
    // If the role is elsewhere or the map is not being watched, the figures are put right without
    // a notice. Otherwise the old unit is taken away before the new one appears under the same id.
    if (world.watched && realm.state<Role>().map.id == mapId) {
        realm.send(leaveOf(id));
        realm.send(spawnOf(*monster));
    }
}

/// Gives its home.
Tile endFight(Realm& realm, const Monster& monster) {
    // The monster must be in `foes`, since an empty node has no home to give. hurtMonster ensures
    // this by calling provoke before slay, and takeTurn is reached only for entered foes.
    return realm.state<Combat>().foes.extract(monster.id()).mapped().home;
}

/// The kill's experience comes after the death, and each module's share of the kill after that.
void slay(Realm& realm, const Monster& monster) {
    const Combat& combat = realm.state<Combat>();
    const Id id = monster.id();
    realm.send(Packet(kUnitDied).id(id));
    const auto& species = realm.state<World>().species;
    if (const auto kind = species.find(monster.species); kind != species.end())
        gainExperience(realm, kind->second.exp);
    realm.after(kCorpseSeconds, [id](Realm& later) { later.send(leaveOf(id)); });
    // Only the fallen rises: a map laid out anew since, as the tower's next floor, has another monster of
    // that number.
    realm.after(kCorpseSeconds + combat.respawnSeconds,
                [id, mapId = realm.state<Role>().map.id, home = endFight(realm, monster)](Realm& later) {
                    if (const Monster* fallen = findOn(later, mapId, id); fallen && fallen->body.hp == 0)
                        restore(later, mapId, id, home);
                });
    // The handlers run in the alphabetical order of their modules' names.
    for (const auto& [module, handler] : combat.onKill)
        handler(realm, monster);
}

// A species that is not in the table leaves the name empty.
Attacker attackerOf(Realm& realm, const Monster& monster) {
    const auto& species = realm.state<World>().species;
    const auto kind = species.find(monster.species);
    return {.name = kind != species.end() ? kind->second.name : std::string()};
}

/// Gives the seconds that the attack keeps the monster busy. Without a technique it is a plain blow.
double attackRole(Realm& realm, const Monster& monster, const Technique* technique) {
    const Role& role = realm.state<Role>();
    const Body& body = monster.body;
    Packet attack = Packet(kUnitAttack).id(monster.id()).id(role.unitId());
    attack.u32(technique ? technique->skill.id : kPlainAttack);
    realm.send(attack.u16(body.tile.x).u16(body.tile.y).u8(body.direction));
    if (!technique) {
        // A plain blow grows with the level: a monster of level 5 deals 4 + 2 * 5 = 14.
        withMonsterAfter(realm, kSwingSeconds, monster.id(), [](Realm& later, Monster& attacker) {
            hurtRole(later, 4 + 2 * attacker.body.level, attackerOf(later, attacker));
        });
        return kBlowInterval;
    }

    // Cast times are in tenths of a second. A cast time of 15 winds up for 1.5 seconds, hits at
    // 1.9 and leaves the caster busy until 3.1.
    const double windUp = technique->skill.castTime / 10.0;
    withMonsterAfter(realm, windUp + 2 * kSwingSeconds, monster.id(),
                     [technique](Realm& later, Monster& caster) {
                         const Id target = later.state<Role>().unitId();
                         later.send(Packet(kSkillHit)
                                        .id(caster.id())
                                        .id(target)
                                        .u32(technique->skill.id)
                                        .u16(caster.body.direction));
                         applyBuff(later, target, technique->buff);
                         hurtRole(later, technique->damage, attackerOf(later, caster));
                     });
    return windUp + kBlowInterval;
}

// One turn finishes the step begun in the last one, then gives up, attacks or begins another step.
// The monster's tile therefore changes only when a step is over.
void takeTurn(Realm& realm, Monster& monster, Combat::Foe& foe) {
    const Role& role = realm.state<Role>();
    Body& body = monster.body;
    if (std::exchange(foe.walking, false)) {
        body.tile = stepped(body.tile, body.direction, 1);
        realm.send(moveOf(monster.id(), body, kStop));
    }
    // The leash is measured from home, not from where the monster now stands: with home at x = 10
    // it still follows the role to x = 22 and turns back at 23. endFight erases the entry that
    // `foe` refers to, so `foe` must not be touched after this.
    if (role.hp == 0 || tilesBetween(foe.home, role.tile) > kLeash)
        return restore(realm, role.map.id, monster.id(), endFight(realm, monster));

    const bool casts = realm.state<World>().species.at(monster.species).actor == kWarlockActor;
    const Technique* technique = casts ? findTechnique(kShadowBolt) : nullptr;
    body.direction = directionTo(body.tile, role.tile);
    // A caster attacks from its skill's range; the others must come within two tiles.
    if (tilesBetween(body.tile, role.tile) <= (technique ? technique->skill.range : kMeleeReach)) {
        foe.due = realm.now() + attackRole(realm, monster, technique);
        return;
    }
    // The chase speed goes into a copy made for the notice, so the monster keeps the speed of its
    // own round.
    Body chaser = body;
    chaser.patrol.speed = kChaseSpeed;
    realm.send(moveOf(monster.id(), chaser, kWalk));
    foe.walking = true;
    // One tile at this speed takes a third of a second, and the turn then comes with the first
    // tick of runFoes after that.
    foe.due = realm.now() + double(kTileSize) / kChaseSpeed;
}

void runFoes(Realm& realm) {
    Combat& combat = realm.state<Combat>();
    if (combat.foes.empty() || !realm.state<World>().watched)
        return;
    for (Monster& monster : currentRegion(realm).monsters) {
        const auto foe = combat.foes.find(monster.id());
        if (foe == combat.foes.end())
            continue;
        // Its round waits for as long as it fights.
        monster.body.patrol.due = realm.now() + monster.body.patrol.rest;
        if (combat.monstersHitBack && realm.now() >= foe->second.due)
            takeTurn(realm, monster, foe->second);
    }
}

// The role

void strike(Realm& realm, Monster& monster, const Technique& technique) {
    const Role& role = realm.state<Role>();
    const Skill& skill = technique.skill;
    // The hit is shown at once, while the damage waits for the projectile to arrive.
    realm.send(Packet(kSkillHit).id(role.unitId()).id(monster.id()).u32(skill.id).u16(role.direction));
    // The task holds `technique` by reference, so the technique must outlive the flight.
    withMonsterAfter(realm, flightSeconds(skill, role.tile, monster.body.tile), monster.id(),
                     [&technique](Realm& later, Monster& target) {
                         // Blows are counted as they land, over all targets together: the 4th, 8th
                         // and 12th deal double damage. One whose monster has died on the way is
                         // not counted.
                         const bool critical = ++later.state<Combat>().blows % kCriticalEvery == 0;
                         applyBuff(later, target.id(), technique.buff);
                         hurtMonster(later, target, technique.damage * (critical ? 2 : 1), critical);
                     });
}

/// `firedOn` is the map that the role fired from: once it has left, the blow meets nobody there.
void land(Realm& realm, const Technique& technique, const Id& target, uint16_t firedOn) {
    const Role& role = realm.state<Role>();
    const Skill& skill = technique.skill;
    // A skill on oneself needs no map check, as the role takes itself along, and it returns before
    // the landing handlers.
    if (skill.targetType == kSelfTarget) {
        healRole(realm, technique.healing);
        return applyBuff(realm, role.unitId(), technique.buff);
    }
    if (role.map.id != firedOn)
        return;
    for (Monster& monster : currentRegion(realm).monsters) {
        // An area is measured around the role where it stands at the landing, and the target named
        // in the request plays no part.
        const bool reached = skill.targetType == kAreaTarget
                                 ? tilesBetween(monster.body.tile, role.tile) <= skill.range
                                 : monster.id() == target;
        if (reached && monster.body.hp > 0)
            strike(realm, monster, technique);
    }
    // These run even when no monster was reached, since the target may be a unit that another
    // module keeps.
    for (const auto& [module, handler] : realm.state<Combat>().onLanding)
        handler(realm, technique, target);
}

void fire(Realm& realm, const Technique& technique, const Id& target) {
    Role& role = realm.state<Role>();
    const Skill& skill = technique.skill;
    if (skill.mpCost > 0) {
        // MP was checked before the wind-up and may have fallen since. Taking no more than is left
        // keeps the unsigned figure from wrapping: 5 MP against a cost of 8 leaves 0.
        role.mp -= std::min(role.mp, skill.mpCost);
        sendValue(realm, role.unitId(), kMp, role.mp);
        realm.state<Combat>().recovering = true;
    }
    // The same skill may lie in several slots, and each of them is told to cool down.
    for (const auto& [slot, held] : role.skillShortcuts) {
        if (held.id == skill.id)
            realm.send(Packet(kShortcutCooldown).u8(slot).u8(0).u32(held.cooldown));
    }
    realm.after(kSwingSeconds, [&technique, target, firedOn = role.map.id](Realm& later) {
        land(later, technique, target, firedOn);
    });
}

void onAttack(Realm& realm, Request& request) {
    const Id target = request.id();
    const Technique* technique = findTechnique(request.u32());
    const Role& role = realm.state<Role>();
    if (!technique || role.hp == 0)
        return realm.send(Packet::refusal(kUserAttackReply, "You cannot use that skill."));
    if (role.mp < technique->skill.mpCost)
        return realm.send(Packet::refusal(kUserAttackReply, "You do not have enough MP."));

    // An accepted attack, even an instant one, voids a wind-up still running, while a refused one
    // leaves it alone. MP is not taken until fire, so a broken wind-up costs none.
    const uint32_t cast = ++realm.state<Combat>().cast;
    if (technique->skill.castTime == 0)
        return fire(realm, *technique, target);
    // A wind-up begun on one map is void on the next, where the target's number is another unit's.
    realm.after(technique->skill.castTime / 10.0, [=, mapId = role.map.id](Realm& later) {
        if (later.state<Combat>().cast != cast || later.state<Role>().map.id != mapId)
            return;
        later.send(Packet(kChargeFinished).u32(later.state<Role>().id).id(target).u32(technique->skill.id));
        fire(later, *technique, target);
    });
}

/// Between fights, what they have cost comes back.
void recover(Realm& realm) {
    Combat& combat = realm.state<Combat>();
    Role& role = realm.state<Role>();
    if (!combat.recovering || !combat.foes.empty() || role.hp == 0 || !realm.state<World>().watched)
        return;
    // A twentieth of the maximum comes back at each call: with a maximum of 1000, 50 points every
    // 3 seconds, and from 970 it stops at 1000.
    role.hp = std::min(role.hp + role.maxHp / kRecoveryShare, role.maxHp);
    role.mp = std::min(role.mp + role.maxMp / kRecoveryShare, role.maxMp);
    sendValue(realm, role.unitId(), kHp, role.hp);
    sendValue(realm, role.unitId(), kMp, role.mp);
    combat.recovering = role.hp < role.maxHp || role.mp < role.maxMp;
}

/// Before the map is shown, whoever was left fighting goes home, on the map where it fought.
void endAllFights(Realm& realm) {
    // `foes` is emptied before the first monster is put back, and the loop runs over the old
    // entries.
    for (const auto& [id, foe] : std::exchange(realm.state<Combat>().foes, {}))
        restore(realm, foe.mapId, id, foe.home);
}

const Module kCombat([](Routes& routes) {
    routes.on(kUserAttack, onAttack);
    routes.on(kBreakSkill, [](Realm& realm, Request&) { ++realm.state<Combat>().cast; });
    routes.when(Moment::MapEntered, endAllFights, -2);
    routes.every(0.1, runFoes);
    routes.every(3, recover);
});

} // namespace

void hurtMonster(Realm& realm, Monster& monster, uint32_t damage, bool critical) {
    const auto& species = realm.state<World>().species;
    const auto kind = species.find(monster.species);
    // What is offered at is not fought: an area's blow passes it by, and it never comes after the role.
    if (monster.body.hp == 0 || (kind != species.end() && kind->second.touchMode == kOfferedAt))
        return;
    // This comes before the damage because slay needs the entry in `foes`, even when the first
    // blow kills.
    provoke(realm, monster);
    monster.body.hp -= std::min(monster.body.hp, damage);
    // The number shown is the full damage, though HP stops at 0: a blow of 25 on 10 HP shows 25.
    realm.send(Packet(kUnitDamaged).id(monster.id()).u8(kHit).u32(damage).u32(critical));
    sendValue(realm, monster.id(), kHp, monster.body.hp);
    if (monster.body.hp == 0)
        slay(realm, monster);
}

void hurtRole(Realm& realm, uint32_t damage, Attacker by) {
    Role& role = realm.state<Role>();
    Combat& combat = realm.state<Combat>();
    // A dead role takes no more blows, so the death handlers run once for each death.
    if (role.hp == 0)
        return;
    // Set before the handlers below, so that they can read who dealt the fatal blow.
    combat.lastAttacker = std::move(by);
    role.hp -= std::min(role.hp, damage);
    combat.recovering = true;
    realm.send(Packet(kUserDamaged).id(role.unitId()).u8(kHit).u32(damage).u32(0));
    sendValue(realm, role.unitId(), kHp, role.hp);
    if (role.hp > 0)
        return;
    // A role that dies in a wind-up does not finish it. Its foes go home by themselves at their
    // next turn, when takeTurn sees 0 HP.
    ++combat.cast;
    realm.send(Packet(kUnitDied).id(role.unitId()));
    for (const auto& [module, task] : combat.onRoleDeath)
        task(realm);
}

void healRole(Realm& realm, uint32_t amount) {
    Role& role = realm.state<Role>();
    if (amount == 0 || role.hp == 0 || role.hp >= role.maxHp)
        return;
    // At 90 of 100 HP, healing of 25 gains and shows 10. The check above has ruled out HP beyond
    // the maximum, so the subtraction cannot wrap.
    const uint32_t gained = std::min(amount, role.maxHp - role.hp);
    role.hp += gained;
    realm.send(Packet(kUserDamaged).id(role.unitId()).u8(kRecovery).u32(gained).u32(0));
    sendValue(realm, role.unitId(), kHp, role.hp);
}

void restoreMp(Realm& realm, uint32_t amount) {
    Role& role = realm.state<Role>();
    if (amount == 0 || role.hp == 0 || role.mp >= role.maxMp)
        return;
    const uint32_t gained = std::min(amount, role.maxMp - role.mp);
    role.mp += gained;
    realm.send(Packet(kUserDamaged).id(role.unitId()).u8(kMpRecovery).u32(gained).u32(0));
    sendValue(realm, role.unitId(), kMp, role.mp);
}

// MP stays as it was at the death.
void reviveRole(Realm& realm) {
    Role& role = realm.state<Role>();
    role.hp = role.maxHp;
    realm.send(Packet(kUnitRevived).id(role.unitId()));
    sendValue(realm, role.unitId(), kHp, role.hp);
}

} // namespace sample
