#pragma once

// The stand-in account service: form-encoded POSTs, answered by the modules. Any thread may call it.

#include "sample/server/AccountKey.h"
#include "sample/server/HttpListener.h"
#include "sample/server/Realm.h"

#include <condition_variable>
#include <optional>

namespace sample {

class AccountService {
public:
    AccountService(Realm& realm, const std::filesystem::path& keyFile);
    ~AccountService();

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

    /// While holding, each answer waits for the next `endFrame` before it goes, as the game server's do.
    void holdUntilFrameEnds(bool holding);
    /// Lets the answers go that wait; false when none did.
    bool endFrame();

private:
    std::optional<std::string> answer(Form form);
    void awaitFrameEnd();

    Realm& realm_;
    AccountKey key_;
    // Guarded by the realm's mutex.
    std::map<int, std::optional<std::string>> overrides_;
    std::map<int, std::vector<Form>> requests_;

    std::mutex frameMutex_;
    std::condition_variable frameEnded_;
    // Guarded by the frame mutex.
    bool holdingToFrameEnd_ = false;
    uint64_t framesEnded_ = 0;
    int waitingForFrameEnd_ = 0;

    HttpListener listener_;
};

} // namespace sample
