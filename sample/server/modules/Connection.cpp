// The ping and the time check, which a client sends for as long as it is connected.

#include "sample/server/Realm.h"

namespace sample {
namespace {

const Module kConnection([](Routes& routes) {
    routes.on(0x1100, [](Realm& realm, Request&) { realm.send(Packet(0x1101).u32(uint32_t(realm.now()))); });
    routes.ignore({0x3414});
});

} // namespace
} // namespace sample
