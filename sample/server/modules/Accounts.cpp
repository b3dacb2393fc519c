#include "sample/server/modules/Accounts.h"

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr int kLogIn = 2;

AccountReply logIn(Realm& realm, const Form& form) {
    if (!realm.state<Accounts>().admits(form.get("username"), form.get("password")))
        return {{"status", "0"}, {"message", "Wrong account or password."}};
    return {{"status", "1"}, {"username", form.get("username")}};
}

const Module kAccounts([](Routes& routes) { routes.onAccount(kLogIn, logIn); });

} // namespace
} // namespace sample
