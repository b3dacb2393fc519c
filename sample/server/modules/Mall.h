#pragma once

// What the shops of the mall, the mystery shop and the activity shop share: the role's purses.

#include <cstdint>

namespace sample {

class Realm;

enum class Currency : uint8_t { Gold, Diamonds, Coupons };

/// Takes the price from the role and tells the client of the purse's new amount. False, and nothing taken,
/// when the role cannot pay.
bool payFor(Realm& realm, Currency currency, uint32_t price);

} // namespace sample
