// The item mall.

#include "sample/server/modules/Mall.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"

namespace sample {
namespace {

constexpr uint16_t kMoneyChanged = 0x350C;
/// The kinds of purse that a change of money names.
constexpr uint8_t kPurseKinds[] = {4, 2, 5};

} // namespace

bool payFor(Realm& realm, Currency currency, uint32_t price) {
    Role& role = realm.state<Role>();
    uint32_t* purses[] = {&role.money, &role.diamonds, &role.coupons};
    uint32_t& purse = *purses[size_t(currency)];
    if (purse < price)
        return false;
    purse -= price;
    const uint8_t kind = kPurseKinds[size_t(currency)];
    realm.send(Packet(kMoneyChanged).u8(kind).u32(-int64_t(price)).u32(purse).string("").u8(0));
    return true;
}

} // namespace sample
