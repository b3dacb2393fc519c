// A share on a microblog earns the role a small reward, once a day.

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr uint16_t kShared = 0x3C0D;
constexpr uint16_t kThanks = 0x3C0E;

struct Shares {
    static constexpr bool kPerRole = true;
    bool rewarded = false;
};

const Module kMicroblog([](Routes& routes) {
    routes.on(kShared, [](Realm& realm, Request&) {
        Shares& shares = realm.state<Shares>();
        if (shares.rewarded)
            return realm.send(Packet(kThanks).string("Thank you for sharing again!"));
        shares.rewarded = true;
        realm.send(Packet(kThanks).string("Thank you for sharing! 20 coupons are in your mail."));
    });
});

} // namespace
} // namespace sample
