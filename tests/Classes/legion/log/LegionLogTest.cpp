// The guild log as a member opens it from the frame's information tab: one row an entry, the right-hand
// text shown as the server wrote it.

#include "Classes/legion/log/LegionLog.h"
#include "Classes/app/widget/TextShow.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/legion/GuildPages.h"

namespace test {
namespace {

using namespace quivane;

// Plays the guild log against a scripted server: request 0x3876 is answered with 0x3877, a count
// followed by a left and a right string for each entry. The tests compare the parsed entries with
// the widgets built from them, whose tags start at 100. A scripted reply has to be set before the
// screen opens, since opening it is what sends the request. waitForReplies and a few frames come
// before any widget is looked up.
class GuildLogAsMember : public GuildPages {
protected:
    // The constructor runs before the framework's SetUp, so the position is in place by the time
    // the fixture is set up.
    GuildLogAsMember() { position = 6; }
};

TEST_F(GuildLogAsMember, EveryMemberReadsTheLogAndItsTextsShowAsWritten) {
    ASSERT_NE(openFrame(), nullptr);
    EXPECT_FALSE(isShown("sl")) << "the settings are the leader's";
    EXPECT_FALSE(isShown("qq"));
    // A right-hand text with angle brackets in it, as a name may hold.
    Packet reply(0x3877);
    // The count is of entries, not of strings: 5 here goes with ten strings.
    reply.u32(5);
    for (const char* line : {"The guild was founded.", "<Aldo> became a deputy.", "Brin gave 500 gold.",
                             "The Great Hall reached level 3.", "Oswin left the guild."})
        reply.string("Day 2, 12:30").string(line);
    server.replyTo(0x3876, reply);
    tap("rz");
    waitForReplies();
    runFrames(2);
    LegionLog* log = findNode<LegionLog>();
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->entries().size(), 5u);
    EXPECT_TRUE(showsText("Day 2, 12:30"));
    EXPECT_TRUE(showsText("<Aldo> became a deputy.")) << "escaped on its way into the markup";
    // Entry i has the tag 100 + i on its label, so five entries give 100 to 104. The order in
    // which widgets() finds them does not matter.
    std::vector<int> tags;
    for (const Widget& shown : widgets()) {
        if (shown.name == "left")
            tags.push_back(shown.node->getTag());
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAre(100, 101, 102, 103, 104));
    // Each right-hand text stands at the middle of its label, whatever the label's height.
    for (const Widget& shown : widgets()) {
        if (shown.name != "right")
            continue;
        // Keeps the first child that is a TextShow; the cast gives null for children of other
        // kinds.
        const TextShow* words = nullptr;
        for (engine::Node* child : shown.node->getChildren())
            words = words ? words : dynamic_cast<const TextShow*>(child);
        ASSERT_NE(words, nullptr);
        // Compared in view coordinates, since the text and its label have different parents; a
        // difference of 1 leaves room for rounding.
        EXPECT_NEAR(viewRect(*words).centre().y, viewRect(*shown.node).centre().y, 1);
    }
    saveScreenshot("guild_log");
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionLog>(), nullptr);
}

// A reply is taken whole or not at all: with a count of 3 and one pair behind it, even the pair
// that could be read is dropped.
TEST_F(GuildLogAsMember, AShortOrRefusedReplyShowsNothing) {
    waitForReplies();
    const std::vector<std::pair<const char*, Packet>> replies = {
        {"a count beyond the entries", Packet(0x3877).u32(3).string("Day 1").string("One entry only")},
        {"a refusal", Packet(0x3877, 1).u32(1).string("Day 1").string("Refused")},
    };
    for (const auto& [what, reply] : replies) {
        server.replyTo(0x3876, reply);
        openScreen(LegionLog::create());
        waitForReplies();
        runFrames(1);
        LegionLog* log = findNode<LegionLog>();
        ASSERT_NE(log, nullptr) << what;
        EXPECT_TRUE(log->entries().empty()) << what;
        // Each round closes its own screen, or findNode could return the old one in the next
        // round.
        log->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(GuildLogAsMember, EachReplyAddsItsEntriesToThoseShown) {
    server.replyTo(0x3876, Packet(0x3877).u32(1).string("Day 1").string("The guild was founded."));
    openScreen(LegionLog::create());
    waitForReplies();
    LegionLog* log = findNode<LegionLog>();
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->entries().size(), 1u);
    const float height = LayoutView(log->getSurface()).sizeOf("11").height;

    // An empty reply neither adds entries nor clears those shown. It is pushed without a request,
    // so the screen takes such packets too.
    push(Packet(0x3877).u32(0));
    EXPECT_EQ(log->entries().size(), 1u);
    push(Packet(0x3877).u32(2).string("Day 2").string("Brin joined.").string("Day 3").string("Oswin left."));
    runFrames(1);
    ASSERT_EQ(log->entries().size(), 3u);
    EXPECT_EQ(log->entries()[0].right, "The guild was founded.");
    EXPECT_EQ(log->entries()[2].right, "Oswin left.");
    // The numbering goes on from one reply to the next: 100 from the first, 101 and 102 from the
    // last. Starting afresh would give 100 twice.
    std::vector<int> tags;
    for (const Widget& shown : widgets()) {
        if (shown.name == "left")
            tags.push_back(shown.node->getTag());
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAre(100, 101, 102));
    for (const Widget& shown : widgets()) {
        if (shown.name != "left")
            continue;
        // The row is the outermost node of the label's tag.
        const engine::Node* row = shown.node;
        while (row->getParent() && row->getParent()->getTag() == shown.node->getTag())
            row = row->getParent();
        EXPECT_EQ(row->getPositionY(), float(shown.node->getTag() - 100) * height)
            << "each row a template's height below the one before";
    }
    EXPECT_TRUE(showsText("Day 1"));
    EXPECT_TRUE(showsText("Oswin left."));

    // A row is a copy of the template under the tag that it is given, where it is told to stand.
    LegionLogInfo entry{.left = "Day 9", .right = "Cora joined."};
    Layout::Component* row = log->createLogItem(107, 44, &entry);
    ASSERT_NE(row, nullptr);
    // Holds a reference so that the row lasts through the checks below.
    const engine::Ref kept(row);
    EXPECT_EQ(row->getTag(), 107);
    EXPECT_EQ(row->getPosition(), (engine::Point{0, 44}));
    EXPECT_EQ(LayoutView(row).textOf("left"), "Day 9");
    EXPECT_EQ(log->createLogItem(108, 0, nullptr), nullptr);
}

TEST_F(GuildLogAsMember, ScrollsUpAndDownOnlyWhateverItsLayoutGivesThePane) {
    // The layouts have to be changed before the screen is created from them.
    useContraryLayouts();
    openScreen(LegionLog::create());
    waitForReplies();
    const LegionLog* log = findNode<LegionLog>();
    ASSERT_NE(log, nullptr);
    const auto* pane = LayoutView(log->getSurface()).get<qv_uiedit::UEScrollPan>("nrk");
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->getUIScrollView()->isEnableScrollX());
    EXPECT_TRUE(pane->getUIScrollView()->isEnableScrollY());
}

// Brackets and ampersands become entities, so that a name cannot open a tag of its own. Each is
// escaped once: "&lt;" does not turn into "&amp;lt;". The spaces after the opening tag and after
// the closing one belong to the result.
TEST(LegionLogMarkup, TheRightTextIsColouredAndEscaped) {
    EXPECT_EQ(LegionLog::rightMarkup("Brin gave <b>500</b> & more"),
              "<a color=\"FECCCCCC\" size=\"18\"> Brin gave &lt;b&gt;500&lt;/b&gt; &amp; more</a> ");
}

} // namespace
} // namespace test
