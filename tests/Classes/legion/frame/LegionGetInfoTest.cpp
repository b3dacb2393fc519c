// The guild frame as the leader and a member reach it from the main menu: the information page, the
// announcement and its count, the tabs, the guild shop and the contribution panel.

#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/legion/LegionAffairsMessages.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionAddContribute.h"
#include "Classes/legion/list/LegionTable.h"
#include "Classes/legion/manor/LegionManor.h"
#include "Classes/legion/members/LegionMembers.h"
#include "Classes/legion/skill/LegionSkills.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "tests/support/Hex.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

#include <functional>
#include <sstream>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

class GuildFrame : public InGame {
protected:
    // Sets the figures that the tests read back: level 2 is the "2" of the information page and is
    // below the 3 that the guild shop wants, and limit 80 is the second half of "61/80". Changing
    // either breaks the expectations of several tests at once.
    void prepare(sample::Realm& realm) override {
        auto& guilds = realm.state<sample::Guilds>();
        guilds.listed[0].level = 2;
        guilds.listed[0].limit = 80;
        // The position decides the rank and the rights: 0 makes the player "Leader" with a save
        // button, 5 makes him "Member" without one.
        sample::joinListedGuild(realm, position);
    }

    // Asks for the guild's information through LegionManager instead of through the menu, so the
    // main menu plays no part. The result is null when the frame did not open, which some tests
    // expect; the others must assert it before use.
    LegionGetInfo* openFrame() {
        waitForReplies();
        LegionManager::Intance()->LM_LegionInfo();
        waitForReplies();
        runFrames(2);
        return findNode<LegionGetInfo>();
    }

    /// The guild button of the main menu, over which the guild opens.
    void openFromMainMenu() {
        // The ASSERT macros return from this function alone, which is why it is void and why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE: without that a test would go on with no menu
        // open.
        waitForReplies();
        tap("nk2");
        ASSERT_NE(MainMenuUI::getInstance(), nullptr);
        // The button is tapped only once the menu is in full view; the wait has a bound, so a menu
        // that never arrives fails here.
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
        ASSERT_TRUE(tap(std::to_string(MainMenuUI::kGuild)));
        waitForReplies();
        runFrames(2);
    }

    /// The number that the keypad opened at.
    uint32_t giveOnKeypad(const std::string& button, const std::string& digits) {
        tap(button);
        runFrames(2);
        const NumInput* keypad = findNode<NumInput>();
        // UINT32_MAX stands for "no keypad came up", a value that no test expects as a start, so a
        // missing keypad shows up as a failed comparison instead of a null access.
        const uint32_t start = keypad ? keypad->getNum() : UINT32_MAX;
        // The digit buttons are named by their digits, so "250" is three taps: "2", "5", "0". The
        // amount that results is read from the panel's label afterwards, not from here.
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        runFrames(2);
        return start;
    }

    // Read by prepare, so a derived fixture must set it earlier, in its constructor.
    uint8_t position = 0;
};

TEST_F(GuildFrame, TheInformationPageCountsTheMembersThatItsListShows) {
    ASSERT_NE(openFrame(), nullptr);
    EXPECT_EQ(textOf("4"), "61/80");
    tap("cy");
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(showsText("/61")) << "the member list counts the same sixty-one";

    // The member leaves the server's roster only; the client goes on holding sixty-one until the
    // touch on "xx" fetches the record again. That touch counts because the members tab is the
    // selected one at this point.
    server.with([](sample::Realm& realm) { realm.state<sample::Guilds>().listed[0].roster.pop_back(); });
    tap("xx");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(textOf("4"), "60/80") << "a member gone is gone from the count";
}

// Follows one leader through reading, saving the announcement, a change of his own record and the
// guild shop. The steps build on each other: the typed text is what is saved, and the level raised
// later is what lets the shop open.
TEST_F(GuildFrame, TheLeaderReadsTheGuildAndSavesTheAnnouncement) {
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(textOf("1"), "Oakmen");
    EXPECT_EQ(textOf("2"), "Leader");
    EXPECT_EQ(textOf("3"), "2");
    EXPECT_EQ(textOf("4"), "61/80");
    EXPECT_EQ(textOf("5"), "5000");
    EXPECT_EQ(textOf("8"), "75");
    EXPECT_TRUE(showsText("Hunt on Sunday at the east gate. Bring potions."));
    EXPECT_TRUE(showsText("47/200"));
    EXPECT_TRUE(isShown("xggg"));
    saveScreenshot("guild_frame");
    // The count stands in its box at the box's own x less 10, from its top left; the sample's box is not at
    // x 10, where that would be the box's corner.
    const engine::Node* box = LayoutView(frame->getSurface()).get("jtgg");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getPositionX(), 10);
    const engine::Node* count = nullptr;
    // There is no break, so the last TextShow among the children wins; the dynamic_cast passes
    // over the children of other types.
    for (const engine::Node* child : box->getChildren())
        count = dynamic_cast<const TextShow*>(child) ? child : count;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getPosition(), (engine::Point{box->getPositionX() - 10, 0}));
    EXPECT_EQ(count->getAnchorPoint(), (engine::Point{0, 0}));
    EXPECT_EQ(count->getZOrder(), 2);

    // The touch gives the text area the input before anything is typed. The count then runs 47 + 2
    // = 49, and 49 - 1 = 48 after the backspace.
    tap("srwz");
    type("!!");
    runFrames(2);
    EXPECT_TRUE(showsText("49/200"));
    type("\b");
    runFrames(2);
    EXPECT_TRUE(showsText("48/200")) << "counted after the deletion";
    tap("xggg");
    // One "!" is left of the two typed, so the request shows that the text after the deletion is
    // sent.
    EXPECT_EQ(server.next(0x3814).string(), "Hunt on Sunday at the east gate. Bring potions.!");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The announcement is saved.");

    // Earlier requests for the record are dropped first; otherwise the one that opened the frame
    // would satisfy the check below without the notification having done anything.
    server.forgetRequests();
    LegionManager::Intance()->LM_GetNotify()->Notify(LUT_SELF_INFO, -1);
    runFrames(1);
    EXPECT_TRUE(server.received(0x3824)) << "the own record changed";

    tap("jtsdan");
    EXPECT_EQ(warningLine(), "The guild shop opens at guild level 3.");
    // The level rises on the server alone. The client judges the shop by the record it holds, so
    // ReloadInfo and its answer must come before the second touch on the button.
    server.with([](sample::Realm& realm) { realm.state<sample::Guilds>().listed[0].level = 3; });
    frame->ReloadInfo();
    waitForReplies();
    tap("jtsdan");
    waitForReplies();
    runFrames(2);
    // The shop hangs in the frame as a child and is no screen of its own, which is why the pop-up
    // below is checked against the frame's menu manager.
    const NpcTradeUI* shop = findNode<NpcTradeUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getNpcId(), UnitId(5));
    EXPECT_EQ(shop->getTradeType(), eNpcTradeType::Contribution);
    EXPECT_EQ(shop->getParent(), frame);

    // The shop opens what it opens on the stack that holds the frame.
    engine::Node* firstPage = LayoutView(shop->getSurface()).find("sd1");
    ASSERT_NE(firstPage, nullptr);
    auto* canvas = LayoutView(firstPage).inside("uilistbaseitem").find("1");
    // A missing page part leaves canvas null, and the conditional carries that null on to the
    // assertion instead of calling through it.
    auto* goods = canvas ? canvas->getChildByTag<ItemShow>(NpcTradeUI::kCellTag) : nullptr;
    ASSERT_NE(goods, nullptr);
    tap(*goods);
    ItemDetail* popUp = nullptr;
    // The condition stores the node it finds, so popUp is set as soon as the wait ends. The detail
    // may take several frames to come.
    ASSERT_TRUE(runUntil([&] { return (popUp = findNode<ItemDetail>()) != nullptr; }));
    // Asserted by itself because two null managers would compare equal on the next line and prove
    // nothing.
    ASSERT_NE(frame->getControllerMenuManage(), nullptr);
    EXPECT_EQ(popUp->getControllerMenuManage(), frame->getControllerMenuManage());
}

TEST_F(GuildFrame, TheSkillsManorAndMissionTabsCarryTheirBadges) {
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    const LayoutView page(frame->getSurface());
    // Gives the kind of the first badge on a tab and checks its place on the way. A tab that
    // carries no badge gives kBackLogNone, which is what "xx" and "cy" are expected to give.
    const auto badgeOf = [&](const char* tab) {
        const engine::Node* button = page.get(tab);
        if (!button)
            return kBackLogNone;
        for (const engine::Node* child : button->getChildren()) {
            // The badge reaches 8 past the tab's right edge and is shifted by -8 in height. On a
            // tab 100 wide with a badge 30 wide, x is 100 - 30 + 8 = 78.
            if (const auto* badge = dynamic_cast<const BackLog*>(child)) {
                // Over the tab's top right corner.
                EXPECT_EQ(
                    badge->getPosition(),
                    engine::Point(button->getContentSize().width - badge->getContentSize().width + 8, -8))
                    << tab;
                return badge->getKind();
            }
        }
        return kBackLogNone;
    };
    for (const auto& [tab, kind] :
         {std::pair{"jn", kBackLogK}, std::pair{"ld", kBackLogL}, std::pair{"rw", kBackLogM},
          std::pair{"xx", kBackLogNone}, std::pair{"cy", kBackLogNone}})
        EXPECT_EQ(badgeOf(tab), kind) << tab;
}

// Works by comparing two listed guilds that start out alike: after one announcement and one
// upgrade in the player's own guild, each difference between them must come from those two acts.
// Then the player leaves, founds a guild and must find none of the old one's texts or funds in it.
TEST_F(GuildFrame, EachGuildKeepsItsOwnAnnouncementAndLogAndAFoundedOneStartsAfresh) {
    constexpr char kAnnounced[] = "Hunt on Sunday at the east gate. Bring potions.";
    constexpr uint32_t kMissionBoard = 22;
    ASSERT_NE(openFrame(), nullptr);
    tap("srwz");
    type("!");
    tap("xggg");
    waitForReplies();
    // Sent straight to the server without the manor page, since only the effect on the guild's
    // record matters here.
    SendHandler::sendMessage(LUpdateDemesneRequest(kMissionBoard));
    waitForReplies();
    server.with([&](sample::Realm& realm) {
        const auto& guilds = realm.state<sample::Guilds>();
        const sample::Guild& own = guilds.listed[0];
        const sample::Guild& other = guilds.listed[1];
        EXPECT_EQ(own.announcement, std::string(kAnnounced) + "!");
        EXPECT_EQ(other.announcement, kAnnounced);
        // Checked before back() is called, which is undefined on an empty log.
        ASSERT_FALSE(own.log.empty());
        EXPECT_EQ(own.log.back().what, "The Mission Board was upgraded.");
        // Exactly one entry more than the other guild: the upgrade is logged once, and saving the
        // announcement adds no entry.
        EXPECT_EQ(own.log.size(), other.log.size() + 1);
        EXPECT_EQ(own.figures[0], other.figures[0] - 600) << "the upgrade is paid from this guild's funds";
        EXPECT_EQ(own.rewardPublishCount, other.rewardPublishCount + 1);

        // Membership is taken away by clearing the role's four guild fields, with no request to
        // leave. They must all go together, so that the player counts as having no guild when he
        // founds one.
        auto& player = realm.state<sample::Role>();
        player.guildId = {};
        player.guildName.clear();
        player.guildPosition = sample::Guilds::kNoPosition;
        player.guildRights = 0;
    });

    SendHandler::sendMessage(LCreateRequest({}, "Larks"));
    waitForReplies();
    LegionGetInfo* frame = findNode<LegionGetInfo>();
    // The frame opened at the start may still be there after the founding. Then it only has to
    // fetch the new record; otherwise it is opened anew, and both ways lead to the same checks.
    if (frame)
        frame->ReloadInfo();
    else
        frame = openFrame();
    ASSERT_NE(frame, nullptr);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(textOf("1"), "Larks");
    EXPECT_EQ(textOf("5"), "0") << "a new guild has no funds yet";
    // The old text must be gone from the screen as well as from the new record, since the frame
    // showed it before.
    EXPECT_FALSE(showsText(kAnnounced));
    server.with([&](sample::Realm& realm) {
        auto& guilds = realm.state<sample::Guilds>();
        const sample::Guild* founded = guilds.own(realm);
        ASSERT_NE(founded, nullptr);
        EXPECT_EQ(founded->announcement, "");
        EXPECT_EQ(founded->declaration, "");
        EXPECT_TRUE(founded->log.empty());
        EXPECT_EQ(founded->figures, (std::array<uint32_t, 4>{}));
        // Guards the index on the next line. The buildings are the one part of a new guild that is
        // not blank: the first stands at level 1.
        ASSERT_FALSE(founded->buildings.empty());
        EXPECT_EQ(founded->buildings[0].level, 1);
        // The guild left behind is looked up by name, because own() now gives the new one. Its
        // announcement still has the "!" saved earlier.
        EXPECT_EQ(guilds.findByName("Oakmen")->announcement, std::string(kAnnounced) + "!");
    });
}

// Checks what lies beneath at each stage: while the frame is open it is the top of the main stack,
// the menu is hidden and the world is not drawn; once it is closed the world has to come back.
TEST_F(GuildFrame, TheFrameOpensAboveTheMainMenuWhichItHides) {
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu());
    LegionGetInfo* frame = findNode<LegionGetInfo>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), frame);
    EXPECT_FALSE(MainMenuUI::getInstance()->isVisible());
    EXPECT_TRUE(frame->getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible()) << "the frame covers the world";
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
    EXPECT_TRUE(GameScene::getInstance()->getGameWorld()->isVisible());
}

TEST_F(GuildFrame, ClosingItClosesTheRewardHubBeneath) {
    waitForReplies();
    // The hub is opened first so that it lies below the frame. The order matters, for the test is
    // about what a close does to the screen underneath.
    openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
    runFrames(2);
    ASSERT_NE(GetRewardMainUI::getInstance(), nullptr);
    ASSERT_NE(openFrame(), nullptr);
    EXPECT_NE(GetRewardMainUI::getInstance(), nullptr) << "the hub stays beneath the open frame";
    ASSERT_TRUE(tap("close"));
    runFrames(3);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
    // The hub is checked in two ways: getInstance must no longer give it, and no node of it may be
    // left in the tree.
    EXPECT_EQ(GetRewardMainUI::getInstance(), nullptr);
    EXPECT_EQ(findNode<GetRewardMainUI>(), nullptr);
}

TEST_F(GuildFrame, WithoutItsLayoutTheFrameDoesNotOpenAndTheMainMenuStaysShown) {
    // The file is lost before the menu is used, so the failure happens while the menu is opening
    // the frame. The menu must neither lose its place on the stack nor stay hidden behind a screen
    // that never came.
    loseFile(LegionGetInfo::kLayout);
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu());
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), MainMenuUI::getInstance());
    EXPECT_TRUE(MainMenuUI::getInstance()->isVisible());
}

// Leaves the player without a guild, so the menu's guild button leads to the refusal or the guild
// list instead of the frame.
class NewcomerGuildFrame : public GuildFrame {
protected:
    // Left empty on purpose of the fixture: the base version would join the player to the first
    // listed guild.
    void prepare(sample::Realm&) override {}
};

TEST_F(NewcomerGuildFrame, TheRememberedChoiceOpensTheListOverTheHiddenMainMenu) {
    // The setting lives in a singleton, so the test puts both values back to false when it is
    // done.
    GameSetData::getInstance()->setLegion(true, false);
    // The list's first page is slow to come: the guild's answer ends the wait that the list began.
    server.replyTo(0x3802, {});
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu());
    EXPECT_NE(findNode<LegionTable>(), nullptr);
    EXPECT_TRUE(server.received(0x3802));
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(MainMenuUI::getInstance()->isVisible());
    GameSetData::getInstance()->setLegion(false, false);
}

TEST_F(NewcomerGuildFrame, AnotherRefusalShowsTheScreenBelowAgain) {
    // An empty list of replies keeps the server silent on the request for the record, which lets
    // the test hide the menu first and then push the answer itself.
    server.replyTo(0x3824, {});
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu());
    // Hidden while the answer is on its way.
    MainMenuUI::getInstance()->setVisible(false);
    // A refusal carries its reason as text. The reason must be shown, the menu must return, and
    // the guild list must stay closed, unlike with the remembered choice.
    push(Packet(0x3825, 3).string("The guild hall is closed.").u8(0));
    EXPECT_TRUE(MainMenuUI::getInstance()->isVisible());
    EXPECT_EQ(warningLine(), "The guild hall is closed.");
    EXPECT_EQ(findNode<LegionTable>(), nullptr);
}

TEST_F(NewcomerGuildFrame, WithoutItsLayoutTheListDoesNotOpenAndTheMainMenuStaysShown) {
    loseFile(LegionTable::kLayout);
    GameSetData::getInstance()->setLegion(true, false);
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu());
    EXPECT_EQ(findNode<LegionTable>(), nullptr);
    EXPECT_TRUE(MainMenuUI::getInstance()->isVisible());
    GameSetData::getInstance()->setLegion(false, false);
}

// Goes through the tabs in one run and checks which nodes are shown and which page exists after
// each. Requests are forgotten at two points, so that each later check of 0x3824 speaks of the
// touch just made.
TEST_F(GuildFrame, TabsSwapTheirPagesAndTheInformationTabAsksAgain) {
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    const LayoutView page(frame->getSurface());
    server.forgetRequests();
    tap("xx");
    EXPECT_FALSE(server.received(0x3824)) << "the selected information tab takes no touch";
    EXPECT_TRUE(page.isChecked("xx"));

    tap("cy");
    runFrames(2);
    const LegionMembers* members = findNode<LegionMembers>();
    tap("cy");
    runFrames(2);
    // Compared by pointer: the same object must still be there, for a page closed and built again
    // would also be found by its type. That it is not null is checked a few lines below.
    EXPECT_EQ(findNode<LegionMembers>(), members) << "a second touch keeps the page";
    EXPECT_TRUE(page.isChecked("cy"));
    EXPECT_FALSE(page.isChecked("xx"));
    EXPECT_FALSE(page.isVisible("nk"));
    EXPECT_FALSE(page.isVisible("nrk"));
    EXPECT_FALSE(page.isVisible("xggg"));
    EXPECT_EQ(frame->currentTab(), LT_MEMBERS);
    EXPECT_NE(findNode<LegionMembers>(), nullptr);
    // A record that comes meanwhile gives the save button back to one with the right, under the page.
    frame->ReloadInfo();
    waitForReplies();
    EXPECT_TRUE(page.isVisible("xggg"));
    EXPECT_FALSE(page.isVisible("nk"));
    EXPECT_EQ(findNode<LegionMembers>()->getZOrder(), 0);
    tap("jn");
    // Looked for without running a frame first: the new page is made during the touch itself,
    // whereas the old one is looked for only after frames have run.
    EXPECT_NE(findNode<LegionSkills>(), nullptr) << "the new page comes at once";
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionMembers>(), nullptr) << "the old one goes with the next frame";
    tap("ld");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionSkills>(), nullptr) << "each switch closes the page before it";
    EXPECT_NE(findNode<LegionManor>(), nullptr);
    server.forgetRequests();
    // The tab gives the save button back itself, before any record comes.
    server.replyTo(0x3824, std::vector<Packet>{});
    tap("xx");
    runFrames(2);
    EXPECT_TRUE(page.isVisible("nk"));
    EXPECT_TRUE(page.isVisible("nrk"));
    EXPECT_TRUE(page.isVisible("xggg"));
    EXPECT_TRUE(server.received(0x3824));

    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
}

TEST_F(GuildFrame, TheInformationTabTakesThePageAway) {
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    tap("jn");
    waitForReplies();
    ASSERT_NE(findNode<LegionSkills>(), nullptr);
    // Unlike a touch on another tab, this one opens no new page, so the skills page has to be
    // removed without a successor.
    tap("xx");
    runFrames(2);
    EXPECT_EQ(findNode<LegionSkills>(), nullptr);
    // The answer to the tab's own request arrives while the frame is still open, so the close that
    // follows is tested with nothing outstanding.
    waitForReplies();
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
}

// A long road through the tabs ends as a short one does: the frame's own close closes it.
TEST_F(GuildFrame, AfterEveryTabAndTheMemberPagesWayBackTheFrameStillCloses) {
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu());
    ASSERT_NE(findNode<LegionGetInfo>(), nullptr);
    // The information tab is visited in the middle, so the way covers both going from page to page
    // and returning to the bare frame; it ends on the members page, which the next step needs.
    for (const char* tab : {"ld", "xx", "jn", "cy"}) {
        tap(tab);
        waitForReplies();
        runFrames(2);
    }
    ASSERT_NE(findNode<LegionMembers>(), nullptr);
    tap("xx"); // the member page's own way back
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionMembers>(), nullptr);
    EXPECT_EQ(findNode<LegionSkills>(), nullptr);
    EXPECT_EQ(findNode<LegionManor>(), nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
}

// A record shows the frame again, wherever it was hidden; a refusal leaves it as it was.
TEST_F(GuildFrame, ARecordShowsTheHiddenFrameAndARefusalDoesNot) {
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    // Hidden directly, without a page or another screen, so that only the arrival of a record can
    // show it again.
    frame->setVisible(false);
    push(Packet(0x3825, 255).string("The guild is busy."));
    EXPECT_FALSE(frame->isVisible());
    frame->ReloadInfo();
    waitForReplies();
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(GuildFrame, TheFrameOpensOnTheInformationTabWhateverItsLayoutChecks) {
    // Both checks are turned round in the layout: a frame that trusted the file would open with
    // "cy" checked. It must set the checks itself, and must not build the members page on account
    // of the file.
    setInFile(LegionGetInfo::kLayout, "xx", "isChecked", "false");
    setInFile(LegionGetInfo::kLayout, "cy", "isChecked", "true");
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    const LayoutView page(frame->getSurface());
    EXPECT_TRUE(page.isChecked("xx"));
    EXPECT_FALSE(page.isChecked("cy"));
    EXPECT_EQ(findNode<LegionMembers>(), nullptr);
}

TEST_F(GuildFrame, TheAnnouncementIsWhiteAtEighteenAndItsCountIsBorderedInBlack) {
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    auto* area = findNode<ComboxTextInputArea>();
    ASSERT_NE(area, nullptr);
    const qv::TextAttribute style = area->getTextAttribute();
    EXPECT_EQ(style.color, qv::Color::fromARGB(0xFFFFFFFF));
    EXPECT_EQ(style.face, "fonts/123.ttf");
    EXPECT_EQ(style.size, 18);
    EXPECT_EQ(area->getTextLayer()->getAnchor(), qv::TextAnchor::Left);
    EXPECT_EQ(area->getMaxCount(), 200);

    const engine::Node* box = LayoutView(frame->getSurface()).get("jtgg");
    ASSERT_NE(box, nullptr);
    const TextShow* count = nullptr;
    // Keeps the first TextShow that is found and ignores later ones.
    for (const engine::Node* child : box->getChildren())
        count = count ? count : dynamic_cast<const TextShow*>(child);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getLayer()->getBorderWidth(), 4);
    EXPECT_EQ(count->getLayer()->getBorderColor(), qv::COLOR_BLACK);
    // The count is anchored at the right while the announcement is anchored at the left.
    EXPECT_EQ(count->getLayer()->getAnchor(), qv::TextAnchor::Right);
    EXPECT_EQ(count->getLayer()->getText().attributeAt(0).color, qv::Color::fromARGB(0xFFFFFFFF));
}

TEST_F(GuildFrame, TheAnnouncementTakesAtMostItsLimitAndCountsTheServersCopy) {
    ASSERT_NE(openFrame(), nullptr);
    tap("srwz");
    // 47 characters stand there already, so 160 more would make 207; the last seven are dropped
    // and the count stops at 200/200.
    for (int typed = 0; typed < 160; ++typed)
        type("a");
    runFrames(2);
    EXPECT_TRUE(showsText("200/200"));
    // The server answers with a text other than the one sent. Since the frame must show what the
    // server kept, the count falls from 200 to the 15 characters of "Hunt on Sunday."
    server.replyTo(0x3814, Packet(0x3815).string("Hunt on Sunday."));
    tap("xggg");
    EXPECT_EQ(server.next(0x3814).string().size(), 200u);
    waitForReplies();
    EXPECT_TRUE(showsText("Hunt on Sunday."));
    EXPECT_TRUE(showsText("15/200")) << "the server's copy is counted";
}

TEST_F(GuildFrame, ARefusedAnnouncementKeepsWhatWasTyped) {
    ASSERT_NE(openFrame(), nullptr);
    tap("srwz");
    type("!");
    runFrames(2);
    // The text area must not fall back to the server's old text on a refusal: the count stays at
    // 48, which is the 47 plus the "!" typed.
    server.replyTo(0x3814, Packet(0x3815, 3).string("The announcement may not be changed now."));
    tap("xggg");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The announcement may not be changed now.");
    EXPECT_TRUE(showsText("Hunt on Sunday at the east gate. Bring potions.!"));
    EXPECT_FALSE(showsText("The announcement is saved."));
    EXPECT_TRUE(showsText("48/200"));
}

TEST_F(GuildFrame, ARefusedGiftOfMoneyLeavesTheFrameUsable) {
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().money = 300; });
    ASSERT_NE(openFrame(), nullptr);
    tap("zjgx");
    waitForReplies();
    giveOnKeypad("gx2", "50");
    // The purse shrinks on the server after the 50 has been picked, so the client still lets the
    // gift through and the refusal comes from the server.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().money = 10; });
    const LegionAddContribute* panel = findNode<LegionAddContribute>();
    ASSERT_NE(panel, nullptr);
    tap("qd");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_FALSE(panel->isVisible()) << "the panel goes out of sight as the gift is sent";
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "You have not that much money.");
    // The pointer taken before the gift shows that this is the same panel and not a new one opened
    // after the refusal.
    EXPECT_EQ(findNode<LegionAddContribute>(), panel) << "a refused gift keeps the panel";
    EXPECT_FALSE(panel->isVisible()) << "and out of sight";
    tap("jtsdan");
    EXPECT_EQ(warningLine(), "The guild shop opens at guild level 3.") << "the hidden panel holds no touch";
}

TEST_F(GuildFrame, TheContributionPanelHoldsTheTouchesBesideIt) {
    ASSERT_NE(openFrame(), nullptr);
    // A panel whose layout takes no touch beside its buttons.
    useContraryLayouts(Contrary::Off);
    tap("zjgx");
    waitForReplies();
    const LegionAddContribute* panel = findNode<LegionAddContribute>();
    ASSERT_NE(panel, nullptr);
    server.forgetRequests();
    tap("jtsdan");
    EXPECT_NE(warningLine(), "The guild shop opens at guild level 3.") << "the frame's button lies beneath";
    // The button that opened the panel is touched again through it. A second panel would ask for
    // the limits with 0x382A, so the absence of that request shows that the touch was held.
    tap("zjgx");
    waitForReplies();
    EXPECT_FALSE(server.received(0x382A)) << "no second panel asks for the limits";
    // The frame has a "close" of its own; the touch must reach the panel's.
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionAddContribute>(), nullptr);
    EXPECT_NE(findNode<LegionGetInfo>(), nullptr) << "the panel's close closes the panel alone";
}

TEST_F(GuildFrame, ARefusedRecordKeepsWhatTheFrameShowsAndALateOneReachesNobody) {
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    // An error in place of the record must change no field: name, member count and announcement
    // count still come from the earlier record.
    push(Packet(0x3825, 255).string("The guild is busy."));
    EXPECT_EQ(warningLine(), "The guild is busy.");
    EXPECT_EQ(textOf("1"), "Oakmen");
    EXPECT_EQ(textOf("4"), "61/80");
    EXPECT_TRUE(showsText("47/200"));

    tap("close");
    runFrames(2);
    ASSERT_EQ(findNode<LegionGetInfo>(), nullptr);
    // Both answers that the open frame would have shown as a warning are pushed after it is gone.
    // Neither may reach a handler that still points to it.
    push(Packet(0x3825, 255).string("Too late."));
    push(Packet(0x3815, 255).string("Too late."));
    EXPECT_NE(warningLine(), "Too late.");
}

TEST_F(GuildFrame, WithoutItsLayoutTheContributionPanelDoesNotOpen) {
    waitForReplies();
    // Only the panel's layout is lost, so the frame itself opens as usual and the failure is
    // confined to the touch on "zjgx".
    loseFile("juntuan/ui_juntuan13.gui.xml");
    LegionGetInfo* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    tap("zjgx");
    waitForReplies();
    EXPECT_EQ(findNode<LegionAddContribute>(), nullptr);
}

// The layout's amounts read otherwise: the panel starts each at nothing.
TEST_F(GuildFrame, ThePanelStartsEachAmountAtNothingWhateverItsLayoutReads) {
    for (const char* label : {"sr", "sr1", "sr2"})
        setInFile(LegionAddContribute::kLayout, label, "text", "9");
    ASSERT_NE(openFrame(), nullptr);
    tap("zjgx");
    waitForReplies();
    ASSERT_NE(findNode<LegionAddContribute>(), nullptr);
    for (const char* label : {"sr", "sr1", "sr2"})
        EXPECT_EQ(textOf(label), "0") << label;
}

TEST_F(GuildFrame, WithoutItsLayoutTheFrameDoesNotOpen) {
    waitForReplies();
    loseFile("juntuan/ui_juntuan6.gui.xml");
    EXPECT_EQ(openFrame(), nullptr);
}

class MemberGuildFrame : public GuildFrame {
protected:
    // Set in the constructor body, after the base's initial 0 and before prepare reads it.
    MemberGuildFrame() { position = 5; }
};

TEST_F(MemberGuildFrame, AMemberWithoutTheRightOnlyReadsTheAnnouncement) {
    ASSERT_NE(openFrame(), nullptr);
    EXPECT_EQ(textOf("2"), "Member");
    EXPECT_FALSE(isShown("xggg"));
    tap("srwz");
    type("x");
    runFrames(2);
    // The typed "x" would have made it 48/200, so 47 shows that the area took no input.
    EXPECT_TRUE(showsText("47/200"));
}

TEST_F(GuildFrame, ContributionsArePickedWithinTheirLimitsAndMoneyIsConfirmed) {
    server.with([](sample::Realm& realm) {
        // The order is iron ore, sunleaf, gold, the same as in the contribution request. Zero,
        // five and a hundred give one kind that cannot be picked and two that are cut to different
        // limits.
        realm.state<sample::GuildGifts>().leftToday = {0, 5, 100};
        realm.state<sample::Role>().money = 300;
    });
    ASSERT_NE(openFrame(), nullptr);
    tap("zjgx");
    waitForReplies();
    auto* panel = findNode<LegionAddContribute>();
    ASSERT_NE(panel, nullptr);
    saveScreenshot("guild_contribution");

    tap("gx");
    EXPECT_EQ(warningLine(), "You have no iron ore to give today.");
    // The keypad for goods opens at the most that can be given, the one for money at 1. Entering 9
    // against a limit of 5 gives 5, and 250 against 100 gives 100 although the purse holds 300.
    EXPECT_EQ(giveOnKeypad("gx1", "9"), 5u) << "the keypad starts at the limit";
    EXPECT_EQ(textOf("sr1"), "5") << "cut to the limit";
    EXPECT_EQ(giveOnKeypad("gx2", "250"), 1u) << "and for money at one";
    EXPECT_EQ(textOf("sr2"), "100") << "cut to the money limit";

    tap("qd");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Give 100 gold to the guild?");
    // Answering no must leave the panel and its amounts as they were, because the next touch on
    // "qd" asks the same question again.
    cancel();
    EXPECT_FALSE(server.received(0x3846));
    tap("qd");
    ASSERT_TRUE(waitForConfirm());
    server.forgetRequests();
    confirm();
    sample::Request given = server.next(0x3846);
    // The three amounts are read in the order they were written: ore, sunleaf, gold. Each u32 call
    // moves on, so the order of these lines matters.
    EXPECT_EQ(given.u32(), 0u);
    EXPECT_EQ(given.u32(), 5u);
    EXPECT_EQ(given.u32(), 100u);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "Thank you for your gift to the guild.");
    EXPECT_TRUE(server.received(0x3824));
    EXPECT_EQ(findNode<LegionAddContribute>(), nullptr);

    // The gift is in the guild's log.
    tap("rz");
    waitForReplies();
    runFrames(2);
    // Iron ore was given as 0 and is left out of the entry.
    EXPECT_TRUE(showsText("Aldric gave 5 Sunleaves and 100 gold to the guild."));
}

/// The contribution's costs and what it earns, as the record and the client's view of the role show them.
class GuildGifts : public GuildFrame {
protected:
    // One snapshot of everything a gift can change. The defaulted comparison covers each field, so
    // a test can demand that nothing at all moved.
    struct Standing {
        uint32_t gold, ore, herbs, contribution, funds, prosperity;
        bool operator==(const Standing&) const = default;
    };

    Standing standing() {
        Standing now{};
        // The figures are read inside with() and handed out through the captured variable. The
        // guild's figures hold its funds at 0 and its prosperity at 1.
        server.with([&](sample::Realm& realm) {
            const auto& guilds = realm.state<sample::Guilds>();
            now = {realm.state<sample::Role>().money, sample::bagCountOf(realm, kOre),
                   sample::bagCountOf(realm, kHerbs), realm.state<sample::Role>().contribution,
                   guilds.listed[0].figures[0],       guilds.listed[0].figures[1]};
        });
        return now;
    }

    /// Sends the amounts as the open panel does, so that it shows a refusal.
    void give(uint32_t ore, uint32_t herbs, uint32_t gold) {
        // A gift that succeeds closes the panel and a refused one keeps it, so repeated calls open
        // it only when it is needed.
        if (!findNode<LegionAddContribute>()) {
            tap("zjgx");
            waitForReplies();
        }
        // Goes past the keypads and their cutting, which lets the tests send amounts above a limit
        // and reach the server's own checks.
        SendHandler::sendMessage(LAddContributeRequest(ore, herbs, gold));
        waitForReplies();
    }

    static constexpr uint32_t kOre = 401;
    static constexpr uint32_t kHerbs = 402;
};

TEST_F(GuildGifts, EachKindIsTakenFromTheBagOrThePurseAndEarnsItsContribution) {
    ASSERT_NE(openFrame(), nullptr);
    const Standing before = standing();
    // Makes sure that the bag holds what is given; the subtractions below are unsigned and would
    // wrap round otherwise.
    ASSERT_GE(before.ore, 3u);
    ASSERT_GE(before.herbs, 2u);
    give(3, 2, 500);
    // Five pieces of goods earn 2 each and the 500 gold earns 5, together 15. The player's
    // contribution and the guild's prosperity both rise by that sum, while the funds rise by the
    // gold alone.
    EXPECT_EQ(standing(),
              (Standing{before.gold - 500, before.ore - 3, before.herbs - 2, before.contribution + 5 * 2 + 5,
                        before.funds + 500, before.prosperity + 15}));
    waitForReplies();
    runFor(0.5);
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty())
        << "the bag and the purse as the client shows them";
    // What is given today no longer counts towards today's limits.
    server.with([](sample::Realm& realm) {
        // The day began with 20, 10 and 100000; less 3, 2 and 500 that leaves 17, 8 and 99500.
        EXPECT_EQ(realm.state<sample::GuildGifts>().leftToday, (std::array<uint32_t, 3>{17, 8, 99500}));
    });
    // The next dawn, at six, twenty and a half hours after the clock's start, gives the whole day's again.
    server.advance(21 * 3600);
    give(1, 0, 0);
    server.with([](sample::Realm& realm) {
        // One ore given on the new day leaves 19 of 20, and the other two are whole again. Had the
        // limits not been renewed, the ore would stand at 16.
        EXPECT_EQ(realm.state<sample::GuildGifts>().leftToday, (std::array<uint32_t, 3>{19, 10, 100000}));
    });
}

TEST_F(GuildGifts, AGiftThatIsShortOfAnyKindTakesNothing) {
    ASSERT_NE(openFrame(), nullptr);
    server.with([](sample::Realm& realm) {
        realm.state<sample::Role>().money = 50;
        // The limits on goods are set to 100 so that the second case fails on the bag's content
        // and the third on the limit.
        realm.state<sample::GuildGifts>().leftToday = {100, 100, 100000};
    });
    const Standing before = standing();
    struct Case {
        uint32_t ore, herbs, gold;
        const char* refusal;
    };
    // Each case breaks one rule by one: 51 gold from a purse of 50, one sunleaf more than the bag
    // holds, 101 ore against a limit of 100. The second also asks for an ore that could be given,
    // which shows that nothing is taken before every kind has been checked.
    for (const Case& each : {Case{0, 0, 51, "You have not that much money."},
                             Case{1, before.herbs + 1, 0, "You have not that much to give."},
                             Case{101, 0, 0, "That is more than you may give today."}}) {
        give(each.ore, each.herbs, each.gold);
        EXPECT_EQ(warningLine(), each.refusal);
        EXPECT_EQ(standing(), before) << each.refusal;
    }
}

TEST_F(GuildFrame, ARefusedCheckOfTheLimitsLetsOnlyMoneyBePickedAndCutsItToNothing) {
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().money = 300; });
    ASSERT_NE(openFrame(), nullptr);
    // With the check refused, the panel opens but has no limits to go by. Goods then refuse at the
    // touch, while money still gets its keypad, starting at 1, and the 250 entered is cut to 0.
    server.replyTo(0x382A, Packet::refusal(0x382B, "The treasury is closed."));
    tap("zjgx");
    waitForReplies();
    ASSERT_NE(findNode<LegionAddContribute>(), nullptr);
    EXPECT_EQ(warningLine(), "The treasury is closed.");
    tap("gx");
    EXPECT_EQ(warningLine(), "You have no iron ore to give today.");
    tap("gx1");
    runFrames(2);
    EXPECT_EQ(warningLine(), "You have no sunleaf to give today.");
    EXPECT_EQ(findNode<NumInput>(), nullptr);
    EXPECT_EQ(giveOnKeypad("gx2", "250"), 1u);
    EXPECT_EQ(textOf("sr2"), "0");
    // The request goes out at once with three zero amounts of four bytes each, twelve zero bytes
    // in all.
    tap("qd");
    // With no money to give there is nothing to confirm.
    EXPECT_EQ(server.next(0x3846).body, hex("00000000 00000000 00000000"));
}

/// A purse that the client knows from the login, not only the stand-in server.
template <uint32_t Money> class GuildFrameWithPurse : public GuildFrame {
protected:
    // The base runs first to join the guild; the purse is set afterwards, still before the client
    // learns of it.
    void prepare(sample::Realm& realm) override {
        GuildFrame::prepare(realm);
        realm.state<sample::Role>().money = Money;
    }
};
using PennilessGuildFrame = GuildFrameWithPurse<0>;
using ThriftyGuildFrame = GuildFrameWithPurse<300>;

TEST_F(PennilessGuildFrame, WithoutGoldMoneyCannotBePickedWhateverItsLimit) {
    ASSERT_NE(openFrame(), nullptr);
    // The limit of gold is above nothing: only the purse refuses.
    server.replyTo(0x382A, Packet(0x382B).u32(5).u32(5).u32(100));
    tap("zjgx");
    waitForReplies();
    ASSERT_NE(findNode<LegionAddContribute>(), nullptr);
    tap("gx2");
    runFrames(2);
    EXPECT_EQ(warningLine(), "You have no gold to give.");
    EXPECT_EQ(findNode<NumInput>(), nullptr);
}

TEST_F(GuildFrame, ARefusedContributionKeepsThePanel) {
    ASSERT_NE(openFrame(), nullptr);
    tap("zjgx");
    waitForReplies();
    // Nothing has been picked, so there is no money to confirm and no question comes in between;
    // the reason for the refusal is shown while the panel remains.
    tap("qd");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Choose what to give first.");
    EXPECT_NE(findNode<LegionAddContribute>(), nullptr);
}

TEST_F(ThriftyGuildFrame, EachKeypadStartsAndEndsWhereItsLimitOrThePurseDoes) {
    ASSERT_NE(openFrame(), nullptr);
    // Limits unlike each other and a gold limit above the purse, so that each keypad shows whose range it
    // has.
    server.replyTo(0x382A, Packet(0x382B).u32(7).u32(4).u32(1000));
    tap("zjgx");
    waitForReplies();
    ASSERT_NE(findNode<LegionAddContribute>(), nullptr);
    const struct {
        const char* pick;
        const char* shown;
        uint32_t start;
        const char* most;
    } kinds[] = {{"gx", "sr", 7, "7"}, {"gx1", "sr1", 4, "4"}, {"gx2", "sr2", 1, "300"}};
    for (const auto& kind : kinds) {
        // 9999 is above each range, so the amount shown is the range's upper end: 7 and 4 from the
        // limits, and for gold the purse's 300 because it is below the limit of 1000.
        EXPECT_EQ(giveOnKeypad(kind.pick, "9999"), kind.start) << kind.pick;
        EXPECT_EQ(textOf(kind.shown), kind.most) << kind.pick;
    }
}

TEST_F(GuildFrame, AnAmountIsCutToALimitThatFellWhileItsKeypadWasOpen) {
    ASSERT_NE(openFrame(), nullptr);
    tap("zjgx");
    waitForReplies();
    // Each keypad opens over the day's whole limit; lower limits come while it is open, so the number
    // entered, within the keypad's range, is above the new one.
    const struct {
        const char* pick;
        const char* shown;
        const char* cut;
    } kinds[] = {{"gx", "sr", "3"}, {"gx1", "sr1", "4"}};
    for (const auto& kind : kinds) {
        tap(kind.pick);
        runFrames(2);
        ASSERT_NE(findNode<NumInput>(), nullptr) << kind.pick;
        // The new limits arrive between the opening of the keypad and "enter". For the ore, the 9
        // is within the 20 the keypad opened over, so it is the panel that has to cut it to 3 when
        // the number is taken over.
        push(Packet(0x382B).u32(3).u32(4).u32(100000));
        tap("9");
        tap("enter");
        runFrames(2);
        EXPECT_EQ(textOf(kind.shown), kind.cut) << kind.pick;
    }
    // No gold was picked, so the gift is sent without a question, and the request must carry the
    // cut amounts that the labels show.
    tap("qd");
    sample::Request given = server.next(0x3846);
    EXPECT_EQ(given.u32(), 3u);
    EXPECT_EQ(given.u32(), 4u);
    EXPECT_EQ(given.u32(), 0u);
}

TEST_F(GuildFrame, WithoutItsThanksAGiftStillClosesThePanelAndAsksForTheRecord) {
    ASSERT_NE(openFrame(), nullptr);
    // Each case pairs a description for the trace with a function that spoils the text file; the
    // same gift is then made in both.
    const struct {
        const char* what;
        std::function<void()> lose;
    } cases[] = {
        {"without the thanks in the guild's texts",
         [this] {
             changeFile("legion.ini", [](std::string document) {
                 std::string kept;
                 bool dropped = false;
                 std::istringstream lines(document);
                 for (std::string line; std::getline(lines, line);) {
                     // Searching backwards from position 0 can match only at the start of the
                     // line, so this tests for the prefix "209" and ignores the number further
                     // along.
                     const bool thanks = line.rfind("209", 0) == 0;
                     // Remembers whether a line was really removed. Without it, the case would
                     // pass for the wrong reason if the text moved to another key.
                     dropped |= thanks;
                     if (!thanks)
                         kept += line + "\n";
                 }
                 EXPECT_TRUE(dropped) << "the thanks was there";
                 return kept;
             });
         }},
        {"without the guild's texts", [this] { loseFile("legion.ini"); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.lose();
        tap("zjgx");
        waitForReplies();
        ASSERT_NE(findNode<LegionAddContribute>(), nullptr);
        giveOnKeypad("gx", "1");
        // Clears the record request made when the frame opened, and that of the round before, so
        // that 0x3824 below can only come from this gift.
        server.forgetRequests();
        tap("qd");
        waitForReplies();
        runFrames(2);
        EXPECT_EQ(server.next(0x3846).u32(), 1u);
        EXPECT_NE(warningLine(), LegionHelp::kUnreadable) << "nothing is shown for a text that is not there";
        EXPECT_NE(warningLine(), "Thank you for your gift to the guild.");
        EXPECT_TRUE(server.received(0x3824)) << "the frame asks for the guild's record again";
        EXPECT_EQ(findNode<LegionAddContribute>(), nullptr) << "the panel closes";
    }
    // Put back once after both cases, since the second one loses the file that the first has
    // already changed.
    restoreFile("legion.ini");
}

TEST_F(GuildFrame, TheQuestionAboutMoneyGoesWithThePanel) {
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().money = 300; });
    ASSERT_NE(openFrame(), nullptr);
    tap("zjgx");
    waitForReplies();
    // Money has to be picked, for a gift of goods alone raises no question.
    giveOnKeypad("gx2", "50");
    tap("qd");
    ASSERT_TRUE(waitForConfirm());
    // The battle's result closes every screen, the frame with its panel among them.
    push(Packet(0x6B02).string("").u32(1200).u32(450).u32(3).u32(12).u32(5));
    runFrames(3);
    ASSERT_EQ(findNode<LegionAddContribute>(), nullptr);
    // An empty text means that no question is open. Were it left standing, its answer would act
    // for a panel that no longer exists.
    EXPECT_EQ(confirmText(), "") << "no question is left to answer for a panel that is gone";
    EXPECT_FALSE(server.received(0x3846));
}

} // namespace
} // namespace test
