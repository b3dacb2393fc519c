#pragma once

// What a screen asked in requests whose replies say nothing of what was asked. The server answers the
// requests of one connection in the order that they went, and a connection that has closed answers none of
// them, so each reply answers the oldest request of the open connection.
//
//     orders_.asked({payMethod_, amount_});
//     SendHandler::getSingaporeOder(amount, channelCode());
//     ...
//     if (const std::optional<Order> order = orders_.answered())   // in the reply's handler
//         pay(*order, orderId);

#include "Classes/net/SocketController.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace quivane {

template <class Asked> class AskedInTurn {
public:
    /// Where the request goes.
    void asked(Asked what) { waiting_.push_back({std::move(what), SocketController::connectionNumber()}); }

    /// What the reply that has come answers, taken off the list; none when no request of the open
    /// connection waits. A reply that is refused or cut short uses up its request all the same.
    std::optional<Asked> answered() {
        while (!waiting_.empty() && waiting_.front().connection != SocketController::connectionNumber())
            waiting_.pop_front();
        if (waiting_.empty())
            return std::nullopt;
        Asked what = std::move(waiting_.front().what);
        waiting_.pop_front();
        return what;
    }

private:
    struct Request {
        Asked what;
        uint32_t connection = 0;
    };

    std::deque<Request> waiting_;
};

} // namespace quivane
