// The orders of the channel builds whose SDK takes the payment itself: the server makes the order that the
// SDK is handed, and hears of the payments that the SDK reports back.

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr uint16_t kMobageOrder = 0x4C2C;
constexpr uint16_t kMobageOrderMade = 0x4C2D;
constexpr uint16_t kMobagePaid = 0x4C2E;
constexpr uint16_t kYdmmPaid = 0x4C30;
constexpr uint16_t kYdmmPaymentNoted = 0x4C31;
constexpr uint16_t kAmazonPurchase = 0x4C46;

struct ChannelOrders {
    int made = 0;
    int paid = 0;
};

const Module kChannelOrders([](Routes& routes) {
    routes.on(kMobageOrder, [](Realm& realm, Request&) {
        const int order = ++realm.state<ChannelOrders>().made;
        realm.send(Packet(kMobageOrderMade).string("MB-" + std::to_string(order)));
    });
    routes.on(kYdmmPaid, [](Realm& realm, Request&) {
        ++realm.state<ChannelOrders>().paid;
        realm.send(Packet(kYdmmPaymentNoted));
    });
    // These reports have no answer: the diamonds come when the channel's own server confirms the payment.
    for (const uint16_t report : {kMobagePaid, kAmazonPurchase})
        routes.on(report, [](Realm& realm, Request&) { ++realm.state<ChannelOrders>().paid; });
});

} // namespace
} // namespace sample
