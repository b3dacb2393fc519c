#include "Classes/pay/RechargeVnHttp.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Log.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/net/NHttpRequest.h"
#include "quivanelab/net/NHttpResponse.h"
#include "quivanelab/net/PercentEncode.h"

#include <array>

namespace quivane {

namespace {

constexpr char kSection[] = "Vietnam";
constexpr uint16_t kGatewayPort = 8080;
constexpr int kNoFlowSeconds = 40;
constexpr int kGooglePlayChannel = 1341;

/// The gateway's endpoints. The edition's own codes post to the publisher's or Google Play's; the store
/// endpoints are the same gateway's for the builds of other platforms.
enum GatewayRow { kAppStoreRow, kGooglePlayRow, kPublisherRow, kAppleRow };
constexpr std::array<std::string_view, 4> kGatewayPaths = {"/vietnam/appstore", "/vietnam/google",
                                                           "/vietnam/yuenan", "/vietnam/apple"};
constexpr TextId kNotReported{TextFile::Warning, 9601};

bool answered(const qv::NHttpResponse& response) {
    const int code = response.getResponseCode();
    return response.isSucceed() && code >= 200 && code < 300;
}

void reportFailure() {
    closeNetWait();
    showWarning(kNotReported, rgb::kRed);
}

int16_t channelCode() {
    return PublicConst::getInstance()->getCocode();
}

std::string formStart(std::string_view account) {
    return "username=" + qv::percentEncode(account) + "&channel=" + std::to_string(channelCode());
}

std::string field(const std::string& name, std::string_view value) {
    return "&" + name + "=" + qv::percentEncode(value);
}

std::string field(const std::string& name, int32_t value) {
    return field(name, std::to_string(value));
}

} // namespace

RechargeVnHttp* RechargeVnHttp::getInstance() {
    if (!pRechargeHttp)
        pRechargeHttp = new RechargeVnHttp;
    return pRechargeHttp;
}

RechargeVnHttp::RechargeVnHttp() {
    qv::IniSimpleToolA settings;
    settings.LoadFile("res://system.ini");
    gatewayHost_ = settings.GetString(kSection, "gateway", "");
    gatewayKey_ = settings.GetString(kSection, "key", "");
}

void RechargeVnHttp::purchaseRequstAndroid(const _RechargeCallbackInfo& info) {
    post([&](qv::NHttpRequest& request) { requestWriteAndroid(request, info); });
}

void RechargeVnHttp::purchaseRequstAndroidGooglePlay(std::string_view orderId, std::string_view signature) {
    post([&](qv::NHttpRequest& request) { requestWriteAndroidGooglePlay(request, orderId, signature); });
}

void RechargeVnHttp::purchaseRequstIosInAppPurchase(std::string_view receipt) {
    SendHandler::appStore(0, channelCode(), receipt);
    showNetWait();
}

void RechargeVnHttp::post(const std::function<void(qv::NHttpRequest&)>& writeBody) {
    auto request = initHttpRequest();
    if (!request) {
        engine::log("A payment cannot be reported: this build has no gateway");
        return reportFailure();
    }
    writeBody(*request);
    timers_.schedule(this, &RechargeVnHttp::closeWaitIfCompleted);
    qv::NHttpClient::getInstance()->send(std::move(request));
}

void RechargeVnHttp::httpComplete(qv::NHttpResponse* response) {
    failed_ = !answered(*response);
    completed_ = true;
}

void RechargeVnHttp::closeWaitIfCompleted() {
    if (!completed_.exchange(false))
        return;
    if (failed_.exchange(false))
        reportFailure();
    else
        closeNetWait();
}

std::string RechargeVnHttp::getRechargeURL() const {
    if (!ThirdSdkMgr::isVnVersion() || gatewayHost_.empty())
        return {};
    const GatewayRow row = channelCode() == kGooglePlayChannel ? kGooglePlayRow : kPublisherRow;
    const std::string url =
        "http://" + gatewayHost_ + ":" + std::to_string(kGatewayPort) + std::string(kGatewayPaths[row]);
    engine::log("url = %s", url.c_str());
    return url;
}

std::unique_ptr<qv::NHttpRequest> RechargeVnHttp::initHttpRequest(intptr_t userData) {
    const std::string url = getRechargeURL();
    if (url.empty())
        return nullptr;
    auto request = std::make_unique<qv::NHttpRequest>();
    request->setUrl(url);
    request->setRequestPort(kGatewayPort);
    request->setRequestType(qv::NHttpRequest::HttpRequestType::Post);
    request->setUserData(userData);
    request->setListener(this);
    qv::NHttpClient::getInstance()->setNoFlowTimeout(kNoFlowSeconds);
    return request;
}

void RechargeVnHttp::requestWriteAndroid(qv::NHttpRequest& request, const _RechargeCallbackInfo& info) const {
    request.setRequestData(formStart(info.account) + field("type", info.type) + field("amount", info.amount) +
                           field("status", info.status) + field("msg", info.message) +
                           field("time", info.time) + field("token", info.token) +
                           field("transid", info.transactionId) +
                           field("fuid", MainController::loginData->zoneId) + field("key", gatewayKey_));
}

std::string RechargeVnHttp::storeForm() const {
    const LoginData& login = *MainController::loginData;
    return formStart(login.account) + field("fuid", login.zoneId) + field("key", gatewayKey_);
}

void RechargeVnHttp::requestWriteAndroidGooglePlay(qv::NHttpRequest& request, std::string_view orderId,
                                                   std::string_view signature) const {
    request.setRequestData(storeForm() + field("orderid", orderId) + field("datasignature", signature));
}

void RechargeVnHttp::requestWriteIosInAppPurchase(qv::NHttpRequest& request,
                                                  std::string_view transaction) const {
    request.setRequestData(storeForm() + field("transaction", transaction));
}

} // namespace quivane
