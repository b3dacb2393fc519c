/*
 * Sends account requests as HTTP POST forms and queues the replies for the game loop. Each public
 * call fills a Form, encrypting passwords where it does so before anything is sent, and passes the
 * query to sendRequest, which attaches the AccountRequest id and hands it to the HTTP client. When
 * a request completes, httpComplete wraps the body and appends it to a queue under a mutex. The
 * packet pump takes the replies out with getResponcePacket and passes them to checkPackages, which
 * calls the listeners registered for that id.
 */
#include "Classes/net/HttpServiceController.h"

#include "Classes/app/PublicConst.h"
#include "Classes/net/ListenerRegistry.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/SocketController.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/codec/Base64.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/net/NHttpResponse.h"
#include "quivanelab/net/PercentEncode.h"

namespace quivane {

namespace {

using ReplyListeners = ListenerRegistry<HTTPPackageListener>;

constexpr const char* kSection = "IP";
constexpr const char* kKeySection = "RSA";
constexpr const char* kDefaultAddress = "127.0.0.1";
constexpr int32_t kDefaultPort = 18701;
constexpr const char* kDefaultExponent = "65537";
// Handed to the HTTP client as its no-flow timeout before each send.
constexpr int kNoFlowSeconds = 30;

/// The values of the "type" field, by which the service knows its operations.
enum class Operation {
    // These numbers go out on the wire, so changing one asks the service for something else. The
    // AccountRequest id is separate: it stays on this side and finds the listeners of the reply.
    Register = 1,
    Login = 2,
    ChangePassword = 3,
    CheckAccount = 15,
    CheckPassword = 16,
    BindingCode = 22,
    BindMobile = 23,
    UnbindingCode = 24,
    UnbindMobile = 25,
    RecoverPassword = 26,
    ServerState = 29,
    ServerList = 101,
};

} // namespace

/// The body of one request: "appid=..&type=..", then each field in the order it was added.
class HttpServiceController::Form {
public:
    // Opens the query without a leading "&", which is why each later field can start with one. App
    // 7 and Login give "appid=7&type=2".
    Form(int appid, Operation operation) : query_("appid=" + std::to_string(appid)) {
        number("type", static_cast<int>(operation));
    }

    // Digits and a minus sign need no escaping, so the value goes in as it is.
    Form& number(std::string_view name, int value) { return field(name, std::to_string(value)); }

    /// Any text, whoever gave it: a player's, a channel's token or the cipher of a password. Escaped, it can
    /// neither end its field nor lose a "+" to a space.
    Form& text(std::string_view name, std::string_view value) {
        return field(name, qv::percentEncode(value));
    }

    /// The push-notification id, on a platform that has one.
    Form& pushId() {
        std::string id;
        // Base64 may contain "+", "/" and "=", so the encoded id still goes through text() to be
        // escaped. Without an id the form stays unchanged and has no "apnsID" field.
        return qv::TolvarPlatformHelper::getApnsID(id) ? text("apnsID", qv::base64Encode(id)) : *this;
    }

    // A reference into the form, valid as long as the form lives and gets no further field.
    const std::string& query() const { return query_; }

private:
    // Appends name and value untouched: names are literals in this code, and values must arrive
    // already escaped.
    Form& field(std::string_view name, std::string_view value) {
        query_.append("&").append(name).append("=").append(value);
        return *this;
    }

    std::string query_;
};

// Takes the listener out under each id it was added for, so that a later reply does not call a
// destroyed object.
HTTPPackageListener::~HTTPPackageListener() {
    ReplyListeners::instance().removeEverywhere(this);
}

HttpServiceController* HttpServiceController::getInstance() {
    // Built on first use, and again after destroyInstance, when the settings are read afresh.
    if (!m_pInstance)
        m_pInstance = new HttpServiceController;
    return m_pInstance;
}

void HttpServiceController::destroyInstance() {
    // The pointer is set to null before the delete runs, so it does not point at an object that is
    // being destroyed.
    delete std::exchange(m_pInstance, nullptr);
}

HttpServiceController::HttpServiceController() {
    qv::IniSimpleToolA settings;
    settings.LoadFile("res://system.ini");
    // A missing address brings in both defaults. They are set in the loaded settings as well as
    // saved, so the reads below find them even if saving fails, which is merely logged.
    if (!settings.GetValue(kSection, "address")) {
        settings.SetValue(kSection, "address", kDefaultAddress);
        settings.SetLongValue(kSection, "port", kDefaultPort);
        if (settings.SaveFile("system.ini", true) < 0)
            engine::log("The default account service could not be saved");
    }
    // The port is not part of the URL; sendRequest sets it on the request by itself.
    url_ = "http://" + settings.GetString(kSection, "address", kDefaultAddress);
    port_ = static_cast<uint16_t>(settings.GetLongValue(kSection, "port"));
    // A missing modulus is no error at this point. It shows when encrypt() is called, so requests
    // that encrypt no password still work.
    rsaModulus_ = settings.GetString(kKeySection, "modulus", "");
    rsaExponent_ = settings.GetString(kKeySection, "exponent", kDefaultExponent);
}

HttpServiceController::~HttpServiceController() {
    // The client holds this object as the listener of its pending requests, so they are cancelled
    // before it goes.
    qv::NHttpClient::cancelRequests(this);
    // The registry is a shared instance that outlives the controller; without this, listeners
    // would carry over to the next one.
    ReplyListeners::instance().clear();
}

// Returns nothing both when the key is missing and when the encryption fails. The callers turn
// either case into PasswordNotEncrypted and send no request.
std::optional<std::string> HttpServiceController::encrypt(std::string_view password) const {
    if (rsaModulus_.empty()) {
        engine::log("No password can be sent: system.ini has no RSA modulus");
        return std::nullopt;
    }
    std::string cipher;
    if (!qv::PlatformHelper::RSAEnCrypto(std::string(password), cipher, rsaModulus_.c_str(),
                                         rsaExponent_.c_str())) {
        engine::log("The password could not be encrypted");
        return std::nullopt;
    }
    return cipher;
}

AccountSend HttpServiceController::getServerState(int appid, std::string_view mac, int channel, int version,
                                                  int ostype) {
    Form form(appid, Operation::ServerState);
    form.text("mac", mac).number("channel", channel).number("version", version).number("ostype", ostype);
    form.number("svn", PublicConst::getInstance()->getSVN());
    return sendRequest(AccountRequest::ServerState, form.query());
}

AccountSend HttpServiceController::loginServer(std::string_view username, std::string_view password,
                                               int appid, int channel, int logintype, int ostype, int version,
                                               std::string_view expansion, std::string_view sdkversion) {
    Form form(appid, Operation::Login);
    form.number("channel", channel).number("ostype", ostype).number("logintype", logintype);
    form.text("username", username).number("version", version);
    // An empty password is left out rather than sent as an empty field, so such a login needs no
    // key. The same goes for the two optional texts below.
    if (!password.empty()) {
        const auto cipher = encrypt(password);
        if (!cipher)
            return AccountSend::PasswordNotEncrypted;
        form.text("password", *cipher);
    }
    if (!expansion.empty())
        form.text("expansion", expansion);
    if (!sdkversion.empty())
        form.text("sdkversion", sdkversion);
    // Login takes the device id from the platform, whereas accountRegist gets its "mac" from the
    // caller.
    form.text("mac", qv::PlatformHelper::getDeviceUUID()).pushId();
    return sendRequest(AccountRequest::Login, form.query());
}

AccountSend HttpServiceController::accountRegist(std::string_view username, std::string_view password,
                                                 int appid, int channel, int logintype, int ostype,
                                                 std::string_view mac) {
    // Encrypted before the form is built, so a failure returns with nothing sent.
    const auto cipher = encrypt(password);
    if (!cipher)
        return AccountSend::PasswordNotEncrypted;
    Form form(appid, Operation::Register);
    form.number("channel", channel).number("ostype", ostype).number("logintype", logintype);
    form.text("username", username).text("password", *cipher).text("mac", mac).pushId();
    return sendRequest(AccountRequest::Register, form.query());
}

AccountSend HttpServiceController::refreshServerList(int appid, int version, std::string_view username) {
    Form form(appid, Operation::ServerList);
    // The chained calls return a reference to the local form, so the query stays valid until
    // sendRequest has copied what it needs.
    return sendRequest(AccountRequest::ServerList,
                       form.number("version", version).text("username", username).query());
}

AccountSend HttpServiceController::checkAccount(int appid, std::string_view username) {
    Form form(appid, Operation::CheckAccount);
    return sendRequest(AccountRequest::CheckAccount, form.text("username", username).query());
}

AccountSend HttpServiceController::checkPWD(int appid, std::string_view password) {
    Form form(appid, Operation::CheckPassword);
    return sendRequest(AccountRequest::CheckPassword, form.text("password", password).query());
}

AccountSend HttpServiceController::getPasswordBack(int appid, std::string_view msisdn) {
    Form form(appid, Operation::RecoverPassword);
    return sendRequest(AccountRequest::RecoverPassword, form.text("msisdn", msisdn).query());
}

AccountSend HttpServiceController::changePassword(int appid, std::string_view username,
                                                  std::string_view oldpwd, std::string_view newpwd) {
    const auto oldCipher = encrypt(oldpwd);
    const auto newCipher = encrypt(newpwd);
    // One failed cipher is enough to stop the change, so the old and new password go out together
    // or not at all.
    if (!oldCipher || !newCipher)
        return AccountSend::PasswordNotEncrypted;
    Form form(appid, Operation::ChangePassword);
    form.text("username", username).text("oldpwd", *oldCipher).text("newpwd", *newCipher);
    return sendRequest(AccountRequest::ChangePassword, form.query());
}

AccountSend HttpServiceController::getBindingCode(int appid, std::string_view username,
                                                  std::string_view password, std::string_view msisdn) {
    // The braces build the Form in place from the app id and operation. That operation tells the
    // service what to do, while the AccountRequest picks the listeners, so the two must name the
    // same action.
    return sendPhoneRequest(AccountRequest::BindingCode, {appid, Operation::BindingCode}, username, password,
                            "msisdn", msisdn);
}

AccountSend HttpServiceController::bindingMobile(int appid, std::string_view username,
                                                 std::string_view password, std::string_view code) {
    return sendPhoneRequest(AccountRequest::BindMobile, {appid, Operation::BindMobile}, username, password,
                            "verificationcode", code);
}

AccountSend HttpServiceController::getDisBindingCode(int appid, std::string_view username,
                                                     std::string_view password, std::string_view msisdn) {
    return sendPhoneRequest(AccountRequest::UnbindingCode, {appid, Operation::UnbindingCode}, username,
                            password, "msisdn", msisdn);
}

AccountSend HttpServiceController::disBindingMobile(int appid, std::string_view username,
                                                    std::string_view password, std::string_view code) {
    return sendPhoneRequest(AccountRequest::UnbindMobile, {appid, Operation::UnbindMobile}, username,
                            password, "verificationcode", code);
}

// Shared by the four phone calls, which differ in the operation and in the last field: a phone
// number when asking for a code, the code itself when confirming. The form is taken by value, as
// it is completed here and then dropped.
AccountSend HttpServiceController::sendPhoneRequest(AccountRequest id, Form form, std::string_view username,
                                                    std::string_view password, std::string_view lastField,
                                                    std::string_view lastValue) {
    const auto cipher = encrypt(password);
    if (!cipher)
        return AccountSend::PasswordNotEncrypted;
    form.text("username", username).text("password", *cipher).text(lastField, lastValue);
    return sendRequest(id, form.query());
}

// Sent means that the request was handed to the client, not that the service answered. The outcome
// arrives later in httpComplete.
AccountSend HttpServiceController::sendRequest(AccountRequest id, std::string_view query) {
    const int network = qv::PlatformHelper::getNetworkConnectedType();
    engine::log("-----------------PlatformHelper::getNetworkConnectedType()---------: %d", network);
    if (network == qv::PlatformHelper::kNetworkNone) {
        // The lack of a network is also recorded as the socket's close result, and no request is
        // created.
        SocketController::setCloseResult(SocketController::kNoNetwork);
        return AccountSend::NoNetwork;
    }
    auto request = std::make_unique<qv::NHttpRequest>();
    request->setUrl(url_);
    request->setRequestPort(port_);
    request->setRequestType(qv::NHttpRequest::HttpRequestType::Post);
    request->setRequestData(query);
    // Travels with the request and is read back in httpComplete, which has no other way here to
    // tell whose reply it holds.
    request->setUserData(static_cast<intptr_t>(id));
    request->setListener(this);

    qv::NHttpClient* client = qv::NHttpClient::getInstance();
    client->setNoFlowTimeout(kNoFlowSeconds);
    // Ownership passes to the client, so the request must be fully set up before this line.
    client->send(std::move(request));
    return AccountSend::Sent;
}

void HttpServiceController::httpComplete(qv::NHttpResponse* response) {
    const auto id = static_cast<AccountRequest>(response->getHttpRequest()->getUserData());
    engine::log("HttpServiceController Complete: %d", static_cast<int>(id));
    // A failed request queues nothing, so its listeners are not called; whoever waits for a reply
    // cannot count on getting one.
    if (!response->isSucceed())
        return;
    auto reply = std::make_unique<HttpResponsetPacket>();
    reply->type = id;
    // The enclosing element makes one document of a body that has several elements side by side.
    reply->data = "<root>" + response->getResponseData() + "</root>";
    // Locked once the reply is complete, so the mutex is held just for the append.
    const std::lock_guard lock(replyMutex_);
    replies_.push_back(std::move(reply));
}

// Hands out the oldest reply, or null when none is left, which ends the pump's loop. The lock is
// released on return, so the handlers of a reply run without it and can send new requests.
std::unique_ptr<HttpResponsetPacket> HttpServiceController::getResponcePacket() {
    const std::lock_guard lock(replyMutex_);
    if (replies_.empty())
        return nullptr;
    auto reply = std::move(replies_.front());
    // Removes the empty pointer that the move left at the front.
    replies_.pop_front();
    return reply;
}

void HttpServiceController::addHTTPPackageListener(AccountRequest id, HTTPPackageListener* listener) {
    // The id is narrowed to the registry's 16-bit key. Adding, removing and delivering must all
    // convert it in the same way, or a listener would not be found.
    ReplyListeners::instance().add(static_cast<uint16_t>(id), listener);
}

void HttpServiceController::removeHTTPPackageListener(AccountRequest id, HTTPPackageListener* listener) {
    ReplyListeners::instance().remove(static_cast<uint16_t>(id), listener);
}

void HttpServiceController::checkPackages(const HttpResponsetPacket& packet) {
    // Listeners get the same packet by const reference. It belongs to the caller, so one that
    // needs the data later has to copy it.
    ReplyListeners::instance().forEach(
        static_cast<uint16_t>(packet.type),
        [&](HTTPPackageListener& listener) { listener.onHttpReceived(packet); });
}

} // namespace quivane
