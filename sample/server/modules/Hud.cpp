// What the HUD asks of its own accord, and a greeting for its chat ticker.

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr uint16_t kMenuShown = 0x3418;
constexpr uint16_t kChatMessage = 0x8004;
constexpr uint32_t kLocalChannel = 0x40000000;

struct Greeting {
    bool given = false;
};

void greet(Realm& realm) {
    if (std::exchange(realm.state<Greeting>().given, true))
        return;
    Packet line(kChatMessage);
    line.u32(kLocalChannel).u32(0).u8(0).string("Herald").string("Welcome! Your portrait opens the menu.");
    realm.send(line.u8(0).u8(0).u8(0));
}

const Module kHud([](Routes& routes) {
    routes.ignore({kMenuShown});
    routes.when(Moment::RoleEntered, [](Realm& realm) { realm.state<Greeting>() = {}; });
    routes.when(Moment::MapEntered, greet);
});

} // namespace
} // namespace sample
