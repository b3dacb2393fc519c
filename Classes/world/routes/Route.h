#pragma once

// The table behind `GameWorld::processMess`. Each module has a file in this folder that ends with its routes,
// and a line in Route.cpp.
//
//     RouteTable mailRoutes() {
//         static constexpr Route kRoutes[] = {{msg::UnreadMail, onUnreadMail}, ...};
//         return kRoutes;
//     }

#include "Classes/net/messages/MessageType.h"

#include <span>
#include <vector>

namespace quivane {

class GameWorld;
class NetPackage;

/// A message that has a route goes no further than the world, whatever the handler makes of it.
struct Route {
    MessageType type;
    void (*handle)(GameWorld& world, NetPackage& package);
};

using RouteTable = std::span<const Route>;

/// Null for a type that the world leaves to the screens.
const Route* findRoute(MessageType type);

/// Every type that has a route, in ascending order.
std::vector<MessageType> routedTypes();

} // namespace quivane
