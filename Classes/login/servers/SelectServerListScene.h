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

    SelectServerListScene() : SelectServerListBase(serverSelectData) {}
    bool init() override;

    /// A zone without servers gets no row.
    void initServerContent() override;

private:
    void onEntryChosen(int zone) override;
    void enterRoleList(const ServerListZoneInfo& zone, const ServerListInfo& server);
};

} // namespace quivane
