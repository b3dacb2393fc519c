// The messages of a map of low synchronisation, on which the client resolves the fights: the local player's
// figures and skills, and the monsters that it simulates.

#include "Classes/avatar/SingleAttributeResponse.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/combat.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"

namespace quivane {
namespace {

// One monster as the second list of the message gives it. It carries no figures, only the id of a
// template from the first list.
struct MonsterPlace {
    UnitId id;
    uint32_t templateId = 0;
    engine::Point tile;
    int8_t direction = 0;

    // The pops stand in separate statements because their order is the layout of the package.
    // Truncation is not tested here: onMonsters does so once, after both lists.
    static MonsterPlace read(NetPackage& package) {
        MonsterPlace place;
        place.id = package.popUnitId();
        place.templateId = package.popU32();
        place.tile.x = package.popU16();
        place.tile.y = package.popU16();
        place.direction = package.popI8();
        return place;
    }
};

SingleAttribute readTemplate(NetPackage& package) {
    SingleAttributeResponse response;
    response.readMonster(package);
    return std::move(response.attribute);
}

/// The previous monster's template when it fits, else the first of that id, else the previous one again.
const SingleAttribute* templateFor(const std::vector<SingleAttribute>& templates, uint32_t templateId,
                                   const SingleAttribute* previous) {
    // Neighbours in the list that share a template skip the search. With templates 5 and 7, the
    // places 5, 5, 9, 7 get 5 by search, 5 again without one, 5 for the unknown 9, and then 7.
    if (previous && previous->templateId == templateId)
        return previous;
    const auto found = std::ranges::find(templates, templateId, &SingleAttribute::templateId);
    return found != templates.end() ? &*found : previous;
}

// The cast gives null when the world's user is not a SingleUser, and the message then has no
// effect.
void onUserAttribute(GameWorld& world, NetPackage& package) {
    SingleAttributeResponse response;
    response.readPlayer(package);
    auto* user = dynamic_cast<SingleUser*>(world.getUser());
    if (!package.truncated() && user)
        user->setLowSynchroData(response.attribute);
}

// Both lists are read in full before a monster is made, so a short package adds none. The pointers
// into the templates stay valid because that vector does not change during the loop.
void onMonsters(GameWorld& world, NetPackage& package) {
    const auto templates = readList<uint16_t>(package, readTemplate);
    const auto places = readList<uint16_t>(package, MonsterPlace::read);
    if (package.truncated())
        return;
    const SingleAttribute* previous = nullptr;
    for (const MonsterPlace& place : places) {
        previous = templateFor(templates, place.templateId, previous);
        // Null only until a first template has matched, so unknown monsters at the head of the
        // list are left out, and all of them when the template list is empty.
        if (!previous)
            continue;
        SingleMonster* monster = SingleMonster::initSingleMonster();
        // The place's own template id is passed even when the figures come from another template.
        // The scale below is read back from the monster, so this call comes first.
        monster->setLowSynchroData(place.id, place.templateId, *previous, place.tile, place.direction);
        monster->setSpriteScale(uint16_t(monster->displayScale));
        monster->setTouchListner(&world);
        monster->setAddSpriteListner(&world);
        world.addSp(monster, true, GameWorld::kUnitLayer);
    }
}

struct SkillSetting {
    uint32_t id = 0;
    int16_t anim = 0;
    int16_t sound = 0;

    static SkillSetting read(NetPackage& package) {
        SkillSetting setting;
        setting.id = package.popU32();
        setting.anim = package.popI16();
        setting.sound = package.popI16();
        return setting;
    }
};

// The list is read before the user is looked at, and the skills are added only when the whole of
// it has arrived.
void onSkillSettings(GameWorld& world, NetPackage& package) {
    const auto settings = readList<uint16_t>(package, SkillSetting::read);
    auto* user = dynamic_cast<SingleUser*>(world.getUser());
    if (package.truncated() || !user)
        return;
    for (const SkillSetting& setting : settings)
        user->addSkillCfg(setting.id, setting.anim, setting.sound);
}

} // namespace

RouteTable lowSynchroRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::LowUserAttribute, onUserAttribute},
        {msg::LowMonsters, onMonsters},
        {msg::LowSkillSettings, onSkillSettings},
    };
    return kRoutes;
}

} // namespace quivane
