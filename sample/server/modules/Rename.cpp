// Renaming the role with a name scroll: the name must be free and of letters only, and each success uses
// up a scroll.

#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/World.h"

#include <algorithm>
#include <cctype>

namespace sample {
namespace {

constexpr uint16_t kRename = 0x2A05;
constexpr uint16_t kRenamed = 0x2A06;

std::optional<int16_t> slotOf(Realm& realm, const Id& id) {
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.id == id && (item.flags & Item::kRenames))
            return slot;
    }
    return std::nullopt;
}

// The reply's body after its text: a message, and the scroll that another attempt would use.
void refuse(Realm& realm, const std::string& why, const Id& scroll) {
    realm.send(Packet::refusal(kRenamed, "").string(why).id(scroll));
}

void rename(Realm& realm, Request& request) {
    const Id scroll = request.id();
    const std::string name = request.string();
    const std::optional<int16_t> slot = slotOf(realm, scroll);
    if (!slot)
        return refuse(realm, "You have no name scroll.", scroll);
    const bool letters = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    if (!letters)
        return refuse(realm, "A name is made of letters only.", scroll);
    if (nameTaken(realm, name))
        return refuse(realm, "The name " + name + " is taken.", scroll);
    realm.state<Role>().name = name;
    takeItem(realm, Place::Bag, *slot, 1);
    realm.send(Packet(kRenamed).string("").string("You are now " + name + ".").id(scroll));
}

const Module kRenaming([](Routes& routes) { routes.on(kRename, rename); });

} // namespace
} // namespace sample
