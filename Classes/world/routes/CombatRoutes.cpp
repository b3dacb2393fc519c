// The messages of deaths and revivals, and of how skills look.

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/avatar/sheet/SingleAttributeResponse.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/combat.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"

namespace quivane {
namespace {

// Applies deaths, revivals, skill displays, PvP flags and low-synchro data to the world, the user
// data and the local player. The handlers read their fields in wire order and test `truncated()`
// before they apply them, so a short body applies none of its values. The low-synchro handlers for
// attributes and skills need the world's user to be a `SingleUser`, while the one for monsters
// builds simulated monsters from two lists in one body. `combatRoutes` pairs each message with its
// handler.
void onUnitDied(GameWorld& world, NetPackage& package) {
    const UnitId id = package.popUnitId();
    if (!package.truncated())
        world.deadProcess(id);
}

void onUnitRevived(GameWorld& world, NetPackage& package) {
    // The wait ends before the body is read, so a truncated message cannot leave it on the screen.
    closeNetWait();
    const UnitId id = package.popUnitId();
    if (package.truncated())
        return;
    world.spReborn(id);
    // The top screen is the one that offered the revival.
    MenuManage* screens = GameScene::getInstance()->getMenuManage();
    // The revival of another unit leaves the menus alone: a screen closes only when the id is the
    // local player's.
    if (screens && world.getUser()->hasId(id))
        screens->closeMenu();
}

void onSkillDisplay(GameWorld&, NetPackage& package) {
    const uint32_t skillId = package.popU32();
    // The display is filled first and handed over after the check. After a short body this pointer
    // is simply dropped, and the configuration stored for the skill stays as it was.
    const auto display = std::make_shared<SkillDisplay>();
    display->readSkillEffect(package);
    if (!package.truncated())
        MainController::userData->addSkillDisplayConfig(skillId, display);
}

void onPvpFlag(GameWorld& world, NetPackage& package) {
    // The role id is looked up before any check; the single check below covers both reads.
    Player* player = world.getPlayerFromRoleId(package.popU32());
    if (!player)
        return;
    const uint16_t flag = package.popU16();
    if (!package.truncated())
        player->setPVPFlag(flag);
}

/// The world makes its local player a `SingleUser` on these maps; an ordinary one leaves their bodies unread.
SingleUser* lowSynchroUser(GameWorld& world) {
    // The cast gives null for a user of another type, so callers must test the result before they
    // use it.
    return dynamic_cast<SingleUser*>(world.getUser());
}

void onLowSynchroAttributes(GameWorld& world, NetPackage& package) {
    SingleUser* user = lowSynchroUser(world);
    if (!user)
        return;
    SingleAttributeResponse response;
    response.readPlayer(package);
    if (!package.truncated())
        user->setLowSynchroData(response.attribute);
}

// The place of one monster as the second list carries it. What the monster is like comes from a
// separate `SingleAttribute`, joined to it through `templateId`.
struct LowSynchroMonster {
    UnitId id;
    uint32_t templateId = 0;
    engine::Point tile;
    uint8_t direction = 0;
};

// Passes the addresses of `place.id` and `record` on, so both must stay alive through the call.
// The caller's two lists do, as they last until its loop ends.
void addSimulatedMonster(GameWorld& world, const LowSynchroMonster& place, const SingleAttribute& record) {
    SingleMonster* monster = SingleMonster::initSingleMonster();
    monster->setLowSynchroData(&place.id, int32_t(place.templateId), &record, int32_t(place.tile.x),
                               int32_t(place.tile.y), char(place.direction));
    monster->setSpriteScale(record.spriteScale);
    monster->setTouchListner(&world);
    monster->setAddSpriteListner(&world);
    world.addSp(monster, true, true, GameWorld::kUnitLayer);
}

/// The attribute records come first; each monster names its record by template, and most monsters share
/// the record of the one before.
void onLowSynchroMonsters(GameWorld& world, NetPackage& package) {
    // Both lists come from the same package, and each read moves on through the body, so the two
    // reads cannot change places.
    const auto attributes = readList<uint16_t>(package, [](NetPackage& body) {
        SingleAttributeResponse response;
        response.readMonster(body);
        return response.attribute;
    });
    const auto monsters = readList<uint16_t>(package, [](NetPackage& body) {
        LowSynchroMonster monster;
        monster.id = body.popUnitId();
        monster.templateId = body.popU32();
        // A braced list is evaluated from left to right, which guarantees that x is read before y.
        // Arguments in ordinary parentheses would carry no such promise.
        monster.tile = {float(body.popU16()), float(body.popU16())};
        // A direction beyond the four is faced down, as the ordinary spawn faces it, rather than dropping a
        // monster that the map expects.
        const uint8_t direction = body.popU8();
        monster.direction = dir::isValid(direction) ? uint8_t(direction) : uint8_t(dir::kDown);
        return monster;
    });
    if (package.truncated())
        return;
    // Set from the list as received, before any record is matched, and set to false by an empty
    // list.
    MainController::userData->monstersPresent = !monsters.empty();
    size_t current = 0;
    for (const LowSynchroMonster& monster : monsters) {
        // The search runs only when the template changes. With records for templates 7 and 9 and
        // monsters 7, 7, 9, the first two use index 0 without a search, and the third searches and
        // moves `current` to 1.
        if (current >= attributes.size() || attributes[current].templateId != monster.templateId) {
            const auto match =
                std::ranges::find(attributes, monster.templateId, &SingleAttribute::templateId);
            if (match != attributes.end())
                current = size_t(match - attributes.begin());
        }
        // A monster that no record describes cannot be simulated.
        if (current >= attributes.size())
            continue;
        addSimulatedMonster(world, monster, attributes[current]);
    }
}

void onLowSynchroSkills(GameWorld& world, NetPackage& package) {
    struct Entry {
        uint32_t skillId;
        uint16_t a;
        uint16_t b;
    };
    SingleUser* user = lowSynchroUser(world);
    if (!user)
        return;
    // An entry is a skill id and two 16-bit numbers. `addSkillCfg` takes the second number before
    // the first, so the order of the call below differs from the order on the wire.
    const auto entries = readList<uint16_t>(package, [](NetPackage& body) {
        Entry entry{};
        entry.skillId = body.popU32();
        entry.a = body.popU16();
        entry.b = body.popU16();
        return entry;
    });
    if (package.truncated())
        return;
    for (const Entry& entry : entries)
        user->addSkillCfg(entry.skillId, entry.b, entry.a);
}

} // namespace

RouteTable combatRoutes() {
    // Static storage keeps the table alive after the function returns, whatever the returned
    // `RouteTable` refers to.
    static constexpr Route kRoutes[] = {
        {msg::UnitDied, onUnitDied},
        {msg::UnitRevived, onUnitRevived},
        {msg::GetSkillDisplayConfigReply, onSkillDisplay},
        {msg::PvpFlag, onPvpFlag},
        {msg::LowSynchroAttributes, onLowSynchroAttributes},
        {msg::LowSynchroMonsters, onLowSynchroMonsters},
        {msg::LowUserDeadReply, onLowSynchroSkills},
    };
    return kRoutes;
}

} // namespace quivane
