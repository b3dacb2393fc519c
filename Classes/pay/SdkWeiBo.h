#pragma once

// Sharing a text on a microblog. The shell first has the player authorise the game with the service, and
// calls back; the text is posted then.

#include "Classes/pay/SdkCall.h"

#include <string>

namespace quivane {

class SdkWeiBo {
public:
    static SdkWeiBo* getInstance();

    /// `type` is the service, 1 or 2.
    void Authorize(SdkText appKey, SdkText appSecret, SdkText redirectAddress, int type);
    /// Posts to the service that was last asked for authorisation.
    void sendWeibo(SdkText text);

    /// What is posted once the player has agreed.
    std::string shareText;
    /// The service of the last authorisation: 1 or 2, and 0 before any.
    int shareType = 0;
    /// The text of the last post handed to the shell, which the server's confirmation is about.
    std::string postedText;

    /// Made on first use and kept to the end of the process.
    static inline SdkWeiBo* sdkWeibo = nullptr;

private:
    SdkWeiBo() = default;
};

} // namespace quivane
