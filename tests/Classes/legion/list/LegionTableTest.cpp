// The guild list as a player without a guild pages through it, and the join dialog: applying to a guild that
// approves its members, and joining one that admits at once.

#include "Classes/legion/list/LegionTable.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/list/LegionJoin.h"
#include "Classes/legion/log/LegionLog.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"
#include "sample/server/modules/Guilds.h"

#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include <cmath>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Both are packed as 0xRRGGBB for Color3::fromRgb. The unqualified kRed here is for label colours;
// the warning line is compared with rgb::kRed, a different constant.
constexpr auto kGreen = 0x00FF00;
constexpr auto kRed = 0xFF0000;

// Looks the label up by its layout name and reads the colour of the text label inside it. Neither
// step is checked, so the row must be a built one and the name must be that of a label in it. Pass
// a row fetched after the last page arrived, since a new page replaces the rows.
engine::Color3 colourOf(const LayoutView& row, const char* name) {
    return row.get<qv_uiedit::UELabel>(name)->getLabel()->getColor();
}

// Reads the outline rather than the fill, so a test can tell that recolouring a label's text
// leaves its edge black.
engine::Color3 edgeOf(const LayoutView& row, const char* name) {
    return row.get<qv_uiedit::UELabel>(name)->getLabel()->getOutlineColor();
}

// Shared steps for the tests below: opening the list, turning its page and touching a row. Each
// step waits for the replies it causes and runs frames afterwards, so a test can check the screen
// straight after the call.
class GuildList : public InGame {
protected:
    // Settles the traffic already under way, opens the list through the manager's menu call, then
    // waits for the first page and its drawing. The result is null when no list opened, so callers
    // assert on it. A reply or layout that should shape page 1 must be replaced before this call,
    // because the first request goes out within it.
    LegionTable* openList() {
        waitForReplies();
        LegionManager::Intance()->LM_Menu1();
        waitForReplies();
        runFrames(2);
        return findNode<LegionTable>();
    }

    /// The list view's entry that turns the page, brought into view first.
    void turnPage(LegionTable& list, const std::string& caption) {
        // The entry for the next page is sought at the foot of the content and any other caption
        // at the top, since a tap needs the entry in view. The ASSERT ends only this helper, not
        // the test that called it, which is why callers check currentPage() afterwards.
        ui::UIScrollViewExt* view = list.pager().view();
        view->lookAt(0, caption == "Next page" ? view->getLocalBounds().height : 0, false);
        runFrames(2);
        ASSERT_TRUE(tapText(caption));
        waitForReplies();
        runFrames(1);
    }

    // Scrolls to the row's own position before tapping, so rows further down can be reached too.
    // Depending on the guild, the touch opens the join dialog or the player's own guild frame; the
    // wait lets the replies it causes arrive before the caller looks.
    void touchRow(LegionTable& list, size_t index) {
        const LayoutView row = list.pager().row(index);
        list.pager().view()->lookAt(0, row.root()->getPositionY(), false);
        runFrames(1);
        tap(*list.pager().toggle(index));
        waitForReplies();
        runFrames(2);
    }
};

TEST_F(GuildList, PagesShowTheirGuildsWithTheRequirementsColoured) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    // The body asks for page 1 with 50 guilds to a page. Three pages with 20 guilds on the last
    // make 50 + 50 + 20 = 120 guilds in the sample realm. Only bodies are compared, so the 0 given
    // to Packet does not matter.
    EXPECT_EQ(server.next(0x3802).body, Packet(0).u64(0).u16(1).u8(50).body);
    EXPECT_EQ(list->pageCount(), 3);
    EXPECT_EQ(list->currentPage(), 1);
    saveScreenshot("guild_list");

    const LayoutView open = list->pager().row(0);
    // A row's tag is its page number times 100 plus its index: 100 for the first row of page 1,
    // 200 for the first of page 2. With at most 50 rows to a page, the tags of two pages cannot
    // meet.
    EXPECT_EQ(open.root()->getTag(), 100);
    EXPECT_EQ(open.textOf("1"), "Oakmen");
    EXPECT_EQ(open.textOf("2"), "Oak");
    EXPECT_EQ(open.textOf("4"), "60/70") << "the sixty of its roster, as its member list counts them";
    EXPECT_EQ(open.textOf("9"), "Open to all");
    // The expected level is read from the realm instead of being written here, so the check holds
    // whatever level the sample guild is given.
    server.with([&](sample::Realm& realm) {
        EXPECT_EQ(open.textOf("3"), std::to_string(realm.state<sample::Guilds>().listed[0].level));
    });
    EXPECT_EQ(list->pager().row(2).textOf("7"), "20") << "the level it asks for";
    EXPECT_EQ(colourOf(open, "4"), engine::Color3::fromRgb(kGreen));
    EXPECT_EQ(colourOf(open, "7"), engine::Color3::fromRgb(kGreen));
    EXPECT_EQ(colourOf(open, "8"), engine::Color3::fromRgb(kGreen));

    // The first five sample guilds each show one situation, and later tests rely on their order:
    // row 0 admits at once, row 1 takes applications, row 2 asks for level 20, row 3 is full and
    // row 4 asks for more renown than the hero has.
    struct Case {
        size_t row;
        const char* label;
        uint32_t colour;
        const char* why;
    };
    for (const Case& each : {Case{0, "1", 0xFFFFFF, "names"}, Case{0, "2", 0xFFFFFF, "names"},
                             Case{0, "3", 0xFFFFFF, "level"}, Case{1, "9", 0x00CCCC, "joins by application"},
                             Case{2, "7", kRed, "needs level 20 of a hero of 12"}, Case{3, "4", kRed, "full"},
                             Case{4, "8", kRed, "needs more renown"}})
        EXPECT_EQ(colourOf(list->pager().row(each.row), each.label), engine::Color3::fromRgb(each.colour))
            << each.why;
    EXPECT_EQ(list->pager().row(1).textOf("9"), "By application");
    // Each row's touch area carries its guild's record, the one the page keeps.
    EXPECT_EQ(list->pager().toggle(1)->getUserData<const TE>(), &list->cachedPage(1)->at(1));
    // The rows' labels are outlined in the layout's own edge colour, which the list turns black.
    for (const char* name : {"1", "2", "3", "4", "7", "8", "9"})
        EXPECT_EQ(edgeOf(open, name), engine::Color3::fromRgb(0)) << name;

    // Page 2 is a full one, so its last row is index 49, and as a middle page it offers the way
    // back. Page 1, checked after turning back, must not offer it.
    turnPage(*list, "Next page");
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_EQ(list->pager().row(0).root()->getTag(), 200);
    EXPECT_FALSE(list->pager().row(49).root() == nullptr);
    EXPECT_TRUE(showsText("Previous page"));
    turnPage(*list, "Previous page");
    EXPECT_EQ(list->currentPage(), 1);
    EXPECT_EQ(list->pager().row(0).textOf("1"), "Oakmen") << "the rows of page 2 are replaced";
    EXPECT_FALSE(showsText("Previous page"));

    // The page is asked for directly, without turnPage, because that helper waits for the answer
    // and the moment when the wait is shown would be over before the check.
    list->TablePage(3);
    EXPECT_TRUE(netWaitShown()) << "a page waits for its answer";
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(list->pager().row(19).textOf("1").empty(), false);
    // Rows count from 0, so index 19 is the twentieth and last guild. Index 20 gives an empty
    // view, which tests false.
    EXPECT_FALSE(list->pager().row(20)) << "page 3 holds the last 20";
    EXPECT_FALSE(showsText("Next page"));
}

// The layout shows the rows' template and lets their pane scroll sideways: the list hides the one and stops
// the other, and a page turned at the foot of the list shows from its top. The world lies dark beneath.
TEST_F(GuildList, OverTheDarkenedWorldItShowsItsRowsAloneScrollingUpAndDownFromEachPagesTop) {
    // Both layout changes come before the list opens, so that the list is built from the changed
    // file. With the template hidden and sideways scrolling off in the file, the checks below
    // could pass without the list doing anything.
    setVisibleInFile(LegionTable::kLayout, "li", true);
    setInFile(LegionTable::kLayout, "nrk", "EnableScrollH", "true");
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible());
    const auto* rowTemplate = layoutsOwn(*list, "li");
    ASSERT_NE(rowTemplate, nullptr);
    EXPECT_FALSE(rowTemplate->isVisible());
    ui::UIScrollViewExt* view = list->pager().view();
    EXPECT_FALSE(view->isEnableScrollX());
    // turnPage scrolls to the foot to reach the entry, so the view does not stand at 0 when the
    // new page arrives. A position of 0 afterwards shows that the list moved it back to the top.
    turnPage(*list, "Next page");
    ASSERT_EQ(list->currentPage(), 2);
    EXPECT_EQ(view->getViewPortRect().y, 0);
}

TEST_F(GuildList, ItsButtonsTurnAListThatSnapsToPagesAndLeaveOneThatDoesNotWhereItIs) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    ui::UIScrollViewExt* view = list->pager().view();
    // The first half depends on this: without snapping, both buttons must leave the position at 0.
    // The 40 frames after each tap give a scroll time to show itself if one were started.
    ASSERT_FALSE(view->isViewPortAlignPage());
    tap("but2");
    runFrames(40);
    EXPECT_EQ(view->getViewPortRect().y, 0);
    tap("but1");
    runFrames(40);
    EXPECT_EQ(view->getViewPortRect().y, 0);

    // Over a view that snaps to its pages, each turns it one page, down and back up.
    view->setViewPortAlignPage(true);
    // The view starts at page index 0, so but2 has to come first: it leads to index 1, and but1
    // then leads back to 0. The x check makes sure the turn is vertical only.
    tap("but2");
    runFrames(40);
    EXPECT_EQ(view->getPageIndex(qv::ScrollAxis::Vertical), 1);
    EXPECT_EQ(view->getViewPortRect().x, 0);
    tap("but1");
    runFrames(40);
    EXPECT_EQ(view->getPageIndex(qv::ScrollAxis::Vertical), 0);
}

// An entry named "More" turns the page by its tag, as the view's own entries do.
TEST_F(GuildList, AnEntryNamedMoreTurnsThePageByItsTag) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    turnPage(*list, "Next page");
    ASSERT_EQ(list->currentPage(), 2);
    auto* entry = LayoutView(list->getSurface()).get<qv_uiedit::UEComponent>("but1");
    ASSERT_NE(entry, nullptr);
    // Any component of the layout serves as the entry. After the renaming, the list must go by the
    // name "More" and the tag, not by what the button did as but1.
    entry->changeName("More");
    struct Case {
        int tag;
        int page;
    };
    // The cases build on each other, starting from page 2: tag 1 goes back to page 1, tag 2 goes
    // on to page 2, and tag 3 leaves page 2 in place.
    for (const Case& each : {Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        // Requests of the case before are dropped first. Otherwise the page request of tag 2 would
        // still be found when tag 3 is checked for sending none.
        server.forgetRequests();
        entry->setTag(each.tag);
        tap(*entry);
        waitForReplies();
        runFrames(1);
        EXPECT_EQ(list->currentPage(), each.page) << "tag " << each.tag;
        EXPECT_EQ(server.received(0x3802), each.tag != 3) << "tag " << each.tag;
    }
}

// The rows' layout gives their touch area no touch: the list makes each row's touchable.
TEST_F(GuildList, AnApplicationTurnsItsRowYellowAndAnOpenGuildIsJoinedAtOnce) {
    changeFile("juntuan/ui_juntuan1_hang.gui.xml", [](std::string document) {
        return withAttribute(std::move(document), "xuanzhong", "enable", "false", "true");
    });
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    touchRow(*list, 1);
    ASSERT_NE(findNode<LegionJoin>(), nullptr);
    EXPECT_TRUE(showsText("Iron Wolves welcomes you."));
    saveScreenshot("guild_join");
    tap("sqjr");
    waitForReplies();
    EXPECT_FALSE(netWaitShown())
        << "the details and the join are asked without a wait, which no answer closes";
    EXPECT_EQ(warningLine(), "Your application is sent. The guild will answer it.");
    // The row is fetched again after the reply and shows the new state although the test has asked
    // for no further page.
    EXPECT_EQ(list->pager().row(1).textOf("9"), "Applied");
    EXPECT_EQ(colourOf(list->pager().row(1), "9"), engine::Color3::fromRgb(0xFFFF00));
    EXPECT_EQ(edgeOf(list->pager().row(1), "9"), engine::Color3::fromRgb(0));
    server.with([](sample::Realm& realm) {
        const auto& applicants = realm.state<sample::Guilds>().listed[1].applicants;
        ASSERT_EQ(applicants.size(), 1u) << "the guild's own list, which its leader reads";
        EXPECT_EQ(applicants[0].roleId, realm.playing());
        EXPECT_EQ(applicants[0].name, "Aldric");
    });
    // The dialog stays open after a successful application, so the same button can be pressed
    // again. The second request is turned down by the realm, which already holds the hero among
    // the applicants.
    tap("sqjr");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have applied to that guild already.");
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionJoin>(), nullptr);

    // Row 0 admits at once, so the same button now leads to membership: the list closes, the new
    // guild's data is asked for and its frame opens when the answer is in.
    touchRow(*list, 0);
    tap("sqjr");
    waitForReplies();
    runFrames(3);
    EXPECT_EQ(findNode<LegionTable>(), nullptr) << "every screen closes";
    EXPECT_TRUE(server.received(0x3824)) << "the new guild is asked for";
    // The text is polled while the game runs and only the start of the welcome is looked for,
    // because it need not be on screen in full at the moment of a check.
    EXPECT_TRUE(runUntil([this] { return showsText("You have joined Oakmen. W"); }, 4))
        << "the welcome, with the guild's name, goes out on the broadcast line";
    waitForReplies();
    runFrames(2);
    EXPECT_NE(findNode<LegionGetInfo>(), nullptr);
    server.with([](sample::Realm& realm) {
        const auto& guilds = realm.state<sample::Guilds>();
        EXPECT_EQ(realm.state<sample::Role>().guildId, guilds.listed[0].id);
        EXPECT_TRUE(guilds.listed[1].applicants.empty())
            << "a hero who joins a guild withdraws its applications";
        ASSERT_FALSE(guilds.listed[0].log.empty());
        EXPECT_EQ(guilds.listed[0].log.back().what, "Aldric joined the guild.")
            << "the guild's log tells of it";
    });
}

TEST_F(GuildList, AJoinReplyComesToTheDialogThatAskedAndMarksTheGuildItAskedToJoin) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    touchRow(*list, 1);
    // This first application gets its normal answer and marks row 1, so any later change on row 4
    // can only come from the replies pushed below.
    tap("sqjr");
    waitForReplies();
    ASSERT_EQ(list->pager().row(1).textOf("9"), "Applied");
    tap("close");
    runFrames(2);

    // The answer to the first dialog, late, while the dialog of another guild that asks for applications is
    // open and its row selected: that dialog asked nothing, and its guild stays as it was.
    touchRow(*list, 4);
    ASSERT_NE(findNode<LegionJoin>(), nullptr);
    // The text is kept for comparison, and it must not be "Applied" already, or a wrongly marked
    // row would look unchanged.
    const std::string before = list->pager().row(4).textOf("9");
    ASSERT_NE(before, "Applied");
    const auto samples = server.samples();
    for (const Packet& reply : samples.at(0x3807))
        server.push(reply);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(list->pager().row(4).textOf("9"), before);
    EXPECT_NE(findNode<LegionTable>(), nullptr);

    // Nor is a reply the answer to a request of this dialog that got none in the time a reply takes.
    server.replyTo(0x3806, std::vector<Packet>{});
    tap("sqjr");
    runFor(21);
    for (const Packet& reply : samples.at(0x3807))
        server.push(reply);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(list->pager().row(4).textOf("9"), before);
    EXPECT_NE(findNode<LegionTable>(), nullptr);
}

// The layout's input stands shown and switched on; the dialog puts it away and shows the guild's public text
// in an area of its own, in red and for reading only.
TEST_F(GuildList, TheJoinDialogShowsTheGuildAndItsPublicTextInRedForReadingOnly) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    touchRow(*list, 1);
    auto* dialog = findNode<LegionJoin>();
    ASSERT_NE(dialog, nullptr);
    ui::UESurfaceNode* surface = nullptr;
    // Keeps the first child that is a layout surface and passes over the others; once one is
    // found, the later children no longer change it.
    for (engine::Node* child : dialog->getChildren())
        surface = surface ? surface : dynamic_cast<ui::UESurfaceNode*>(child);
    ASSERT_NE(surface, nullptr);
    const LayoutView page(surface);
    const auto* input = page.get<qv_uiedit::UETextInput>("srwz");
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(input->isVisible());
    ASSERT_NE(input->getTextField(), nullptr);
    EXPECT_FALSE(input->getTextField()->isEnable());

    auto* area = findNode<ComboxTextInputArea>();
    ASSERT_NE(area, nullptr);
    const qv::TextAttribute style = area->getTextAttribute();
    EXPECT_EQ(style.color, qv::Color::fromARGB(0xFFFF0000));
    EXPECT_EQ(style.face, "fonts/123.ttf");
    EXPECT_EQ(style.size, 18);
    EXPECT_EQ(area->getTextLayer()->getAnchor(), qv::TextAnchor::Left);
    const auto* pane = page.get<qv::UICompoment>("nrk");
    ASSERT_NE(pane, nullptr);
    // The area's width is the pane's less 10, which leaves 5 on either side as the view starts at
    // x = 5. In a pane of 300 by 200 the view is 290 by 150 and reaches from y = 40 to y = 190.
    EXPECT_EQ(area->getWidth(), pane->getWidth() - 10);
    const qv::UIScrollView* view = nullptr;
    // Climbs from the area through its parents and stops at the nearest scroll view, however many
    // holders lie between. Reaching the root without one leaves null, which the assertion reports.
    for (engine::Node* holder = area->getParent(); holder && !view; holder = holder->getParent())
        view = dynamic_cast<const qv::UIScrollView*>(holder);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), pane);
    EXPECT_EQ(view->getPosition(), (engine::Point{5, 40}));
    EXPECT_EQ(view->getWidth(), pane->getWidth() - 10);
    EXPECT_EQ(view->getHeigh(), pane->getHeigh() - 50);

    EXPECT_THAT(area->getString(), HasSubstr("Iron Wolves welcomes you."));
    EXPECT_FALSE(area->isEnable()) << "the public text is only read";
    // This refers to the record in the list's own cache, so no page may arrive between here and
    // the checks that read it.
    const TE& guild = list->cachedPage(1)->at(1);
    EXPECT_EQ(page.textOf("1"), guild.name);
    EXPECT_EQ(page.textOf("2"), guild.secondName);
    EXPECT_EQ(page.textOf("3"), std::to_string(guild.level));
    EXPECT_EQ(page.textOf("4"), std::to_string(guild.memberCount));
}

TEST_F(GuildList, ARefusedLookOrJoinIsShownInRedAndTheListStays) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    // Only the request for details is refused. The dialog opens all the same, with its text area
    // empty, and its join button still works, which the second half uses.
    server.replyTo(0x3826, Packet::refusal(0x3827, "That guild keeps its doors shut."));
    touchRow(*list, 3);
    EXPECT_EQ(warningLine(), "That guild keeps its doors shut.");
    EXPECT_EQ(warningColour(), rgb::kRed);
    auto* area = findNode<ComboxTextInputArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getString(), "") << "no details are shown";
    // The normal answer to the details request comes back. The join below is another request and
    // is turned down by the realm itself, since the guild of row 3 is full.
    server.restore(0x3826);
    tap("sqjr");
    waitForReplies();
    EXPECT_EQ(warningLine(), "That guild is full.");
    EXPECT_EQ(warningColour(), rgb::kRed);
    EXPECT_EQ(list->pager().row(3).textOf("9"), "Open to all");
    EXPECT_NE(findNode<LegionTable>(), nullptr);
}

TEST_F(GuildList, TheSecondRequirementIsMeasuredAgainstTheHerosOwnRenown) {
    constexpr size_t kAsksForRenown = 4;
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->pager().row(kAsksForRenown).textOf("8"), "5000");
    touchRow(*list, kAsksForRenown);
    tap("sqjr");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your renown is too low for that guild.");
    tap("close");
    runFrames(2);

    // Changing the realm does not change what the list shows. The hero's own renown travels at the
    // head of each list reply, so page 1 has to be asked for again before label 8 can turn green.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().renown = 5000; });
    list->TablePage(1);
    waitForReplies();
    runFrames(1);
    EXPECT_EQ(colourOf(list->pager().row(kAsksForRenown), "8"), engine::Color3::fromRgb(kGreen));
    touchRow(*list, kAsksForRenown);
    tap("sqjr");
    waitForReplies();
    // This guild takes applications, so success shows as an application kept in the realm and not
    // as membership.
    server.with([](sample::Realm& realm) {
        EXPECT_TRUE(realm.state<sample::Guilds>().listed[kAsksForRenown].hasApplied(realm.playing()));
    });
}

/// One guild of a list reply, asking for no second name.
void addGuild(Packet& reply, uint64_t id, const std::string& name, uint16_t members, uint16_t limit,
              uint8_t level, uint32_t second, uint8_t joinState) {
    // Writes one entry in the field order of the list reply. Entries follow each other without
    // separators, so a changed order or width would shift every field after it. The later
    // arguments are the members, the limit, the level asked for, the renown asked for and the join
    // state.
    reply.u64(id).string("Z").string(name).u8(3).u16(members).u16(limit).u8(level).u32(second).u8(joinState);
}

// Each requirement turns red only below what the guild asks: a guild asking exactly the player's level and
// own value, with one place left, shows all in green; one that asks one more, with none left, all in red.
TEST_F(GuildList, ARequirementMetExactlyIsGreenAndEachJoinStateHasItsOwnText) {
    constexpr uint32_t kOwn = 700;
    const auto level = uint8_t(playerLevel());
    Packet page(0x3803);
    // The head holds the own value, the number of pages, this page's number and the number of
    // guilds. That last 4 must match the addGuild calls below; with fewer entries the reply would
    // be a short one, which the list ignores.
    page.u32(kOwn).u16(1).u16(1).u8(4);
    // "Exact" has 29 of 30 places taken and asks for the player's own level and 700. "Beyond" is
    // at 30 of 30 and asks for one level more and 701. The pair therefore catches a comparison
    // that is off by one in either direction.
    addGuild(page, 0x7801, "Exact", 29, 30, level, kOwn, 2);
    addGuild(page, 0x7802, "Beyond", 30, 30, uint8_t(level + 1), kOwn + 1, 3);
    addGuild(page, 0x7803, "Open", 1, 30, 1, 0, 0);
    addGuild(page, 0x7804, "Asks", 1, 30, 1, 0, 1);
    server.replyTo(0x3802, page);
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->currentPage(), 1);

    struct Case {
        size_t row;
        const char* label;
        uint32_t colour;
    };
    for (const Case& each : {Case{0, "4", kGreen}, Case{0, "7", kGreen}, Case{0, "8", kGreen},
                             Case{1, "4", kRed}, Case{1, "7", kRed}, Case{1, "8", kRed}})
        EXPECT_EQ(colourOf(list->pager().row(each.row), each.label), engine::Color3::fromRgb(each.colour))
            << "row " << each.row << ", label " << each.label;
    EXPECT_EQ(list->pager().row(0).textOf("4"), "29/30");
    EXPECT_EQ(list->pager().row(1).textOf("4"), "30/30");

    struct State {
        size_t row;
        const char* text;
        uint32_t colour;
    };
    // The join state decides the text: 0 is open to all, 1 is by application and 2 is applied. The
    // rows carry 2, 3, 0 and 1 in that order, so row 1 with its state 3 is the one left without a
    // text.
    for (const State& each : {State{0, "Applied", 0xFFFF00}, State{2, "Open to all", kGreen},
                              State{3, "By application", 0x00CCCC}}) {
        EXPECT_EQ(list->pager().row(each.row).textOf("9"), each.text);
        EXPECT_EQ(colourOf(list->pager().row(each.row), "9"), engine::Color3::fromRgb(each.colour))
            << each.text;
    }
    EXPECT_EQ(list->pager().row(1).textOf("9"), "") << "a state past the known ones shows nothing";
    EXPECT_FALSE(showsText("Previous page"));
    EXPECT_FALSE(showsText("Next page")) << "the only page has neither entry";
}

TEST_F(GuildList, AShortOrRefusedPageChangesNothing) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    // The head announces four guilds and the packet ends there. The list must drop such a reply
    // whole: had it taken the page number from the head, currentPage() would be 2 at the end.
    server.replyTo(0x3802, Packet(0x3803).u32(0).u16(3).u16(2).u8(4));
    list->TablePage(2);
    waitForReplies();
    server.replyTo(0x3802, Packet::refusal(0x3803, "The list is closed."));
    list->TablePage(2);
    waitForReplies();
    EXPECT_EQ(list->currentPage(), 1);
    EXPECT_EQ(list->pager().row(0).textOf("1"), "Oakmen");
    EXPECT_FALSE(netWaitShown());
}

/// A list reply of that page, of `count` guilds named after it, open to all and asking for nothing.
Packet listPage(uint16_t page, uint16_t pages, uint8_t count, const std::string& name,
                uint32_t ownValue = 0) {
    Packet reply(0x3803);
    reply.u32(ownValue).u16(pages).u16(page).u8(count);
    // Ids run from 0x7700 and names carry the same index, so the guild of row 1 has id 0x7701 and
    // a name ending in " 1". Tests use this to tell which guild a request names. The count must
    // fit in a byte, as the reply holds it in one.
    for (uint8_t index = 0; index < count; ++index) {
        reply.u64(0x7700 + index).string("Z").string(name + " " + std::to_string(index)).u8(1);
        reply.u16(1).u16(30).u8(1).u32(0).u8(0);
    }
    return reply;
}

TEST_F(GuildList, APageNumberedNoughtIsReplacedWholeByTheNext) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    // The reply calls itself page 0 although page 2 was asked for, and its 40 guilds are shown
    // regardless. They are far more than the two that follow, so any row left over would stand
    // out.
    server.replyTo(0x3802, listPage(0, 3, 40, "Nought"));
    list->TablePage(2);
    waitForReplies();
    runFrames(1);
    ASSERT_TRUE(showsText("Nought 0"));
    EXPECT_FALSE(showsText("Oakmen")) << "page 1 went";

    server.replyTo(0x3802, listPage(3, 3, 2, "Third"));
    list->TablePage(3);
    waitForReplies();
    runFrames(1);
    EXPECT_EQ(list->currentPage(), 3);
    EXPECT_TRUE(showsText("Third 1"));
    EXPECT_FALSE(list->pager().row(2)) << "page 3 holds two";
    EXPECT_FALSE(showsText("Nought 2"));
    // Counting the touch areas by name finds leftovers that no longer show in the pager's own
    // rows. Exactly the two of page 3 may remain.
    EXPECT_EQ(std::ranges::count(widgets(), std::string(LegionPager::kRowToggle), &Widget::name), 2)
        << "no row of page 0 is left to touch";
}

// Page 1 has changed while the player looked at page 2: turning back shows the new page 1, whose rows lead to
// its guilds, not the ones it held before.
TEST_F(GuildList, APageAskedForAgainReplacesTheOneKept) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    turnPage(*list, "Next page");
    ASSERT_EQ(list->currentPage(), 2);
    // Set only now, because the replacement answers every list request from here on; set earlier,
    // it would have been the answer for page 2 as well.
    server.replyTo(0x3802, listPage(1, 3, 2, "Renamed"));
    turnPage(*list, "Previous page");
    ASSERT_EQ(list->currentPage(), 1);
    EXPECT_EQ(list->pager().row(0).textOf("1"), "Renamed 0");
    EXPECT_FALSE(list->pager().row(2)) << "the new page 1 holds two";
    server.forgetRequests();
    touchRow(*list, 1);
    ASSERT_NE(findNode<LegionJoin>(), nullptr);
    // The second number is the id of the guild touched. 0x7701 is row 1 of the new page; an id
    // from the old page 1 here would mean that the touch still led to the replaced record.
    EXPECT_EQ(server.next(0x3826).body, Packet(0).u64(0).u64(0x7701).body) << "the details of the new guild";
}

TEST_F(GuildList, TheOwnValueIsComparedSignedAndAPageOverAnotherClearsTheViewsTaggedEntries) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    ui::UIScrollViewExt* view = list->pager().view();
    // Two plain nodes are put into the view under tags 1 and 2. Showing the next page has to
    // remove both, whoever added them.
    for (const int tag : {1, 2}) {
        auto* stray = engine::create<engine::Node>();
        stray->setTag(tag);
        view->addComponent(stray);
    }
    // All bits set is -1 when read as signed, which is below the 0 the guild asks for, so the
    // label is red. Read as unsigned it would be the largest value, and the label would be green.
    server.replyTo(0x3802, listPage(2, 3, 1, "Below", 0xFFFFFFFF));
    list->TablePage(2);
    waitForReplies();
    runFrames(1);
    EXPECT_EQ(view->getComponentByTag(1), nullptr);
    EXPECT_EQ(view->getComponentByTag(2), nullptr);
    EXPECT_EQ(colourOf(list->pager().row(0), "8"), engine::Color3::fromRgb(kRed))
        << "an own value of -1 is below a requirement of 0";
}

TEST_F(GuildList, AJoinSucceedsForTheDialogsGuildAfterAPageCameWhileItWasOpen) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    touchRow(*list, 1);
    ASSERT_NE(findNode<LegionJoin>(), nullptr);
    // The same page again, as a late answer to an earlier request: its rows are new and none is selected.
    server.push(server.lastSent(0x3803));
    waitForReplies();
    runFrames(1);
    // With no row selected, the list cannot tell from its selection which guild the dialog is
    // about. The join must go by the guild the dialog was opened with, and the row to mark has to
    // be found among the new rows.
    ASSERT_EQ(list->pager().selectedTag(), -1);
    tap("sqjr");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your application is sent. The guild will answer it.");
    EXPECT_EQ(list->pager().row(1).textOf("9"), "Applied");
}

// The rows' layout has their touch area checked; each row starts unmarked, and the guild touched last is the
// only one marked, also when it is touched again.
TEST_F(GuildList, TheGuildTouchedLastIsTheOnlyOneMarked) {
    setInFile("juntuan/ui_juntuan1_hang.gui.xml", "xuanzhong", "isChecked", "true");
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    // Goes through every place of a full page and collects the checked ones. A place without a
    // row, or with a touch area of another type, fails the cast and is skipped.
    const auto marked = [list] {
        std::vector<size_t> rows;
        for (size_t index = 0; index < LegionPager::kPageSize; ++index) {
            const auto* toggle = dynamic_cast<const qv_uiedit::UEToggleButton*>(list->pager().toggle(index));
            if (toggle && toggle->getIsChecked())
                rows.push_back(index);
        }
        return rows;
    };
    EXPECT_THAT(marked(), testing::IsEmpty());
    // The repeated 3 matters: a touch area that merely flipped on each touch would be unmarked
    // after the second one. The dialog is closed each time so that the next touch reaches the
    // list.
    for (const size_t touched : {1, 3, 3}) {
        touchRow(*list, touched);
        ASSERT_TRUE(tap("close"));
        runFrames(2);
        EXPECT_THAT(marked(), testing::ElementsAre(touched));
    }
}

TEST_F(GuildList, ARowBuiltOnItsOwnCanvasIsTouchableAsAListRow) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    // The records are copied, so the comparisons below do not depend on the list keeping its page.
    const std::vector<TE> records = *list->cachedPage(1);
    // The canvas is not attached to any screen, so the Ref held here keeps it alive to the end of
    // the test. The braces build a temporary list of records that is gone after this statement.
    const engine::Ref<engine::Node> canvas = list->GetPageNode(2, {records[0], records[1]});
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getTag(), 100);
    // A page's canvas stands a pane's height below the one before; its rows are a fifth of the pane high.
    const engine::Size pane = LayoutView(list->getSurface()).sizeOf("nrk");
    // Sizes are cut to whole numbers. In a pane 333 high a row measures 66.6, so the second row
    // stands at 66 and a canvas of two rows is 133 high, cut from 133.2.
    const float rowHeight = pane.height / 5;
    EXPECT_EQ(canvas->getPosition(), (engine::Point{0, pane.height}));
    EXPECT_EQ(canvas->getContentSize(),
              (engine::Size{float(uint16_t(pane.width - 60)), float(uint16_t(2 * rowHeight))}));
    // 201 is page 2, index 1. The touch area inside the row carries the same tag, which ties a
    // touch to its page and row.
    engine::Node* second = canvas->getChildByTag(201);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPosition(), (engine::Point{0, std::floor(rowHeight)}));
    // The row's own index of names still knows the toggle by the template's name.
    const auto* toggle = LayoutView(second).find("xuanzhong");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getName(), LegionPager::kRowToggle);
    EXPECT_EQ(toggle->getTag(), 201);
    EXPECT_EQ(LayoutView(second).textOf("1"), records[1].name);
    // The record it carries lives with the canvas, whatever became of the records it was built from.
    const auto* carried = toggle->getUserData<const TE>();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->name, records[1].name);
}

TEST_F(GuildList, OfTheGuildEventsOnlyTheThirdMembershipEventClosesIt) {
    ASSERT_NE(openList(), nullptr);
    LegionNotifyCenter* centre = LegionManager::Intance()->LM_GetNotify();
    // The kinds that must leave the list open come first, since the closing one ends the list.
    // Each gets its own frames, so a failure names the event that caused it.
    for (const _LegionUIType kind : {LUT_MEMBERSHIP_0, LUT_MEMBERSHIP_1, LUT_MEMBERSHIP_2, LUT_SELF_INFO}) {
        centre->Notify(kind, -1);
        runFrames(2);
        ASSERT_NE(findNode<LegionTable>(), nullptr) << "event " << int(kind);
    }
    centre->Notify(LUT_MEMBERSHIP_3, -1);
    runFrames(2);
    EXPECT_EQ(findNode<LegionTable>(), nullptr);
}

TEST_F(GuildList, ClosingItClosesTheRewardHubBeneath) {
    // The hub has to be open before the list, so that it lies beneath. It must survive the opening
    // and go only when the list is closed.
    openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
    runFrames(2);
    ASSERT_NE(GetRewardMainUI::getInstance(), nullptr);
    ASSERT_NE(openList(), nullptr);
    EXPECT_NE(GetRewardMainUI::getInstance(), nullptr) << "the hub stays beneath the open list";
    ASSERT_TRUE(tap("close"));
    runFrames(3);
    EXPECT_EQ(findNode<LegionTable>(), nullptr);
    EXPECT_EQ(GetRewardMainUI::getInstance(), nullptr);
    EXPECT_EQ(findNode<GetRewardMainUI>(), nullptr);
}

// Two operations that nothing in the game calls: the view's page callback shows the cached page after the one
// in view without asking, and the look at a guild names none and waits for nothing.
TEST_F(GuildList, ThePageCallBackShowsACachedPageAndTheLookNamesNoGuild) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    // Going to page 2 and back puts page 2 into the cache while page 1 is in view. Without this
    // visit the callback would have no following page to show.
    turnPage(*list, "Next page");
    turnPage(*list, "Previous page");
    ASSERT_EQ(list->currentPage(), 1);
    ASSERT_EQ(list->pager().view()->getPageIndex(qv::ScrollAxis::Vertical), 0);
    server.forgetRequests();
    list->ViewPageComCallBack(list->pager().view());
    runFrames(1);
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_EQ(list->pager().row(0).root()->getTag(), 200);
    EXPECT_FALSE(server.received(0x3802)) << "from the cache";

    list->LookInfo();
    // Both numbers are 0, whereas a touched row puts its guild's id in the second place.
    EXPECT_EQ(server.next(0x3826).body, Packet(0).u64(0).u64(0).body);
    EXPECT_FALSE(netWaitShown());
}

TEST_F(GuildList, WithoutItsLayoutTheJoinDialogDoesNotOpenAndTheListStays) {
    // Only the dialog's layout is lost. The list has a file of its own and opens as usual, so the
    // failure first shows when a row is touched.
    loseFile("ui_juntuan3.gui.xml");
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    touchRow(*list, 0);
    EXPECT_EQ(findNode<LegionJoin>(), nullptr) << "no join dialog without its layout";
    // A second touch shows that the failed opening has not left the list blocked. The tap on
    // "close" then reaches the list itself, as no dialog lies over it.
    touchRow(*list, 1);
    EXPECT_EQ(findNode<LegionJoin>(), nullptr);
    EXPECT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_EQ(findNode<LegionTable>(), nullptr);
}

TEST_F(GuildList, WithoutItsLayoutTheListDoesNotOpen) {
    loseFile("ui_juntuan1.gui.xml");
    EXPECT_EQ(openList(), nullptr);
    EXPECT_FALSE(server.received(0x3802)) << "no list, no page asked for";
}

class NewcomerAtTheGuildList : public GuildList {
protected:
    // Sets the hero to level 3 in the realm, too low for the guild of row 1 but enough for that of
    // row 0. The list and its steps are those of the base fixture.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().reachLevel(3); }
};

TEST_F(NewcomerAtTheGuildList, AHeroOfALowLevelJoinsTheFirstGuildAtOnceAndNoneThatAsksForMore) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    touchRow(*list, 1);
    tap("sqjr");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your level is too low for that guild.");
    tap("close");
    runFrames(2);
    touchRow(*list, 0);
    tap("sqjr");
    waitForReplies();
    runFrames(3);
    server.with([](sample::Realm& realm) {
        EXPECT_EQ(realm.state<sample::Role>().guildName, "Oakmen");
        EXPECT_EQ(realm.state<sample::Role>().guildPosition, 6);
    });
}

class MemberAtTheGuildList : public GuildList {
protected:
    // The hero already belongs to a listed guild, the one the test finds at row 0. Touching it
    // must open the guild's frame instead of the join dialog.
    void prepare(sample::Realm& realm) override { sample::joinListedGuild(realm, 5); }
};

TEST_F(MemberAtTheGuildList, TheOwnGuildOpensItsFrameInsideTheList) {
    LegionTable* list = openList();
    ASSERT_NE(list, nullptr);
    touchRow(*list, 0);
    auto* frame = findNode<LegionGetInfo>();
    ASSERT_NE(frame, nullptr);
    // The frame hangs on the list itself and not beside it, so closing the frame must leave the
    // same list object in place, as the last check confirms.
    EXPECT_EQ(frame->getParent(), list);
    EXPECT_EQ(findNode<LegionJoin>(), nullptr);
    tap("rz");
    waitForReplies();
    runFrames(2);
    LegionLog* log = findNode<LegionLog>();
    ASSERT_NE(log, nullptr) << "the frame's entries open above the list";
    // The log is closed directly, so that the tap on "close" below meets the frame and not the log
    // above it.
    log->setClosedEvent();
    runFrames(2);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
    EXPECT_EQ(findNode<LegionTable>(), list);
}

} // namespace
} // namespace test
