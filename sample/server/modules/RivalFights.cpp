// The fight against one rival player: his blows in turn, the role's that reach him, and its end when one side
// falls.

#include "sample/server/modules/RivalFights.h"

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/Skills.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kUnitAttack = 0x9104;
constexpr uint16_t kUnitDamaged = 0x9106;
constexpr uint16_t kBattleValue = 0x9107;
constexpr uint16_t kSkillHit = 0x9109;
constexpr uint16_t kUnitDied = 0x9903;

constexpr uint8_t kHpValue = 0;
constexpr uint8_t kHit = 1;
/// From a blow's start to its landing.
constexpr double kSwingSeconds = 0.2;
constexpr double kRivalBlowSeconds = 2.4;
constexpr double kRiseSeconds = 1;

/// The rival's skills, in the turn in which he uses them, with the harm that each does.
struct RivalBlow {
    SkillId skill;
    uint32_t damage;
};
constexpr RivalBlow kRivalBlows[] = {{kFireball, 55}, {kSoulCatch, 30}, {kFireball, 55}};

RivalFight& fight(Realm& realm) {
    return realm.state<RivalFight>();
}

/// The fight stops: the rival is no longer the role's foe, and no blow timed in it lands.
void stop(Realm& realm) {
    RivalFight& state = fight(realm);
    if (state.running)
        state.endedAt = realm.now();
    state.running = false;
    ++state.round;
    if (const OtherPlayer* other = fightRival(realm))
        realm.state<Combat>().foes.erase(other->id());
}

void finish(Realm& realm, bool roleWon) {
    stop(realm);
    if (const FightEnded ended = fight(realm).ended)
        ended(realm, roleWon);
}

/// The rival's next skill, if he stands and the fight runs: its wind-up, then the blow lands.
void rivalAttacks(Realm& realm, uint32_t round) {
    RivalFight& state = fight(realm);
    OtherPlayer* other = fightRival(realm);
    if (!state.running || state.round != round || !other || other->body.hp == 0)
        return;
    const Role& role = realm.state<Role>();
    const RivalBlow& blow = kRivalBlows[state.nextBlow++ % std::size(kRivalBlows)];
    const Technique* technique = findTechnique(blow.skill);
    const Body& body = other->body;
    realm.send(Packet(kUnitAttack)
                   .id(other->id())
                   .id(role.unitId())
                   .u32(blow.skill)
                   .u16(body.tile.x)
                   .u16(body.tile.y)
                   .u8(body.direction));
    const double windUp = technique ? technique->skill.castTime / 10.0 : 0;
    realm.after(windUp + 2 * kSwingSeconds, [round, blow](Realm& later) {
        RivalFight& now = fight(later);
        const OtherPlayer* attacker = fightRival(later);
        if (!now.running || now.round != round || !attacker || attacker->body.hp == 0)
            return;
        const Role& target = later.state<Role>();
        later.send(Packet(kSkillHit).id(attacker->id()).id(target.unitId()).u32(blow.skill).u16(kLeft));
        now.rival.dealt += std::min(target.hp, blow.damage);
        if (blow.damage >= target.hp)
            now.rival.kills = 1;
        hurtRole(later, blow.damage, {.name = attacker->name});
    });
    realm.after(kRivalBlowSeconds, [round](Realm& later) { rivalAttacks(later, round); });
}

void hurtRival(Realm& realm, OtherPlayer& other, uint32_t damage) {
    RivalFight& state = fight(realm);
    const uint32_t dealt = std::min(other.body.hp, damage);
    other.body.hp -= dealt;
    state.hero.dealt += dealt;
    realm.send(Packet(kUnitDamaged).id(other.id()).u8(kHit).u32(damage).u32(0));
    realm.send(Packet(kBattleValue, kHpValue).id(other.id()).u32(other.body.hp));
    if (other.body.hp > 0)
        return;
    state.hero.kills = 1;
    realm.send(Packet(kUnitDied).id(other.id()));
    finish(realm, true);
}

/// The role's skill, as the combat module lands it, reaches the rival as it would a monster.
void heroLands(Realm& realm, const Technique& technique, const Id& target) {
    RivalFight& state = fight(realm);
    OtherPlayer* other = fightRival(realm);
    const Role& role = realm.state<Role>();
    if (!state.running || !other || other->body.hp == 0)
        return;
    const Skill& skill = technique.skill;
    if (skill.targetType == kSelfTarget) {
        // The combat module heals first.
        state.hero.healed += technique.healing;
        return;
    }
    const int apart =
        std::max(std::abs(other->body.tile.x - role.tile.x), std::abs(other->body.tile.y - role.tile.y));
    if (skill.targetType == kAreaTarget ? apart > skill.range : target != other->id())
        return;
    realm.send(Packet(kSkillHit).id(role.unitId()).id(other->id()).u32(skill.id).u16(role.direction));
    hurtRival(realm, *other, technique.damage);
}

/// The fall ends the fight as lost. The role rises where it fell once its death has been told, and only then
/// is the loss told: the client closes its top screen when the role rises, which would otherwise be the
/// result.
void roleFell(Realm& realm) {
    if (!fight(realm).running)
        return;
    stop(realm);
    const uint16_t mapId = fight(realm).mapId;
    const uint32_t round = fight(realm).round;
    realm.after(kRiseSeconds, [mapId, round](Realm& later) {
        if (later.state<Role>().hp == 0 && isOnMap(later, mapId))
            reviveRole(later);
        const RivalFight& now = fight(later);
        if (now.round == round && now.ended)
            now.ended(later, false);
    });
}

const Module kRivalFights([](Routes& routes) {
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        Combat& combat = realm.state<Combat>();
        combat.onLanding["rival fight"] = heroLands;
        combat.onRoleDeath["rival fight"] = roleFell;
    });
});

} // namespace

void startRivalFight(Realm& realm, uint16_t mapId, FightEnded ended) {
    stop(realm);
    RivalFight& state = fight(realm);
    state.mapId = mapId;
    state.running = true;
    state.startedAt = realm.now();
    state.nextBlow = 0;
    state.hero = state.rival = {};
    state.ended = std::move(ended);
    const uint32_t round = state.round;
    // While the rival fights, the role is in a fight and catches no breath.
    if (const OtherPlayer* other = fightRival(realm))
        realm.state<Combat>().foes[other->id()] = {.home = other->body.tile};
    realm.after(kRivalBlowSeconds / 2, [round](Realm& later) { rivalAttacks(later, round); });
}

bool stopRivalFight(Realm& realm) {
    if (!fight(realm).running)
        return false;
    stop(realm);
    return true;
}

const RivalFight& rivalFight(Realm& realm) {
    return fight(realm);
}

OtherPlayer* fightRival(Realm& realm) {
    const auto found = realm.state<World>().regions.find(fight(realm).mapId);
    if (found == realm.state<World>().regions.end() || found->second.players.empty())
        return nullptr;
    return &found->second.players.front();
}

} // namespace sample
