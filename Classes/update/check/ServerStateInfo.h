#pragma once

// The account service's answer to the question whether, and with which version, a client may come in.

#include "quivanelab/ui/text/AttributedString.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quivane {

struct ServerStateInfo {
    /// Any other `status` refuses entry, for the reason in `message`.
    static constexpr int32_t kAnswered = 1;
    /// Any other `isupdate` means that there is no update.
    enum Update : int32_t { kForcedUpdate = 1, kOptionalUpdate = 2 };
    /// Values of `srvstate`.
    enum Service : int32_t { kOpen = 0, kClosed = 1, kOpenWithNotice = 2 };

    bool hasNotice() const { return srvstate == kClosed || srvstate == kOpenWithNotice; }
    bool isOpen() const { return srvstate == kOpen || srvstate == kOpenWithNotice; }

    int32_t status = 0;
    int32_t isupdate = 0;
    std::string updateurl;
    int32_t srvstate = kOpen;
    std::string starttime;
    std::string endtime;
    /// The forum that the notice board links to.
    std::string bbsurl;
    std::optional<qv::AttributedString> content;
    std::string message;
};

/// Asks the account service. The reply comes through the packet pump.
void requestServerState();

/// Reads a reply; what it lacks keeps its default. The download settings in it are applied at once.
ServerStateInfo parserServerState(const std::string& body);

} // namespace quivane
