// The change from a base profession to one of its advanced professions, once the trainer has offered it.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"

namespace sample {
namespace {

constexpr uint16_t kChange = 0x2731;
constexpr uint16_t kChanged = 0x2732;
constexpr uint16_t kProfessionChanged = 0x3514;

bool isBase(uint8_t profession) {
    return profession % 10 == 1 && profession <= 31;
}

/// The advanced professions of a base one are the next four codes.
bool advances(uint8_t from, uint8_t to) {
    return isBase(from) && to > from && to <= from + 4;
}

void change(Realm& realm, Request& request) {
    const uint8_t wanted = uint8_t(request.u8());
    Role& role = realm.state<Role>();
    if (!isBase(role.profession))
        return realm.send(Packet::refusal(kChanged, "You have advanced already."));
    if (!advances(role.profession, wanted))
        return realm.send(Packet::refusal(kChanged, "The trainer does not teach that calling to you."));
    role.profession = wanted;
    realm.send(Packet(kChanged));
    realm.send(Packet(kProfessionChanged).u32(role.id).u8(wanted).string("A new calling awakens."));
}

const Module kProfessionChange([](Routes& routes) { routes.on(kChange, change); });

} // namespace
} // namespace sample
