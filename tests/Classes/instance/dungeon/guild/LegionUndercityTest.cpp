// The guild dungeon's settings and ranking, opened with the stand-in server's replies as the dungeon screen
// opens them.

#include "Classes/app/screen/Replies.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"
#include "Classes/instance/dungeon/guild/LegionUndercityRankUI.h"
#include "Classes/instance/dungeon/guild/LegionUndercitySet.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/Guilds.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

#include <regex>

namespace test {
namespace {

using namespace quivane;

// These tests check what the settings and ranking screens show and what saving sends. Data reaches
// a screen in one of two ways: askServer sends a real request and opens the screen from the
// server's reply, while settingsOf and replyOf build a reply by hand for cases the server would
// not give. The guild, its settings and its runs live in the server's realm, so joinGuild or
// another realm change comes before the request that reads them. Screens are closed between
// openings within a test, because they are looked up by type.
Packet settingsOf(uint32_t current, std::vector<std::string> names) {
    // The last number is the count of entries, and it must equal the number of names that follow,
    // since the reader relies on it.
    Packet packet = Packet(0x7908).u32(current).u32(0).u32(8).u32(5).u32(names.size());
    uint32_t id = 1;
    // Entry ids count from 1 and pair with 500 plus the id: names A and B become 1, 501, A and 2,
    // 502, B. A current value of 9 therefore matches no entry in a list of five.
    for (const std::string& name : names)
        packet.u32(id).u32(500 + id).string(name), ++id;
    return packet;
}

// Builds the typed reply the way askServer's handler does, with success taken from the packet's
// result and the fields from its body, so a hand-made packet goes through the same reading code as
// a real one.
template <typename Reply> engine::Ref<Reply> replyOf(const Packet& packet) {
    auto reply = engine::makeRef<Reply>(packet.result == 0);
    reply->read(*received(packet));
    return reply;
}

class GuildDungeonScreens : public InGame {
protected:
    // Changes the guild on the server's side and then waits, so that the client has heard of it
    // before a test asks for guild data.
    void joinGuild() {
        server.with([](sample::Realm& realm) {
            sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
        });
        waitForReplies();
    }

    /// Asks the server as the dungeon screen does, and opens what its reply gives.
    void askServer(MessageType asked, void (*request)()) {
        // A reply's type is its request's type plus one: 0x7907 is answered by 0x7908, and 0xD0A0
        // by 0xD0A1.
        const auto reply = MessageType(asked + 1);
        // The handler is registered before the request is sent, so the reply cannot come in
        // unheard. Any type other than 0x7908 is read as a ranking, so askServer serves just these
        // two requests.
        replies_.on(reply, [](NetPackage& package) {
            if (package.getType() == 0x7908) {
                auto set = engine::makeRef<LegionUndercitySetInfoRespose>(package.succeeded());
                set->read(package);
                openScreen(LegionUndercitySet::node(set, 0));
            } else {
                auto rank = engine::makeRef<LegionUndercityRankResponse>(package.succeeded());
                rank->read(package);
                openScreen(LegionUndercityRankUI::node(rank));
            }
        });
        request();
        waitForReplies();
        // The handler opens the screen while replies are being delivered; the two frames let it
        // settle before a test looks it up.
        runFrames(2);
    }

    LayoutView screenLayout(const Screen* screen) const { return LayoutView(screen->getSurface()); }
    // Gives the label's colour as 0xRRGGBB, the form in which the ranking tests write their
    // expected colours.
    uint32_t colorOf(LayoutView row, const std::string& label) const {
        return row.get<qv_uiedit::UELabel>(label)->getLabel()->getColor().rgb();
    }

    // Belongs to the fixture and not to one askServer call, so its handlers outlast the call that
    // registered them.
    Replies replies_;
};

TEST_F(GuildDungeonScreens, TheSettingsShowTheGuildsChoiceAndSaveOnlyAChoiceAndAValidTime) {
    joinGuild();
    askServer(0x7907, &SendHandler::reqGetSetLegionUndercityInfo);
    auto* screen = findNode<LegionUndercitySet>();
    ASSERT_NE(screen, nullptr);
    // The selection is an index from 0 while the controls are numbered from 1, so index 1 means
    // that button2 is down.
    EXPECT_EQ(screen->selected(), 1);
    EXPECT_TRUE(showsText("Nightmare"));
    const LayoutView layout = screenLayout(screen);
    EXPECT_TRUE(layout.isChecked("button2"));
    EXPECT_FALSE(layout.isChecked("button1"));
    EXPECT_EQ(layout.textOf("input1"), "20");
    EXPECT_EQ(layout.textOf("input2"), "30");
    for (const char* input : {"input1", "input2"}) {
        qv::SimpleTextInput* field = layout.get<ui::UEPTextInput>(input)->getTextField();
        EXPECT_EQ(field->getMaxCharCount(), 2) << input;
        EXPECT_EQ(field->getTextField()->keyboardType(), 4) << input << " takes the number keyboard";
    }
    saveScreenshot("guild_dungeon_settings");

    tap("button3");
    EXPECT_TRUE(layout.isChecked("button3"));
    EXPECT_FALSE(layout.isChecked("button2"));
    // Each pair breaks one rule: an hour above 24, an empty hour, a minute above 60, and an hour
    // that is no number.
    const std::pair<const char*, const char*> badTimes[] = {
        {"25", "10"}, {"", "10"}, {"8", "61"}, {"x", "1"}};
    for (const auto& [hour, minute] : badTimes) {
        layout.setText("input1", hour);
        layout.setText("input2", minute);
        tap("b2");
        EXPECT_EQ(warningLine(), "Give an hour from 0 to 24 and a minute from 0 to 60.")
            << hour << ":" << minute;
    }
    // Looked at after all four attempts, so a single bad time let through would show up here.
    EXPECT_FALSE(server.received(0x7909));
    // Both limits are inclusive, so 24 and 60 are the largest values that must still be sent.
    layout.setText("input1", "24");
    layout.setText("input2", "60");
    tap("b2");
    // Four little-endian 32-bit numbers: 3 is the chosen entry's id, f7 01 is 0x1F7 or 503, its
    // second number, then 0x18 is hour 24 and 0x3c is minute 60.
    EXPECT_EQ(server.next(0x7909).body, fromHex("03000000 f7010000 18000000 3c000000"));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionUndercitySet>(), nullptr);
    // Reads the server's own record, which shows that the numbers were taken in the right order
    // and not merely sent.
    server.with([](sample::Realm& realm) {
        const sample::GuildDungeonSettings& saved = sample::guildDungeonsOf(realm)->settings;
        EXPECT_EQ(saved.difficultyId, 3u);
        EXPECT_EQ(saved.hour, 24u);
    });
}

TEST_F(GuildDungeonScreens, EachGuildKeepsItsOwnSettingsAndRanksItsOwnMembers) {
    joinGuild();
    // Saves directly, without the screen: entry 3 with its number 503, at 7:45. These are the
    // values the first guild must still have when the player returns.
    SendHandler::reqEditLegionUnderCityInfo(3, 503, 7, 45);
    waitForReplies();
    // The player leaves before entering the other guild, and the wait after it lets the client
    // learn of the change before it asks again.
    server.with([](sample::Realm& realm) {
        sample::leaveGuild(realm, 1);
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[0], 4, 0);
    });
    waitForReplies();
    askServer(0x7907, &SendHandler::reqGetSetLegionUndercityInfo);
    auto* screen = findNode<LegionUndercitySet>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->selected(), 1) << "another guild's choice is not this one's";
    EXPECT_EQ(screenLayout(screen).textOf("input1"), "20");
    // Closed so that the next lookup by type finds the screen opened for the first guild and not
    // this one.
    screen->setClosedEvent();
    runFrames(2);

    // Back in the first guild, its choice stands; and a role without runs of its own is not ranked.
    server.with([](sample::Realm& realm) {
        sample::leaveGuild(realm, 1);
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
        realm.state<sample::GuildDungeonRuns>() = {0, 0};
    });
    waitForReplies();
    askServer(0x7907, &SendHandler::reqGetSetLegionUndercityInfo);
    screen = findNode<LegionUndercitySet>();
    ASSERT_NE(screen, nullptr);
    // Entry 3 was saved, which is index 2, and the hour is the saved 7, so leaving the guild did
    // not drop its settings.
    EXPECT_EQ(screen->selected(), 2);
    EXPECT_EQ(screenLayout(screen).textOf("input1"), "7");
    screen->setClosedEvent();
    runFrames(2);
    askServer(0xD0A0, &SendHandler::reqLegionUnderCityRank);
    auto* ranking = findNode<LegionUndercityRankUI>();
    ASSERT_NE(ranking, nullptr);
    // Five rows, one fewer than the six of the same guild when the player has runs.
    EXPECT_EQ(ranking->rows().size(), 5u);
    EXPECT_EQ(textOf("paihang1"), "Not ranked");
}

TEST_F(GuildDungeonScreens, AtMostThreeChoicesShowAndWithoutTheCurrentOneSavingAsksForAChoice) {
    // Five names have three places to go to, so the last two are dropped; a single name leaves the
    // second and third places hidden.
    const std::pair<std::vector<std::string>, std::vector<bool>> cases[] = {
        {{"A", "B", "C", "D", "E"}, {true, true, true}},
        {{"A"}, {true, false, false}},
    };
    for (const auto& [names, shown] : cases) {
        openScreen(LegionUndercitySet::node(replyOf<LegionUndercitySetInfoRespose>(settingsOf(9, names)), 0));
        runFrames(1);
        auto* screen = findNode<LegionUndercitySet>();
        ASSERT_NE(screen, nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(screenLayout(screen).isVisible(numbered("c", i + 1)), shown[i]) << names.size() << i;
        // The current value 9 is in neither list, so nothing is selected, and -1 stands for that
        // state.
        EXPECT_EQ(screen->selected(), -1);
        tap("b2");
        EXPECT_EQ(warningLine(), "Choose a difficulty first.");
        screen->setClosedEvent();
        runFrames(2);
    }
    EXPECT_FALSE(server.received(0x7909));
}

// A layout whose third choice is down already: the guild's own choice is the one down, and the others are up.
TEST_F(GuildDungeonScreens, OnlyTheGuildsChoiceIsDownWhateverTheLayoutGives) {
    // The file is changed before the screen is made, because the layout is read at that point.
    setInFile(LegionUndercitySet::kLayout, "button3", "isChecked", "true");
    openScreen(
        LegionUndercitySet::node(replyOf<LegionUndercitySetInfoRespose>(settingsOf(1, {"A", "B", "C"})), 0));
    runFrames(1);
    auto* screen = findNode<LegionUndercitySet>();
    ASSERT_NE(screen, nullptr);
    const LayoutView layout = screenLayout(screen);
    EXPECT_EQ(screen->selected(), 0);
    // With button3 still down as the file says, two choices would look selected although
    // selected() names one.
    EXPECT_TRUE(layout.isChecked("button1"));
    EXPECT_FALSE(layout.isChecked("button3"));
    layout.setText("input1", "6");
    layout.setText("input2", "15");
    tap("b2");
    // The saved entry is the guild's own, 1 with 0x1F5 or 501, then 6:15. The choice that the
    // layout had down has no part in it.
    EXPECT_EQ(server.next(0x7909).body, fromHex("01000000 f5010000 06000000 0f000000"));
}

// Without a reply the layout shows as it is, and a choice has no record to save.
TEST_F(GuildDungeonScreens, SettingsWithoutAReplySaveNothing) {
    openScreen(LegionUndercitySet::node(nullptr, 0));
    runFrames(1);
    ASSERT_NE(findNode<LegionUndercitySet>(), nullptr);
    tap("button1");
    // A tap moves the selection even with no entries behind it, so saving has to check for the
    // entry too and not just for a selection.
    EXPECT_EQ(findNode<LegionUndercitySet>()->selected(), 0);
    tap("b2");
    EXPECT_EQ(warningLine(), "Choose a difficulty first.");
    EXPECT_FALSE(server.received(0x7909));
    EXPECT_NE(findNode<LegionUndercitySet>(), nullptr);
}

TEST_F(GuildDungeonScreens, TheRankingMarksTheOwnRowAndRankAndOutsideItTheRankIsMissing) {
    joinGuild();
    askServer(0xD0A0, &SendHandler::reqLegionUnderCityRank);
    auto* screen = findNode<LegionUndercityRankUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rows().size(), 6u);
    EXPECT_FALSE(layoutsOwn(*screen, "1")->isVisible()) << "the row template";
    EXPECT_EQ(textOf("paihang"), "Guild dungeon ranking");
    EXPECT_EQ(textOf("paihang1"), "4");
    for (size_t place = 0; place < 4; ++place) {
        const engine::Node& row = *screen->rows().row(place).root();
        // The medal is the row's child of type UIComponent, and places 0 to 2, ranks 1 to 3, are
        // to have one.
        const bool medal = std::ranges::any_of(
            row.getChildren(), [](engine::Node* child) { return dynamic_cast<ui::UIComponent*>(child); });
        EXPECT_EQ(medal, place < 3) << place;
    }
    // Row indexes count from 0, so the player's rank 4 is row 3.
    const LayoutView own = screen->rows().row(3);
    EXPECT_EQ(own.textOf("1"), "4");
    EXPECT_EQ(own.textOf("2"), "Aldric");
    EXPECT_EQ(colorOf(own, "1"), 0xF09600u);
    EXPECT_EQ(colorOf(own, "5"), 0xF09600u);
    // The next row gives the contrast: on a row that is not the player's, the rank and the name
    // have two different colours, neither of them the own-row colour.
    EXPECT_EQ(colorOf(screen->rows().row(4), "1"), 0xF5F5A0u);
    EXPECT_EQ(colorOf(screen->rows().row(4), "2"), 0xFFFFFFu);
    EXPECT_EQ(own.textOf("4"), "9");
    saveScreenshot("guild_dungeon_ranking");
    screen->setClosedEvent();
    runFrames(2);

    // A tie: the own row is told by its role id, not by its rank.
    Packet tie = Packet(0xD0A1).u32(2).u32(2).u32(2101).string("Isolde").u32(2).u32(14).u32(612);
    // Both rows say rank 2, and just this one has the player's role id, so marking by rank would
    // colour the wrong row or both.
    tie.u32(2).u32(user().getRoleId()).string("Aldric").u32(1).u32(9).u32(400);
    openScreen(LegionUndercityRankUI::node(replyOf<LegionUndercityRankResponse>(tie)));
    runFrames(1);
    // This reference points into the screen, so the rows are read before the screen is closed.
    const RankingRows& tied = findNode<LegionUndercityRankUI>()->rows();
    ASSERT_EQ(tied.size(), 2u);
    EXPECT_EQ(colorOf(tied.row(0), "1"), 0xF5F5A0u);
    EXPECT_EQ(colorOf(tied.row(0), "2"), 0xFFFFFFu);
    EXPECT_EQ(colorOf(tied.row(1), "2"), 0xF09600u);
    EXPECT_EQ(textOf("paihang1"), "2");
    findNode<LegionUndercityRankUI>()->setClosedEvent();
    runFrames(2);

    const Packet others = Packet(0xD0A1).u32(1).u32(1).u32(2101).string("Isolde").u32(2).u32(14).u32(612);
    // The player can be missing in two ways, from a list of others and from an empty list, and
    // both must give the same text.
    const Packet rankings[] = {others, Packet(0xD0A1).u32(0)};
    for (const Packet& ranking : rankings) {
        openScreen(LegionUndercityRankUI::node(replyOf<LegionUndercityRankResponse>(ranking)));
        runFrames(1);
        EXPECT_EQ(textOf("paihang1"), "Not ranked");
        findNode<LegionUndercityRankUI>()->setClosedEvent();
        runFrames(2);
    }
}

// The rows show whatever the file says of their template, and a template that is no file node makes none.
TEST_F(GuildDungeonScreens, TheRankingShowsItsRowsAsCopiesOfAFileNode) {
    setVisibleInFile(LegionUndercityRankUI::kLayout, "1", false);
    joinGuild();
    askServer(0xD0A0, &SendHandler::reqLegionUnderCityRank);
    auto* screen = findNode<LegionUndercityRankUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rows().size(), 6u);
    // The copies have to be shown explicitly, since the template they are made from is hidden in
    // this layout.
    for (size_t row = 0; row < 6; ++row)
        EXPECT_TRUE(screen->rows().row(row).root()->isVisible()) << row;
    EXPECT_TRUE(showsText("Aldric"));
}

TEST_F(GuildDungeonScreens, TheRowsStartWhereTheTemplateStandsToAFractionOfAPoint) {
    // 3.5 and 2.25 are exact in binary floating point, so the positions can be compared for
    // equality, and rounding to whole points would show.
    setInFile(LegionUndercityRankUI::kLayout, "1", "x", "3.5");
    setInFile(LegionUndercityRankUI::kLayout, "1", "y", "2.25");
    joinGuild();
    askServer(0xD0A0, &SendHandler::reqLegionUnderCityRank);
    auto* screen = findNode<LegionUndercityRankUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->rows().size(), 2u);
    const engine::Node& second = *screen->rows().row(1).root();
    EXPECT_EQ(screen->rows().row(0).root()->getPosition(), engine::Point(3.5f, 2.25f));
    // The second row keeps the template's x and adds one row height to its y, so the fraction
    // carries through the stacking.
    EXPECT_EQ(second.getPosition(), engine::Point(3.5f, 2.25f + second.getContentSize().height));
}

TEST_F(GuildDungeonScreens, ARankingTemplateThatIsNoFileNodeMakesNoRows) {
    // The node keeps its name and place and changes just its type, so the screen finds the
    // template but cannot copy it. The word boundary keeps longer type names that begin the same
    // way from being changed.
    changeFile(LegionUndercityRankUI::kLayout, [](std::string layout) {
        return std::regex_replace(layout, std::regex(R"(\.UEFileNode\b)"), ".UECanvas");
    });
    joinGuild();
    askServer(0xD0A0, &SendHandler::reqLegionUnderCityRank);
    auto* screen = findNode<LegionUndercityRankUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rows().size(), 0u);
    EXPECT_EQ(textOf("paihang1"), "Not ranked") << "the player's record has no row";
}

} // namespace
} // namespace test
