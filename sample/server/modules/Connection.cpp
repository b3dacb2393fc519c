// The ping and the time check, which a client sends for as long as it is connected.

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr uint16_t kPing = 0x1100;
constexpr uint16_t kPingReply = 0x1101;
constexpr uint16_t kCheckTime = 0x3414;

const Module kConnection([](Routes& routes) {
    routes.on(kPing,
              [](Realm& realm, Request&) { realm.send(Packet(kPingReply).u32(uint32_t(realm.now()))); });
    routes.ignore({kCheckTime});
});

} // namespace
} // namespace sample
