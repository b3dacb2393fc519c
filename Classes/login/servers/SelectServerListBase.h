#pragma once

// The base of the two server lists: their layout, the taps that both have, and the changes of state that the
// game server pushes.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/login/servers/ServerList.h"
#include "engine/scene/Layer.h"

namespace ui {
class UIButtonControl;
}

namespace quivane {

class SelectServerListBase : public engine::Layer {
public:
    engine::Node* getNode() { return this; }

    /// Draws the list afresh.
    virtual void initServerContent() = 0;

    /// Puts the badge of a work state on a button.
    static void showStateIcon(uint8_t workState, ui::UIButtonControl& button);

protected:
    /// Both lists take the touches that their layout leaves, before most of the game, and decline each.
    static constexpr int kTouchPriority = -128;

    /// Hears of the changes of state from now on.
    explicit SelectServerListBase(ServerList& list);

    /// `openEntry` and `closedEntry` name the templates of a server that can be entered and of one that
    /// cannot. False only when the layer cannot be made: a missing layout leaves the list without one.
    [[nodiscard]] bool openList(const std::string& layout, const char* openEntry, const char* closedEntry);

    /// A copy of the template that fits the server, in `view`, with its badges.
    LayoutView addEntry(qv::UIScrollView& view, const ServerListInfo& server, int tag);
    /// The entry of an open server has been tapped.
    virtual void onEntryChosen(int tag) = 0;

    /// Null when the list, which may have been replaced since it was drawn, has no such server.
    const ServerListInfo* serverAt(size_t zone, size_t server) const;
    /// False, and the player is told, when it cannot be entered.
    static bool checkOpen(const ServerListInfo* server);
    static void showNoOpenServer();
    /// For the server that the connection is validated for already.
    static void requestRoles(int32_t picId);

    ServerList& list_;
    Layout layout_;

private:
    void onEntryTapped(Layout::Component& button);
    void onStateChanged(NetPackage& package);

    Replies replies_;
    std::string openEntry_;
    std::string closedEntry_;
};

} // namespace quivane
