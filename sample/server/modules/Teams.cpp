// The role's party: the people of the map accept an invitation a moment later, and the leader may put a
// member out or hand the lead over. A role that goes off line leaves its party.

#include "sample/server/modules/Teams.h"

#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"

#include <algorithm>

namespace sample {
namespace {

// Each reply has the number just above its request, as 0xD014 is answered by 0xD015. The ids from
// the roster on answer no request of their own: they follow a reply or a delayed join and tell the
// client how its party changed.
constexpr uint16_t kInvite = 0xD014;
constexpr uint16_t kInvited = 0xD015;
constexpr uint16_t kKickOut = 0xD016;
constexpr uint16_t kKickedOut = 0xD017;
constexpr uint16_t kAccept = 0xD01A;
constexpr uint16_t kAccepted = 0xD01B;
constexpr uint16_t kQuit = 0xD020;
constexpr uint16_t kQuitted = 0xD021;
constexpr uint16_t kHandOver = 0xD022;
constexpr uint16_t kHandedOver = 0xD023;
constexpr uint16_t kRoster = 0xD028;
constexpr uint16_t kJoined = 0xD029;
constexpr uint16_t kLeft = 0xD02A;
constexpr uint16_t kDissolved = 0xD02B;
constexpr uint16_t kLeaderChanged = 0xD02C;
/// The client goes off line, on its way back to the server list or to a download; nothing answers it.
constexpr uint16_t kOffLine = 0x200A;

// The role itself is not counted, so a full party is four people.
constexpr size_t kMostOthers = 3;
constexpr double kSecondsToAccept = 1;

struct Mate {
    uint32_t roleId = 0;
    std::string name;
    uint8_t profession = 1;
    uint16_t level = 1;
};

// The list leaves out the role being played. The leader means something only while the list has
// entries: putting out the last member leaves the old id behind, and the next first join
// overwrites it.
struct Party {
    static constexpr bool kPerRole = true;
    uint32_t leader = 0;
    std::vector<Mate> others; ///< Empty while there is no party.
};

// Appends one member's fields in wire order and returns the same packet, so that a roster can take
// several in a row.
Packet& writeMate(Packet& packet, const Mate& mate, const std::string& mapName) {
    return packet.u32(mate.roleId)
        .string(mate.name)
        .u8(0)
        .u8(1)
        .u8(mate.profession)
        .u16(mate.level)
        .string(mapName)
        .string("Greenhollow One")
        .u8(0)
        .u8(0);
}

// The pointer leads into the region's own list, so callers copy what they need before any delay.
const OtherPlayer* findPlayer(Realm& realm, uint32_t roleId) {
    const auto& players = currentRegion(realm).players;
    const auto found = std::ranges::find(players, roleId, &OtherPlayer::roleId);
    return found != players.end() ? &*found : nullptr;
}

bool inParty(const Party& party, uint32_t roleId) {
    return std::ranges::find(party.others, roleId, &Mate::roleId) != party.others.end();
}

/// The first member to join makes a party, led by `leader`.
void join(Realm& realm, const Mate& mate, uint32_t leader) {
    Party& party = realm.state<Party>();
    const Role& role = realm.state<Role>();
    const std::string& mapName = currentRegion(realm).info.name;
    // The invitation's checks ran a moment earlier. Two invitations to one player within that
    // second both pass them, and the second ends here without a word.
    if (inParty(party, mate.roleId) || party.others.size() >= kMostOthers)
        return;
    party.others.push_back(mate);
    // The size already counts the newcomer. At 2 or 3 the client has its roster and needs only the
    // new member; at 1 it has none yet and gets the whole party below.
    if (party.others.size() > 1) {
        Packet joined(kJoined);
        return realm.send(writeMate(joined, mate, mapName));
    }
    party.leader = leader;
    // The 2 counts the entries that follow: the role first, which the list of others never holds,
    // then the first mate.
    Packet roster = Packet(kRoster).u32(party.leader).u16(2);
    writeMate(roster, {role.id, role.name, role.profession, role.level}, mapName);
    realm.send(writeMate(roster, mate, mapName));
}

void onInvite(Realm& realm, Request& request) {
    const uint32_t roleId = request.u32();
    const Party& party = realm.state<Party>();
    const OtherPlayer* player = findPlayer(realm, roleId);
    if (!player)
        return realm.send(Packet::refusal(kInvited, "That player is not on this map."));
    if (inParty(party, roleId))
        return realm.send(Packet::refusal(kInvited, player->name + " is in your party already."));
    if (party.others.size() >= kMostOthers)
        return realm.send(Packet::refusal(kInvited, "Your party is full."));
    realm.send(Packet(kInvited).string("You invited " + player->name + " to your party."));
    const Mate mate{player->roleId, player->name, player->profession, player->body.level};
    // With no party yet, the inviting role is to lead. The join uses this value only if the list
    // is still empty when it runs.
    const uint32_t leader = party.others.empty() ? realm.state<Role>().id : party.leader;
    // Mate and leader are captured by value, because the request and the player pointer belong to
    // this call and the join runs after it.
    realm.after(kSecondsToAccept, [mate, leader](Realm& later) { join(later, mate, leader); });
}

/// Taking up another player's invitation: a player in a party of their own is first put out of it.
void onAccept(Realm& realm, Request& request) {
    const uint32_t inviter = request.u32();
    Party& party = realm.state<Party>();
    const OtherPlayer* player = findPlayer(realm, inviter);
    if (!player)
        return realm.send(Packet::refusal(kAccepted, "That party has gone."));
    // The old party must go before the join: with entries left, the join would add the inviter to
    // it, or drop them at three, and never send a roster naming the inviter as leader.
    if (!party.others.empty()) {
        party = {};
        realm.send(Packet(kDissolved));
    }
    realm.send(Packet(kAccepted).string(""));
    join(realm, {player->roleId, player->name, player->profession, player->body.level}, inviter);
}

void onQuit(Realm& realm, Request&) {
    Party& party = realm.state<Party>();
    if (party.others.empty())
        return realm.send(Packet::refusal(kQuitted, "You are in no party."));
    party = {};
    realm.send(Packet(kQuitted).string(""));
    realm.send(Packet(kDissolved));
}

void onKickOut(Realm& realm, Request& request) {
    const uint32_t roleId = request.u32();
    Party& party = realm.state<Party>();
    // The role's own id is refused too, since it is not among the others, so a leader cannot put
    // themselves out this way.
    if (party.leader != realm.state<Role>().id || !inParty(party, roleId))
        return realm.send(Packet::refusal(kKickedOut, "Only the leader can put a member out."));
    std::erase_if(party.others, [roleId](const Mate& mate) { return mate.roleId == roleId; });
    realm.send(Packet(kKickedOut).string(""));
    realm.send(Packet(kLeft).u32(roleId));
    if (party.others.empty())
        realm.send(Packet(kDissolved));
}

void onHandOver(Realm& realm, Request& request) {
    const uint32_t roleId = request.u32();
    Party& party = realm.state<Party>();
    if (party.leader != realm.state<Role>().id || !inParty(party, roleId))
        return realm.send(Packet::refusal(kHandedOver, "Only the leader can hand the lead over."));
    // From here the role fails the leader test for putting out and handing over, until a party is
    // formed anew under its lead.
    party.leader = roleId;
    realm.send(Packet(kHandedOver).string(""));
    realm.send(Packet(kLeaderChanged).u32(roleId));
}

/// The client forgets its party as it goes, so the party is gone when the role comes back.
void onOffLine(Realm& realm, Request&) {
    realm.state<Party>() = {};
}

const Module kTeams([](Routes& routes) {
    routes.on(kOffLine, onOffLine);
    routes.on(kInvite, onInvite);
    routes.on(kKickOut, onKickOut);
    routes.on(kHandOver, onHandOver);
    routes.on(kAccept, onAccept);
    routes.on(kQuit, onQuit);
});

} // namespace

// Goes by the list and not by the leader, whose id can outlast the party.
bool inAParty(Realm& realm) {
    return !realm.state<Party>().others.empty();
}

std::vector<PartyMate> partyMates(Realm& realm) {
    std::vector<PartyMate> mates;
    for (const Mate& mate : realm.state<Party>().others)
        mates.push_back({mate.roleId, mate.name});
    return mates;
}

} // namespace sample
