#pragma once

// What the shops of the mall, the mystery shop and the activity shop share: the role's purses.

#include "sample/server/modules/Role.h"

#include <cstdint>

namespace sample {

class Realm;

enum class Currency : uint8_t { Gold, Diamonds, Coupons };

/// The purse that the currency draws on.
PurseKind purseKindOf(Currency currency);
/// Takes the price from the role's purse through `changePurse`. False, and nothing taken, when the role
/// cannot pay.
bool payFor(Realm& realm, Currency currency, uint64_t price);

} // namespace sample
