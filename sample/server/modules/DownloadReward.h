#pragma once

// The reward for fetching the whole game. The stand-in cannot see the client's packages, so a test or the
// realm says when they are all there.

namespace sample {

struct DownloadReward {
    bool everythingFetched = false;
    bool claimed = false;
};

} // namespace sample
