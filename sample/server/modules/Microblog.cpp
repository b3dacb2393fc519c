// A share on a microblog earns the role a small reward, once a day: the coupons go straight into its purse.

#include "sample/server/Realm.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/RoleChanges.h"

#include <string>

namespace sample {
namespace {

constexpr uint16_t kShared = 0x3C0D;
constexpr uint16_t kThanks = 0x3C0E;

constexpr uint32_t kSharingCoupons = 20;

struct Shares {
    static constexpr bool kPerRole = true;
    bool rewarded = false;
    uint32_t day = 0;
    void newDay() { rewarded = false; }
};

const Module kMicroblog([](Routes& routes) {
    routes.on(kShared, [](Realm& realm, Request&) {
        Shares& shares = ofToday<Shares>(realm);
        if (shares.rewarded)
            return realm.send(Packet(kThanks).string("Thank you for sharing again!"));
        shares.rewarded = true;
        changePurse(realm, kCouponPurse, kSharingCoupons);
        realm.send(Packet(kThanks).string("Thank you for sharing! " + std::to_string(kSharingCoupons) +
                                          " coupons are yours."));
    });
});

} // namespace
} // namespace sample
