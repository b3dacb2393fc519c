// The plain server list, which a login over the game socket offers: a row for each zone.

#include "Classes/login/servers/SelectServerListScene.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "tests/support/game/AtLogin.h"

#include <regex>

namespace quivane {
namespace {

using test::Packet;

/// A zone of the socket list. Each server's picture has the number of its id.
struct Zone {
    // Zone ids and server ids overlap on purpose of neither: 5 is both the zone West and a server
    // of North, so a request has to be checked for both numbers in their order.
    int32_t id;
    const char* name;
    std::vector<int32_t> servers;
    // Both states are sent for every server of the zone. The defaults give open servers without a
    // new or recommended mark.
    uint8_t workState = 1;
    uint8_t showState = 0;
};

const std::vector<Zone> kThreeZones = {{1, "East", {2, 3, 4}}, {5, "West", {6}}, {7, "North", {1, 5}}};

class SelectServerList : public test::AtLogin {
protected:
    void SetUp() override {
        AtLogin::SetUp();
        start(kOverSocket);
    }

    /// The login that the game server answers with these zones.
    void offer(const std::vector<Zone>& zones) {
        // Counts go out as single bytes ahead of their items, so a zone list or server list here
        // must stay below 256 entries. The server id is written twice, the second time as its
        // picture number.
        Packet reply(0x1003);
        reply.u8(0).string(kAccount).string("token").u8(uint8_t(zones.size()));
        for (const Zone& zone : zones) {
            reply.u32(zone.id).string(zone.name).u8(uint8_t(zone.servers.size()));
            for (const int32_t id : zone.servers)
                reply.u32(id).u8(zone.workState).string("").u8(zone.showState).u32(id);
        }
        // The reply has to be in place before logIn sends the request it answers.
        server.replyTo(0x1002, reply.u32(0).u8(0));
        logIn();
        // A failed assertion here ends only this helper, so callers still check the rows or nodes
        // they go on to use.
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kServerList); }));
        runFrames(2);
    }

    /// The visible components of that name, from the first row to the last.
    std::vector<test::Widget> all(const std::string& name) const {
        // Erasing keeps the order of widgets(), on which the row indexes in the tests rely.
        std::vector<test::Widget> found = widgets();
        std::erase_if(found, [&name](const test::Widget& widget) { return widget.name != name; });
        return found;
    }

    // Returns the first node of type T with that name. On a miss it records a failure and returns
    // null, so the caller must assert before using the pointer.
    template <typename T> T* named(const std::string& name) const {
        for (T* node : findAll<T>()) {
            if (node->getName() == name)
                return node;
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
};

TEST_F(SelectServerList, ALoginWithoutZonesLeavesTheEntryWhereItIs) {
    // A leftover entry shows that a reply with a zone count of 0 empties the list rather than
    // leaving the old one.
    SelectServerListScene::serverSelectData.push_back({.id = 9});
    server.replyTo(0x1002, Packet(0x1003).u8(0).string(kAccount).string("token").u8(0).u32(0).u8(0));
    logIn();
    EXPECT_TRUE(SelectServerListScene::serverSelectData.empty());
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
    EXPECT_EQ(LoginScene::screen(LoginScene::kServerList), nullptr);
}

TEST_F(SelectServerList, ARowStandsForTheFirstServerOfEachZoneAndTheRowsStand75Apart) {
    offer(kThreeZones);
    const std::vector<test::Widget> entries = all("fuwuqi");
    ASSERT_EQ(entries.size(), kThreeZones.size());
    for (size_t row = 1; row < entries.size(); ++row)
        EXPECT_EQ(test::viewRect(*entries[row].node).minY() - test::viewRect(*entries[row - 1].node).minY(),
                  75);
    EXPECT_FALSE(isShown("gun"));
    EXPECT_FALSE(isShown("gun1"));
    saveScreenshot("plain-server-list");
    const std::vector<SelectServerListScene*> screens = findAll<SelectServerListScene>();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(engine::TouchDispatcher::instance().hasDelegate(screens[0]))
        << "it takes and declines touches";

    // The player may touch the row anywhere, its server's name too.
    ASSERT_EQ(all("mingzi").size(), kThreeZones.size());
    // Touching East's name must act as its row does: the request carries the account, then zone 1,
    // then server 2.
    tap(all("mingzi")[0].rect.centre());
    sample::Request choice = server.next(0x1006);
    EXPECT_EQ(choice.string(), kAccount);
    EXPECT_EQ(choice.u32(), 1u) << "the zone";
    EXPECT_EQ(choice.u32(), 2u) << "its first server";
    EXPECT_EQ(login().zoneName, "East");

    tap(entries[2].rect.centre());
    choice = server.next(0x1006);
    // Reads past the account, since the fields come in order and the zone follows it. The third
    // row gives zone 7 and server 1.
    choice.string();
    EXPECT_EQ(choice.u32(), 7u);
    EXPECT_EQ(choice.u32(), 1u);
}

// The fixture's pane scrolls both ways, shows its side bar and bounces, so that each switch is seen.
TEST_F(SelectServerList, AListOfThreeZonesOrFewerStandsStillWhateverItsLayout) {
    // Only the opening tag of framebody is rewritten: the search goes back from its name to '<'
    // and forward to '>', so other controls keep their switches.
    changeFile("denglu_ui/ui_fuwuqixuanze.gui.xml", [](std::string layout) {
        const size_t named = layout.find(" name=\"framebody\"");
        // A fatal assertion cannot be used in a lambda that returns a string, hence the plain
        // expectation.
        EXPECT_NE(named, std::string::npos);
        const size_t start = layout.rfind('<', named);
        const size_t end = layout.find('>', named);
        static const std::regex kOff(R"((EnableScroll[HV]|ShowSlider|EnableElasticity)="false")");
        const std::string pane = std::regex_replace(layout.substr(start, end - start), kOff, R"($1="true")");
        // Makes sure the switch was really turned on; otherwise a still list would prove nothing
        // about the code.
        EXPECT_NE(pane.find(R"(EnableScrollH="true")"), std::string::npos) << pane;
        return layout.replace(start, end - start, pane);
    });
    // Three is the largest list that stands still and four the smallest that scrolls. The round
    // with four also shows that the altered layout has its switches on.
    for (const size_t zones : {size_t(3), size_t(1), size_t(4)}) {
        SCOPED_TRACE(zones);
        start(kOverSocket);
        std::vector<Zone> offered = kThreeZones;
        // Cuts the list to 3 or 1 zones. For 4 it stays at three, and the next step adds South.
        offered.resize(std::min(zones, offered.size()));
        if (zones > offered.size())
            offered.push_back({9, "South", {3}});
        offer(offered);
        auto* pane = named<ui::UEPScrollPan>("framebody");
        ASSERT_NE(pane, nullptr);
        const qv::UIScrollView& view = *pane->getUIScrollView();
        // Each flag must differ from still, so all four are off for 3 and 1 zones and on for 4.
        const bool still = zones <= 3;
        EXPECT_NE(view.isEnableScrollX(), still);
        EXPECT_NE(view.isEnableScrollY(), still);
        EXPECT_NE(view.isShowSlider(), still);
        EXPECT_NE(view.isEnableElasticity(), still);
    }
}

TEST_F(SelectServerList, TheLastServerShowsOnlyWithItsZonesName) {
    struct Case {
        int32_t lastPicId;
        const char* zoneName;
        bool shown;
    };
    // The first two cases each lack one half, the picture or the zone name, and only the third has
    // both.
    const Case kCases[] = {{LoginData::kNoPicture, "East", false}, {3, "", false}, {3, "East", true}};
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.zoneName);
        start(kOverSocket);
        // The saved values are set after start and before offer, so they are there when the list
        // opens.
        login().account = kAccount;
        login().lastPicId = each.lastPicId;
        login().zoneName = each.zoneName;
        offer(kThreeZones);
        // The placeholder text must be visible exactly when no last server is shown.
        EXPECT_NE(showsText("nowhere yet"), each.shown) << "the layout's own content";
        const auto* canvas = named<ui::UEPCanvas>("shangcidenglu1");
        ASSERT_NE(canvas, nullptr);
        if (!each.shown)
            continue;
        ASSERT_EQ(canvas->getChildrenCount(), 1);
        const engine::Node& picture = *canvas->getChildren()[0];
        EXPECT_NE(dynamic_cast<const engine::Sprite*>(&picture), nullptr);
        EXPECT_TRUE(test::standsUpright(picture));
        const engine::Rect placed = test::viewRect(picture);
        const engine::Rect holder = test::viewRect(*canvas);
        EXPECT_EQ(std::pair(placed.minX(), placed.minY()), std::pair(holder.minX(), holder.minY()))
            << "at the canvas's top left corner";
        // The corners meet in view coordinates, while the node's own position lies its height
        // along y: a picture 60 high stands at (0, 60).
        EXPECT_EQ(picture.getPosition(), engine::Point(0, picture.getContentSize().height));
    }
}

TEST_F(SelectServerList, ARowsMarksFollowItsServersWorkAndShowStates) {
    // Smooth and new; any other open state, recommended; under maintenance, in a row of its own kind.
    offer({{1, "East", {2}, 1, 1}, {5, "West", {6}, 3, 2}, {7, "North", {3}, 0, 0}});
    // The row under maintenance holds a fuwuqi too, so it counts among the three.
    ASSERT_EQ(all("fuwuqi").size(), 3u);
    EXPECT_EQ(all("weihu").size(), 1u);
    // Exactly one of each over the whole list, so a mark repeated on a second row fails as well as
    // a missing one.
    for (const char* mark : {"liuchang", "liuchang1", "yongji", "yongji1", "new", "jian"})
        EXPECT_EQ(all(mark).size(), 1u) << mark;
}

TEST_F(SelectServerList, TheServerOfAKeptValidationAsksForTheRolesAtOnceInAnyZone) {
    offer(kThreeZones);
    const std::vector<test::Widget> entries = all("fuwuqi");
    ASSERT_EQ(entries.size(), 3u);

    // Another server forgets the key and is chosen anew.
    login().serverId = 6;
    login().validateKey = "kept";
    tap(entries[0].rect.centre());
    EXPECT_EQ(login().validateKey, "");
    // This also takes the request off the record, so the later check for 0x1006 speaks of the
    // second tap alone.
    EXPECT_EQ(server.next(0x1006).type, 0x1006);

    login().serverId = 6;
    // West is zone 5, so zone 1 does not match; the kept key must be accepted on server 6 alone.
    login().zoneId = 1;
    login().validateKey = "kept";
    // An empty list of answers leaves the role request open, which is why the wait display is
    // still up at the end.
    server.replyTo(0x2002, std::vector<Packet>{});
    tap(entries[1].rect.centre());
    EXPECT_EQ(login().validateKey, "kept");
    sample::Request roles = server.next(0x2002);
    EXPECT_EQ(roles.u32(), 6u);
    EXPECT_FALSE(server.received(0x1006));
    EXPECT_TRUE(netWaitShown());
}

} // namespace
} // namespace quivane
