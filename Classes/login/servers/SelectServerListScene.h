#pragma once

// The plain server list, for those who logged in over the game socket: a row for each zone, which stands for
// its first server. The choice goes over the same connection.

#include "Classes/login/servers/SelectServerListBase.h"

namespace quivane {

class SelectServerListScene : public SelectServerListBase {
public:
    /// The login scene fills it.
    static inline ServerList serverSelectData;

    static SelectServerListScene* create();

    SelectServerListScene() : SelectServerListBase(serverSelectData) { setTouchEnabled(true); }
    bool init() override;

    /// All input comes through the layout's components: the screen declines every touch of its own.
    void registerWithTouchDispatcher() override;
    bool targetedTouchBegan(const engine::Touch&, engine::Event*) override { return false; }
    void targetedTouchEnded(const engine::Touch&, engine::Event*) override {}

    /// A zone without servers gets no row.
    void initServerContent() override;

    /// Chooses the first server of the zone chosen last, over the connection. The object is not used.
    void loginInput(engine::Object* object);
    void enterRoleList();
    /// The same, and tells the SDK of the traditional-Chinese editions.
    void enterRoleList_tw();
    /// The list came over the connection, whose server pushes each change of state: there is nothing to ask
    /// for, and no line to update.
    void refreshServerList() {}
    void updateLine() {}

private:
    void onEntryChosen(int zone) override;
    /// False, and the player is told, when the server cannot be entered.
    bool selectChosen();

    /// The row chosen last.
    uint8_t zoneIndex_ = 0;
    /// A row stands for the first server of its zone.
    uint8_t serverIndex_ = 0;
    /// Of the list as it was when the screen was built.
    uint8_t zoneCount_ = 0;
};

} // namespace quivane
