#include "Classes/pay/SdkWeiBo.h"

#include <utility>

namespace quivane {

namespace {

constexpr char kClass[] = "com/tolvar/sdk/weibo/SDKWeibo";
constexpr SdkCall<SdkText, SdkText, SdkText, int> kAuthorize{kClass, "Authorize"};
constexpr SdkCall<SdkText, int> kSend{kClass, "SendWeibo"};

} // namespace

SdkWeiBo* SdkWeiBo::getInstance() {
    if (!sdkWeibo)
        sdkWeibo = new SdkWeiBo;
    return sdkWeibo;
}

void SdkWeiBo::Authorize(SdkText appKey, SdkText appSecret, SdkText redirectAddress, int type) {
    // Stored first, since a shell that is already authorised may call back before it returns. A shell
    // without the method calls nothing back, and the service asked for before stays.
    const int previous = std::exchange(shareType, type);
    if (kAuthorize.reach(appKey, appSecret, redirectAddress, type) == engine::JavaBridge::Status::Missing)
        shareType = previous;
}

void SdkWeiBo::sendWeibo(SdkText text) {
    postedText = text;
    kSend(text, shareType);
}

} // namespace quivane
