#pragma once

// The achievement ranking and the pet cards' leader board are asked for with one type and an empty body.
// The server answers for the screen that the client spoke from last, `realm.state<SharedRanking>()`: the
// reward board and the leader boards each ask for something of their own as they open.

#include "sample/server/Realm.h"

#include <utility>

namespace sample {

struct SharedRanking {
    enum class Screen { RewardBoard, LeaderBoards };

    /// `handler`, which also records that `screen` spoke.
    static RequestHandler from(Screen screen, RequestHandler handler) {
        return [screen, handler = std::move(handler)](Realm& realm, Request& request) {
            realm.state<SharedRanking>().last = screen;
            handler(realm, request);
        };
    }
    static bool askedBy(Realm& realm, Screen screen) { return realm.state<SharedRanking>().last == screen; }

    Screen last = Screen::RewardBoard;
};

} // namespace sample
