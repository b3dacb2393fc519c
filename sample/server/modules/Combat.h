#pragma once

// The role's fights with monsters, `realm.state<Combat>()`. A monster that is hit comes after the role and
// hits back; a slain one returns to its place after a while. Nothing is left to chance, so that tests can
// count.

#include "sample/server/modules/World.h"

namespace sample {

struct Technique;

/// Who dealt the role a blow, as the notice of its death names the killer.
struct Attacker {
    /// A killer that cannot be avenged: a monster, or a rival in a ring, where a fall is no murder.
    static constexpr uint8_t kUnavengeable = 1;

    uint8_t kind = kUnavengeable;
    std::string name;
};

struct Combat {
    using KillHandler = std::function<void(Realm&, const Monster&)>;
    /// The role's skill lands, on the unit aimed at: for the fighters that are not monsters.
    using LandingHandler = std::function<void(Realm&, const Technique&, const Id& target)>;

    /// A monster that fights the role.
    struct Foe {
        Tile home{};
        /// Where it fights: each map numbers its monsters from 1, and a number names a monster only there.
        uint16_t mapId = 0;
        double due = 0; ///< Of its next step or blow.
        bool walking = false;
    };

    bool monstersHitBack = true;
    double respawnSeconds = 10;
    /// Other modules' shares of a kill and of the role's death, each under the module's name.
    std::map<std::string, KillHandler> onKill;
    std::map<std::string, Task> onRoleDeath;
    std::map<std::string, LandingHandler> onLanding;

    std::map<Id, Foe> foes;
    std::map<std::pair<Id, uint32_t>, double> buffEnds; ///< By bearer and template.
    uint32_t blows = 0;
    uint32_t cast = 0; ///< Counts up with each attack and each break, which voids the wind-up before it.
    bool recovering = false;
    Attacker lastAttacker; ///< Of the blow that hit the role last.
};

// Each changes the figures, shows the number, and reports a death. HP and MP rise to their maxima, and the
// number shown is what was gained; a dead role gains nothing.
void hurtMonster(Realm& realm, Monster& monster, uint32_t damage, bool critical = false);
void hurtRole(Realm& realm, uint32_t damage, Attacker by);
void healRole(Realm& realm, uint32_t amount);
void restoreMp(Realm& realm, uint32_t amount);
/// Brings a dead role back where it lies, with all its HP.
void reviveRole(Realm& realm);

} // namespace sample
