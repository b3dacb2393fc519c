// The roles of an account: listing, naming, creating and deleting them.

#include "sample/server/modules/Accounts.h"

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

constexpr uint8_t kHuman = 1;
constexpr char kNameTaken[] = "That name is taken.";
constexpr std::array kProposals{"Rowan", "Isolde", "Garret", "Maelis", "Torvin", "Sable", "Edric", "Lyra"};
/// By the tens digit of a profession.
constexpr std::array<Role::Worn, 4> kFirstWeapons{{{2, 11}, {3, 4}, {5, 8}, {7, 16}}};

struct Registrar {
    uint32_t nextId = 1101;
    size_t nextProposal = 0;
};

bool isTaken(Realm& realm, const std::string& name) {
    return std::ranges::any_of(realm.state<Accounts>().roles, [&](const auto& account) {
        return std::ranges::count(account.second, name, &Role::name) > 0;
    });
}

void sendRoles(Realm& realm) {
    const std::vector<Role>& roles = realm.state<Accounts>().ownRoles();
    Packet reply(kGetRolesReply);
    reply.u16(roles.size());
    for (const Role& role : roles) {
        reply.u32(role.id).u8(role.nation).u8(role.profession).u8(role.gender).u16(role.level);
        reply.string(role.name).string("").bytes(Bytes(8 * 2 + 1));
        reply.string("Resting in " + role.map.name).bytes(Bytes(8 * 4)).u8(0).string(role.guildName);
    }
    realm.send(reply);
}

void createRole(Realm& realm, Request& request) {
    request.u32();
    request.string();
    Role role;
    role.name = request.string();
    role.nation = request.u8();
    role.profession = request.u8();
    role.gender = request.u8();
    if (isTaken(realm, role.name))
        return realm.send(Packet(kCreateRoleReply, 1).u32(0).string(kNameTaken));

    role.id = realm.state<Registrar>().nextId++;
    role.level = 1;
    role.equipment[Role::kWeaponPart] = kFirstWeapons[role.profession / 10 % kFirstWeapons.size()];
    realm.state<Accounts>().ownRoles().push_back(role);
    realm.send(Packet(kCreateRoleReply).u32(role.id));
}

void deleteRole(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    const auto isIt = [id](const Role& role) { return role.id == id; };
    if (std::erase_if(realm.state<Accounts>().ownRoles(), isIt) == 0)
        return realm.send(Packet::refusal(kDelRoleReply, "There is no such hero."));
    realm.send(Packet(kDelRoleReply).string("The hero has been deleted."));
}

void checkName(Realm& realm, Request& request) {
    request.u32();
    realm.send(isTaken(realm, request.string()) ? Packet::refusal(kCheckRoleNameReply, kNameTaken)
                                                : Packet(kCheckRoleNameReply));
}

void proposeName(Realm& realm, Request&) {
    for (size_t tried = 0; tried < kProposals.size(); ++tried) {
        const char* name = kProposals[realm.state<Registrar>().nextProposal++ % kProposals.size()];
        if (!isTaken(realm, name))
            return realm.send(Packet(kRandomRoleNameReply).string(name));
    }
    realm.send(Packet::refusal(kRandomRoleNameReply, "We have run out of names. Please think of one."));
}

const Module kRoleList([](Routes& routes) {
    routes.on(kCreateRole, createRole);
    routes.on(kGetRoles, [](Realm& realm, Request&) { whenAdmitted(realm, sendRoles); });
    routes.on(kDelRole, deleteRole);
    routes.on(kCheckRoleName, checkName);
    routes.on(kRandomRoleName, proposeName);
    routes.on(kInitNation, [](Realm& realm, Request&) { realm.send(Packet(kInitNationReply).u32(kHuman)); });
});

} // namespace
} // namespace sample
