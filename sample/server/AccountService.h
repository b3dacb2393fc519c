#pragma once

// The stand-in account service: form-encoded POSTs, answered by the modules. Any thread may call it.

#include "sample/server/AccountKey.h"
#include "sample/server/HttpListener.h"
#include "sample/server/Realm.h"

#include <optional>

namespace sample {

class AccountService {
public:
    AccountService(Realm& realm, const std::filesystem::path& keyFile);

    uint16_t port() const { return listener_.port(); }
    std::string modulus() const { return key_.modulus(); }

    /// From now on answers requests with that "type=" field so, instead of asking the modules.
    void replyTo(int type, const AccountReply& reply);
    /// The same with a body that need not be XML.
    void replyWithText(int type, std::string body);
    /// The same with an HTTP error, which the client takes for no answer.
    void fail(int type);
    void restore(int type);

    /// The requests of that type so far.
    std::vector<Form> requests(int type) const;

private:
    std::optional<std::string> answer(Form form);

    Realm& realm_;
    AccountKey key_;
    // Guarded by the realm's mutex.
    std::map<int, std::optional<std::string>> overrides_;
    std::map<int, std::vector<Form>> requests_;
    HttpListener listener_;
};

} // namespace sample
