#pragma once

// The first-recharge offer's rewards, which a role's first recharge earns.

namespace sample {

class Realm;

/// Gives the role the first-recharge rewards, once, and ends the offer (0x7602). A bag too full for them
/// leaves them to the next recharge.
void rechargeMade(Realm& realm);

} // namespace sample
