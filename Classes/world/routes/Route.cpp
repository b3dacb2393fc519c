/*
 * Finds the handler of a message type in one hash index, built from the tables of the modules on
 * the first lookup and kept from then on. The index holds pointers to the modules' own Route
 * entries, not copies, so each table must have static storage.
 */
#include "Classes/world/routes/Route.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace quivane {

RouteTable autoFightRoutes();
RouteTable characterRoutes();
RouteTable combatRoutes();
RouteTable deathRoutes();
RouteTable dungeonRoutes();
RouteTable eventRoutes();
RouteTable mailRoutes();
RouteTable mapRoutes();
RouteTable marriageRoutes();
RouteTable pvpRoutes();
RouteTable questRoutes();
RouteTable roleRoutes();
RouteTable shortcutRoutes();
RouteTable teamRoutes();

namespace {

constexpr RouteTable (*kModules[])() = {
    autoFightRoutes, characterRoutes, combatRoutes, deathRoutes, dungeonRoutes, eventRoutes,    mailRoutes,
    mapRoutes,       marriageRoutes,  pvpRoutes,    questRoutes, roleRoutes,    shortcutRoutes, teamRoutes,
};

std::unordered_map<MessageType, const Route*> indexRoutes() {
    std::unordered_map<MessageType, const Route*> index;
    for (const auto routesOfModule : kModules) {
        for (const Route& route : routesOfModule()) {
            // emplace keeps the entry that is already there, so without asserts a repeated type
            // stays with the module that comes first in kModules.
            [[maybe_unused]] const bool isNew = index.emplace(route.type, &route).second;
            assert(isNew && "two routes for one message type");
        }
    }
    return index;
}

const std::unordered_map<MessageType, const Route*>& routeIndex() {
    static const auto index = indexRoutes();
    return index;
}

} // namespace

const Route* findRoute(MessageType type) {
    const auto& index = routeIndex();
    const auto found = index.find(type);
    return found == index.end() ? nullptr : found->second;
}

std::vector<MessageType> routedTypes() {
    std::vector<MessageType> types;
    for (const auto& [type, route] : routeIndex())
        types.push_back(type);
    // The hash map yields its keys in no fixed order; the sort makes the list ascending.
    std::ranges::sort(types);
    return types;
}

} // namespace quivane
