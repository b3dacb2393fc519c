#pragma once

// The zoned server list, for those who logged in at the account service: a tab for each area, its servers in
// two columns, and buttons for the recommended and the last server. It keeps itself fresh while it is shown.

#include "Classes/login/servers/SelectServerListBase.h"

namespace quivane {

class SelectServerNewListScene : public SelectServerListBase {
public:
    /// The login scene fills it.
    static inline ServerList serverSelectData;

    static SelectServerNewListScene* create();

    SelectServerNewListScene() : SelectServerListBase(serverSelectData) { setTouchEnabled(true); }
    bool init() override;

    /// All input comes through the layout's components: the screen declines every touch of its own.
    void registerWithTouchDispatcher() override;
    bool targetedTouchBegan(const engine::Touch&, engine::Event*) override { return false; }
    void targetedTouchEnded(const engine::Touch&, engine::Event*) override {}

    void initServerContent() override;
    /// Fills the server list with that area's servers.
    void initServerList(size_t zone);
    /// Every five seconds, while the list is shown, asks for the servers' states.
    void update(float seconds) override;
    /// Chooses a server, by its place in the list.
    void inServer(size_t zone, size_t server);
    /// Connects to the server chosen last. The object is not used.
    void loginInput(engine::Object* object);
    void enterRoleList();
    /// The same, and tells the SDK of the traditional-Chinese editions.
    void enterRoleList_tw();

private:
    /// The place of that area in the list, or else 0.
    size_t initZoneSelectIndex(int32_t areaId) const;
    void resetLastServer() const;
    void showLastServer();
    void selectZone(size_t zone);
    void showRecommended(const ServerListZoneInfo& area);

    void onEntryChosen(int tag) override { inServer(zoneIndex_, size_t(tag)); }
    /// The player is told when the server cannot be entered. `tellPublisher` tells the SDK of the
    /// traditional-Chinese editions between the connection and the hiding of the account entry.
    void connectToChosen(bool tellPublisher);

    // Wider than a byte: an area of more servers than a byte counts would otherwise choose another server
    // than the one tapped, and a list of more areas would draw only some of them.
    size_t zoneIndex_ = 0;
    size_t serverIndex_ = 0;
    /// Of the list as it was when the screen was built.
    size_t zoneCount_ = 0;
    std::optional<ServerEntryInfo> recommended_;
};

} // namespace quivane
