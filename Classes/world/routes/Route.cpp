#include "Classes/world/routes/Route.h"

#include <cassert>
#include <unordered_map>

namespace quivane {

RouteTable autoFightRoutes();
RouteTable combatRoutes();
RouteTable deathRoutes();
RouteTable lowSynchroRoutes();
RouteTable mapRoutes();
RouteTable shortcutRoutes();

namespace {

constexpr RouteTable (*kModules[])() = {
    autoFightRoutes, combatRoutes, deathRoutes, lowSynchroRoutes, mapRoutes, shortcutRoutes,
};

std::unordered_map<MessageType, const Route*> indexRoutes() {
    std::unordered_map<MessageType, const Route*> index;
    for (const auto routesOfModule : kModules) {
        for (const Route& route : routesOfModule()) {
            [[maybe_unused]] const bool isNew = index.emplace(route.type, &route).second;
            assert(isNew && "two routes for one message type");
        }
    }
    return index;
}

} // namespace

const Route* findRoute(MessageType type) {
    static const auto index = indexRoutes();
    const auto found = index.find(type);
    return found == index.end() ? nullptr : found->second;
}

} // namespace quivane
