#pragma once

// What the three screens that offer servers have in common: the last server, the look of an entry, and the
// step from a choice to a connection.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/login/servers/ServerList.h"

namespace quivane {

// The saved login's server, which `LoginScene` keeps.

bool hasLastServer();
bool isLastServer(int32_t areaId, const ServerListInfo& server);
ServerEntryInfo lastServer();
/// Takes its address and states.
void updateLastServer(const ServerListInfo& server);

// The parts of an entry.

/// For an entry: grey while the server is closed. Without `areaId` it is one of the plain list's.
std::string namePicture(std::optional<int32_t> areaId, const ServerListInfo& server);
/// The smaller one, for a button.
std::string smallNamePicture(std::optional<int32_t> areaId, int32_t picId);
std::string areaPicture(int32_t areaId);

/// Smooth, crowded or full.
void showWorkState(LayoutView entry, uint8_t workState);
/// New or recommended.
void showShowState(LayoutView entry, uint8_t showState);
/// Portrait, level and profession, in the place of the component "jiaose".
void showLastRole(LayoutView entry, const ServerListInfo::LastRole& role);

// Choosing.

void showMaintenanceBox();
/// Puts the server into the login record, and connects to it. The callers tell the SDK of the
/// traditional-Chinese editions (`LoginScene::InitVeltraServer`); the server lists also hide the account
/// entry.
void connectToServer(int32_t areaId, const ServerListInfo& server);
/// Asks the account service for the present list and recommendation. The login scene gets the reply.
void requestServerList();

} // namespace quivane
