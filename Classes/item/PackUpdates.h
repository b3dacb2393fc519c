#pragma once

// Keeps the player's bag, equipment and fashion bag in step with the server. The world passes each message
// to its function here; one that is cut short changes nothing. Whatever the header's result, a container and
// its changes are taken as they come; only the detail of a single record is refused.

#include "Classes/item/Pack.h"

#include <vector>

namespace quivane {

class NetPackage;
class UserData;

/// Replaces a container by the one in its reply, and sends the requests that follow from it. False when the
/// reply was not taken.
bool receivePack(UserData& user, Pack::Kind kind, NetPackage& package);

struct PackChanges {
    Pack::Change change{};
    std::vector<engine::Ref<PropItemDisplay>> items;
};

/// Applies a notice of changed slots, asks for the details of what has arrived, and gives what it applied.
PackChanges receivePackChanges(UserData& user, Pack::Kind kind, NetPackage& package);

/// Attaches the details of a whole container to its records.
void receiveDetailCache(UserData& user, Pack::Kind kind, NetPackage& package);

/// The same for one record; the body names its container.
void receiveCachedDetail(UserData& user, NetPackage& package);

} // namespace quivane
