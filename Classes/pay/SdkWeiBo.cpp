#include "Classes/pay/SdkWeiBo.h"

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
    // Stored before the call, since a shell that is already authorised may call back before it returns; a
    // shell without the method calls nothing back, and the earlier service stands.
    const int earlier = shareType;
    shareType = type;
    if (kAuthorize.reach(appKey, appSecret, redirectAddress, type) == engine::JavaBridge::Status::Missing)
        shareType = earlier;
}

void SdkWeiBo::sendWeibo(SdkText text) {
    postedText = text;
    kSend(text, shareType);
}

} // namespace quivane
