// The eight prompt switches of the settings (whether a mail is deleted on its own, whether the mystery shop,
// a gem's deletion, refining, soul sealing, emblems and the guild ask first): each role keeps the player's
// choice, and is told it again each time it enters the game.

#include "sample/server/modules/Role.h"

#include <array>

namespace sample {
namespace {

constexpr uint16_t kSetOption = 0x3419;
constexpr uint16_t kOptions = 0x3421;

/// Kinds 1 to 8, as the settings number them.
constexpr uint8_t kFirstKind = 1;

struct PromptOptions {
    static constexpr bool kPerRole = true;

    std::array<uint8_t, 8> values{};
    /// Entered the game and not yet told, which waits for the world that hears it.
    bool untold = false;
};

/// 8-bit kind, 8-bit value.
void setOption(Realm& realm, Request& request) {
    const uint8_t kind = request.u8();
    const uint8_t value = request.u8();
    auto& values = realm.state<PromptOptions>().values;
    if (kind >= kFirstKind && kind - kFirstKind < int(values.size()))
        values[kind - kFirstKind] = value != 0 ? 1 : 0;
}

/// 32-bit count, then a pair of bytes for each switch: its kind, then its value.
void tellOptions(Realm& realm) {
    PromptOptions& options = realm.state<PromptOptions>();
    if (!options.untold)
        return;
    options.untold = false;
    Packet packet(kOptions);
    packet.u32(options.values.size());
    for (size_t i = 0; i < options.values.size(); ++i)
        packet.u8(kFirstKind + i).u8(options.values[i]);
    realm.send(packet);
}

const Module kPromptOptions([](Routes& routes) {
    routes.on(kSetOption, setOption);
    routes.when(Moment::RoleEntered, [](Realm& realm) { realm.state<PromptOptions>().untold = true; });
    routes.when(Moment::MapEntered, tellOptions);
});

} // namespace
} // namespace sample
