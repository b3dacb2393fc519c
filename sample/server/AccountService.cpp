/*
 * Answers form-encoded POSTs over HTTP: password fields are decrypted, the form is recorded, and
 * the reply comes from an override for its type or else from the realm. The finished reply may
 * then wait for the end of a frame. Overrides and recorded forms are under the realm's mutex, the
 * frame state under its own, so a waiting reply does not block the realm.
 */
#include "sample/server/AccountService.h"

#include <httplib.h>

namespace sample {
namespace {

// The one request that carries a password in the clear.
constexpr int kCheckPassword = 16;
constexpr int kServiceUnavailable = 503;

std::string toXml(const AccountReply& reply) {
    std::string xml;
    for (const auto& [name, content] : reply)
        xml += "<" + name + ">" + content + "</" + name + ">";
    return xml;
}

} // namespace

// The listener serves from its construction on, and its handler uses the other members. It is
// therefore the last member in the class: made after them and destroyed before them.
AccountService::AccountService(Realm& realm, const std::filesystem::path& keyFile)
    : realm_(realm), key_(keyFile), listener_([this](httplib::Server& server) {
          server.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
              Form form;
              form.insert(request.params.begin(), request.params.end());
              const auto body = answer(std::move(form));
              awaitFrameEnd();
              if (body)
                  response.set_content(*body, "text/xml");
              else
                  response.status = kServiceUnavailable;
          });
      }) {}

AccountService::~AccountService() {
    // Releases handlers still waiting for a frame; the listener, destroyed next, could not finish
    // its shutdown while one waits.
    holdUntilFrameEnds(false);
}

void AccountService::holdUntilFrameEnds(bool holding) {
    const std::lock_guard lock(frameMutex_);
    holdingToFrameEnd_ = holding;
    frameEnded_.notify_all();
}

bool AccountService::endFrame() {
    const std::lock_guard lock(frameMutex_);
    ++framesEnded_;
    frameEnded_.notify_all();
    // A waiter just notified cannot lower the count before this lock is released, so it is still
    // counted here.
    return waitingForFrameEnd_ > 0;
}

void AccountService::awaitFrameEnd() {
    std::unique_lock lock(frameMutex_);
    // Comparing with the count at arrival makes the wait end at the next frame: a reply that
    // arrives at count 7 leaves once it is 8, even if holding goes on.
    const uint64_t frame = framesEnded_;
    ++waitingForFrameEnd_;
    frameEnded_.wait(lock, [&] { return !holdingToFrameEnd_ || framesEnded_ != frame; });
    --waitingForFrameEnd_;
}

void AccountService::replyTo(int type, const AccountReply& reply) {
    replyWithText(type, toXml(reply));
}

void AccountService::replyWithText(int type, std::string body) {
    const std::lock_guard lock(realm_.mutex_);
    overrides_[type] = std::move(body);
}

void AccountService::fail(int type) {
    const std::lock_guard lock(realm_.mutex_);
    // An entry without a value makes the reply a 503; having no entry at all leaves the type to
    // the realm.
    overrides_[type] = std::nullopt;
}

void AccountService::restore(int type) {
    const std::lock_guard lock(realm_.mutex_);
    overrides_.erase(type);
}

std::vector<Form> AccountService::requests(int type) const {
    const std::lock_guard lock(realm_.mutex_);
    const auto found = requests_.find(type);
    return found == requests_.end() ? std::vector<Form>() : found->second;
}

std::optional<std::string> AccountService::answer(Form form) {
    // Text that is not a number gives type 0.
    const int type = std::atoi(form.get("type").c_str());
    for (const char* field : {"password", "oldpwd", "newpwd"}) {
        if (type != kCheckPassword && form.contains(field))
            form[field] = key_.decrypt(form[field]);
    }

    const std::lock_guard lock(realm_.mutex_);
    requests_[type].push_back(form);
    const auto found = overrides_.find(type);
    return found != overrides_.end() ? found->second : toXml(realm_.answer(type, form));
}

} // namespace sample
