// The guild frame's member page as the leader, the deputy and a member see it: pages, the switching column,
// the action menu by position, the guild actions and the guild events that refresh or close it.

#include "Classes/legion/members/LegionMembers.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/positions/LegionAuth.h"
#include "Classes/shop/caravan/RunBusinessUI.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/MenuPlacement.h"

#include <map>
#include <optional>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAreArray;
using testing::HasSubstr;
using Items = std::vector<int32_t>;

// Sets only the three fields the menu table varies. The role id is the same for every case, so a
// difference between cases can come only from the position, the online flag and the arguments
// given to menuItems.
ME member(uint8_t position, bool online = true) {
    ME made;
    made.roleId = 7;
    made.position = position;
    made.online = online;
    return made;
}

// Calls the static menuItems directly, with no page, server or frame running, which is why this is
// a plain TEST and not one on the MemberPage fixture. What the page does with the list is covered
// by the touching tests further down.
TEST(MemberMenu, OffersTheGuildActionsByPosition) {
    using M = FunctionMenu;
    // Both the content and the order matter: ElementsAreArray compares place by place, so an entry
    // moved within the menu fails just as a missing one does.
    const Items social{M::kPrivateChat, M::kViewPlayer, M::kViewPet, M::kInviteToTeam, M::kAddFriend};
    // Builds the full expected menu for another member who is online: the five social entries
    // first, then the guild actions. For the deputy over a lower member that gives 5 + 3 = 8
    // entries.
    const auto with = [&](Items extra) {
        Items items = social;
        items.insert(items.end(), extra.begin(), extra.end());
        return items;
    };
    // Here target is the position of the member in the row and own is that of the player. A
    // smaller number is a higher rank: 0 is the leader and 1 the deputy, so a deputy can act on 2
    // or 6 but not on 0.
    struct Case {
        uint8_t target;
        bool online;
        bool self;
        uint8_t own;
        bool caravan;
        Items expected;
        const char* why;
    };
    // The cases fall into three groups: the player's own row, another member's row and the
    // caravan's list. Being offline takes away four of the five social entries and leaves
    // kAddFriend, while the guild actions stay, so the leader over an offline member of position 3
    // still gets 1 + 4 = 5 entries. The caravan flag replaces the whole menu on another member's
    // row, but on one's own it only drops kLeaveGuild.
    const Case cases[] = {
        {0, true, true, 0, false, {}, "the leader's own row opens nothing"},
        {1, true, true, 1, false, {M::kResign, M::kLeaveGuild}, "the deputy resigns or leaves"},
        {4, true, true, 4, false, {M::kLeaveGuild}, "a member only leaves"},
        {1, true, true, 1, true, {M::kResign}, "no leaving from the caravan"},
        {2, true, false, 1, false, with({M::kPromote, M::kDemote, M::kExpelFromGuild}),
         "deputy over a lower one"},
        {6, true, false, 1, false, with({M::kPromote, M::kDemote, M::kExpelFromGuild}),
         "deputy over the lowest"},
        {0, true, false, 1, false, social, "the deputy has no say over the leader"},
        {1, true, false, 0, false, with({M::kPromote, M::kDemote, M::kExpelFromGuild, M::kHandOverGuild}),
         "the leader over anyone"},
        {5, true, false, 4, false, social, "a member of position 4 has no guild actions"},
        {3,
         false,
         false,
         0,
         false,
         {M::kAddFriend, M::kPromote, M::kDemote, M::kExpelFromGuild, M::kHandOverGuild},
         "nothing that needs the member online"},
        {3, true, false, 0, true, {M::kInviteToCaravan}, "the caravan only invites"},
    };
    for (const Case& each : cases)
        EXPECT_THAT(
            LegionMembers::menuItems(member(each.target, each.online), each.self, each.own, each.caravan),
            ElementsAreArray(each.expected))
            << each.why;
}

// Puts the player into the first listed guild at the position held in the fixture and offers the
// steps the tests share. Derived fixtures change only that position, in their constructors, so it
// is set by the time prepare reads it.
class MemberPage : public InGame {
protected:
    void prepare(sample::Realm& realm) override {
        auto& player = realm.state<sample::Role>();
        sample::joinListedGuild(realm, position);
        // Written after the join, so that this value stands in the role's record whatever the join
        // itself puts there. The tests look for it in the first row of the contribution column.
        player.contribution = kOwnContribution;
    }

    // Opens the page the way a player does: the guild's record is asked for first, its reply
    // brings the frame, and only then is there a tab "cy" to touch. The members come with a
    // further reply, so each step waits for the one before. Returns null if the page did not open,
    // which callers assert before using it.
    LegionMembers* openMembers() {
        waitForReplies();
        LegionManager::Intance()->LM_LegionInfo();
        waitForReplies();
        runFrames(2);
        tap("cy");
        waitForReplies();
        runFrames(2);
        return findNode<LegionMembers>();
    }

    /// Scrolls the row into sight and touches it there, its middle if no point is given.
    void touchRow(LegionMembers& page, size_t index, std::optional<engine::Point> along = {}) {
        // The index counts rows within the page on screen, from 0, and not members within the
        // guild: index 3 on page 2 is the guild's 54th member.
        const LayoutView row = page.pager().row(index);
        page.pager().view()->lookAt(0, row.root()->getPositionY(), false);
        // The frame lets the scrolling take effect. The row's rectangle is measured only
        // afterwards, since scrolling moves it and a rectangle taken earlier would send the touch
        // to the wrong place.
        runFrames(1);
        const engine::Rect shown = viewRect(*page.pager().toggle(index));
        // The given point is an offset from the corner of the row's touch area, so {30, 6} lands
        // 30 across and 6 down from that corner wherever the row stands on the screen.
        tap(along ? shown.origin + *along : shown.centre());
        runFrames(2);
    }

    /// Touches the list's entry that turns the page, brought into view first.
    void turnPage(LegionMembers& page, const std::string& caption) {
        ui::UIScrollViewExt* view = page.pager().view();
        // The entry for the next page stands at the end of the list and the one for the previous
        // page at its start, so the caption decides which end to scroll to. Any caption other than
        // "Next page" goes to the start.
        view->lookAt(0, caption == "Next page" ? view->getLocalBounds().height : 0, false);
        runFrames(2);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and its next check of the page number fails as well.
        ASSERT_TRUE(tapText(caption));
        waitForReplies();
        runFrames(1);
    }

    /// The count of members under the list.
    std::string countShown() const {
        // The label "dqzx" is only the anchor: the words are drawn by a TextShow among its
        // children, so the label's own text would not do. The result is empty if either is
        // missing, which makes a comparison fail rather than crash.
        const auto box = find("dqzx");
        if (!box)
            return {};
        for (const engine::Node* child : box->node->getChildren()) {
            if (const auto* count = dynamic_cast<const TextShow*>(child))
                return count->displayedText();
        }
        return {};
    }

    // Column "4" of a row holds the title of the member's position, such as "Leader" or "Recruit",
    // and not its number.
    std::string positionShown(LegionMembers& page, size_t index) {
        return page.pager().row(index).textOf("4");
    }

    /// What the guild shop and the skills count as the role's own contribution.
    static constexpr uint32_t kOwnContribution = 321;
    // Read by prepare when the guild is set up, so changing it inside a test body has no effect on
    // the guild already joined.
    uint8_t position = 0;
};

// A name and its VIP mark are drawn over the name column, which keeps the words of the row's layout.
TEST_F(MemberPage, EachRowShowsItsMembersNameBadgeProfessionAndLevelOverTheWordsOfTheRowsLayout) {
    // The layout has to be changed before the page is opened, because the rows are built from it
    // then. The text is one that no member bears, so finding it later proves that the page left
    // the label's words alone.
    setInFile("juntuan/ui_juntuan2_hang.gui.xml", "1", "text", "Laid out");
    LegionMembers* page = openMembers();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->pager().row(0).root());
    EXPECT_EQ(page->pager().row(0).textOf("1"), "Laid out");

    // Each row's name in the row's colour, with the badge of its member's VIP level where there is one, then
    // the member's profession and level.
    const std::map<uint8_t, std::string> professions = {
        {1, "Warrior"}, {11, "Rogue"}, {21, "Archer"}, {31, "Mage"}};
    std::vector<sample::GuildMember> members;
    // The roster is copied out of the server's state inside the callback, and the checks below
    // work on that copy.
    server.with([&](sample::Realm& realm) {
        members = sample::membersOf(realm, realm.state<sample::Guilds>().listed[0]);
    });
    ASSERT_GE(members.size(), 6u);
    // The server's order of members is also the order of the rows, so one index serves both lists
    // as long as the first page is on screen.
    for (size_t index = 0; index < 6; ++index) {
        const sample::GuildMember& member = members[index];
        const engine::LabelTTF* name = nullptr;
        // The name is a separate label laid over the column as its child. Other children may stand
        // beside it, so it is picked out by its text, and name stays null if no label carries it.
        for (const engine::Node* child : page->pager().row(index).get("1")->getChildren()) {
            const auto* label = dynamic_cast<const engine::LabelTTF*>(child);
            name = label && label->getString() == member.name ? label : name;
        }
        ASSERT_NE(name, nullptr) << member.name;
        EXPECT_EQ(name->getColor(), engine::Color3::fromRgb(member.online ? 0xFFFFFF : 0x7F7F7F))
            << member.name;
        // The VIP badge hangs on the name label as its child. Comparing the two conditions checks
        // both directions: a member with a VIP level has a badge and one with level 0 has none.
        EXPECT_EQ(name->getChildrenCount() != 0, member.vipLevel != 0) << member.name;
        EXPECT_EQ(page->pager().row(index).textOf("2"), professions.at(member.profession)) << member.name;
        EXPECT_EQ(page->pager().row(index).textOf("3"), std::to_string(member.level)) << member.name;
    }
}

TEST_F(MemberPage, TheListScrollsOnlyUpAndDownWhereItsLayoutLetsItScrollSideways) {
    // The layout is made to allow sideways scrolling, so the check below fails unless the page
    // itself turns that off when it opens.
    changeFile(LegionMembers::kLayout, [](std::string document) {
        return withAttribute(std::move(document), "nrk", "EnableScrollH", "true", "false");
    });
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->pager().view(), nullptr);
    EXPECT_FALSE(page->pager().view()->isEnableScrollX());
    EXPECT_TRUE(page->pager().view()->isEnableScrollY());
}

TEST_F(MemberPage, TheLeaderPagesTheMembersAndSwitchesTheColumn) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    // The request carries the page number, counted from 1, and the number of members to a page.
    // With 61 members at 50 a page there are two pages, of 50 and 11 rows.
    EXPECT_EQ(server.next(0x380A).body, Packet(0).u16(1).u8(50).body);
    EXPECT_EQ(page->currentPage(), 1);
    // A row's tag is the page number times 100 plus the row's index, so page 1 starts at 100 and
    // page 2 at 200. A tag therefore tells the same row index on two pages apart.
    EXPECT_EQ(page->pager().row(0).root()->getTag(), 100);
    EXPECT_EQ(positionShown(*page, 0), "Leader");
    EXPECT_EQ(positionShown(*page, 1), "Deputy");
    EXPECT_TRUE(showsText("Aldo"));
    EXPECT_TRUE(showsText("41"));
    EXPECT_TRUE(isShown("sh"));
    EXPECT_TRUE(isShown("biaoti"));
    EXPECT_FALSE(isShown("biaoti1"));
    saveScreenshot("guild_members");
    EXPECT_TRUE(showsText("Profession")) << "the columns are named as on the other screens";
    EXPECT_FALSE(showsText("Class"));

    EXPECT_EQ(page->pager().row(3).textOf("5"), "174") << "Cora's contribution";
    // The player's own row takes its figure from the role's record, while the other rows show what
    // the member list brought. The two sources are checked side by side.
    EXPECT_EQ(page->pager().row(0).textOf("5"), std::to_string(kOwnContribution))
        << "the role's, as its record has it";
    // The button goes round three headings: from "biaoti" to "biaoti2", then "biaoti1", then back
    // to "biaoti". Column "5" of every row changes its meaning along with the heading, with
    // "biaoti1" standing over the time away.
    tap("qiehuan");
    EXPECT_TRUE(isShown("biaoti2"));
    tap("qiehuan");
    EXPECT_TRUE(isShown("biaoti1"));
    EXPECT_EQ(page->pager().row(3).textOf("5"), "11h") << "Cora is away";
    EXPECT_EQ(page->pager().row(3).get<qv_uiedit::UELabel>("5")->getTextColor(),
              (qv::Color{0.5f, 0.5f, 0.5f, 1}))
        << "a switched column keeps the grey of one who is away";
    tap("qiehuan");
    EXPECT_EQ(page->columnMode(), LegionMembers::kFirstFigure);
    EXPECT_TRUE(isShown("biaoti"));
    EXPECT_FALSE(isShown("biaoti1"));

    // Of two pages, the first leads only onward and the last only back.
    const auto shownAtEnd = [&](const char* caption) {
        // Scrolls to the end, looks for the caption there and returns to the start, so that the
        // checks that follow find the list where they expect it.
        ui::UIScrollViewExt* view = page->pager().view();
        view->lookAt(0, view->getLocalBounds().height, false);
        runFrames(1);
        const bool shown = showsText(caption);
        view->lookAt(0, 0, false);
        runFrames(1);
        return shown;
    };
    EXPECT_FALSE(showsText("Previous page"));
    EXPECT_TRUE(shownAtEnd("Next page"));

    turnPage(*page, "Next page");
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_EQ(page->pager().row(0).root()->getTag(), 200);
    // Of 61 members, 50 are on the first page, which leaves 11 rows here with indices 0 to 10. Row
    // 49 existed on the first page and must not linger after the turn.
    EXPECT_TRUE(page->pager().row(10));
    EXPECT_FALSE(page->pager().row(11)) << "61 members in all";
    EXPECT_FALSE(page->pager().row(49));
    EXPECT_TRUE(showsText("Previous page"));
    EXPECT_FALSE(shownAtEnd("Next page")) << "the last of two pages";
    turnPage(*page, "Previous page");
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(positionShown(*page, 0), "Leader");
}

// Over a list that snaps to its pages, "but2" turns it one page down and "but1" back up; a list that does not
// snap stays where it is.
TEST_F(MemberPage, ItsButtonsTurnAListThatSnapsToPagesAndLeaveOneThatDoesNotWhereItIs) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    ui::UIScrollViewExt* view = page->pager().view();
    ASSERT_FALSE(view->isViewPortAlignPage());
    // The frames after each touch give a scroll time to finish. Here they show that none was
    // started, since the view is still at 0 after as many frames as a real turn is given below.
    tap("but2");
    runFrames(40);
    EXPECT_EQ(view->getViewPortRect().y, 0);

    // Snapping is switched on at the view itself after the page is built, so the buttons must look
    // at the view's state when touched and not when the page opened.
    view->setViewPortAlignPage(true);
    tap("but2");
    runFrames(40);
    EXPECT_EQ(view->getPageIndex(qv::ScrollAxis::Vertical), 1);
    tap("but1");
    runFrames(40);
    EXPECT_EQ(view->getPageIndex(qv::ScrollAxis::Vertical), 0);
}

// The count under the list: those online in green, then "/" and the whole guild in white. The rows of
// members away are grey in every column, those online white.
TEST_F(MemberPage, TheCountIsGreenOverWhiteAndTheRowsOfMembersAwayAreGrey) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    const auto box = find("dqzx");
    ASSERT_TRUE(box);
    const TextShow* count = nullptr;
    // Keeps the first TextShow found and passes over any later one.
    for (const engine::Node* child : box->node->getChildren())
        count = count ? count : dynamic_cast<const TextShow*>(child);
    ASSERT_NE(count, nullptr);
    // As wide as its label, outlined in black, and centred on the label above what the label holds.
    EXPECT_EQ(count->getContentSize().width, box->node->getContentSize().width);
    EXPECT_EQ(count->getLayer()->getBorderWidth(), 4);
    EXPECT_EQ(count->getLayer()->getBorderColor(), qv::COLOR_BLACK);
    EXPECT_EQ(count->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(count->getPosition(), box->node->getContentSize().centre());
    EXPECT_EQ(count->getZOrder(), 2);
    size_t online = 0;
    size_t total = 0;
    // The expected numbers come from the server's whole roster and not from the rows, since a page
    // holds at most 50 members and the count covers the guild.
    server.with([&](sample::Realm& realm) {
        const auto members = sample::membersOf(realm, realm.state<sample::Guilds>().listed[0]);
        total = members.size();
        online = size_t(std::ranges::count(members, true, &sample::GuildMember::online));
    });
    const std::string onlineText = std::to_string(online);
    ASSERT_EQ(count->displayedText(), onlineText + "/" + std::to_string(total));
    const qv::AttributedString& words = count->getLayer()->getText();
    // The colour is checked letter by letter. If the count were "12/61", the letters at 0 and 1
    // would be green and those from 2 on, the slash included, white.
    for (size_t index = 0; index < count->displayedText().size(); ++index)
        EXPECT_EQ(words.attributeAt(index).color.toARGB(),
                  index < onlineText.size() ? 0xFF00FF00 : 0xFFFFFFFF)
            << index;

    const LayoutView here = page->pager().row(0);
    const LayoutView away = page->pager().row(3);
    ASSERT_EQ(away.textOf("5"), "174") << "Cora, who is away";
    const auto colourOf = [](const LayoutView& row, const char* name) {
        return row.get<qv_uiedit::UELabel>(name)->getTextColor();
    };
    // Column "1" is left out because its words are drawn by a label of their own, whose colours
    // are checked with the names.
    for (const char* name : {"2", "3", "4", "5"}) {
        EXPECT_EQ(colourOf(here, name), (qv::Color{1, 1, 1, 1})) << name;
        EXPECT_EQ(colourOf(away, name), (qv::Color{0.5f, 0.5f, 0.5f, 1})) << name;
    }
}

// On a later page the entry to the previous one stands above the rows, so that the first member can be
// chosen.
TEST_F(MemberPage, OnALaterPageTheFirstRowStandsBelowThePreviousPageEntry) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    page->MembersPage(2);
    waitForReplies();
    page->pager().view()->lookAt(0, 0, false);
    runFrames(2);
    const auto caption = findText("Previous page");
    ASSERT_TRUE(caption);
    // The text found is the caption inside the entry, and the entry's own node is its parent. That
    // node's height is what the first row has to be moved down by.
    const engine::Node* entry = caption->node->getParent();
    const engine::Node* first = page->pager().row(0).root();
    EXPECT_EQ(entry->getPositionY(), 0);
    EXPECT_EQ(first->getPositionY(), entry->getContentSize().height);

    std::string name;
    server.with([&](sample::Realm& realm) {
        // The first member of page 2 has index (2 - 1) * 50 + 0 = 50 in the guild's whole roster.
        name = sample::membersOf(realm, realm.state<sample::Guilds>().listed[0]).at(50).name;
    });
    // The touch lands only 6 below the row's upper edge. If the entry still covered that strip,
    // the touch would turn back to page 1 and open no menu.
    touchRow(*page, 0, engine::Point{30, 6});
    EXPECT_EQ(page->currentPage(), 2) << "the touch near the row's top is the row's";
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getName(), name);
    EXPECT_EQ(page->pager().selectedTag(), 200);
}

TEST_F(MemberPage, TheLeadersActionsAreAnsweredAndTheGuildsNewsRefreshesThePage) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    // An empty list of actions must open no menu at all, rather than an empty one.
    touchRow(*page, 0);
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr) << "the leader's own row";

    // The menu opens where the row was touched.
    touchRow(*page, 2, engine::Point{30, 6});
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getName(), "Brin");
    const engine::Rect frame = viewRect(*find("kuang")->node);
    // The expected corner is worked out from the same offset that was touched and from the size of
    // the menu's own frame, so it holds wherever the list has scrolled to.
    EXPECT_EQ(frame.origin,
              menuCornerFor(viewRect(*page->pager().toggle(2)).origin + engine::Point{30, 6}, frame.size));
    EXPECT_EQ(page->selectedMember().position, 3);
    server.forgetRequests();
    tapMenuEntry(FunctionMenu::kPromote);
    // The action names the member by role id, 9001 for Brin, and not by row or position, so it
    // still reaches the right member if the rows change meanwhile.
    EXPECT_EQ(server.next(0x380E).body, Packet(0).u32(9001).body);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The member is promoted.");
    EXPECT_EQ(positionShown(*page, 2), "Elder") << "refreshed in place";
    EXPECT_FALSE(netWaitShown());

    // The second row is the deputy's. Nothing is left to give between the deputy and the leader,
    // so the server refuses, and its reason appears on the same line as a success would.
    touchRow(*page, 1);
    menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    tapMenuEntry(FunctionMenu::kPromote);
    waitForReplies();
    EXPECT_EQ(warningLine(), "No higher position is yours to give.");

    page->MembersPage(2);
    waitForReplies();
    touchRow(*page, 10);
    menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    tapMenuEntry(FunctionMenu::kExpelFromGuild);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Expel this member from the guild?");
    confirm();
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The member is expelled.");
    // Page 2 had rows 0 to 10. After the page is refreshed it has ten, and the chosen row was the
    // one that went, so the selection is back at -1.
    EXPECT_FALSE(page->pager().row(10)) << "the last row goes";
    EXPECT_TRUE(page->pager().row(9));
    EXPECT_EQ(page->pager().selectedTag(), -1);
}

// Each guild action's answer shows its own text on the red line, or the server's reason there.
TEST_F(MemberPage, EachGuildActionsAnswerShowsItsOwnTextOrTheRefusal) {
    ASSERT_NE(openMembers(), nullptr);
    struct Case {
        uint16_t type;
        const char* done;
    };
    // The answers are pushed without any request before them. The replies seen here follow their
    // requests by one, as 0x380F answers the 0x380E sent when promoting, and a refusal comes under
    // the same type as the success.
    for (const Case& each :
         {Case{0x380F, "The member is promoted."}, Case{0x3811, "The member is demoted."},
          Case{0x3817, "The member is expelled."}, Case{0x3813, "You have handed the guild over."},
          Case{0x384B, "You have resigned your position."}}) {
        push(Packet(each.type));
        EXPECT_EQ(warningLine(), each.done);
        EXPECT_EQ(warningColour(), rgb::kRed) << each.done;
        push(Packet::refusal(each.type, "Not now."));
        EXPECT_EQ(warningLine(), "Not now.") << each.done;
    }
}

TEST_F(MemberPage, ARefreshThatRemovesARowForgetsTheSelection) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    page->MembersPage(2);
    waitForReplies();
    touchRow(*page, 3);
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    // A touch beside the menu lets it go, and the row stays chosen.
    tap(engine::Point{4, 4});
    runFrames(2);
    ASSERT_EQ(findNode<FunctionMenu>(), nullptr);
    ASSERT_EQ(page->pager().selectedTag(), 203);

    // The member is taken out behind the client's back. The page learns of it only by the event
    // raised next, which makes it ask for the current page again.
    server.with([](sample::Realm& realm) { realm.state<sample::Guilds>().listed[0].roster.pop_back(); });
    LegionManager::Intance()->LM_GetNotify()->Notify(LUT_LEGION_0, -1);
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(page->pager().row(10)) << "the last member left";
    EXPECT_TRUE(page->pager().row(3));
    // Row 3 is still there, yet the selection is dropped: once a refresh removes a row, the old
    // choice is not kept for any of them.
    EXPECT_EQ(page->pager().selectedTag(), -1);
}

TEST_F(MemberPage, ARefreshAddsTheRowOfAMemberWhoJoinedBelowTheOthersWithoutAWait) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    page->MembersPage(2);
    waitForReplies();
    ASSERT_TRUE(page->pager().row(10));
    ASSERT_FALSE(page->pager().row(11));

    server.with([](sample::Realm& realm) {
        sample::GuildMember joined;
        joined.roleId = 9777;
        joined.name = "Pim";
        // The newcomer goes to the end of the roster, as member 62, and so must appear as row 11
        // of page 2, with the tag 2 * 100 + 11 = 211.
        realm.state<sample::Guilds>().listed[0].roster.push_back(joined);
    });
    LegionManager::Intance()->LM_GetNotify()->Notify(LUT_LEGION_1, -1);
    // This has to be checked before the replies are waited for, while the request is still on its
    // way. Afterwards no wait would be shown in either case.
    EXPECT_FALSE(netWaitShown()) << "a refresh asks without a wait";
    waitForReplies();
    runFrames(2);
    const LayoutView added = page->pager().row(11);
    ASSERT_TRUE(added) << "the member who joined";
    EXPECT_EQ(added.root()->getTag(), 211);
    EXPECT_EQ(added.root()->getPositionY(),
              page->pager().row(10).root()->getPositionY() + page->pager().rowHeight());
    page->pager().view()->lookAt(0, added.root()->getPositionY(), false);
    runFrames(1);
    EXPECT_TRUE(showsText("Pim"));
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_THAT(countShown(), testing::EndsWith("/62")) << "the count takes the new member in";
    touchRow(*page, 11);
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr) << "the new row leads to its member";
    EXPECT_EQ(menu->getName(), "Pim");
}

TEST_F(MemberPage, ARefreshAnsweredWithAnotherPageShowsThatPageWhoseRowsNameItsMembers) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    page->MembersPage(2);
    waitForReplies();
    ASSERT_EQ(page->currentPage(), 2);

    // The page asks for page 2 again, but this reply says that it is page 1 and lists two members.
    // The page must follow the reply: the number, the row tags and the members behind the rows all
    // change together.
    Packet first(0x380B);
    first.u16(2).u16(1).u16(52).u16(2).u16(2);
    for (const char* name : {"Ona", "Tam"})
        first.u32(77).string(name).u8(1).u8(30).u8(5).u16(0).u8(1).u32(0).u32(0).u32(0).u8(0);
    // From here on every request for members gets this answer in place of the server's own.
    server.replyTo(0x380A, first);
    LegionManager::Intance()->LM_GetNotify()->Notify(LUT_LEGION_0, -1);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(page->pager().row(0).root()->getTag(), 100);
    EXPECT_FALSE(page->pager().row(2));
    touchRow(*page, 1);
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    // If the rows were redrawn but the old list of members kept, the touch would open a menu for
    // someone from page 2.
    EXPECT_EQ(menu->getName(), "Tam") << "the menu acts on the member that the row shows";
}

TEST_F(MemberPage, ARefusedRefreshLeavesTheNextPageItsWait) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    // The refused refresh asks without a wait. Were that mode to outlast its reply, the request
    // for page 2 below would go out without a wait too. The server's own answer is restored first,
    // so that this request succeeds.
    server.replyTo(0x380A, Packet::refusal(0x380B, "The roll is being read."));
    LegionManager::Intance()->LM_GetNotify()->Notify(LUT_LEGION_0, -1);
    waitForReplies();
    server.restore(0x380A);
    page->MembersPage(2);
    EXPECT_TRUE(netWaitShown()) << "the refresh ended with its reply";
    waitForReplies();
    runFrames(1);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(page->currentPage(), 2);
}

TEST_F(MemberPage, APageOfFewerMembersTakesEveryRowOfTheOneBefore) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->pager().row(49));
    // The guild has shrunk to two since the first page came.
    Packet few(0x380B);
    few.u16(1).u16(1).u16(2).u16(2).u16(2);
    for (const char* name : {"Ona", "Tam"})
        few.u32(77).string(name).u8(1).u8(30).u8(5).u16(0).u8(1).u32(0).u32(0).u32(0).u8(0);
    server.replyTo(0x380A, few);
    page->MembersPage(1);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(page->pager().row(1));
    // Counts the touch areas in the whole widget tree instead of asking the pager for rows. A row
    // that the pager forgot but left on screen would be found here: of the 50 before, 48 have to
    // be gone.
    EXPECT_EQ(std::ranges::count(widgets(), std::string(LegionPager::kRowToggle), &Widget::name), 2)
        << "no row of a member gone is left under the new ones";
    EXPECT_FALSE(showsText("Aldo"));
}

// The page's own "xx" asks the frame for the guild's record again and takes the page away; the frame's tabs
// are its own business.
TEST_F(MemberPage, TheMemberPagesOwnInfoButtonAsksForTheRecordAndGoes) {
    // A member page whose layout has its own "xx".
    changeFile("juntuan/ui_juntuan2.gui.xml", [](std::string document) {
        const std::string button = " name=\"but1\"";
        const size_t at = document.find(button);
        // An EXPECT and not an ASSERT, because this function returns a value and an ASSERT may
        // stand only in one that returns nothing. If the button is not found, the layout goes back
        // unchanged and the test is marked as failed.
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, button.size(), " name=\"xx\"");
    });
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    // Opening the frame asks for records of its own. Clearing the requests here makes sure that
    // the one found below was caused by the button.
    server.forgetRequests();
    ASSERT_TRUE(tap("xx"));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionMembers>(), nullptr);
    LegionGetInfo* frame = findNode<LegionGetInfo>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(server.received(0x3824)) << "the guild's record is asked for again";
    EXPECT_EQ(frame->currentTab(), LT_MEMBERS) << "the frame is not sent to another tab";
}

// The rows' layout gives their touch area no touch: the page makes each row's touchable.
TEST_F(MemberPage, TheLeaderSetsAPositionThroughTheDialog) {
    changeFile("juntuan/ui_juntuan2_hang.gui.xml", [](std::string document) {
        return withAttribute(std::move(document), "xuanzhong", "enable", "false", "true");
    });
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    touchRow(*page, 2);
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    // The entry is taken by its place at the end of the menu and recognised by its text before its
    // id is used.
    const FunctionMenuItem entry = menu->items().back();
    EXPECT_EQ(entry.text, "Set position");
    tapMenuEntry(entry.id);
    LegionAuth* dialog = findNode<LegionAuth>();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens with the member's present position already chosen, 3 for Brin, and not with
    // a fixed first choice.
    EXPECT_EQ(dialog->chosenPosition(), 3);
    EXPECT_TRUE(showsText("Recruit"));
    saveScreenshot("guild_position_dialog");
    // The choice is sent only by the second touch. The request shows that "check4" stands for
    // position 6, so the number in a box's name is not the position it gives.
    tap("check4");
    tap("button5");
    EXPECT_EQ(server.next(0x3882).body, Packet(0).u32(9001).u8(6).body);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionAuth>(), nullptr);
    EXPECT_EQ(positionShown(*page, 2), "Recruit");
}

// The page hides the management buttons from who may not manage and leaves them to the layout otherwise,
// until the player's own record comes again. The applications button carries the count of applications.
TEST_F(MemberPage, TheLeadersButtonsAreAsLaidOutUntilTheOwnRecordAndApplicationsCarryTheirBadge) {
    // The button is hidden in the layout so that two cases can be told apart: the page leaving it
    // as laid out, and the page showing it by itself. With the layout as it is, it would be
    // visible either way.
    changeFile(LegionMembers::kLayout, [](std::string document) {
        return withAttribute(std::move(document), "sh", "visible", "false", "true");
    });
    ASSERT_NE(openMembers(), nullptr);
    EXPECT_FALSE(isShown("sh")) << "the leader's, as laid out";
    EXPECT_TRUE(isShown("tjcy"));

    const BackLog* badge = nullptr;
    // The screen may hold several badges of this type, so the right one is found by the name of
    // the component it hangs on.
    for (const BackLog* each : findAll<BackLog>())
        if (const auto* button = dynamic_cast<const qv_uiedit::UEComponent*>(each->getParent());
            button && button->getName() == "sh")
            badge = each;
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getKind(), kBackLogJ);
    const auto* button = dynamic_cast<const qv::UICompoment*>(badge->getParent());
    ASSERT_NE(button, nullptr);
    // With a button 80 wide and a badge 20 wide, x would be 80 - 20 + 10 = 70. The badge is thus
    // set 10 further right than flush with the button's edge, and 10 above its top.
    EXPECT_EQ(badge->getPosition(), (engine::Point{float(button->getWidth() - badge->getWidth() + 10), -10}));

    LegionManager::Intance()->LM_GetNotify()->Notify(LUT_SELF_INFO, -1);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(isShown("sh")) << "a leader's own record shows them";
}

// Each membership event but the first closes the frame, which that one leaves as it is; each of the guild's
// other events asks for the page on screen again.
TEST_F(MemberPage, OfTheGuildEventsTheMembershipOnesCloseTheFrameAndTheGuildOnesRefreshThePage) {
    enum class Reaction { None, Closes, Refreshes };
    struct Case {
        _LegionUIType event;
        Reaction reaction;
    };
    // One page serves several cases in turn, so the order matters little: an event that leaves the
    // page open hands it on to the next case.
    for (const Case& each :
         {Case{LUT_MEMBERSHIP_0, Reaction::None}, Case{LUT_MEMBERSHIP_1, Reaction::Closes},
          Case{LUT_MEMBERSHIP_2, Reaction::Closes}, Case{LUT_MEMBERSHIP_3, Reaction::Closes},
          Case{LUT_LEGION_0, Reaction::Refreshes}, Case{LUT_LEGION_1, Reaction::Refreshes},
          Case{LUT_SELF_INFO, Reaction::Refreshes}, Case{LUT_LEGION_3, Reaction::Refreshes},
          Case{LUT_LEGION_4, Reaction::Refreshes}}) {
        SCOPED_TRACE(int(each.event));
        // A case that closed the frame took the page with it, so the next one has to open it
        // again. After the others the same page is used on.
        if (!findNode<LegionMembers>()) {
            ASSERT_NE(openMembers(), nullptr);
        }
        // Opening the page itself sends 0x380A, the very request that marks a refresh. Without
        // clearing it here, a case that reopened the page would seem to have refreshed.
        server.forgetRequests();
        LegionManager::Intance()->LM_GetNotify()->Notify(each.event, -1);
        waitForReplies();
        runFrames(2);
        // Comparing with the expected reaction checks the opposite as well: an event that should
        // do nothing must neither close the frame nor send a request.
        EXPECT_EQ(findNode<LegionGetInfo>() == nullptr, each.reaction == Reaction::Closes);
        EXPECT_EQ(findNode<LegionMembers>() == nullptr, each.reaction == Reaction::Closes);
        EXPECT_EQ(server.received(0x380A), each.reaction == Reaction::Refreshes);
    }
}

TEST_F(MemberPage, TheLastColumnTellsHowLongAMemberHasBeenAway) {
    struct Case {
        bool online;
        int32_t hours;
        const char* shown;
    };
    // The hours stand at the edges of the wording: 24 is still told in hours, 48 is 2 days, 720 is
    // 30 * 24 and the last one told in days, and 744, or 31 days, is only "Long ago". Zero hours
    // offline reads "1h-", and someone online is never given a time.
    for (const Case& each : {Case{true, 0, "Online"}, Case{false, 0, "1h-"}, Case{false, 24, "24h"},
                             Case{false, 48, "2d"}, Case{false, 720, "30d"}, Case{false, 744, "Long ago"}}) {
        ME away;
        away.online = each.online;
        away.hoursOffline = each.hours;
        // The two figures differ, so a column that showed the other one's figure would fail.
        away.firstFilterValue = 11;
        away.secondFilterValue = 22;
        EXPECT_EQ(LegionMembers::columnValue(away, LegionMembers::kOnline), each.shown) << each.hours;
        EXPECT_EQ(LegionMembers::columnValue(away, LegionMembers::kFirstFigure), "11");
        EXPECT_EQ(LegionMembers::columnValue(away, LegionMembers::kSecondFigure), "22");
    }
}

class DeputyMemberPage : public MemberPage {
protected:
    DeputyMemberPage() { position = 1; }
};

TEST_F(DeputyMemberPage, TheDeputyResignsAndTheButtonsFollowTheNewPosition) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(isShown("tjcy"));
    // The player's own row is the first one for a deputy too, and it stays first after the
    // position has changed.
    touchRow(*page, 0);
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items().size(), 2u);
    EXPECT_EQ(menu->items()[0].id, FunctionMenu::kResign);
    tapMenuEntry(FunctionMenu::kResign);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "You have resigned your position.");
    // The first wait brings the answer to the resignation. The buttons and the row are looked at
    // after a second one, which leaves room for the replies to what that answer makes the client
    // ask for.
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(isShown("tjcy"));
    EXPECT_FALSE(isShown("sh"));
    EXPECT_EQ(positionShown(*page, 0), "Recruit");
}

TEST_F(DeputyMemberPage, TheCaravansMemberListOnlyInvitesAndTellsThePlayerItIsThem) {
    waitForReplies();
    // The caravan's screen opens the same page by its own button "yqhs", so openMembers, which
    // goes through the guild frame, is not used here.
    openScreen(RunBusinessUI::node());
    waitForReplies();
    ASSERT_TRUE(tap("yqhs"));
    waitForReplies();
    runFrames(2);
    LegionMembers* page = findNode<LegionMembers>();
    ASSERT_NE(page, nullptr);
    for (const char* button : {"sh", "tjcy", "cygl"})
        EXPECT_FALSE(isShown(button)) << button << ": a deputy, but in the caravan";

    touchRow(*page, 0);
    // Touching one's own row in the caravan both shows this line and opens a menu. Only resigning
    // is left in it, as leaving the guild is not offered there.
    EXPECT_EQ(warningLine(), "That is you.");
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items().size(), 1u);
    EXPECT_EQ(menu->items()[0].id, FunctionMenu::kResign);
    // The first menu has to be gone before the next touch. Otherwise the search below could find
    // it again instead of the menu of row 3.
    menu->setClosedEvent();
    runFrames(2);

    touchRow(*page, 3);
    menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items().size(), 1u);
    EXPECT_EQ(menu->items()[0].id, FunctionMenu::kInviteToCaravan);
}

class LowMemberPage : public MemberPage {
protected:
    // Position 4 is below both ranks that manage, so the buttons are hidden and the menu for
    // another member has no guild actions.
    LowMemberPage() { position = 4; }
};

TEST_F(LowMemberPage, AMemberOfPositionFourManagesNothing) {
    LegionMembers* page = openMembers();
    ASSERT_NE(page, nullptr);
    for (const char* button : {"sh", "tjcy", "cygl"})
        EXPECT_FALSE(isShown(button)) << button;
    touchRow(*page, 3);
    FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    // Relies on the numbering of the menu's ids, where promoting and the other actions on a member
    // come after the social entries. An entry given an id out of that order would slip past this
    // check or fail it wrongly.
    for (const FunctionMenuItem& item : menu->items())
        EXPECT_LT(item.id, FunctionMenu::kPromote) << "no guild action on another member";
}

} // namespace
} // namespace test
