// The check at start-up, in both its forms: the service is open, and the client is up to date.

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr uint16_t kCheckUpdate = 0x1041;
constexpr uint16_t kCheckUpdateReply = 0x1042;

constexpr int kServerState = 29;
constexpr uint8_t kNoUpdate = 0;

AccountReply serverState(Realm& realm, const Form&) {
    return {{"status", "1"},  {"isupdate", "0"}, {"srvstate", "0"},
            {"restype", "1"}, {"resckeck", "1"}, {"update_version_url", realm.addresses.packageUrl}};
}

const Module kServiceState([](Routes& routes) {
    routes.onAccount(kServerState, serverState);
    routes.on(kCheckUpdate,
              [](Realm& realm, Request&) { realm.send(Packet(kCheckUpdateReply).string("").u8(kNoUpdate)); });
});

} // namespace
} // namespace sample
