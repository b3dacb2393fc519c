// The roles of an account: listing, naming, creating and deleting them.

#include "sample/server/modules/Accounts.h"

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/EventMaps.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kCreateRole = 0x2000;
constexpr uint16_t kCreateRoleReply = 0x2001;
constexpr uint16_t kGetRoles = 0x2002;
constexpr uint16_t kGetRolesReply = 0x2003;
constexpr uint16_t kDelRole = 0x2004;
constexpr uint16_t kDelRoleReply = 0x2005;
constexpr uint16_t kCheckRoleName = 0x2026;
constexpr uint16_t kCheckRoleNameReply = 0x2027;
constexpr uint16_t kRandomRoleName = 0xD050;
constexpr uint16_t kRandomRoleNameReply = 0xD051;
constexpr uint16_t kInitNation = 0xD064;
constexpr uint16_t kInitNationReply = 0xD065;
constexpr uint16_t kExitGame = 0x2008;
constexpr uint16_t kExitGameReply = 0x2009;
constexpr uint16_t kQuitToRole = 0x200C;
constexpr uint16_t kQuitToRoleReply = 0x200D;

constexpr uint8_t kHuman = 1;
constexpr uint8_t kDemon = 2;
constexpr uint32_t kStartingGold = 100;
/// Enough for the first dungeon, the Mossy Cellar, and short of the second.
/// The professions are 1, 11, 21 and 31.
constexpr uint8_t kLastProfession = 31;
constexpr char kNameTaken[] = "That name is taken.";
constexpr std::array kProposals{"Rowan", "Isolde", "Garret", "Maelis", "Torvin", "Sable", "Edric", "Lyra"};

struct Registrar {
    uint32_t nextId = 1101;
    size_t nextProposal = 0;
};

void sendRoles(Realm& realm) {
    const std::vector<uint32_t>& roles = realm.state<Accounts>().ownRoles();
    Packet reply(kGetRolesReply);
    reply.u16(roles.size());
    for (const uint32_t id : roles) {
        const Role& role = realm.stateOf<Role>(id);
        reply.u32(role.id).u8(role.nation).u8(role.profession).u8(role.gender).u16(role.level);
        reply.string(role.name).string("").bytes(Bytes(8 * 2 + 1));
        reply.string("Resting in " + restingPlaceOf(realm, id))
            .bytes(Bytes(8 * 4))
            .u8(0)
            .string(role.guildName);
    }
    realm.send(reply);
}

/// A new role as creation chose it: level 1 with the profession's figures, its first weapon in hand, a little
/// gold, no VIP, and the whole guide before it. Its bag, missions and board are a newcomer's.
Role newcomer(uint32_t id, std::string name, uint8_t nation, uint8_t profession, uint8_t gender) {
    const Item weapon = firstWeapon(profession);
    Role role{.id = id,
              .name = std::move(name),
              .gender = gender,
              .nation = nation,
              .profession = profession,
              .exp = 0,
              .money = kStartingGold,
              .coupons = 0,
              .diamonds = 0,
              .honour = 0,
              .battleScore = 0,
              .contribution = 0,
              .marks = 0,
              .arenaMedals = 0,
              .arenaScore = 0,
              .renown = 0,
              .vipLevel = 0,
              .newcomer = true,
              .equipment = {{Role::kWeaponPart, {.type = weapon.wornType, .look = weapon.look}}},
              .guideTag = 0};
    role.reachLevel(1);
    return role;
}

void createRole(Realm& realm, Request& request) {
    request.u32();
    // The account is the one logged in, whichever the request names.
    request.string();
    const std::string name = request.string();
    const uint8_t nation = request.u8();
    const uint8_t profession = request.u8();
    const uint8_t gender = request.u8();
    if (name.empty() || nameTaken(realm, name))
        return realm.send(Packet(kCreateRoleReply, 1).u32(0).string(kNameTaken));
    if (profession % 10 != 1 || profession > kLastProfession || (nation != kHuman && nation != kDemon) ||
        gender > 1)
        return realm.send(
            Packet(kCreateRoleReply, 1).u32(0).string("Choose a race, a profession and a gender."));

    uint32_t id = realm.state<Registrar>().nextId++;
    while (roleExists(realm, id))
        id = realm.state<Registrar>().nextId++;
    realm.stateOf<Role>(id) = newcomer(id, name, nation, profession, gender);
    realm.state<Accounts>().ownRoles().push_back(id);
    realm.send(Packet(kCreateRoleReply).u32(id));
}

void deleteRole(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    if (std::erase(realm.state<Accounts>().ownRoles(), id) == 0)
        return realm.send(Packet::refusal(kDelRoleReply, "There is no such hero."));
    realm.forgetRole(id);
    realm.send(Packet(kDelRoleReply).string("The hero has been deleted."));
}

void checkName(Realm& realm, Request& request) {
    request.u32();
    realm.send(nameTaken(realm, request.string()) ? Packet::refusal(kCheckRoleNameReply, kNameTaken)
                                                  : Packet(kCheckRoleNameReply));
}

void proposeName(Realm& realm, Request&) {
    for (size_t tried = 0; tried < kProposals.size(); ++tried) {
        const char* name = kProposals[realm.state<Registrar>().nextProposal++ % kProposals.size()];
        if (!nameTaken(realm, name))
            return realm.send(Packet(kRandomRoleNameReply).string(name));
    }
    realm.send(Packet::refusal(kRandomRoleNameReply, "We have run out of names. Please think of one."));
}

const Module kRoleList([](Routes& routes) {
    routes.on(kCreateRole, createRole);
    routes.on(kGetRoles, [](Realm& realm, Request& request) {
        // The roles are asked for on the server that the player chose.
        Accounts& accounts = realm.state<Accounts>();
        if (const ListedServer* server = accounts.findServer(request.u32()))
            accounts.chosenServer = server->id;
        whenAdmitted(realm, sendRoles);
    });
    routes.on(kDelRole, deleteRole);
    routes.on(kCheckRoleName, checkName);
    routes.on(kRandomRoleName, proposeName);
    routes.on(kInitNation, [](Realm& realm, Request&) { realm.send(Packet(kInitNationReply).u32(kHuman)); });
    // The role leaves the world, for the login or for the list of roles, once the server has let it go.
    routes.on(kExitGame, [](Realm& realm, Request&) { realm.send(Packet(kExitGameReply)); });
    routes.on(kQuitToRole, [](Realm& realm, Request&) { realm.send(Packet(kQuitToRoleReply)); });
});

} // namespace
} // namespace sample
