// The list of worn equipment that the new-player guide asks for, to find a piece to punch or set a gem in.

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"

namespace sample {
namespace {

constexpr uint16_t kGuideEquipList = 0x280F;
constexpr uint16_t kGuideEquipListReply = 0x2810;

} // namespace

const Module kGuideEquipment([](Routes& routes) {
    routes.on(kGuideEquipList, [](Realm& realm, Request&) {
        const Container& worn = realm.state<Containers>().at(Place::Equipment);
        if (worn.items.empty())
            return realm.send(Packet::refusal(kGuideEquipListReply, "You wear nothing."));
        Packet reply(kGuideEquipListReply);
        reply.u8(uint8_t(worn.items.size()));
        for (const auto& [slot, item] : worn.items)
            writeDetail(reply, item, &realm);
        realm.send(reply);
    });
});

} // namespace sample
