#pragma once

// The accounts, their roles and the list of game servers, `realm.state<Accounts>()`. Every listed server is
// the one stand-in game server, so an account has the same roles on all of them.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"

#include <algorithm>
#include <optional>

namespace sample {

struct ListedServer {
    enum Load : uint8_t { kClosed, kSmooth, kCrowded, kFull };
    enum Badge : uint8_t { kPlain, kNew, kRecommended };

    uint32_t area = 0;
    uint32_t id = 0; ///< Also its zone and the number of its name picture.
    std::string name{};
    Load load = kSmooth; ///< A crowded server has a queue, and a full one lets nobody in.
    Badge badge = kPlain;
};

struct Accounts {
    /// The roles of the sample's accounts.
    enum SampleRole : uint32_t { kTravellersRole = 1002, kPedlarsRole = 1201 };

    Accounts();

    bool admits(const std::string& name, const std::string& password) const {
        const auto found = passwords.find(name);
        return found != passwords.end() && found->second == password;
    }
    /// The ids of the roles of the account that is logged in, in the order of their creation. Each role's
    /// record is `realm.stateOf<Role>(id)`.
    std::vector<uint32_t>& ownRoles() { return roles[current]; }
    bool ownsRole(uint32_t id) { return std::ranges::find(ownRoles(), id) != ownRoles().end(); }
    ListedServer* findServer(uint32_t id);

    std::map<std::string, std::string> passwords{
        {"traveller", "lantern7"}, {"wanderer", "demo123"}, {"pedlar", "saltroad4"}};
    /// The pedlar's role is old enough for the caravan runs and the home-land roulette.
    std::map<std::string, std::vector<uint32_t>> roles{
        {"traveller", {kTravellersRole}}, {"wanderer", {kDemoRoleId}}, {"pedlar", {kPedlarsRole}}};
    std::vector<ListedServer> servers;
    /// Where each account last entered the game: the server and the role. The sample's accounts have been
    /// on the first server with their one role.
    struct Visit {
        uint32_t server = 0;
        uint32_t role = 0;
    };
    std::map<std::string, Visit> lastVisits{
        {"traveller", {1, kTravellersRole}}, {"wanderer", {1, kDemoRoleId}}, {"pedlar", {1, kPedlarsRole}}};

    // The session.
    std::string current;
    uint32_t chosenServer = 0;
    std::string validationKey;
    uint32_t placeInQueue = 0;
    /// Changes whenever the player joins or leaves the queue.
    uint32_t queueTicket = 0;
};

/// Gives the account these roles in place of its own, each with the record given.
void setRoles(Realm& realm, const std::string& account, const std::vector<Role>& roles);

/// Whether some account has that role: false for one that has been deleted, and for an id that was never a
/// role's.
bool roleExists(Realm& realm, uint32_t id);

/// The role of any account that bears that name.
std::optional<uint32_t> roleNamed(Realm& realm, const std::string& name);

/// Whether a new or renamed role may not bear that name: a role of any account bears it, a player of the
/// sample, another player on the maps or one of their townsfolk.
bool nameTaken(Realm& realm, const std::string& name);

/// Runs `task` now or, on a crowded server, when the player has come through the login queue.
void whenAdmitted(Realm& realm, const Task& task);

} // namespace sample
