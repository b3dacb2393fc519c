// The check at start-up, in both its forms: the service is open, and the client is up to date.

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr int kServerState = 29;
constexpr uint8_t kNoUpdate = 0;

AccountReply serverState(Realm& realm, const Form&) {
    return {{"status", "1"},  {"isupdate", "0"}, {"srvstate", "0"},
            {"restype", "1"}, {"resckeck", "1"}, {"update_version_url", realm.addresses.packageUrl}};
}

const Module kServiceState([](Routes& routes) {
    routes.onAccount(kServerState, serverState);
    routes.on(0x1041, [](Realm& realm, Request&) { realm.send(Packet(0x1042).string("").u8(kNoUpdate)); });
});

} // namespace
} // namespace sample
