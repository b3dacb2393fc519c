#pragma once

// Passes the payment results of the Vietnam SDK on to the edition's gateway, each as one POST of
// percent-encoded form fields, so that no value can add a field of its own. A post that fails, or that the
// gateway does not take, ends the wait with a warning rather than in silence. Section "Vietnam" of
// "res://system.ini" has the gateway's host, "gateway", and the "key" that it expects. GL thread only, except
// for `httpComplete`.

#include "engine/scene/Timers.h"
#include "quivanelab/net/NHttpListener.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv {
class NHttpRequest;
}

namespace quivane {

/// One payment, as the SDK reports it.
struct _RechargeCallbackInfo {
    int32_t type = 0;
    std::string account;
    int32_t amount = 0;
    int32_t status = 0;
    std::string message;
    int32_t time = 0;
    std::string token;
    std::string transactionId;
};

class RechargeVnHttp final : public qv::NHttpListener {
public:
    /// The one instance, made on first use and never deleted: a post may end while the process does.
    static inline RechargeVnHttp* pRechargeHttp = nullptr;

    static RechargeVnHttp* getInstance();

    // The net wait closes when a post has ended, however it did, or cannot be made. A post that could not
    // be made, failed or was not answered is reported to the player in red.

    void purchaseRequstAndroid(const _RechargeCallbackInfo& info);
    void purchaseRequstIos(const _RechargeCallbackInfo& info) { purchaseRequstAndroid(info); }
    void purchaseRequstAndroidGooglePlay(std::string_view orderId, std::string_view signature);
    /// A store's receipt goes to the game server instead.
    void purchaseRequstIosInAppPurchase(std::string_view receipt);

    /// Empty outside the Vietnam edition, and when no gateway is set.
    std::string getRechargeURL() const;
    /// A post without its body; null when there is no URL.
    std::unique_ptr<qv::NHttpRequest> initHttpRequest(intptr_t userData = 0);

    // The bodies. They hold the key, so never log one.

    void requestWriteAndroid(qv::NHttpRequest& request, const _RechargeCallbackInfo& info) const;
    void requestWriteIos(qv::NHttpRequest& request, const _RechargeCallbackInfo& info) const {
        requestWriteAndroid(request, info);
    }
    void requestWriteAndroidGooglePlay(qv::NHttpRequest& request, std::string_view orderId,
                                       std::string_view signature) const;
    void requestWriteIosInAppPurchase(qv::NHttpRequest& request, std::string_view transaction) const;

    void httpComplete(qv::NHttpResponse* response) override;
    /// A post to the gateway is a few fields, so its progress is of no interest.
    void httpProgress(void* /*url*/, double /*total*/, double /*now*/) override {}

    virtual ~RechargeVnHttp() = default;

private:
    RechargeVnHttp();

    void post(const std::function<void(qv::NHttpRequest&)>& writeBody);
    void closeWaitIfCompleted();
    std::string storeForm() const;

    std::string gatewayHost_;
    std::string gatewayKey_;
    std::atomic<bool> failed_{false};
    std::atomic<bool> completed_{false};
    engine::Timers timers_;
};

} // namespace quivane
