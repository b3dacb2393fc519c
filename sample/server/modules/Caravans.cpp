// The caravan runs: three trade roads, a start that puts the role's caravan on the road, and the end of the
// run when its time is up.

#include "sample/server/Realm.h"

#include <vector>

namespace sample {
namespace {

constexpr uint16_t kRoadsAsked = 0x6A03;
constexpr uint16_t kRoads = 0x6A04;
constexpr uint16_t kSettled = 0x6A05;
constexpr uint16_t kLeave = 0x6A06;
constexpr uint16_t kStart = 0x6A07;
constexpr uint16_t kTimeLeft = 0x6A0B;
constexpr uint16_t kStarted = 0xD082;

constexpr uint8_t kArrived = 0;

struct Road {
    uint32_t number;
    std::string name;
    uint16_t seconds;
    std::string description;
};

const std::vector<Road>& roads() {
    static const std::vector<Road> list{
        {1, "Salt road", 60, "Salt from the coast to Greenhollow. Short and quiet."},
        {2, "Timber road", 120, "Oak from Windmere to the smiths. Wolves watch the way."},
        {3, "Silk road", 180, "Silk to Ironpeak. Rich pay, and robbers who know it."},
    };
    return list;
}

struct Run {
    bool onTheRoad = false;
    uint32_t number = 0; ///< Tells a run's end from an earlier one's.
};

void onStart(Realm& realm, Request& request) {
    const uint8_t road = request.u8();
    const std::string escort = request.string();
    Run& run = realm.state<Run>();
    if (road >= roads().size())
        return realm.send(Packet::refusal(kStarted, "There is no such road."));
    if (run.onTheRoad)
        return realm.send(Packet::refusal(kStarted, "Your caravan is on the road already."));
    run.onTheRoad = true;
    const uint32_t number = ++run.number;
    const Road& chosen = roads()[road];
    realm.send(Packet(kStarted).u8(100).u32(chosen.seconds));
    realm.send(Packet(kTimeLeft).u32(chosen.seconds));
    const std::string tip = escort.empty() ? "Your caravan brought the goods home: 800 gold."
                                           : "With " + escort + " beside it, your caravan brought 960 gold.";
    realm.after(chosen.seconds, [number, tip](Realm& later) {
        Run& current = later.state<Run>();
        if (!current.onTheRoad || current.number != number)
            return;
        current.onTheRoad = false;
        later.send(Packet(kSettled).u8(kArrived).string(tip));
    });
}

const Module kCaravans([](Routes& routes) {
    routes.on(kRoadsAsked, [](Realm& realm, Request&) {
        Packet list(kRoads);
        list.u8(uint8_t(roads().size()));
        for (const Road& road : roads())
            list.u32(road.number).string(road.name).u16(road.seconds).string(road.description);
        realm.send(list);
    });
    routes.on(kStart, onStart);
    routes.ignore({kLeave});
});

} // namespace
} // namespace sample
