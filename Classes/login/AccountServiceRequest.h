#pragma once

// What the login screens do when a request to the account service could not even be sent.

#include "Classes/net/HttpServiceController.h"

namespace quivane {

/// A request that carries a password goes only encrypted. When it could not be, the wait ends and the player
/// is told at once in red, instead of waiting out the time-out for a reply that cannot come. A request that
/// found no network is left to the close code, which the scene shows. True when the request went.
bool tellWhenUnsent(AccountSend result);

} // namespace quivane
