#pragma once

// One HTTP exchange through libcurl, from the request's settings to a finished response. `NHttpClient` runs
// these on its worker; nothing else sees libcurl.

#include <functional>

namespace qv {

class NHttpResponse;

struct HttpTransferSettings {
    // Seconds.
    int connectTimeout = 0;
    int recvTimeout = 0; ///< For the whole transfer; none below 1.
    int noFlowTimeout = 0;

    /// Asked whenever libcurl calls back, which is at least once a second.
    std::function<bool()> mustAbort;

    /// Bytes expected, bytes received, and bytes a second.
    std::function<void(double total, double now, double speed)> onProgress;
};

/// Runs the response's request to its end, closes its file, and fills in the response.
void runHttpTransfer(NHttpResponse& response, const HttpTransferSettings& settings);

} // namespace qv
