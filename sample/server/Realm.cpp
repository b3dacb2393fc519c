/*
 * Dispatches packets, account requests, moments and timed tasks to the handlers that modules
 * registered. Module constructors fill one route table, which all realms in the process share,
 * while states, timers and the clock belong to each realm. Time moves only through advance().
 */
#include "sample/server/Realm.h"

#include <cmath>

namespace sample {
namespace {

Routes& allRoutes() {
    // Made on first use, because global modules in different source files are constructed in no
    // fixed order.
    static Routes routes;
    return routes;
}

} // namespace

std::string Form::get(const std::string& name) const {
    const auto found = find(name);
    return found == end() ? std::string() : found->second;
}

void Routes::ignore(std::initializer_list<uint16_t> types) {
    for (const uint16_t type : types)
        on(type, [](Realm&, Request&) {});
}

Module::Module(void (*addRoutes)(Routes&)) {
    addRoutes(allRoutes());
}

void Realm::announce(Moment moment) {
    const auto found = allRoutes().moments_.find(moment);
    if (found == allRoutes().moments_.end())
        return;
    for (const auto& [order, task] : found->second)
        task(*this);
}

void Realm::forgetRole(uint32_t roleId) {
    for (const RoleTask& task : allRoutes().rolesGone_)
        task(*this, roleId);
    // Erased last, since a task that asked for the role's state afterwards would make it anew.
    states_.roles.erase(roleId);
}

bool Realm::handle(const Request& request) {
    const auto [first, last] = allRoutes().requests_.equal_range(request.type);
    for (auto route = first; route != last; ++route) {
        // Reading moves the position, so each handler gets its own copy and starts at the first
        // field.
        Request unread = request;
        route->second(*this, unread);
    }
    return first != last;
}

std::vector<uint16_t> Realm::routedTypes() {
    std::vector<uint16_t> types;
    for (const auto& [type, handler] : allRoutes().requests_) {
        if (types.empty() || types.back() != type)
            types.push_back(type);
    }
    return types;
}

AccountReply Realm::answer(int type, const Form& form) {
    const auto found = allRoutes().accounts_.find(type);
    if (found != allRoutes().accounts_.end())
        return found->second(*this, form);
    std::fprintf(stderr, "account service: no handler for type %d\n", type);
    return {{"status", "0"}, {"message", "This service is not available."}};
}

void Realm::advance(double seconds) {
    const double before = std::exchange(now_, now_ + seconds);
    // Each timer leaves the map before it runs, so its task may add others; those already due run
    // in this same loop.
    while (!timers_.empty() && timers_.begin()->first <= now_)
        timers_.extract(timers_.begin()).mapped()(*this);
    for (const auto& [period, task] : allRoutes().rounds_) {
        // A round runs once per call, however many periods passed: with period 5, going from 4 to
        // 16 runs it once.
        if (std::floor(now_ / period) > std::floor(before / period))
            task(*this);
    }
}

} // namespace sample
