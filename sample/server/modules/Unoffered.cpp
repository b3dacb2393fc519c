// What the sample's realm does not offer, refused as a server refuses it, so that no screen waits out its
// time for an answer that never comes: divorces and wedding-hall invitations for a role that has never
// married, a call into a dungeon from outside one, the pet of a player who has none out, the details of items
// that no template describes, breaking down or trading up equipment that the sample's forge does not take,
// and a duel with a player who takes none.

#include "sample/server/Realm.h"

namespace sample {
namespace {

struct Refusal {
    uint16_t request;
    const char* why;
};

/// Each answered on the type that follows it.
constexpr Refusal kRefusals[] = {
    {0x2214, "That player has no pet out."},
    {0x2B1E, "Nothing is known of that item."},
    {0x2B2A, "Nothing is known of that item."},
    {0x4312, "You can call friends only from inside a dungeon."},
    {0x5C30, "That player does not take duels."},
    {0x5F08, "That equipment cannot be broken down."},
    {0x5F24, "That item cannot be broken down."},
    {0x5F26, "That item cannot be broken down."},
    {0x5F28, "No better equipment is known for that place."},
    {0x5F2A, "No better equipment is known for that place."},
    {0x610C, "No card can be swallowed yet."},
    {0x7210, "Only a married couple has a wedding hall to invite to."},
    {0x7217, "You are not married."},
    {0x7221, "You are not married."},
    {0x7223, "You are not married."},
    {0x7324, "Nothing is known of that item."},
};

const Module kUnoffered([](Routes& routes) {
    for (const auto& [request, why] : kRefusals) {
        routes.on(request, [reply = uint16_t(request + 1), why = why](Realm& realm, Request&) {
            realm.send(Packet::refusal(reply, why));
        });
    }
});

} // namespace
} // namespace sample
