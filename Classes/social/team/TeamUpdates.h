#pragma once

// Keeps the player's party and bot team in step with the server.

namespace quivane {

class NetPackage;
class UserData;

/// Applies a message that makes, changes or ends either team. False for a type that is none of those.
bool receiveTeamUpdate(UserData& user, NetPackage& package);

} // namespace quivane
