// The login road: the account service's login and server list, the same over the socket, the line switch,
// the queue, and the entry into the game.

#include "sample/server/modules/Accounts.h"

#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/World.h"

#include <algorithm>
#include <sstream>

namespace sample {
namespace {

constexpr uint16_t kLoginServer = 0x1002;
constexpr uint16_t kLoginServerReply = 0x1003;
constexpr uint16_t kSelectServer = 0x1006;
constexpr uint16_t kSelectZoneServer = 0x1048;
constexpr uint16_t kGetRolesReply = 0x2003;
constexpr uint16_t kEnterGame = 0x2006;
constexpr uint16_t kEnterGameReply = 0x2007;
constexpr uint16_t kValidateClient = 0x200E;
constexpr uint16_t kValidateClientReply = 0x200F;
constexpr uint16_t kCancelQueue = 0x2029;
constexpr uint16_t kCancelQueueReply = 0x202A;

constexpr int kLogIn = 2;
constexpr int kListServers = 101;
constexpr char kHost[] = "127.0.0.1";
/// Another name for the same host, so that a line switch makes the client connect anew.
constexpr char kLineHost[] = "localhost";
constexpr char kWrongPassword[] = "Wrong account or password.";

// The status that turns the reply to the roles request into a queue notice.
constexpr uint8_t kQueued = 4;
// With these two values a player is told 3 places and 6 seconds, then 2 and 4, then 1 and 2, and
// is let in six seconds after joining.
constexpr uint32_t kQueueLength = 3;
constexpr uint32_t kSecondsPerPlace = 2;

/// A channel vouches for its players, and they get an account of their own on their first visit.
bool logInAs(Accounts& accounts, int type, const std::string& name, const std::string& password) {
    // The other login types skip the password check. A form whose type is not a number counts as
    // type 0, because atoi gives 0 for it, and so needs the password.
    const bool byPassword = type == 0 || type == 6 || type == 8;
    if (byPassword && !accounts.admits(name, password))
        return false;
    // Set on success only: a failed login leaves the earlier account current. The server list, the
    // line switch and the role checks all go by this name.
    accounts.current = name;
    return true;
}

// The account service.

/// The role that the account last played on that server, if it still has it.
const Role* lastRoleOn(Realm& realm, const ListedServer& server) {
    Accounts& accounts = realm.state<Accounts>();
    const auto visit = accounts.lastVisits.find(accounts.current);
    // The end test must come first, as the others read the visit. The last test drops a visit
    // whose role has since been deleted.
    if (visit == accounts.lastVisits.end() || visit->second.server != server.id ||
        !accounts.ownsRole(visit->second.role))
        return nullptr;
    return &realm.stateOf<Role>(visit->second.role);
}

/// A server of the list text: area, number, zone, id, state, badge, picture, -, address, port, then the
/// number of the account's roles there and the last role that it played there.
std::string recordOf(Realm& realm, const ListedServer& server) {
    const Role* last = lastRoleOn(realm, server);
    std::ostringstream record;
    record << server.area << ",0," << server.id << ',' << server.id << ',' << +server.load << ','
           << +server.badge << ',' << server.id << ",0," << kHost << ',' << realm.addresses.gamePort << ',';
    // Without a last role here, five zeros take the place of the role fields, so a record has the
    // same fifteen fields either way.
    if (last) {
        record << realm.state<Accounts>().ownRoles().size() << ',' << +last->level << ',' << +last->profession
               << ',' << +last->nation << ',' << +last->gender;
    } else
        record << "0,0,0,0,0";
    return record.str();
}

void append(std::string& list, const std::string& record) {
    // The separator goes in front of every record but the first, so the text never starts or ends
    // with one.
    list += (list.empty() ? "" : "||") + record;
}

AccountReply listServers(Realm& realm, const Form&) {
    std::string all;
    std::string recommended;
    for (const ListedServer& server : realm.state<Accounts>().servers) {
        append(all, recordOf(realm, server));
        // A server with a badge is listed a second time here, its record lengthened by ",1," and
        // its name. Of the starting list these are Greenhollow and Silverbrook.
        if (server.badge != ListedServer::kPlain)
            append(recommended, recordOf(realm, server) + ",1," + server.name);
    }
    return {{"status", "1"}, {"srvlist", all}, {"recom", recommended}};
}

AccountReply logIn(Realm& realm, const Form& form) {
    const std::string name = form.get("username");
    const int type = std::atoi(form.get("logintype").c_str());
    // Must come before the list is built, because the records show the last role of the account
    // that is current by then.
    if (!logInAs(realm.state<Accounts>(), type, name, form.get("password")))
        return {{"status", "0"}, {"message", kWrongPassword}};
    AccountReply reply = listServers(realm, form);
    reply.insert(reply.end(),
                 {{"username", name}, {"sign", "signed"}, {"time", "1000"}, {"position", "1,1"}});
    return reply;
}

// The game socket.

void logInOverSocket(Realm& realm, Request& request) {
    Accounts& accounts = realm.state<Accounts>();
    const uint8_t type = request.u8();
    const std::string name = request.string();
    // Read and dropped: the password follows it, and the fields can only be taken in order.
    request.u32();
    if (!logInAs(accounts, type, name, request.string()))
        return realm.send(Packet(kLoginServerReply, 1).u8(0).string(kWrongPassword));

    Packet reply(kLoginServerReply);
    reply.u8(0).string(name).string("session").u8(accounts.servers.size());
    for (const ListedServer& server : accounts.servers) {
        reply.u32(server.id).string(server.name).u8(1);
        reply.u32(server.id).u8(server.load).string(server.name).u8(server.badge).u32(server.id);
    }
    realm.send(reply.u32(0).u8(0));
}

void switchLine(Realm& realm, Request& request) {
    Accounts& accounts = realm.state<Accounts>();
    // Two request types share this handler, so the reply type is derived: 0x1006 is answered as
    // 0x1007 and 0x1048 as 0x1049.
    const uint16_t replyType = request.type + 1;
    const std::string name = request.string();
    request.u32();
    const ListedServer* server = accounts.findServer(request.u32());
    if (name != accounts.current)
        return realm.send(Packet::refusal(replyType, "Please log in again."));
    // The null test covers an id that is not listed and has to precede the look at the load. A
    // crowded server passes both refusals; its queue comes later, in `whenAdmitted`.
    if (!server || server->load == ListedServer::kClosed)
        return realm.send(Packet::refusal(replyType, "This server is closed."));
    if (server->load == ListedServer::kFull)
        return realm.send(Packet::refusal(replyType, "This server is full. Please choose another."));

    // Remembered for the new connection: `isValidated` compares the key, `whenAdmitted` looks up
    // the server's load, and `enterGame` records the visit. A refused switch leaves the earlier
    // choice in place.
    accounts.chosenServer = server->id;
    accounts.validationKey = "key-" + std::to_string(server->id);
    Packet reply(replyType);
    reply.string(name).u32(server->id).string(kLineHost).u16(realm.addresses.gamePort);
    realm.send(reply.string(accounts.validationKey).u32(0).u32(0));
}

bool isValidated(Realm& realm, Request& request) {
    const Accounts& accounts = realm.state<Accounts>();
    // The && fixes the reading order, name first and key second. When the name is wrong the key
    // stays unread, so a caller must not read further fields after a false result.
    return request.string() == accounts.current && request.string() == accounts.validationKey;
}

void validate(Realm& realm, Request& request) {
    realm.send(Packet(kValidateClientReply, isValidated(realm, request) ? 0 : 1));
}

// One step of the queue, which schedules the next one itself. The ticket tells whether this wait
// is still the current one: leaving the queue or joining again changes the number, and the old
// chain of steps ends at the first test without running its task.
void moveUpInQueue(Realm& realm, uint32_t ticket, const Task& task) {
    Accounts& accounts = realm.state<Accounts>();
    if (ticket != accounts.queueTicket)
        return;
    if (accounts.placeInQueue == 0)
        return task(realm);
    realm.send(Packet(kGetRolesReply, kQueued)
                   .u32(accounts.placeInQueue)
                   .u32(accounts.placeInQueue * kSecondsPerPlace));
    // Lowered after the notice, so the player sees 3, 2 and 1, and the step that finds 0 runs the
    // task.
    --accounts.placeInQueue;
    // Ticket and task are captured by copy, since the parameters are gone when the timer fires.
    realm.after(kSecondsPerPlace, [ticket, task](Realm& later) { moveUpInQueue(later, ticket, task); });
}

void leaveQueue(Realm& realm, Request&) {
    // Nothing is cancelled directly: the step already scheduled still fires, finds another ticket
    // and stops.
    ++realm.state<Accounts>().queueTicket;
    realm.send(Packet(kCancelQueueReply));
}

void enterGame(Realm& realm, Request& request) {
    if (!isValidated(realm, request))
        return realm.send(Packet::refusal(kEnterGameReply, "Please log in again."));
    // Checked against the current account's own roles, so the id in the request cannot name
    // another account's hero.
    if (!realm.state<Accounts>().ownsRole(request.roleId))
        return realm.send(Packet::refusal(kEnterGameReply, "There is no such hero."));
    Accounts& accounts = realm.state<Accounts>();
    // This is the visit that `lastRoleOn` reads for the next server list.
    accounts.lastVisits[accounts.current] = {accounts.chosenServer, request.roleId};
    // The role becomes the one being played before the grant is sent and the world is entered.
    realm.play(request.roleId);
    realm.send(Packet(kEnterGameReply));
    enterWorld(realm);
}

const Module kAccounts([](Routes& routes) {
    routes.onAccount(kLogIn, logIn);
    routes.onAccount(kListServers, listServers);
    routes.on(kLoginServer, logInOverSocket);
    routes.on(kSelectServer, switchLine);
    routes.on(kSelectZoneServer, switchLine);
    routes.on(kValidateClient, validate);
    routes.on(kCancelQueue, leaveQueue);
    routes.on(kEnterGame, enterGame);
});

} // namespace

// Rows that leave out load and badge are smooth and plain. Emberfall is the one with a queue,
// while Ironpeak and Mistmoor are refused by `switchLine`. Ids must stay unique, because
// `findServer` returns the first match, and the starting visits refer to id 1.
Accounts::Accounts() {
    using enum ListedServer::Load;
    using enum ListedServer::Badge;
    // The content has a name picture for each: see areas/login/login.py.
    servers = {
        {1, 1, "Greenhollow", kSmooth, kRecommended},
        {1, 2, "Silverbrook", kSmooth, kNew},
        {1, 3, "Emberfall", kCrowded},
        {1, 4, "Ironpeak", kFull},
        {1, 5, "Mistmoor", kClosed},
        {2, 6, "Saltmarsh"},
        {2, 7, "Starfall"},
    };
}

// Gives the first record of a role by its id. An id without a case, such as the demo role's, keeps
// the defaults of Role and gets only its id.
Role Role::startingFor(Realm&, uint32_t roleId) {
    Role role{.id = roleId};
    switch (roleId) {
    case Accounts::kTravellersRole:
        role.name = "Seren";
        role.gender = 1;
        break;
    case Accounts::kPedlarsRole:
        role.name = "Brannoc";
        role.reachLevel(42);
        role.exp = 1800;
        // A veteran of the arena and the battlefields, with standings of his own.
        role.arenaScore = 1480;
        role.battleScore = 760;
        role.honour = 410;
        role.arenaMedals = 140;
        break;
    default:
        break;
    }
    return role;
}

void setRoles(Realm& realm, const std::string& account, const std::vector<Role>& roles) {
    std::vector<uint32_t>& ids = realm.state<Accounts>().roles[account];
    // The old records are dropped before the new ones are written. In the other order, a role that
    // is in both lists would lose the record just given to it.
    for (const uint32_t id : ids)
        realm.forgetRole(id);
    ids.clear();
    for (const Role& role : roles) {
        realm.stateOf<Role>(role.id) = role;
        ids.push_back(role.id);
    }
}

bool roleExists(Realm& realm, uint32_t id) {
    // Searches the id lists of all accounts and touches no role record.
    return std::ranges::any_of(realm.state<Accounts>().roles, [&](const auto& account) {
        return std::ranges::count(account.second, id) > 0;
    });
}

std::optional<uint32_t> roleNamed(Realm& realm, const std::string& name) {
    // Accounts are visited in the order of their names and roles in the order of their lists, and
    // the first exact match wins. For "Seren" the pedlar's Brannoc is compared first, then the
    // traveller's role matches and 1002 is returned.
    for (const auto& [account, roles] : realm.state<Accounts>().roles) {
        for (const uint32_t id : roles) {
            if (realm.stateOf<Role>(id).name == name)
                return id;
        }
    }
    return std::nullopt;
}

bool nameTaken(Realm& realm, const std::string& name) {
    if (roleNamed(realm, name) || samplePlayer(name))
        return true;
    // Looks through every map's region, not just the one where the player stands.
    for (const auto& [mapId, region] : realm.state<World>().regions) {
        if (std::ranges::find(region.players, name, &OtherPlayer::name) != region.players.end() ||
            std::ranges::find(region.npcs, name, &Npc::name) != region.npcs.end())
            return true;
    }
    return false;
}

ListedServer* Accounts::findServer(uint32_t id) {
    const auto found = std::ranges::find(servers, id, &ListedServer::id);
    // Points into `servers`, so it is good only until that vector changes. Null for an unlisted
    // id, such as the 0 that stands for no choice yet.
    return found == servers.end() ? nullptr : &*found;
}

void whenAdmitted(Realm& realm, const Task& task) {
    Accounts& accounts = realm.state<Accounts>();
    const ListedServer* server = accounts.findServer(accounts.chosenServer);
    // No chosen server, or one that is not crowded, means place 0, and the task then runs within
    // this call.
    accounts.placeInQueue = server && server->load == ListedServer::kCrowded ? kQueueLength : 0;
    // The ticket is raised first and the new number passed on, so a wait begun earlier ends and
    // its task never runs.
    moveUpInQueue(realm, ++accounts.queueTicket, task);
}

} // namespace sample
