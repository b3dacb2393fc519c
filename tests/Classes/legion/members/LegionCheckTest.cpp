// The leader's sub-pages of the member page: the applications with their joining requirements, the
// invitation by name and the rank rights.

#include "Classes/legion/members/LegionCheck.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/members/LCheckSetting.h"
#include "Classes/legion/members/LegionAddMember.h"
#include "Classes/legion/members/LegionAuthority.h"
#include "Classes/legion/members/LegionMembers.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <regex>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;

// Takes the leader through the pages behind the member tab: applications, joining requirements,
// invitation and rank rights. openMembers opens the guild frame and that tab, and openSubPage goes
// on through one button and returns the page it finds. Tests prepare their case first, by editing
// or losing a layout file, scripting a reply or changing the sample realm, and then compare
// widgets, request bytes and the realm's records. Layout changes have to come before the page that
// reads them opens.
TEST(RankRights, SplitEndsAPieceAtEveryDelimiter) {
    // There is one piece more than there are delimiters: "a,b," has two and gives three, the last
    // empty, while an empty text has none and gives a single empty piece rather than an empty
    // list.
    EXPECT_THAT(LegionAuthority::split("a,b,c", ","), ElementsAre("a", "b", "c"));
    EXPECT_THAT(LegionAuthority::split("a,b,", ","), ElementsAre("a", "b", ""));
    EXPECT_THAT(LegionAuthority::split("a,,b", ","), ElementsAre("a", "", "b"));
    EXPECT_THAT(LegionAuthority::split("", ","), ElementsAre(""));
    EXPECT_THAT(LegionAuthority::split("no delimiter", ","), ElementsAre("no delimiter"));
}

// The hero leads the first listed guild of the sample realm, which the tests reach as listed[0].
// The helpers below open pages, collect the rows of the rank-rights page and edit the settings'
// layout.
class LeadersPages : public InGame {
protected:
    void prepare(sample::Realm& realm) override { sample::joinListedGuild(realm, sample::Guilds::kLeader); }

    // Each step waits for the replies of the one before, because the button tapped next belongs to
    // a page that those replies bring up.
    void openMembers() {
        waitForReplies();
        LegionManager::Intance()->LM_LegionInfo();
        waitForReplies();
        runFrames(2);
        tap("cy");
        waitForReplies();
        runFrames(2);
    }

    // Returns null when the page did not open, which the tests with a missing layout rely on; the
    // others have to check it before use.
    template <typename Page> Page* openSubPage(const std::string& button) {
        openMembers();
        tap(button);
        waitForReplies();
        runFrames(2);
        return findNode<Page>();
    }

    /// The rows of the rank-rights page, a tenth of the layout high, which fills the 480-high screen.
    static constexpr float kRightsRow = 48;
    // Canvases have nothing else here to tell them apart, so a row is known by its exact height
    // and by having the page among its ancestors.
    std::vector<const ui::UEPCanvas*> rightsCanvases(const LegionAuthority& page) const {
        std::vector<const ui::UEPCanvas*> rows;
        for (const auto* canvas : findAll<ui::UEPCanvas>()) {
            if (canvas->getContentSize().height != kRightsRow)
                continue; // the window around them
            // Climbs from the canvas towards the root; a canvas of the same height under another
            // page never meets this one and is left out.
            for (const engine::Node* node = canvas; node; node = node->getParent()) {
                if (node == &page) {
                    rows.push_back(canvas);
                    break;
                }
            }
        }
        return rows;
    }
    // Positions are relative to each row's parent and come in the order in which findAll meets the
    // rows, which the tests compare from top to bottom.
    std::vector<engine::Point> rightsRows(const LegionAuthority& page) const {
        std::vector<engine::Point> rows;
        for (const auto* canvas : rightsCanvases(page))
            rows.push_back(canvas->getPosition());
        return rows;
    }

    /// The settings' layout with every switch on and both values at 7, so that a reply has to set each one,
    /// and with values that take no touch, which the screen has to make touchable.
    void layRequirementsOut() {
        // Has to run before the settings open, since it edits the file that they are built from.
        changeFile(LCheckSetting::kLayout, [](std::string document) {
            for (const char* name : {"button1", "button2", "button3", "textbox1", "textbox2"}) {
                // The leading space keeps the search from matching the end of a longer attribute's
                // name.
                const size_t named = document.find(" name=\"" + std::string(name) + "\"");
                // An ASSERT returns without a value and cannot stand in a lambda that returns a
                // string, so a missing name is reported here and then skipped.
                EXPECT_NE(named, std::string::npos) << name;
                if (named == std::string::npos)
                    continue;
                // Cuts out the one tag that holds the name, from its "<" up to its ">", so that
                // the replacements below leave the neighbouring elements alone.
                const size_t start = document.rfind('<', named);
                const size_t end = document.find('>', named);
                std::string element = document.substr(start, end - start);
                element = std::regex_replace(element, std::regex(R"(isChecked="\w+")"), "isChecked=\"true\"");
                element = std::regex_replace(element, std::regex(R"( text="0")"), " text=\"7\"");
                if (std::string_view(name).starts_with("textbox")) {
                    // Without the attribute the replacement below would do nothing, and the test
                    // would pass on a field that was touchable all along.
                    EXPECT_NE(element.find(" enable="), std::string::npos) << name;
                    element =
                        std::regex_replace(element, std::regex(R"( enable="\w+")"), " enable=\"false\"");
                }
                // The new text may differ in length, as "true" and "false" do; this does no harm
                // because the next round searches the document afresh.
                document.replace(start, end - start, element);
            }
            return document;
        });
    }

    // The keypad has a button named after each digit, so a number is entered by one tap a digit.
    // "enter" then hands it to the field.
    void enterOnKeypad(const std::string& field, const std::string& digits) {
        tap(field);
        runFrames(2);
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        runFrames(2);
    }
};

// The layout hides the row template, whose copies the page shows as rows, lays out each row's approve
// button hidden and untouchable, and lets the list scroll sideways: the page shows the button, makes it take
// touches and keeps the list to scrolling up and down.
TEST_F(LeadersPages, ApprovingRemovesTheRowsAtOnceAndTheOthersStayInPlace) {
    changeFile(LegionCheck::kLayout, [](std::string document) {
        // withAttribute takes the new value before the old one: here "true" takes the place of
        // "false".
        document = withAttribute(std::move(document), "nrk", "EnableScrollH", "true", "false");
        const std::string shown = " visible=\"true\"";
        // Looks for the first visible attribute after the template's name. If the name is missing,
        // the search starts from npos and finds nothing, so the check below covers both failures.
        const size_t at = document.find(shown, document.find(" name=\"nk\""));
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, shown.size(), " visible=\"false\"");
    });
    changeFile("juntuan/ui_juntuan7_hang.gui.xml", [](std::string document) {
        document = withAttribute(std::move(document), "tg", "visible", "false", "true");
        return withAttribute(std::move(document), "tg", "enable", "false", "true");
    });
    auto* page = openSubPage<LegionCheck>("sh");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->applications().size(), 5u);
    EXPECT_TRUE(showsText("SeekerC"));
    ui::UESurfaceNode* surface = nullptr;
    for (engine::Node* child : page->getChildren())
        surface = surface ? surface : dynamic_cast<ui::UESurfaceNode*>(child);
    ASSERT_NE(surface, nullptr);
    const auto* list = LayoutView(surface).get<qv_uiedit::UEScrollPan>("nrk");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->getUIScrollView()->isEnableScrollX());
    EXPECT_TRUE(list->getUIScrollView()->isEnableScrollY());
    saveScreenshot("guild_applications");
    // Counts the canvases on the whole screen, so that a row added twice would show even if the
    // list of applications did not grow.
    const size_t before = findAll<ui::UEPCanvas>().size();
    const engine::Point fourth = centreOf("LegionItem");
    // The same list, come again, shows no one twice.
    const std::vector<Packet> lists = server.samples()[0x3820];
    ASSERT_FALSE(lists.empty());
    // Sends the last list again unasked; applicants already listed are recognised and not added.
    push(lists.back());
    runFrames(1);
    EXPECT_EQ(page->applications().size(), 5u);
    EXPECT_EQ(findAll<ui::UEPCanvas>().size(), before) << "no second row for anyone";

    // The third row's own button, as the player touches it.
    const qv_uiedit::UEComponent* third = nullptr;
    // Every row has a button of this name, so the tag picks the row. Tags count from 0 here, which
    // makes 2 the third row.
    for (const auto* button : findAll<qv_uiedit::UEComponent>())
        if (button->getName() == "LegionItem" && button->getTag() == 2 && button->isVisible())
            third = button;
    ASSERT_NE(third, nullptr);
    tap(*third);
    // The request names the applicant by number, 9802, and not by the row's index 2.
    EXPECT_EQ(server.next(0x3821).body, Packet(0).u32(9802).body);
    // Runs a frame without waiting for replies, to see that the row goes on the tap itself.
    runFrames(1);
    EXPECT_FALSE(showsText("SeekerC")) << "gone before the answer";
    EXPECT_TRUE(showsText("SeekerD"));
    EXPECT_EQ(centreOf("LegionItem"), fourth) << "the rows keep their places";
    waitForReplies();
    EXPECT_EQ(warningLine(), "The application is approved.");

    tap("qbtg");
    waitForReplies();
    runFrames(1);
    // One of the five was approved above, which leaves four for the button that approves all.
    EXPECT_EQ(warningLine(), "4 applications approved.");
    EXPECT_FALSE(showsText("SeekerA"));
    tap("qbtg");
    waitForReplies();
    EXPECT_EQ(warningLine(), "0 applications approved.") << "sent though nothing is left";

    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionCheck>(), nullptr);
    EXPECT_NE(findNode<LegionMembers>(), nullptr);
}

// Each row names its applicant, profession and level, all in white while the applicant is online and in a
// half grey (0.5 of each channel) while not.
TEST_F(LeadersPages, AnOfflineApplicantsRowIsGrey) {
    auto* page = openSubPage<LegionCheck>("sh");
    ASSERT_NE(page, nullptr);
    // The layout shows the row template; the page hides it, so that only its copies show.
    size_t shownRows = 0;
    // Counts visible rows under this page only; the break keeps a row from being counted more than
    // once.
    for (const auto* row : findAll<qv_uiedit::UEComponent>()) {
        if (row->getName() != "nk" || !row->isVisible())
            continue;
        for (const engine::Node* node = row; node; node = node->getParent()) {
            if (node == page) {
                ++shownRows;
                break;
            }
        }
    }
    EXPECT_EQ(shownRows, page->applications().size()) << "one row for each applicant, the template hidden";
    // The row of the label that shows that name: the nearest node above it that holds the level too.
    const auto rowOf = [this](const std::string& name) -> LayoutView {
        for (auto* label : findAll<qv_uiedit::UELabel>()) {
            if (!label->isVisible() || !label->getLabel() || label->getLabel()->getString() != name)
                continue;
            // Stops at the nearest ancestor that holds a "3". Higher up, around all the rows, the
            // lookup could find another row's label.
            for (engine::Node* node = label->getParent(); node; node = node->getParent()) {
                if (LayoutView(node).get("3"))
                    return LayoutView(node);
            }
        }
        // An empty view stands for a name that no label shows; the ASSERT on "3" below then ends
        // the test before the view is used further.
        return {};
    };
    struct Case {
        const char* name;
        const char* level;
        bool online;
    };
    for (const Case& each : {Case{"SeekerA", "11", true}, Case{"SeekerB", "14", false}}) {
        SCOPED_TRACE(each.name);
        const LayoutView row = rowOf(each.name);
        ASSERT_TRUE(row.get("3"));
        EXPECT_EQ(row.textOf("3"), each.level);
        EXPECT_FALSE(row.textOf("2").empty()) << "the profession";
        const qv::Color colour = each.online ? qv::Color{1, 1, 1, 1} : qv::Color{0.5f, 0.5f, 0.5f, 1};
        for (const char* label : {"1", "2", "3"})
            EXPECT_EQ(row.get<qv_uiedit::UELabel>(label)->getTextColor(), colour) << label;
    }
}

// Approval has to work on the hero's own record in the realm, since the roster is partly made up
// of such records. The traveller applies to two guilds, so that joining one can be seen to
// withdraw the other application.
TEST_F(LeadersPages, AnApprovedHeroOfTheRealmJoinsByItsOwnRecordAndItsOtherApplicationsGo) {
    static constexpr uint32_t kTraveller = sample::Accounts::kTravellersRole;
    server.with([](sample::Realm& realm) {
        auto& listed = realm.state<sample::Guilds>().listed;
        const sample::Role& traveller = realm.stateOf<sample::Role>(kTraveller);
        const sample::GuildMember applicant{.roleId = traveller.id, .name = traveller.name, .level = 12};
        // Placed first, so that the traveller is the page's row 0, which is approved below; with
        // the five of the sample data this makes six.
        listed[0].applicants.insert(listed[0].applicants.begin(), applicant);
        listed[1].applicants.push_back(applicant);
    });
    auto* page = openSubPage<LegionCheck>("sh");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->applications().size(), 6u);
    page->Approve(0);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The application is approved.");
    server.with([](sample::Realm& realm) {
        auto& guilds = realm.state<sample::Guilds>();
        const sample::Role& traveller = realm.stateOf<sample::Role>(kTraveller);
        EXPECT_EQ(traveller.guildId, guilds.listed[0].id);
        EXPECT_EQ(traveller.guildName, guilds.listed[0].name);
        EXPECT_EQ(traveller.guildPosition, 6);
        EXPECT_TRUE(guilds.listed[1].applicants.empty()) << "withdrawn from the guild it did not join";
        EXPECT_FALSE(guilds.listed[0].hasApplied(kTraveller));
        const auto members = sample::membersOf(realm, guilds.listed[0]);
        // Exactly one: 0 would mean that the record was not changed, 2 that a copy was put on the
        // roster besides.
        EXPECT_EQ(std::ranges::count(members, kTraveller, &sample::GuildMember::roleId), 1)
            << "a member by its record, not by a copy on the roster";
    });

    // The guild's one list: what the page shows again is what is left of it, and refusing empties it.
    tap("close");
    runFrames(2);
    tap("sh");
    waitForReplies();
    runFrames(2);
    page = findNode<LegionCheck>();
    ASSERT_NE(page, nullptr);
    // Six less the one approved. The page was closed and opened again, so these five come from the
    // server and not from what the old page held.
    EXPECT_EQ(page->applications().size(), 5u);
    tap("qbjj");
    waitForReplies();
    runFrames(1);
    EXPECT_EQ(warningLine(), "5 applications refused.");
    EXPECT_FALSE(showsText("SeekerA")) << "refused rows go as approved ones do";
    server.with([](sample::Realm& realm) {
        EXPECT_TRUE(realm.state<sample::Guilds>().listed[0].applicants.empty());
        EXPECT_EQ(sample::membersOf(realm, realm.state<sample::Guilds>().listed[0]).size(), 62u)
            << "the sixty, the leader and the traveller";
    });
}

TEST_F(LeadersPages, ApprovalStopsWhereTheGuildIsFull) {
    server.with([](sample::Realm& realm) {
        sample::Guild& own = realm.state<sample::Guilds>().listed[0];
        // Leaves room for two more members while five have applied.
        own.limit = uint16_t(sample::memberCount(realm, own) + 2);
    });
    auto* page = openSubPage<LegionCheck>("sh");
    ASSERT_NE(page, nullptr);
    tap("qbtg");
    waitForReplies();
    EXPECT_EQ(warningLine(), "2 applications approved.");
    server.with([](sample::Realm& realm) {
        const sample::Guild& own = realm.state<sample::Guilds>().listed[0];
        EXPECT_TRUE(sample::isFull(realm, own));
        ASSERT_EQ(own.applicants.size(), 3u) << "the others wait on";
        // Approval goes through the list in order: SeekerA and SeekerB take the two places and
        // SeekerC is now first of the three left.
        EXPECT_EQ(own.applicants[0].name, "SeekerC");
    });
    // A single approval meets the same limit as approving all, and the server answers with its
    // reason.
    page->Approve(2);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The guild is full.");
}

TEST_F(LeadersPages, TheRequirementsFollowTheirSwitches) {
    server.with([](sample::Realm& realm) {
        sample::Guild& own = realm.state<sample::Guilds>().listed[0];
        // The layout starts with every switch on and both values at 7, so the 10, the 0 and the
        // second switch being off can only come from the reply.
        own.requiredLevel = 10;
        own.byApplication = true;
    });
    // Changes the layout before any page opens, so that the settings are built from the changed
    // file.
    layRequirementsOut();
    ASSERT_NE(openSubPage<LegionCheck>("sh"), nullptr);
    tap("sqsz");
    waitForReplies();
    runFrames(2);
    auto* settings = findNode<LCheckSetting>();
    ASSERT_NE(settings, nullptr);
    const LayoutView view(settings->getSurface());
    EXPECT_TRUE(view.isChecked("button1"));
    EXPECT_EQ(view.textOf("textbox1"), "10");
    EXPECT_FALSE(view.isChecked("button2"));
    EXPECT_EQ(view.textOf("textbox2"), "0");
    EXPECT_TRUE(view.isChecked("button3"));
    saveScreenshot("guild_requirements");

    server.forgetRequests();
    // Eight digits go beyond the field's limit, and the field falls back to the greatest value it
    // takes, 9999999.
    enterOnKeypad("textbox2", "12345678");
    EXPECT_EQ(view.textOf("textbox2"), "9999999");
    EXPECT_FALSE(server.received(0x386C)) << "kept while its switch is off";
    tap("button2");
    // The body is one byte for the requirement, 0 for the level, 1 for the threshold and 2 for
    // joining by application, and then four bytes for its value.
    EXPECT_EQ(server.next(0x386C).body, Packet(0).u8(1).u32(9999999).body);
    tap("button1");
    // Switching a requirement off sends 0 but leaves the number in its field, so that switching it
    // on again below sends the 10 once more.
    EXPECT_EQ(server.next(0x386C).body, Packet(0).u8(0).u32(0).body);
    EXPECT_EQ(view.textOf("textbox1"), "10");
    tap("button1");
    EXPECT_EQ(server.next(0x386C).body, Packet(0).u8(0).u32(10).body);
    tap("button3");
    // This switch has no field beside it, so it sends 0 for off and 1 for on.
    EXPECT_EQ(server.next(0x386C).body, Packet(0).u8(2).u32(0).body);
    tap("button3");
    EXPECT_EQ(server.next(0x386C).body, Packet(0).u8(2).u32(1).body);
    // They are the guild's own, which the guild list shows every hero.
    server.with([](sample::Realm& realm) {
        // What the taps add up to: the level went to 0 and back to 10, the threshold was set once,
        // and joining by application went off and on again.
        const sample::Guild& own = realm.state<sample::Guilds>().listed[0];
        EXPECT_EQ(own.requiredLevel, 10);
        EXPECT_EQ(own.requiredValue, 9999999u);
        EXPECT_TRUE(own.byApplication);
    });
    enterOnKeypad("textbox1", "1234");
    EXPECT_EQ(view.textOf("textbox1"), "999");
    EXPECT_EQ(server.next(0x386C).body, Packet(0).u8(0).u32(999).body) << "sent at once, its switch on";
}

// The threshold comes as four bytes that count as signed: from 2^31 on it reads as off.
TEST_F(LeadersPages, EachRequirementIsOnWhenItsValueIsAboveZero) {
    // With the layout's switches all on, a switch that should be off shows that the reply was
    // applied.
    layRequirementsOut();
    ASSERT_NE(openSubPage<LegionCheck>("sh"), nullptr);
    struct Case {
        uint8_t level;
        uint32_t threshold;
        uint8_t joinMode;
        bool levelOn, thresholdOn, joinModeOn;
        const char* shownThreshold;
    };
    // The level is read as unsigned, so 255 is on. The threshold 0x80000000 is 2^31, which as a
    // signed number is -2147483648: its field shows that number and its switch is off. A join mode
    // of 7 shows that any value above zero counts as on, not just 1.
    for (const Case& each :
         {Case{0, 0, 0, false, false, false, "0"}, Case{3, 5000, 7, true, true, true, "5000"},
          Case{255, 0x80000000u, 1, true, false, true, "-2147483648"}}) {
        SCOPED_TRACE(each.shownThreshold);
        // Each round scripts its own reply before the tap that asks for it.
        server.replyTo(0x386E, Packet(0x386F).u8(each.level).u32(each.threshold).u8(each.joinMode));
        tap("sqsz");
        waitForReplies();
        runFrames(2);
        auto* settings = findNode<LCheckSetting>();
        ASSERT_NE(settings, nullptr);
        const LayoutView view(settings->getSurface());
        EXPECT_EQ(view.isChecked("button1"), each.levelOn);
        EXPECT_EQ(view.textOf("textbox1"), std::to_string(each.level));
        EXPECT_EQ(view.isChecked("button2"), each.thresholdOn);
        EXPECT_EQ(view.textOf("textbox2"), each.shownThreshold);
        EXPECT_EQ(view.isChecked("button3"), each.joinModeOn);
        tap("close");
        runFrames(2);
        // The old settings have to be gone, or the next round could find them instead of the new
        // ones.
        ASSERT_EQ(findNode<LCheckSetting>(), nullptr);
    }
}

TEST_F(LeadersPages, RefusedApplicationsAndSettingsLeaveTheirPagesAsLaidOut) {
    // A refused list does not keep the page from opening; it just stays empty.
    server.replyTo(0x381F, Packet::refusal(0x3820, "The applications are sealed."));
    auto* page = openSubPage<LegionCheck>("sh");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->applications().empty());
    EXPECT_FALSE(showsText("SeekerA"));
    // Refused all at once, the server's own words show as they do when it agrees.
    struct Refused {
        const char* button;
        uint16_t request;
        uint16_t reply;
        const char* why;
    };
    for (const Refused& each : {Refused{"qbtg", 0x3868, 0x3869, "No one may join while the guild marches."},
                                Refused{"qbjj", 0x386A, 0x386B, "Only the leader turns applicants away."}}) {
        server.replyTo(each.request, Packet::refusal(each.reply, each.why));
        tap(each.button);
        waitForReplies();
        EXPECT_EQ(warningLine(), each.why) << each.button;
    }

    // The 7s and the switched-on buttons tell a page left alone from one reset to zeros, which the
    // plain layout could not do.
    layRequirementsOut();
    server.replyTo(0x386E, Packet::refusal(0x386F, "Only the leader sets requirements."));
    tap("sqsz");
    waitForReplies();
    runFrames(2);
    auto* settings = findNode<LCheckSetting>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(warningLine(), "Only the leader sets requirements.");
    // A refusal has to end the wait as a good answer does, or the wait would stay over the page.
    EXPECT_FALSE(netWaitShown());
    const LayoutView view(settings->getSurface());
    for (const char* toggle : {"button1", "button2", "button3"})
        EXPECT_TRUE(view.isChecked(toggle)) << toggle;
    EXPECT_EQ(view.textOf("textbox1"), "7");
    EXPECT_EQ(view.textOf("textbox2"), "7");
}

TEST_F(LeadersPages, WithoutItsLayoutTheApplicationsPageDoesNotOpen) {
    // The file is lost before anything opens; the member tab uses another layout and still comes
    // up.
    loseFile("ui_juntuan7.gui.xml");
    EXPECT_EQ(openSubPage<LegionCheck>("sh"), nullptr);
    EXPECT_NE(findNode<LegionMembers>(), nullptr);
}

TEST_F(LeadersPages, WithoutItsLayoutTheMemberTabStaysEmpty) {
    loseFile("ui_juntuan2.gui.xml");
    openMembers();
    EXPECT_EQ(findNode<LegionMembers>(), nullptr);
    // Without its layout the tab does not send its request either, as there is no page to show the
    // answer.
    EXPECT_FALSE(server.received(0x380A));
    EXPECT_NE(findNode<LegionGetInfo>(), nullptr) << "the frame stays";
}

TEST_F(LeadersPages, AnInvitationGoesOutByNameAndARefusalKeepsThePage) {
    auto* page = openSubPage<LegionAddMember>("tjcy");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(isShown("name"));
    tap("yq");
    // An empty name is sent all the same: the server is the one to turn it down, and the page
    // stays open for another try.
    EXPECT_EQ(server.next(0x381D).string(), "");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Type the name of the hero to invite.");

    tap("nrk");
    // Eleven characters, of which the last is dropped.
    type("Pedlar12345");
    runFrames(2);
    EXPECT_EQ(page->nameField()->getString(), "Pedlar1234") << "ten characters at most";
    saveScreenshot("guild_invitation");
    // Four backspaces take "1234" off and leave "Pedlar"; the newline ends the typing.
    type("\b\b\b\b\n");
    runFrames(2);
    EXPECT_FALSE(isShown("name")) << "a typed name hides the hint";
    tap("yq");
    EXPECT_EQ(server.next(0x381D).string(), "Pedlar");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "Your invitation is sent.");
    // Only an invitation that the server accepts closes the page; the refusal above left it open.
    EXPECT_EQ(findNode<LegionAddMember>(), nullptr);
}

TEST_F(LeadersPages, TheNameFieldFollowsTheEditionAndItsHintComesBackWhenItIsCleared) {
    openMembers();
    // Default, Thai, Vietnamese and Singapore editions.
    for (const auto& [code, longest] : {std::pair{4464, 10}, {1286, 18}, {1288, 18}, {1394, 18}}) {
        // Set before the page opens, so that the new field is made for that edition.
        PublicConst::getInstance()->setCocode(int16_t(code));
        tap("tjcy");
        runFrames(2);
        auto* page = findNode<LegionAddMember>();
        ASSERT_NE(page, nullptr) << code;
        tap("nrk");
        // Twenty characters, more than the longest limit of 18, so that every edition has
        // something to cut.
        type("ABCDEFGHIJKLMNOPQRST");
        runFrames(2);
        EXPECT_EQ(page->nameField()->getString().size(), size_t(longest)) << code;
        // As many backspaces as the field holds characters empty it exactly.
        type(std::string(size_t(longest), '\b') + "\n");
        runFrames(2);
        EXPECT_TRUE(isShown("name")) << "an emptied field shows its hint again";
        tap("close");
        runFrames(2);
        ASSERT_EQ(findNode<LegionAddMember>(), nullptr);
    }
}

TEST_F(LeadersPages, ASubPageWhoseLayoutIsMissingDoesNotOpen) {
    // The member tab opens while all files are there; only then are the layouts of its two
    // sub-pages lost.
    openMembers();
    loseFile(LegionAddMember::kLayout);
    loseFile(LegionAuthority::kLayout);
    tap("tjcy");
    tap("cygl");
    runFrames(2);
    EXPECT_EQ(findNode<LegionAddMember>(), nullptr);
    EXPECT_EQ(findNode<LegionAuthority>(), nullptr);
    EXPECT_NE(findNode<LegionMembers>(), nullptr);
}

// Three texts of 3, 3 and 2 pieces take rows 0 to 2, 4 to 6 and 8 to 9. Rows 3 and 7 are gaps
// without a canvas, so eight canvases spread over ten row heights.
TEST_F(LeadersPages, TheRankRightsAreRowsOfTheirTexts) {
    auto* page = openSubPage<LegionAuthority>("cygl");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(showsText("Leader: every right of the guild"));
    EXPECT_TRUE(showsText("disbands the guild"));
    saveScreenshot("guild_rank_rights");

    // Each text's first piece starts a group at the margin, its others are indented, and an empty row
    // follows each group.
    EXPECT_EQ(rightsRows(*page), (std::vector<engine::Point>{{0, 0},
                                                             {20, kRightsRow},
                                                             {20, 2 * kRightsRow},
                                                             {0, 4 * kRightsRow},
                                                             {20, 5 * kRightsRow},
                                                             {20, 6 * kRightsRow},
                                                             {0, 8 * kRightsRow},
                                                             {20, 9 * kRightsRow}}));
    // Inside its row, the text stands at the row's own x, so that an indented row's text is indented twice.
    // Every text is yellow.
    for (const auto* canvas : rightsCanvases(*page)) {
        ASSERT_EQ(canvas->getChildrenCount(), 1);
        const auto* words = dynamic_cast<const TextShow*>(*canvas->getChildren().begin());
        ASSERT_NE(words, nullptr);
        // A row at x 20 holds its text at x 20 inside it, which puts the words 40 from the margin;
        // the height is the middle of the row, 24.
        EXPECT_EQ(words->getPosition(), (engine::Point{canvas->getPositionX(), kRightsRow / 2}));
        EXPECT_EQ(words->getZOrder(), 2);
        // The colour below is read from the first character, so there has to be one.
        ASSERT_FALSE(words->displayedText().empty());
        EXPECT_EQ(words->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFFFF00u)
            << words->displayedText();
    }

    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionAuthority>(), nullptr);
}

// The pane is laid out to scroll sideways too; the page keeps it to up and down.
TEST_F(LeadersPages, TheRankRightsRowsAreAsWideAsTheirPaneWhateverItsBorder) {
    changeFile(LegionAuthority::kLayout, [](std::string document) {
        document = withAttribute(std::move(document), "nrk", "EnableScrollH", "true", "false");
        const std::string flat = "BorderSize=\"0\"";
        const size_t at = document.find(flat);
        EXPECT_NE(at, std::string::npos);
        // A border of 8 would take 16 from the width if the rows were fitted between the borders;
        // they are expected to have the pane's full width.
        return at == std::string::npos ? document : document.replace(at, flat.size(), "BorderSize=\"8\"");
    });
    auto* page = openSubPage<LegionAuthority>("cygl");
    ASSERT_NE(page, nullptr);
    const auto* pane = dynamic_cast<const qv_uiedit::UEScrollPan*>(find("nrk")->node);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->getUIScrollView()->isEnableScrollX());
    const float paneWidth = pane->getContentSize().width;
    ASSERT_GT(paneWidth, 0);
    const auto rows = rightsCanvases(*page);
    // Makes sure that the loop below has rows to check, since with none it would pass without
    // comparing anything.
    EXPECT_EQ(rows.size(), 8u);
    for (const auto* canvas : rows)
        EXPECT_EQ(canvas->getContentSize().width, paneWidth);
}

TEST_F(LeadersPages, WithoutTheGuildTextsEachGroupOfRankRightsIsOneRowOfDashes) {
    // Opens the member tab first, so that the texts are missing only when the rank rights are
    // opened.
    openMembers();
    loseFile("legion.ini");
    tap("cygl");
    runFrames(2);
    auto* page = findNode<LegionAuthority>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(showsText("------"));
    // Each of the three groups is one row followed by an empty one, which puts them at rows 0, 2
    // and 4.
    EXPECT_EQ(rightsRows(*page),
              (std::vector<engine::Point>{{0, 0}, {0, 2 * kRightsRow}, {0, 4 * kRightsRow}}));
}

} // namespace
} // namespace test
