#pragma once

// The role's VIP standing, which a recharge raises.

#include <cstdint>

namespace sample {

class Realm;

/// Counts the diamonds of a recharge towards the VIP levels, and tells the client its new standing.
void countVipDiamonds(Realm& realm, uint32_t diamonds);

} // namespace sample
