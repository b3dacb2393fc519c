#pragma once

// What the modules of the stand-in servers are written against. A module is a file in modules/ that ends
// with its routes; nothing else names it:
//
//     const Module kDepot([](Routes& routes) {
//         routes.on(0x2902, [](Realm& realm, Request& request) {
//             realm.send(Packet(0x2903).u8(realm.state<Depot>().slots));
//         });
//     });

#include "sample/server/Packet.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace sample {

class Realm;

/// The role that the realm plays until one enters the game: the demo hero.
inline constexpr uint32_t kDemoRoleId = 1001;

/// A state that each role has of its own says so: `static constexpr bool kPerRole = true;`.
template <typename State>
concept PerRole = requires {
    requires State::kPerRole;
};

/// What one module tells the others, so that each can send its share.
enum class Moment {
    /// The role's data has been sent, and the client is about to load the first map.
    RoleEntered,
    /// The client has loaded a map and can be told what is on it.
    MapEntered,
};

/// The fields of a request to the account service. Passwords arrive here decrypted.
struct Form : std::map<std::string, std::string> {
    /// Empty for a field that is absent.
    std::string get(const std::string& name) const;
};

/// The elements of the account service's reply: name and content, which is XML.
using AccountReply = std::vector<std::pair<std::string, std::string>>;

using RequestHandler = std::function<void(Realm&, Request&)>;
using AccountHandler = std::function<AccountReply(Realm&, const Form&)>;
using Task = std::function<void(Realm&)>;
using RoleTask = std::function<void(Realm&, uint32_t roleId)>;

class Routes {
public:
    /// Answers a type of packet. Several modules may answer the same type.
    void on(uint16_t type, RequestHandler handler) { requests_.emplace(type, std::move(handler)); }
    /// Takes packets that need no answer.
    void ignore(std::initializer_list<uint16_t> types);
    /// Answers the account service's requests with that "type=" field.
    void onAccount(int type, AccountHandler handler) { accounts_[type] = std::move(handler); }
    /// Tasks of the same moment run in rising `order`.
    void when(Moment moment, Task task, int order = 0) { moments_[moment].emplace(order, std::move(task)); }
    /// Runs a task again and again, by the realm's clock.
    void every(double seconds, Task task) { rounds_.emplace_back(seconds, std::move(task)); }
    /// Lets go of what the world holds for a role that is deleted, before the role's own states go.
    void whenRoleGone(RoleTask task) { rolesGone_.push_back(std::move(task)); }

private:
    friend class Realm;

    std::multimap<uint16_t, RequestHandler> requests_;
    std::map<int, AccountHandler> accounts_;
    std::map<Moment, std::multimap<int, Task>> moments_;
    std::vector<std::pair<double, Task>> rounds_;
    std::vector<RoleTask> rolesGone_;
};

struct Module {
    explicit Module(void (*addRoutes)(Routes&));
};

/// Everything that the servers know, for their one player. Handlers and tasks are called with it locked.
class Realm {
public:
    struct Addresses {
        uint16_t gamePort = 0;
        /// Ends with a slash.
        std::string packageUrl;
    };

    /// A module's own state, or that of another whose header declares it. It is made on first use. A state
    /// that each role has of its own is that of the role being played.
    template <typename State> State& state() {
        if constexpr (PerRole<State>)
            return stateOf<State>(states_.playing);
        else
            return made<State>(states_.shared[typeid(State)], [] { return std::make_shared<State>(); });
    }

    /// What that role has of a state that each role has of its own. A role's state is made on first use,
    /// by `State::startingFor(realm, roleId)` when the type has it.
    template <PerRole State> State& stateOf(uint32_t roleId) {
        return made<State>(states_.roles[roleId][typeid(State)], [&] {
            if constexpr (requires { State::startingFor(*this, roleId); })
                return std::make_shared<State>(State::startingFor(*this, roleId));
            else
                return std::make_shared<State>();
        });
    }

    /// The role whose states `state()` gives: before any has entered the game, the demo hero.
    uint32_t playing() const { return states_.playing; }
    void play(uint32_t roleId) { states_.playing = roleId; }
    /// Drops all that the role had, and what the world held for it.
    void forgetRole(uint32_t roleId);

    /// Sends to the client's latest connection, if it has one.
    void send(const Packet& packet) { transmit_(packet); }
    void announce(Moment moment);

    /// Seconds. The clock is the game's: whoever runs the frames advances it.
    double now() const { return now_; }
    void after(double seconds, Task task) { timers_.emplace(now_ + seconds, std::move(task)); }

    Addresses addresses;

private:
    friend class GameServer;
    friend class AccountService;

    /// False when no module takes the request.
    bool handle(const Request& request);
    /// Those that some module takes, each once.
    static std::vector<uint16_t> routedTypes();
    AccountReply answer(int type, const Form& form);
    void advance(double seconds);

    std::recursive_mutex mutex_;
    std::function<void(const Packet&)> transmit_;
    using Slots = std::map<std::type_index, std::shared_ptr<void>>;
    struct States {
        Slots shared;
        std::map<uint32_t, Slots> roles;
        uint32_t playing = kDemoRoleId;
    };

    template <typename State, typename Make> static State& made(std::shared_ptr<void>& slot, Make make) {
        if (!slot) {
            // Made before it goes in, as making it may make the role's other states.
            std::shared_ptr<void> value = make();
            slot = std::move(value);
        }
        return *static_cast<State*>(slot.get());
    }

    States states_;
    std::multimap<double, Task> timers_;
    double now_ = 0;
};

} // namespace sample
