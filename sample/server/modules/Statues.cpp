// The statues in town: what each shows in its menu, and worshipping one, once a day, for a little honour.

#include "sample/server/modules/Statues.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/RoleChanges.h"

#include <map>
#include <set>

namespace sample {
namespace {

constexpr uint16_t kWorshipAsked = 0x5C40;
constexpr uint16_t kWorshipped = 0x5C41;
constexpr uint16_t kRecordAsked = 0x5C42;
constexpr uint16_t kRecord = 0x5C43;

constexpr uint32_t kHonour = 1500;

struct Statue {
    uint32_t worshippers = 0;
    uint8_t champion = 0; ///< The level of the one it stands for; 0 while it stands for nobody.
};

/// The statues that the role has worshipped today, by type.
struct Worshipped {
    static constexpr bool kPerRole = true;

    std::set<uint8_t> today;
};

struct Statues {
    std::map<uint8_t, Statue> byType{
        {1, {.worshippers = 128, .champion = 42}}, {2, {}}, {3, {.worshippers = 9}}};
};

Statue* statueOf(Realm& realm, uint8_t type) {
    auto& byType = realm.state<Statues>().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &found->second;
}

void sendRecord(Realm& realm, Request& request) {
    const Statue* statue = statueOf(realm, request.u8());
    if (!statue)
        return realm.send(Packet::refusal(kRecord, "That statue has crumbled."));
    realm.send(Packet(kRecord).u32(statue->worshippers).u8(statue->champion).u32(0).u32(0));
}

/// The honour that the tip names reaches the role's tally before the reply.
void worship(Realm& realm, Request& request) {
    const uint8_t type = request.u8();
    Statue* statue = statueOf(realm, type);
    if (!statue)
        return realm.send(Packet::refusal(kWorshipped, "That statue has crumbled."));
    if (!realm.state<Worshipped>().today.insert(type).second)
        return realm.send(Packet::refusal(kWorshipped, "You have already worshipped today."));
    ++statue->worshippers;
    changeTally(realm, Tally::Honour, kHonour);
    realm.send(Packet(kWorshipped).u32(statue->worshippers).u32(kHonour));
}

const Module kStatues([](Routes& routes) {
    routes.on(kRecordAsked, sendRecord);
    routes.on(kWorshipAsked, worship);
});

} // namespace

void forgetTodaysWorship(Realm& realm) {
    realm.state<Worshipped>().today.clear();
}

} // namespace sample
