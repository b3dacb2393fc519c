#pragma once

namespace qv {

class NHttpResponse;

/// Hears about the requests that were bound to it. It is called on the HTTP client's worker thread, and
/// hands its results to the GL thread itself.
class NHttpListener {
public:
    /// Called once for each request, whether it succeeded or not. Retain the response to keep it.
    virtual void httpComplete(NHttpResponse* response) = 0;

    /// `data` is the request's URL text. `total` and `now` are the bytes of this transfer, without those
    /// that a resumed download had before.
    virtual void httpProgress(void* data, double total, double now) = 0;

protected:
    /// A listener is never deleted through this interface; its own classes give the destructor its place.
    ~NHttpListener() = default;
};

} // namespace qv
