#pragma once

// One constellation's panel: a nested layout for each star, whose buttons tell its state, the open stars'
// levels, and the set bonus line. It draws from the reply that the constellation page keeps, and sends
// nothing of its own. A locked star explains how it opens and leads to the tower; an open one opens its
// upgrade.

#include "Classes/app/screen/Screen.h"
#include "Classes/net/NetListeners.h"

namespace quivane {

class StarInfoResponse;

class StarDescInfo final : public Screen, public NetPackageListener {
public:
    /// Autoreleased; null for a sign outside 1 to 12, or without its layout. `info` must outlive it.
    static StarDescInfo* node(int sign, const StarInfoResponse* info);

    StarDescInfo(int sign, const StarInfoResponse* info);

    bool init() override;
    void createUI();
    /// The panel listens for no type: it draws from the page's reply alone.
    void onReceived(NetPackage&) override {}

    int sign() const { return sign_; }

private:
    void touchLockedStar(Layout::Component& button);
    void openStar(Layout::Component& button);

    const StarInfoResponse* info_;
    int sign_;
};

} // namespace quivane
