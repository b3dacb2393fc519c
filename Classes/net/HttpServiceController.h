#pragma once

// The client of the account web service: service state, login, registration, the server list, passwords and
// phone binding. Each operation is one form-encoded POST, whose reply the packet pump delivers.
//
// "res://system.ini" configures it. Section "IP" has the service's "address" and "port". Section "RSA" has
// the public key that encrypts passwords, in decimal: "modulus", and "exponent" (65537 when missing).

#include "quivanelab/net/NHttpListener.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace quivane {

class HTTPPackageListener;

/// The client's own number for an operation, which comes back with the reply.
enum class AccountRequest : uint16_t {
    ServerState = 1,
    Login = 2,
    Register = 3,
    ServerList = 4,
    CheckAccount = 5,
    CheckPassword = 6,
    RecoverPassword = 7,
    ChangePassword = 8,
    BindingCode = 9,
    BindMobile = 16,
    UnbindingCode = 17,
    UnbindMobile = 18,
};

/// What became of a request: a transfer that fails later brings no reply at all.
enum class AccountSend : uint8_t {
    Sent,
    NoNetwork,            ///< nothing was sent, and the close code says so
    PasswordNotEncrypted, ///< nothing was sent: there is no key for passwords, or the cipher failed
};

/// A reply of the account service.
struct HttpResponsetPacket {
    AccountRequest type{};
    std::string data; ///< The body, wrapped in a "root" element to make it one XML document.
};

class HttpServiceController : public qv::NHttpListener {
public:
    static HttpServiceController* getInstance();

    /// Abandons the requests under way. The next `getInstance` reads the configuration afresh.
    static void destroyInstance();
    virtual ~HttpServiceController();

    AccountSend getServerState(int appid, std::string_view mac, int channel, int version, int ostype);
    AccountSend loginServer(std::string_view username, std::string_view password, int appid, int channel,
                            int logintype, int ostype, int version, std::string_view expansion,
                            std::string_view sdkversion);
    AccountSend accountRegist(std::string_view username, std::string_view password, int appid, int channel,
                              int logintype, int ostype, std::string_view mac);
    AccountSend refreshServerList(int appid, int version, std::string_view username);
    AccountSend checkAccount(int appid, std::string_view username);

    /// The service rates the password itself, so this one is sent unencrypted.
    AccountSend checkPWD(int appid, std::string_view password);
    AccountSend getPasswordBack(int appid, std::string_view msisdn);
    AccountSend changePassword(int appid, std::string_view username, std::string_view oldpwd,
                               std::string_view newpwd);
    AccountSend getBindingCode(int appid, std::string_view username, std::string_view password,
                               std::string_view msisdn);
    AccountSend bindingMobile(int appid, std::string_view username, std::string_view password,
                              std::string_view code);
    AccountSend getDisBindingCode(int appid, std::string_view username, std::string_view password,
                                  std::string_view msisdn);
    AccountSend disBindingMobile(int appid, std::string_view username, std::string_view password,
                                 std::string_view code);

    /// Posts a finished form.
    AccountSend sendRequest(AccountRequest id, std::string_view query);

    /// The next reply, or null.
    std::unique_ptr<HttpResponsetPacket> getResponcePacket();

    void addHTTPPackageListener(AccountRequest id, HTTPPackageListener* listener);
    void removeHTTPPackageListener(AccountRequest id, HTTPPackageListener* listener);

    /// Gives `packet` to the listeners of its request id.
    void checkPackages(const HttpResponsetPacket& packet);

    void httpComplete(qv::NHttpResponse* response) override;
    /// The service's replies are small, so their progress is of no interest.
    void httpProgress(void* /*url*/, double /*total*/, double /*now*/) override {}

private:
    class Form;

    HttpServiceController();

    std::optional<std::string> encrypt(std::string_view password) const;
    AccountSend sendPhoneRequest(AccountRequest id, Form form, std::string_view username,
                                 std::string_view password, std::string_view lastField,
                                 std::string_view lastValue);

    static inline HttpServiceController* m_pInstance = nullptr;

    std::string url_;
    uint16_t port_ = 0;
    std::string rsaModulus_;
    std::string rsaExponent_;

    std::mutex replyMutex_;
    std::deque<std::unique_ptr<HttpResponsetPacket>> replies_;
};

/// Called once at start. This build keeps no game log.
inline void openGameLog() {}

} // namespace quivane
