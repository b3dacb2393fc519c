// The nearby players: the rows of the one reply, their icons and colours, and the menus that the nation and
// the server of each allow.

#include "Classes/social/nearby/CNEAR.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/MenuPlacement.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;

// Opens the screen of nearby players against the test server and compares the parsed players, the
// drawn rows and the menus that a tap brings up. A reply that a test writes itself goes in through
// replyTo before openNearby, because opening the screen sends the request; push serves for one
// that comes later. The helpers reach the screen through CNEAR::c_near(), so they need openNearby
// to have run. Players are indexed from 0 while the tags of rows and touch areas count from 1, so
// a test that goes from one to the other adds one.
class Nearby : public InGame {
protected:
    // Returns nothing because ASSERT_NE can only stand in a void function; the tests fetch the
    // screen through c_near() instead.
    void openNearby() {
        openScreen(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kNearby));
        runFrames(2);
        waitForReplies();
        ASSERT_NE(CNEAR::c_near(), nullptr);
    }

    // The index counts from 0. A name that is not listed gives players().size(), one past the last
    // row.
    size_t rowOf(const std::string& name) const {
        const auto& players = CNEAR::c_near()->players();
        return size_t(std::ranges::find(players, name, &NearInfo::name) - players.begin());
    }

    // Compares the whole text of a label, so it finds the words of other columns as well as names.
    // Labels outside the screen are passed over, since an open menu may show the same name. The
    // nullptr for no match lets tests use it as a check of presence.
    const engine::LabelTTF* nameLabel(const std::string& name) const {
        for (auto* label : findAll<engine::LabelTTF>()) {
            if (label->getString() == name && CNEAR::c_near()->findChildRecursion(label))
                return label;
        }
        return nullptr;
    }

    /// The rows' touch areas that show, by their tags.
    std::map<int, qv_uiedit::UEComponent*> shownAreas() const {
        // Ordered by tag, so begin() holds the lowest and rbegin() the highest. Two areas with one
        // tag would count once, which a comparison with the number of players brings to light.
        std::map<int, qv_uiedit::UEComponent*> areas;
        for (auto* area : findAll<qv_uiedit::UEComponent>()) {
            bool shown = true;
            // A node's own flag says nothing about a hidden parent, so the walk goes up to the
            // root. The hidden row template has an area of the same name and must not be counted.
            for (const engine::Node* node = area; node; node = node->getParent())
                shown = shown && node->isVisible();
            if (area->getName() == "xuanzhong" && shown && CNEAR::c_near()->findChildRecursion(area))
                areas[area->getTag()] = area;
        }
        return areas;
    }

    std::vector<int32_t> menuOf(const std::string& name) {
        // A menu still open from an earlier call could be the one that findNode meets below, so it
        // is left first.
        leaveMenu();
        // EXPECT and not ASSERT, since this function returns a value. Without a menu the list
        // stays empty and the caller's ElementsAre fails too.
        EXPECT_TRUE(tapText(name)) << name;
        runFrames(2);
        std::vector<int32_t> ids;
        if (const FunctionMenu* menu = findNode<FunctionMenu>()) {
            for (const FunctionMenuItem& item : menu->items())
                ids.push_back(item.id);
        }
        return ids;
    }
};

TEST_F(Nearby, ListsThePlayersAroundWithTheOtherNationInRed) {
    openNearby();
    EXPECT_TRUE(server.received(0x220A));
    // The sample server's own reply lists five players.
    ASSERT_EQ(CNEAR::c_near()->players().size(), 5u);
    saveScreenshot("nearby_players");

    const engine::LabelTTF* sable = nameLabel("Sable");
    const engine::LabelTTF* brenna = nameLabel("Brenna");
    ASSERT_TRUE(sable && brenna);
    // The green part tells the two colours apart: 0 for Sable of the other nation, 255 for Brenna.
    EXPECT_EQ(sable->getColor().g, 0);
    EXPECT_EQ(brenna->getColor().g, 255);
    // Sable shows icons 0 and 2 side by side. A row and its parts carry its number, counted from 1.
    int iconRows = 0;
    for (auto* icons : findAll<qv_uiedit::UEComponent>()) {
        // For a player at index 3 this looks for tag 4. The parent must be visible, so that icons
        // in a hidden row do not count.
        if (icons->getName() == "a" && icons->getTag() == int(rowOf("Sable")) + 1 &&
            CNEAR::c_near()->findChildRecursion(icons) && icons->getParent()->isVisible()) {
            ++iconRows;
            ASSERT_EQ(icons->getChildrenCount(), 2u);
            // Each stands upright on the canvas's middle line, its left edge where the one before ends.
            const engine::Node* first = icons->getChildren()[0];
            const engine::Node* second = icons->getChildren()[1];
            const float middle = icons->getContentSize().height * 0.5f;
            for (const engine::Node* icon : {first, second}) {
                EXPECT_EQ(icon->getAnchorPoint(), (engine::Point{0, 0.5f}));
                EXPECT_EQ(icon->getPositionY(), middle);
                EXPECT_EQ(icon->getScaleY(), -1);
            }
            EXPECT_EQ(first->getPositionX(), 0);
            EXPECT_GT(first->getContentSize().width, 0);
            // The width is cut to a whole number before it is used as the offset: a first icon
            // 17.5 wide puts the second at 17.
            EXPECT_EQ(second->getPositionX(), float(int(first->getContentSize().width)));
        }
    }
    // Shows that the checks in the loop ran, and for one row only; with no match they would be
    // skipped without a failure.
    EXPECT_EQ(iconRows, 1);

    using enum FunctionMenu::Entry;
    // ElementsAre compares the order as well as the entries. A player of the own nation can be
    // invited, befriended and written to; for Sable these give way to kAddEnemy.
    EXPECT_THAT(menuOf("Brenna"), ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kInviteToTeam, kAddFriend,
                                              kWriteMail, kBlacklist));
    EXPECT_THAT(menuOf("Sable"), ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kAddEnemy, kBlacklist));
    saveScreenshot("nearby_menu");
    // Wren comes from another server.
    EXPECT_THAT(menuOf("Wren"), ElementsAre(kViewPlayer, kViewPet));
}

// A name and its VIP mark are drawn over the name column, which keeps the words of the row's layout.
TEST_F(Nearby, TheNameColumnKeepsTheWordsOfTheRowsLayout) {
    // Changed before the screen opens, so that the layout is read with the new words.
    setInFile("shejiao/ui_fujinwanjia_hang.gui.xml", "1", "text", "Laid out");
    openNearby();
    EXPECT_TRUE(showsText("Laid out"));
    EXPECT_TRUE(nameLabel("Sable"));
}

TEST_F(Nearby, TheTouchAreasCountFromOneAndTheFirstOpensTheFirstPlayersMenu) {
    openNearby();
    const auto& players = CNEAR::c_near()->players();
    ASSERT_GE(players.size(), 2u);
    std::map<int, qv_uiedit::UEComponent*> areas = shownAreas();
    // Together with the two checks below this proves tags without a gap: five distinct tags from 1
    // to 5 can only be 1, 2, 3, 4 and 5.
    ASSERT_EQ(areas.size(), players.size());
    EXPECT_EQ(areas.begin()->first, 1);
    EXPECT_EQ(areas.rbegin()->first, int(players.size()));

    // Its menu opens where the row was touched.
    const engine::Rect row = viewRect(*areas[1]);
    // Set off from the row's corner, so that a menu placed by the row instead of by the touch
    // would lie elsewhere and fail.
    const engine::Point touched{row.origin.x + 30, row.origin.y + 6};
    tap(touched);
    runFrames(2);
    const FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getId(), int32_t(players[0].roleId));
    EXPECT_EQ(menu->getName(), players[0].name);
    EXPECT_EQ(menu->getKind(), FunctionMenu::kNearby);
    const engine::Rect frame = viewRect(*find("kuang")->node);
    EXPECT_EQ(frame.origin, menuCornerFor(touched, frame.size));
}

TEST_F(Nearby, AReplyThatComesAgainTakesThePlaceOfTheRows) {
    openNearby();
    ASSERT_GE(CNEAR::c_near()->players().size(), 2u);
    const uint8_t own = GameWorld::current()->getUser()->getNation();
    // One row with both ids 9, profession 11, the own nation and the name Tam. It is pushed
    // without a request, so the screen takes it while the first rows stand.
    push(Packet(0x220B).u16(1).u64(9).u32(9).u8(0).u8(11).u8(own).u16(3).string("Tam").u16(0).u8(0).u8(0));
    waitForReplies();
    runFrames(2);
    ASSERT_EQ(CNEAR::c_near()->players().size(), 1u);
    EXPECT_FALSE(nameLabel("Sable"));
    const std::map<int, qv_uiedit::UEComponent*> areas = shownAreas();
    ASSERT_EQ(areas.size(), 1u);
    // The new row is number 1 again; the count does not go on from the rows that were replaced.
    ASSERT_EQ(areas.begin()->first, 1);
    tap(*areas.begin()->second);
    runFrames(2);
    const FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr);
    // The id is the new player's, so the touch area reads the new list and not the first row of
    // the old one.
    EXPECT_EQ(menu->getId(), 9);
}

TEST_F(Nearby, AGuildInviteAndADuelAreOfferedWhereThePlayerMayGiveThem) {
    // The player's own state, set before the menu is built. Compared with Brenna's seven entries,
    // Tam's menu has two more: kInviteToGuild after kAddFriend, and kDuel at the end.
    userData().tipsType = 3;
    userData().legionPosition = 0;
    const uint8_t own = GameWorld::current()->getUser()->getNation();
    server.replyTo(
        0x220A,
        Packet(0x220B).u16(1).u64(7).u32(7).u8(0).u8(11).u8(own).u16(37).string("Tam").u16(0).u8(0).u8(0));
    openNearby();
    // The row's columns, and the line that closes the list under its one row.
    const PublicConst& names = *PublicConst::getInstance();
    // The words for profession 11, the number 37 and the own nation's name each come from a field
    // of the reply above. White is the colour of a player of the own nation.
    for (const std::string& column :
         {names.getRecommendProfession(11), std::string("37"), names.getCountry(own)}) {
        const engine::LabelTTF* label = nameLabel(column);
        ASSERT_TRUE(label) << column;
        EXPECT_EQ(label->getColor().rgb(), 0xFFFFFFu) << column;
    }
    size_t lines = 0;
    for (const auto* line : findAll<qv_uiedit::UEComponent>()) {
        bool shown = true;
        for (const engine::Node* node = line; node; node = node->getParent())
            shown = shown && node->isVisible();
        // Adds one for each line that shows. One row gives its own line and the closing one, hence
        // 2; the line in the hidden template is left out by the walk above.
        lines += line->getName() == "xian1" && shown && CNEAR::c_near()->findChildRecursion(line);
    }
    EXPECT_EQ(lines, 2u);

    using enum FunctionMenu::Entry;
    EXPECT_THAT(menuOf("Tam"), ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kInviteToTeam, kAddFriend,
                                           kInviteToGuild, kWriteMail, kBlacklist, kDuel));
}

TEST_F(Nearby, TheButtonsTurnALongListAPageForwardAndBack) {
    const uint8_t own = GameWorld::current()->getUser()->getNation();
    constexpr int kPlayers = 14;
    Packet reply(0x220B);
    // The count has to match the rows that follow, because a reply with fewer rows than it
    // promises lists nobody. The rows are named Tam1 to Tam14, so that each can be told from the
    // others.
    reply.u16(kPlayers);
    for (int each = 1; each <= kPlayers; ++each)
        reply.u64(each)
            .u32(each)
            .u8(0)
            .u8(11)
            .u8(own)
            .u16(3)
            .string("Tam" + std::to_string(each))
            .u16(0)
            .u8(0)
            .u8(0);
    server.replyTo(0x220A, reply);
    openNearby();
    expectPageButtonsTurn(CNEAR::c_near()->getSurface());
}

TEST_F(Nearby, AnEmptyOrShortReplyDrawsNoRows) {
    server.replyTo(0x220A, Packet(0x220B).u16(0));
    openNearby();
    EXPECT_TRUE(CNEAR::c_near()->players().empty());
    // With no rows built and the template hidden, no touch area may show.
    EXPECT_FALSE(isShown("xuanzhong"));

    // Two rows promised, one sent: nothing is listed.
    server.replyTo(
        0x220A,
        Packet(0x220B).u16(2).u64(7).u32(7).u8(0).u8(11).u8(1).u16(3).string("Tam").u16(0).u8(0).u8(0));
    // Closed first, so that openNearby builds a new screen and asks the server again, which now
    // gives the short reply.
    closeScreens();
    runFrames(2);
    openNearby();
    EXPECT_TRUE(CNEAR::c_near()->players().empty());
    // A reply changes nothing until it is whole, and only a whole one hides the template, which the sample's
    // layout shows.
    const auto button = find("xuanzhong");
    ASSERT_TRUE(button);
    // A row built from the half reply would have an area of the same name, so being found is not
    // enough: it must belong to the layout itself.
    EXPECT_TRUE(liesIn(button->node, layoutsOwn(*CNEAR::c_near(), "1")));
}

} // namespace
} // namespace test
