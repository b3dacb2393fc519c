/*
 * Checks the text form of the server list: records split by "||", fields by commas. The first
 * tests parse and refresh a ServerList directly, the next goes through LoginScene and its shared
 * static state, and the last covers recommendations. A refresh is judged against the list left by
 * the calls before it, so the order of those calls matters.
 */
#include "Classes/login/servers/ServerList.h"

#include "Classes/app/MainController.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/servers/SelectServerNewListScene.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

TEST(ServerListText, GroupsWholeRecordsByArea) {
    // Eleven fields are the least a record needs, and an empty eleventh is enough. Area 3 gathers
    // the first, third and fourth records although area 5 comes between them; area 6 has ten
    // fields and is dropped.
    const ServerList list = parserServerList("3,0,7,12,1,2,5,0, host ,8000,0||"
                                             "5,0,8,13,2,0,6,0,b,8001,0,45,11,1,0||"
                                             "3,0,9,14,x,0,7,0,c,8002,,45,11,1||"
                                             "3,0,10,15,1,0,8,0,d,8003,||"
                                             "6,0,11,16,1,0,9,0,e,8004||");
    ASSERT_EQ(list.size(), 2u) << "ten fields are too few";
    ASSERT_EQ(list[0].servers.size(), 3u) << "an empty last field counts";
    const ServerEntryInfo first{list[0].id, list[0].servers[0]};
    EXPECT_EQ(first, (ServerEntryInfo{3, {1, 7, 12, "", 2, 5, "host", 8000}}));
    // The x becomes -1, which an unsigned byte holds as 255.
    EXPECT_EQ(list[0].servers[1].workState, 255) << "what is no number is -1";
    EXPECT_EQ(list[0].servers[1].lastRole.level, 0) << "half a role is none";
    const auto role = list[1].servers[0].lastRole;
    EXPECT_EQ(std::tuple(role.level, role.profession, role.race, role.gender), std::tuple(45, 11, 1, 0));
}

TEST(ServerListText, ARefreshReportsWhatItFound) {
    const std::string known = "3,0,7,12,1,2,5,0,a,1,0";
    const std::string closed = "3,0,7,12,0,2,5,0,a,1,0";
    ServerList list = parserServerList(known);
    // The cut-off record "3,0" is skipped and does not count as an unknown server.
    EXPECT_EQ(refreshServerList(list, known + "||3,0"), ListChange::None);
    EXPECT_EQ(refreshServerList(list, closed), ListChange::States);
    EXPECT_FALSE(list[0].servers[0].isOpen());
    // Server 12 opens again in the same text, but the unknown server 13 outranks that change of
    // state.
    EXPECT_EQ(refreshServerList(list, known + "||3,0,8,13,1,0,6,0,b,1,0"), ListChange::UnknownServer);
}

TEST(ServerListText, TheLoginSceneTakesTheSavedServerFromItsListAndRefreshesItInPlace) {
    MainController::loginData = std::make_unique<LoginData>();
    const LoginData& login = *MainController::loginData;
    // The saved ids must be set before parsing, which looks for them in the new list.
    std::tie(LoginScene::s_preAreaId, LoginScene::preZoneId, LoginScene::preServerId) = std::tuple(3, 7, 12);

    // Only area, zone and server together name the saved server.
    LoginScene::parserServerList("3,0,7,13,1,0,5,0,other,1,0||5,0,7,12,1,0,5,0,other,2,0||"
                                 "3,0,7,12,0,2,5,0, host ,8000,0,45,11,1,0");
    EXPECT_EQ(SelectServerNewListScene::serverSelectData.size(), 2u);
    EXPECT_EQ(std::tuple(login.serverIp, login.serverPort, login.lastServerOpen),
              std::tuple("host", 8000, 0));
    EXPECT_EQ(std::tuple(LoginScene::preIp, LoginScene::prePort, LoginScene::m_sPreLv,
                         LoginScene::m_sPreProId, LoginScene::m_sPreNation),
              std::tuple("host", 8000, 45, 11, 1));

    // The results are the ListChange cases as numbers: 1 for changed states, 0 for none and 2 for
    // an unknown server, here because zone 9 is not listed.
    EXPECT_EQ(LoginScene::refreshServerList("3,0,7,12,1,2,5,0,a,1,0"), 1);
    EXPECT_TRUE(SelectServerNewListScene::serverSelectData[0].servers[1].isOpen());
    EXPECT_EQ(LoginScene::refreshServerList("3,0,7,12,1,2,5,0,a,1,0"), 0);
    EXPECT_EQ(LoginScene::refreshServerList("3,0,9,12,1,0,5,0,a,1,0"), 2);

    // These statics outlive the test, so they are emptied for whatever runs next in the process.
    // The login reference is invalid after the reset.
    SelectServerNewListScene::serverSelectData.clear();
    std::tie(LoginScene::s_preAreaId, LoginScene::preZoneId, LoginScene::preServerId) = std::tuple(0, 0, 0);
    MainController::loginData.reset();
}

TEST(ServerListText, OnlyTheFirstTwoRecommendationsCount) {
    // Fifteen fields, without the flag and name that follow in a recommendation. The bare first
    // record yields no entry yet uses one of the two places, so Vale is taken and Coast is not.
    const std::string server = "3,0,7,12,1,2,5,0,a,1,0,0,0,0,0";
    const auto entries = parseRecommendation(server + "||" + server + ",1,Vale||" + server + ",1,Coast");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].recommended);
    EXPECT_EQ(entries[0].server.serverName, "Vale");
}

} // namespace
} // namespace quivane
