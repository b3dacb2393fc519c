// The hall of heroes as it is played: its records, the challenge rows, the ranking and defence record, the
// opponent's info with the fee question, and a duel from the request through the fight to the way back out.

#include "sample/server/modules/HeroHall.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/hero/PKRobotChallenge.h"
#include "Classes/instance/hero/PKRobotInfoUI.h"
#include "Classes/instance/hero/PKRobotLists.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/instance/hero/PKRobotRecords.h"
#include "Classes/instance/hero/PKRobotResult.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SamplePlayers.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"
#include "tests/support/game/RoleViews.h"

#include <cmath>
#include <tuple>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// One robot as the challenge list sends it.
Packet& challengeRobot(Packet& packet, const std::string& name, uint8_t beaten = 0) {
    // Field order on the wire is id, name, profession, level, points, title, rank, slValue, beaten
    // and the two frame bytes. The first record test reads these same numbers back, so a value
    // changed here has to be changed there too.
    return packet.u32(1)
        .string(name)
        .u8(1)
        .u8(20)
        .u32(900)
        .string("Recruit")
        .u32(40)
        .u32(2500)
        .u8(beaten)
        .u8(2)
        .u8(1);
}

// Builds a whole 0x4341 reply: own points, title, next title, two progress numbers, own rank,
// times, seconds to the refresh, three row states, three reward items, own slValue, then the
// robots behind a one-byte count. The closing text comes after the list, so a reader that stops
// early in the robots loses it. Progress is 0 of 0 here, which the tab treats as having nothing to
// climb towards.
Packet challengeReply(size_t robots, const std::string& maxText = "") {
    Packet packet(0x4341);
    packet.u32(100).string("Squire").string("Knight").u16(0).u16(0).u32(-1).u8(2).u32(60);
    packet.u8(0).u8(1).u8(2).u16(24).u16(36).u16(24).u32(4200).u8(robots);
    for (size_t index = 0; index < robots; ++index)
        challengeRobot(packet, "R" + std::to_string(index));
    return packet.string(maxText);
}

using HeroRecords = InGame;

// Three rows of five hold at most fifteen robots. With 17 sent, the last two must still be read
// from the packet, though no row takes them; otherwise the text behind the list would be read from
// the middle of a robot.
TEST_F(HeroRecords, TheChallengeListFillsRowsByFivesAndKeepsNoMoreThanTheyHold) {
    const struct {
        size_t robots;
        std::array<size_t, 3> rows;
    } cases[] = {{6, {5, 1, 0}}, {15, {5, 5, 5}}, {17, {5, 5, 5}}};
    for (const auto& [robots, rows] : cases) {
        // A new reply for each count, so that no case can pass on rows read by the one before it.
        PKRobotChallengeResponse reply;
        ASSERT_TRUE(readsWhole(reply, challengeReply(robots, "Top title"))) << robots;
        for (size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(reply.groups[row].robots.size(), rows[row]) << robots << " robots, row " << row;
        // The text after a longer list is still found.
        EXPECT_EQ(reply.maxText, "Top title") << robots;
        // The reward items were sent as 24, 36, 24 and the own rank as -1, all ahead of the
        // robots, so these hold whatever the count is.
        EXPECT_EQ(reply.groups[2].rewardItem, 24);
        EXPECT_EQ(reply.myData.rank, -1);
    }
    PKRobotChallengeResponse reply;
    ASSERT_TRUE(readsWhole(reply, challengeReply(1)));
    const PKRbotData& robot = reply.groups[0].robots.at(0);
    // Each field holds a value of its own, so that reading two in the wrong order shows.
    EXPECT_EQ(std::tuple(robot.id, robot.name, int(robot.profession), int(robot.level), robot.points),
              std::tuple(1u, "R0", 1, 20, 900u));
    EXPECT_EQ(std::tuple(robot.title, robot.rank, robot.slValue), std::tuple("Recruit", 40, 2500u));
    EXPECT_EQ(std::tuple(int(robot.beaten), int(robot.frameA), int(robot.frameB)), std::tuple(0, 2, 1));
    EXPECT_EQ(std::tuple(reply.myData.points, reply.myData.title, reply.progressTitle, reply.myData.slValue),
              std::tuple(100u, "Squire", "Knight", 4200u));
    // The row states were sent as 0, 1, 2 and the items as 24, 36, 24. Checking row 1 as well as
    // row 0 shows that the three states come first and then the three items, not in pairs of state
    // and item.
    EXPECT_EQ(std::tuple(int(reply.times), reply.refreshSeconds, int(reply.groups[0].state),
                         int(reply.groups[1].state), int(reply.groups[1].rewardItem)),
              std::tuple(2, 60, 0, 1, 36));
    PKRobotChallengeResponse shortReply;
    // A reply that breaks off must not pass for a whole one: read comes to an end without the
    // missing bytes, and the package reports that it ran short.
    const auto package = received(cutShort(challengeReply(6)));
    shortReply.read(*package);
    EXPECT_TRUE(package->truncated());
}

TEST_F(HeroRecords, TheListsReadTheirOwnCountWidthsAndTheDefenceInMinutes) {
    // The part of a robot that the defence record and the ranking share, from id to slValue. The
    // rank goes out as -1, which stands for no place. What follows it differs: the defence adds
    // three fields, the ranking none.
    const auto robot = [](Packet& packet) -> Packet& {
        return packet.u32(7).string("Orla").u8(11).u8(30).u32(1210).string("Recruit").u32(-1).u32(3900);
    };
    Packet defence(0x4343);
    // The defence counts its robots in four bytes. After the shared part come the beaten byte, the
    // outcome as a signed byte and the age in minutes, so 3 on the wire is read as 3 * 60 = 180
    // seconds.
    robot(defence.u32(1)).u8(0).u8(uint8_t(-2)).u32(3);
    // The player's own points, title, rank and slValue close the packet, after the robots.
    defence.u32(1600).string("Squire").u32(4).u32(4200);
    PKRobotDefendResponse record;
    ASSERT_TRUE(readsWhole(record, defence));
    ASSERT_EQ(record.robots.size(), 1u);
    EXPECT_EQ(record.robots[0].elapsedSeconds, 180);
    EXPECT_EQ(record.robots[0].defenceResult, -2);
    // The rank of -1 from the shared part is what makes ranked() false.
    EXPECT_FALSE(record.robots[0].ranked());
    EXPECT_EQ(record.myData.rank, 4);
    EXPECT_EQ(record.myData.slValue, 4200u);

    Packet ranking(0xD033);
    // Here the count is a single byte. Read with the defence's four-byte count, the first bytes of
    // the robot's id would be taken for part of the count and the rest would slip.
    robot(ranking.u8(1));
    ranking.u32(1600).string("Squire").u32(4).u32(4200);
    PKRobotRankingListResponse list;
    ASSERT_TRUE(readsWhole(list, ranking));
    EXPECT_EQ(list.robots.at(0).name, "Orla");

    PKRobotResultResponse result;
    // The own change is a signed 32-bit number sent low byte first: fb ff ff ff is -5. The first
    // byte is the outcome, and 1 is not a win.
    ASSERT_TRUE(readsWhole(
        result,
        Packet(0x4348).u8(1).u32(90).bytes(fromHex("fbffffff")).string("Bram").u32(80).u32(5).string("")));
    EXPECT_EQ(result.myChange, -5);
    EXPECT_FALSE(result.won());
    EXPECT_EQ(std::tuple(result.myPoints, result.opponentName, result.opponentPoints, result.opponentChange),
              std::tuple(90u, "Bram", 80u, 5));
}

/// The demo role, old enough for the hall, with the hall open on its challenge tab.
class HeroHall : public InGame {
protected:
    // The level is raised before the hall is opened, since the hall asks for an age that the demo
    // role lacks. The wait lets the first challenge list arrive, so each test starts with its rows
    // drawn.
    void SetUp() override {
        InGame::SetUp();
        user().setLevel(30);
        MailRepair::openPKRobot();
        waitForReplies();
        ASSERT_NE(frame(), nullptr);
    }

    // Null while no hall is on screen. The duel tests use that to tell when the hall has closed
    // and when it has come back.
    PKRobotManage* frame() const { return findNode<PKRobotManage>(); }
    // Looked up afresh at each call and dereferenced unchecked, so it may be called only while the
    // challenge tab stands. The same holds for tab() and the tab it names.
    PKRobotChallenge& challenge() const { return *findNode<PKRobotChallenge>(); }
    template <typename Tab> Tab& tab() const { return *findNode<Tab>(); }

    std::string labelText(LayoutView view, const std::string& name) const { return view.textOf(name); }
    engine::Color3 colorOf(LayoutView view, const std::string& name) const {
        return view.get<qv_uiedit::UELabel>(name)->getLabel()->getColor();
    }
    void tapIn(LayoutView view, const std::string& name) { tap(*view.get(name)); }
    // Looks at direct children only and keeps their order, so a count of one proves that a label
    // or canvas was not filled twice.
    template <typename T> static std::vector<T*> childrenOf(const engine::Node& node) {
        std::vector<T*> found;
        for (engine::Node* child : node.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
        }
        return found;
    }
    /// The words of the rich-text view in the label; empty without one.
    std::string richTextIn(LayoutView view, const std::string& name) const {
        // The first rich-text child decides; the others are not looked at.
        for (engine::Node* child : view.get(name)->getChildren())
            if (const auto* shown = dynamic_cast<const TextShow*>(child))
                return shown->displayedText();
        return {};
    }
    /// Whether the label holds a rich-text view with its middle on the label's middle.
    bool holdsCentredText(LayoutView view, const std::string& name) const {
        const auto* label = view.get(name);
        if (!label)
            return false;
        // The first rich-text child settles the answer. Position and anchor are compared exactly,
        // so a text even slightly off the middle counts as not centred. For a label 100 wide and
        // 20 high the child must stand at (50, 10).
        for (engine::Node* child : label->getChildren())
            if (dynamic_cast<TextShow*>(child))
                return child->getAnchorPoint() == engine::Point{0.5f, 0.5f} &&
                       child->getPosition() == engine::Point{label->getContentSize().width * 0.5f,
                                                             label->getContentSize().height * 0.5f};
        return false;
    }

    /// From the challenge tab, a duel for the fee with the second robot of the third row, who stands on the
    /// duel map by his name once the countdown has closed the hall.
    void enterADuel() {
        // Rows hold five robots, so the second one of the third row has index 2 * 5 + 1 = 11. The
        // duel test finds that number as 0b in the request.
        tapIn(challenge().row(2), "zy1");
        // The first request only asks for the duel. The server answers with the fee question, and
        // confirming it sends the request again with the fee accepted.
        tap("qd");
        ASSERT_TRUE(waitForConfirm());
        EXPECT_THAT(confirmText(), HasSubstr("10 diamonds"));
        confirm();
        waitForMap();
        ASSERT_EQ(userData().mapKind, MapKind::RobotHall);
        // The opponent is taken from the server's own duel map, not from the hall's list, because
        // his id there is what finds his unit on the client. An empty map leaves both ids at zero
        // and the wait below then fails.
        std::string name;
        server.with([&](sample::Realm& realm) {
            const auto& players = realm.state<sample::World>().regions[sample::kRobotDuelMap].players;
            if (!players.empty()) {
                name = players.front().name;
                opponent_ = players.front().id();
                opponentRole_ = players.front().roleId;
            }
        });
        // The map is ready before the other player has appeared on it, so his unit is waited for
        // instead of being read at once.
        ASSERT_TRUE(runUntil([&] { return unit<Player>(opponent_) != nullptr; }, 3)) << name;
        EXPECT_EQ(unit<Player>(opponent_)->getPlayerName(), name);
        // The hall and the opponent's info close by themselves after the map has changed. Going on
        // earlier would leave them lying over the fight.
        ASSERT_TRUE(runUntil([this] { return frame() == nullptr && findNode<PKRobotInfoUI>() == nullptr; }));
    }
    /// The hall points of the duel's opponent, as his record has them.
    uint32_t opponentsPoints() {
        // Stays 0 when no sample player has the remembered role id, as before enterADuel has run.
        uint32_t points = 0;
        server.with([&](sample::Realm& realm) {
            if (const sample::SamplePlayer* player = sample::samplePlayer(opponentRole_))
                points = sample::standingOf(realm, *player).heroPoints;
        });
        return points;
    }

    // The id of the opponent on the duel map, by which his unit is found on the client. It is set
    // by enterADuel and belongs to that one duel.
    sample::Id opponent_{};
    // The opponent's lasting role id, by which his record is found on the server; the map id above
    // does not lead there.
    uint32_t opponentRole_ = 0;
};

TEST_F(HeroHall, TheChallengeTabDrawsItsRowsRewardsProgressAndCountdown) {
    saveScreenshot("hero_hall_challenge");
    const PKRobotChallenge& tab = challenge();
    // One line per row: the one state label that may show, and the robots drawn. The sample hall
    // has thirteen, so the rows hold 5, 5 and 3.
    const struct {
        int row;
        const char* visibleState;
        size_t robots;
    } rows[] = {{0, "lj", 5}, {1, "lj1", 5}, {2, "ydc", 3}};
    for (const auto& [row, visibleState, robots] : rows) {
        const LayoutView view = tab.row(row);
        ASSERT_TRUE(view) << row;
        // All three state labels are looked at for each row, so one left visible from another
        // state shows up as well as a missing one.
        for (const char* state : {"lj", "lj1", "ydc"})
            EXPECT_EQ(view.isVisible(state), std::string(state) == visibleState) << row << " " << state;
        // The first slot is named without a number and the later ones wj1 to wj4. In the last row,
        // with three robots, wj3 and wj4 must be hidden.
        for (size_t slot = 0; slot < 5; ++slot)
            EXPECT_EQ(view.isVisible(slot == 0 ? "wj" : numbered("wj", int(slot))), slot < robots)
                << row << slot;
    }
    // The second robot is beaten already.
    EXPECT_TRUE(tab.row(0).isVisible("zs1"));
    EXPECT_FALSE(tab.row(0).isVisible("zs"));
    // The first robot is the strongest of the sample's players below the ten on the ranking.
    EXPECT_EQ(tab.row(0).textOf("dj"), "LV." + std::to_string(sample::samplePlayers().at(10).level));
    EXPECT_EQ(tab.getRobotWithIndex(1, 0), tab.row(1).find("zy1"));

    // A squire's bar rises towards the points of a hero.
    EXPECT_EQ(std::tuple(textOf("junxian"), textOf("junxian1"), textOf("jingyan2")),
              std::tuple("Squire", "Hero", "1600/1700"));
    const LayoutView layout(tab.getSurface());
    // The width is cut to a whole number before the share is taken: 1600 of 1700 points is 16/17
    // of it. Taking the share first and cutting afterwards could give a different width.
    EXPECT_FLOAT_EQ(layout.sizeOf("jingyan1").width, std::trunc(layout.sizeOf("jingyan").width) * 16 / 17)
        << "the fill takes the share of the bar's full width";
    EXPECT_TRUE(layout.get("jingyan1")->isClipBounds()) << "the fill is cut to its share";
    EXPECT_EQ(textOf("cs"), "0");
    // The sample hall starts with 3725 seconds to go: one hour, two minutes and five seconds. The
    // test of the free change counts on the same figure.
    EXPECT_EQ(textOf("sj"), "01:02:05");
    // The label shows each second before it goes: the first tick still shows the value that came.
    runFrames(31);
    EXPECT_EQ(textOf("sj"), "01:02:05");
    // Thirty frames make one second of the countdown. The 31 frames before reached the first tick,
    // and these reach the second, which is the first to change the text.
    runFrames(30);
    EXPECT_EQ(textOf("sj"), "01:02:04");

    // The second robot of the first row is already beaten, so touching it opens nothing. The same
    // slot in the third row is not beaten and opens the info.
    tapIn(tab.row(0), "zy1");
    EXPECT_EQ(findNode<PKRobotInfoUI>(), nullptr);
    tapIn(tab.row(2), "zy1");
    ASSERT_NE(findNode<PKRobotInfoUI>(), nullptr);
    saveScreenshot("hero_hall_opponent");
    EXPECT_EQ(textOf("tx2"), tab.reply()->groups[2].robots[1].name);
    EXPECT_EQ(textOf("ph"), "5");

    // Each side: the level in yellow over the profession's name, in the middle of its label, and the
    // profession's picture upright in the middle of its canvas.
    const PKRbotData& robot = tab.reply()->groups[2].robots[1];
    EXPECT_EQ(textOf("tx"), user().getPlayerName());
    const LayoutView info(findNode<PKRobotInfoUI>()->getSurface());
    // The two halves of the info screen, the player's and the robot's, follow the same rules on
    // different names, so one loop checks both.
    const struct {
        const char* label;
        const char* canvas;
        int level;
        uint8_t profession;
    } sides[] = {{"tx1", "zy", int(user().getLevel()), uint8_t(user().getPro())},
                 {"tx3", "zy1", int(robot.level), robot.profession}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.label);
        EXPECT_TRUE(holdsCentredText(info, side.label));
        // Exactly one text per label: a second would lie over the first.
        const auto views = childrenOf<TextShow>(*info.get(side.label));
        ASSERT_EQ(views.size(), 1u);
        const std::string level = "LV." + std::to_string(side.level);
        const std::string profession = PublicConst::getInstance()->getRecommendProfession(side.profession);
        EXPECT_THAT(views[0]->displayedText(), HasSubstr(level));
        EXPECT_THAT(views[0]->displayedText(), HasSubstr(profession));
        const qv::AttributedString& shown = views[0]->getLayer()->getText();
        // The level comes first in the text, so the colour of character 0 is the level's.
        // 0xFFFFFF00 is opaque yellow with the alpha in the top byte.
        EXPECT_EQ(shown.attributeAt(0).color.toARGB(), 0xFFFFFF00u) << "the level is yellow";
        EXPECT_EQ(views[0]->getLayer()->getAnchor(), qv::TextAnchor::Center);
        const auto pictures = childrenOf<engine::Sprite>(*info.get(side.canvas));
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_THAT(pictures[0]->getTexture()->getPath(),
                    HasSubstr("big_picture/bui/pro/" + std::to_string(int(side.profession)) + ".png"));
        // The negative vertical scale is what turns the picture upright; a positive one would show
        // it upside down.
        EXPECT_LT(pictures[0]->getScaleY(), 0);
        const engine::Size room = info.get(side.canvas)->getContentSize();
        EXPECT_EQ(pictures[0]->getPosition(), engine::Point(room.width / 2, room.height / 2));
    }
}

TEST_F(HeroHall, TheChallengeTabShowsAnEndlessCountdownAndAFullBarPastTheTop) {
    // Progress 30 of 20, and no time to count down.
    server.replyTo(0x4340, Packet(0x4341)
                               .u32(100)
                               .string("Squire")
                               .string("Knight")
                               .u16(30)
                               .u16(20)
                               .u32(2)
                               .u8(1)
                               .u32(-1)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .u16(24)
                               .u16(24)
                               .u16(24)
                               .u32(10)
                               .u8(0)
                               .string(""));
    // A tab that is already shown asks nothing when touched again. Going to the ranking and back
    // makes the hall send 0x4340 once more, and so fetches the reply set above.
    tap("paihang");
    waitForReplies();
    tap("tiaozhan");
    waitForReplies();
    EXPECT_EQ(textOf("jingyan2"), "30/20");
    const LayoutView layout(challenge().getSurface());
    // 30 of 20 would be one and a half times the bar. The fill stops at the full width, while the
    // label still gives the true numbers.
    EXPECT_EQ(layout.sizeOf("jingyan1").width, layout.sizeOf("jingyan").width);
    EXPECT_EQ(textOf("sj"), "00:00:00");
    // The ticks that pass here must not carry the label below zero, nor count the -1 in the reply
    // further down.
    runFor(3);
    EXPECT_EQ(textOf("sj"), "00:00:00");
    EXPECT_EQ(challenge().reply()->refreshSeconds, -1);
    // With no robots in the list even the first slot of each row is hidden, though the sample's
    // list had filled them before.
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(challenge().row(row).isVisible("wj")) << row;

    // A later list of six shows the slots again, and one without a top shows the points alone.
    push(challengeReply(6, "Top title"));
    for (size_t slot = 0; slot < 5; ++slot)
        EXPECT_TRUE(challenge().row(0).isVisible(slot == 0 ? "wj" : numbered("wj", int(slot)))) << slot;
    // Six robots fill the first row and leave one for the second: its first slot shows and its
    // second stays hidden.
    EXPECT_TRUE(challenge().row(1).isVisible("wj"));
    EXPECT_FALSE(challenge().row(1).isVisible("wj1"));
    // This reply has a progress of 0 of 0. There is no next title to rise to, so the bar goes and
    // the label shows a single number in place of a pair.
    EXPECT_FALSE(layout.isVisible("jingyan"));
    EXPECT_EQ(textOf("jingyan2"), "0");
    EXPECT_EQ(textOf("yldwz1"), "Top title");
}

// Each robot's slot shows the picture of its profession and the head frame of its two frame bytes, upright
// at the centre of its box; a refused list leaves the rows as they were drawn.
TEST_F(HeroHall, ARobotsPicturesFollowItsProfessionAndFrameBytes) {
    // One robot per profession, each with another pair of frame bytes. The picture's file name
    // carries the profession number, while the head frame depends on both bytes: 0 with 1 gives
    // tx59, and 3 with 1 gives tx58.
    const struct {
        uint8_t profession;
        uint8_t frameA;
        uint8_t frameB;
        const char* frame;
    } robots[] = {
        {1, 0, 1, "tx59.png"}, {11, 3, 1, "tx58.png"}, {21, 0, 0, "tx56.png"}, {31, 3, 2, "tx57.png"}};
    Packet reply(0x4341);
    reply.u32(100).string("Squire").string("Knight").u16(0).u16(0).u32(-1).u8(2).u32(60);
    // The count has to match the robots written below, or the reader would take the closing string
    // for part of a robot.
    reply.u8(0).u8(1).u8(2).u16(24).u16(36).u16(24).u32(4200).u8(std::size(robots));
    for (const auto& robot : robots) {
        // This writes the same fields as challengeRobot, only with the profession and the frame
        // bytes taken from the table.
        reply.u32(1).string("R").u8(robot.profession).u8(20).u32(900).string("Recruit").u32(40).u32(2500);
        reply.u8(0).u8(robot.frameA).u8(robot.frameB);
    }
    push(reply.string(""));
    const LayoutView row = challenge().row(0);
    // Gives the first child of the box as a sprite, or null when the box is missing, empty or
    // holds something else. It checks scale and position on the way, and the caller must still
    // assert that a picture came back.
    const auto pictureIn = [&](const std::string& box) -> const engine::Sprite* {
        const engine::Node* holder = row.get(box);
        if (!holder || holder->getChildren().empty())
            return nullptr;
        const auto* sprite = dynamic_cast<const engine::Sprite*>(*holder->getChildren().begin());
        if (sprite) {
            EXPECT_LT(sprite->getScaleY(), 0) << box;
            EXPECT_EQ(sprite->getPosition(),
                      engine::Point(holder->getContentSize().width / 2, holder->getContentSize().height / 2))
                << box;
        }
        return sprite;
    };
    for (size_t slot = 0; slot < std::size(robots); ++slot) {
        SCOPED_TRACE(slot);
        // The slots count from an unnumbered first one: zyxs, zyxs1, zyxs2, zyxs3.
        const std::string suffix = slot == 0 ? "" : std::to_string(slot);
        const engine::Sprite* profession = pictureIn("zyxs" + suffix);
        const engine::Sprite* frame = pictureIn("txx" + suffix);
        ASSERT_TRUE(profession && frame);
        EXPECT_THAT(profession->getTexture()->getPath(),
                    testing::EndsWith("yld/yld" + std::to_string(robots[slot].profession) + ".png"));
        EXPECT_THAT(frame->getTexture()->getPath(),
                    testing::EndsWith(std::string("yld/") + robots[slot].frame));
        EXPECT_EQ(row.get("zyxs" + suffix)->getChildrenCount(), 1) << "the last list's picture is taken away";
    }

    // The second argument is the result byte. As it is not 0, the string is read as a message and
    // no robots are looked for behind it.
    push(Packet(0x4341, 1).string("The hall is closed."));
    EXPECT_EQ(warningLine(), "The hall is closed.");
    EXPECT_EQ(challenge().row(0).textOf("mz"), "R");
    // The last list that was drawn had four robots, so the fifth slot must still be hidden. The
    // refusal neither cleared the rows nor brought back the five of the first list.
    EXPECT_FALSE(challenge().row(0).isVisible("wj4"));
}

// The words shown must come without the tags, which proves that the string was read as markup and
// not put into the box as it stands.
TEST_F(HeroHall, TheTermsOfNewRobotsAreTheServersMarkup) {
    push(Packet(0x4347).string("<f color=\"ffffff00\">New robots for 20 diamonds?</f>"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "New robots for 20 diamonds?");
}

// A refused claim is warned and leaves the chest to claim; the change's terms and its outcome are shown
// whatever their result.
TEST_F(HeroHall, ARefusedClaimKeepsItsChestAndTheChangesRepliesShowWhateverTheirResult) {
    // Makes sure that the row is claimable to begin with; otherwise the checks after the refusal
    // would say nothing.
    ASSERT_TRUE(challenge().row(0).isVisible("lj"));
    push(Packet::refusal(0x434C, "The chest is locked."));
    EXPECT_EQ(warningLine(), "The chest is locked.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_TRUE(challenge().row(0).isVisible("lj"));
    EXPECT_FALSE(challenge().row(0).isVisible("ydc"));
    // The stored reply must stay as it was, not only the labels, because a later redraw or claim
    // goes by the stored state.
    EXPECT_EQ(challenge().reply()->groups[0].state, PKRobotGroup::kClaimable);

    // Both replies carry a refusing result here. The outcome 0x434A is still shown as a warning,
    // and the terms 0x4347 still open their question.
    push(Packet::refusal(0x434A, "No robots today."));
    EXPECT_EQ(warningLine(), "No robots today.");
    push(Packet::refusal(0x4347, "Change them all?"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Change them all?");
}

TEST_F(HeroHall, RowRewardsAreClaimedAndANewSetIsAskedForAfterAWarning) {
    // A claimable row asks first, and cancelling sends nothing.
    tap("button1");
    ASSERT_TRUE(waitForConfirm());
    // This question comes from the client itself, before the server is asked for its terms. That
    // is why cancelling leaves no 0x4346 behind.
    EXPECT_THAT(confirmText(), HasSubstr("row reward is still waiting"));
    cancel();
    EXPECT_FALSE(server.received(0x4346));

    tapIn(challenge().row(0), "lj");
    // The body is the row's number counted from zero, so the first row sends 00.
    EXPECT_EQ(server.next(0x434B).body, fromHex("00"));
    waitForReplies();
    // The claim reply alone moves the row from lj to ydc; the list is not asked for again by the
    // test.
    EXPECT_TRUE(challenge().row(0).isVisible("ydc"));
    EXPECT_FALSE(challenge().row(0).isVisible("lj"));
    EXPECT_THAT(warningLine(), HasSubstr("Squire's chest")) << "the claim says what came";
    // A row that the list lacks changes nothing.
    push(Packet(0x434C).u8(7));
    // The rows are numbered 0 to 2, so 7 matches none. The reply must be passed over without
    // touching a neighbouring row.
    EXPECT_TRUE(challenge().row(1).isVisible("lj1"));

    // Name and diamonds are noted before the change, as both are compared with what comes after
    // it.
    const std::string before = challenge().reply()->groups[0].robots[0].name;
    const uint32_t diamonds = clientView(*this).figures.diamonds;
    // The first row's chest has been claimed, so the button now goes straight to the terms: 0x4346
    // asks for them, and confirming the question sends 0x4349 for the change itself.
    tap("button1");
    EXPECT_TRUE(server.received(0x4346));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("20 diamonds"));
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x4349));
    EXPECT_THAT(warningLine(), HasSubstr("New robots"));
    EXPECT_NE(challenge().reply()->groups[0].robots[0].name, before);
    // The price is compared in two places: what the client shows and what the server has recorded.
    // A client that only lowered its own figure would fail the second.
    EXPECT_EQ(clientView(*this).figures.diamonds, diamonds - 20);
    EXPECT_EQ(recordedView(server).figures.diamonds, diamonds - 20);

    // Without the diamonds the robots stay.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 19; });
    // Nineteen diamonds are one short of the price of twenty, so this tries the very edge of what
    // can be paid.
    const std::string kept = challenge().reply()->groups[0].robots[0].name;
    tap("button1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few diamonds.");
    EXPECT_EQ(challenge().reply()->groups[0].robots[0].name, kept);
    // The server's own count is read again: a change that was turned down must not have taken the
    // nineteen either.
    uint32_t left = 0;
    server.with([&](sample::Realm& realm) { left = realm.state<sample::Role>().diamonds; });
    EXPECT_EQ(left, 19u);

    // The chest of a row shows what it holds, over the hall.
    tapIn(challenge().row(1), "baoxiangtu");
    // The chest's contents are asked for by row number, 01 for the second row, and the answer
    // opens the item detail.
    EXPECT_EQ(server.next(0x434F).body, fromHex("01"));
    waitForReplies();
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
    EXPECT_TRUE(showsText("Hero's chest"));
}

TEST_F(HeroHall, TheChangeIsFreeOnceItsCountdownHasRunOutAndTheCountdownStartsAgain) {
    // While the first row's chest waits, the hall asks about it before the terms.
    const auto askTerms = [this] {
        // Leaves the terms box open for the caller to read and answer. Whether the chest question
        // comes first depends on the state of the first row, so the text of the box decides and
        // not a fixed number of confirmations.
        tap("button1");
        ASSERT_TRUE(waitForConfirm());
        if (confirmText().find("row reward") != std::string::npos)
            confirm();
        // The terms are the server's answer and arrive after the chest question has been
        // confirmed. Until then the box may be gone or still hold the old text, so the wait is for
        // the words of the terms.
        ASSERT_TRUE(runUntil([this] { return confirmText().find("Change all") != std::string::npos; }));
    };
    const uint32_t diamonds = clientView(*this).figures.diamonds;
    EXPECT_EQ(textOf("sj").substr(0, 5), "01:02");

    // A minute and more before its time the change still costs.
    server.advance(3600);
    // Of the 3725 seconds 3600 have gone, which leaves about two minutes: the change has its price
    // still.
    askTerms();
    EXPECT_THAT(confirmText(), HasSubstr("20 diamonds"));
    // Cancelled so that the next round starts without a box on screen, and to show that reading
    // the terms buys nothing.
    cancel();
    EXPECT_FALSE(server.received(0x4349));

    // Together with the hour before, this makes 3600 + 125 = 3725 seconds, the whole countdown.
    server.advance(125);
    askTerms();
    EXPECT_EQ(confirmText(), "Change all thirteen robots for free?");
    const std::string before = challenge().reply()->groups[0].robots[0].name;
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x4349));
    EXPECT_THAT(warningLine(), HasSubstr("New robots"));
    EXPECT_NE(challenge().reply()->groups[0].robots[0].name, before);
    // A free change must leave the diamonds alone both on the client and in the server's record.
    EXPECT_EQ(clientView(*this).figures.diamonds, diamonds);
    EXPECT_EQ(recordedView(server).figures.diamonds, diamonds);
    // A change starts a fresh countdown of three hours; it does not carry on from where the old
    // one ended.
    EXPECT_EQ(textOf("sj"), "03:00:00") << "until the next free change";
    saveScreenshot("hero_hall_after_a_free_change");

    // The next one costs again.
    askTerms();
    EXPECT_THAT(confirmText(), HasSubstr("20 diamonds"));
}

TEST_F(HeroHall, TheRankingMarksMedalsAndTheOwnRowAndDuelsByRow) {
    tap("paihang");
    waitForReplies();
    saveScreenshot("hero_hall_ranking");
    EXPECT_TRUE(showsText("Profession")) << "the columns are named as on the other boards";
    EXPECT_FALSE(showsText("Calling"));
    auto& ranking = tab<PKRobotRankingList>();
    // Ten of the sample's players and the player's own role share the ranking, which makes eleven
    // rows.
    ASSERT_EQ(ranking.rowCount(), 11u);
    // Here the medals stand in the middle of the place column.
    for (size_t medalled = 0; medalled < 3; ++medalled) {
        const engine::Node* column = ranking.row(medalled).get("1");
        // The column can have other children beside the medal, so the last one that is a UI
        // component is taken.
        const engine::Node* medal = nullptr;
        for (const engine::Node* child : column->getChildren())
            medal = dynamic_cast<const ui::UIComponent*>(child) ? child : medal;
        ASSERT_TRUE(medal) << medalled;
        // Places 1, 2 and 3 take frames 20, 21 and 22 of the atlas image.
        const auto* shown = dynamic_cast<const ui::UIComponent*>(medal)->getLayerRect();
        // The wanted picture is cut from the same atlas by its frame number, and the regions are
        // compared. A medal from a neighbouring frame, such as gold and silver exchanged, would
        // fail.
        const auto wanted = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
            "atlas_game/output/game1.xml", "youjian", int(medalled) + 20, qv::UILayerStyle{10}, 8);
        ASSERT_TRUE(shown && wanted) << medalled;
        EXPECT_EQ(shown->region, wanted->region) << medalled;
        EXPECT_EQ(medal->getAnchorPoint(), (engine::Point{0.5f, 0.5f})) << medalled;
        EXPECT_EQ(medal->getPosition(),
                  (engine::Point{column->getContentSize().width / 2, column->getContentSize().height / 2}))
            << medalled;
    }
    // From the fourth place on, the place is written as a number: row 3 counted from zero is place
    // 4.
    EXPECT_EQ(ranking.row(3).textOf("1"), "4");
    // The rows lie one template height apart from the pane's corner.
    const float height = ranking.layout().get("1")->getContentSize().height;
    EXPECT_EQ(ranking.row(0).root()->getPosition(), engine::Point());
    // Two rows down means twice the height of the template, with no gap between the rows.
    EXPECT_EQ(ranking.row(2).root()->getPosition(), (engine::Point{0, 2 * height}));
    // The player stands at place 5.
    EXPECT_EQ(textOf("tx3"), "5");
    // Place 5 is row 4 counted from zero. The player cannot duel himself, so his row has no
    // button.
    EXPECT_FALSE(ranking.row(4).isVisible("qd"));
    for (const char* column : {"1", "2", "3", "4", "5"})
        EXPECT_EQ(colorOf(ranking.row(4), column), engine::Color3::fromRgb(0xF09600)) << column;
    // The other rows keep their template's colours, which are neither the own row's nor white.
    const LayoutView pattern = ranking.layout().inside("1");
    for (const char* column : {"1", "2", "5"}) {
        // Guards the comparison below: if the template were white, a row whose colours had been
        // reset to white would pass for an unchanged one.
        ASSERT_NE(colorOf(pattern, column), engine::Color3::fromRgb(rgb::kWhite)) << column;
        EXPECT_EQ(colorOf(ranking.row(5), column), colorOf(pattern, column)) << column;
    }

    // The tab already shown asks nothing again.
    server.forgetRequests();
    tap("paihang");
    waitForReplies();
    EXPECT_FALSE(server.received(0xD032));

    // Row 7 is place 8. The player's own row stands above it at index 4, so the robot there is the
    // sample's player with index 6 and not 7.
    tapIn(ranking.row(7), "qd");
    ASSERT_NE(findNode<PKRobotInfoUI>(), nullptr);
    // The robot at place 8, the seventh of the sample's players by their points, beside the player at place
    // 5; each with the points of its record.
    const sample::SamplePlayer& eighth = sample::samplePlayers().at(6);
    // Power and points are read from the server here, so the test does not depend on fixed figures
    // for the sample's players.
    uint32_t power = 0;
    uint32_t points = 0;
    server.with([&](sample::Realm& realm) {
        power = sample::rolePower(realm);
        points = sample::standingOf(realm, eighth).heroPoints;
    });
    EXPECT_EQ(std::tuple(textOf("tx2"), textOf("ph1"), textOf("jf1"), textOf("sl1")),
              std::tuple(eighth.name, "8", std::to_string(points), std::to_string(eighth.power())));
    EXPECT_EQ(std::tuple(textOf("ph"), textOf("jx"), textOf("jf"), textOf("sl")),
              std::tuple("5", "Squire", "1600", std::to_string(power)));
    tap("qd");
    // The request holds three parts: 01 for the ranking as the source, the row 7 as four bytes
    // with the low one first, and 00 because no fee has been accepted yet.
    EXPECT_EQ(server.next(0xD031).body, fromHex("010700000000"));
}

TEST_F(HeroHall, OnTheRankingOnlyARowsDuelButtonOpensItsRobot) {
    // Over layouts whose rows take touches beside their button, such a touch still opens nothing.
    useContraryLayouts(Contrary::On);
    tap("paihang");
    waitForReplies();
    auto& ranking = tab<PKRobotRankingList>();
    ASSERT_EQ(ranking.rowCount(), 11u);
    // These cells belong to the same row as the button that opens the info further down, so the
    // row itself is one that can be dueled.
    for (const char* column : {"1", "2", "4"}) {
        tapIn(ranking.row(7), column);
        // One frame lets a screen that had wrongly been asked for appear before it is looked for.
        runFrames(1);
        EXPECT_EQ(findNode<PKRobotInfoUI>(), nullptr) << column;
    }
    tapIn(ranking.row(7), "qd");
    ASSERT_NE(findNode<PKRobotInfoUI>(), nullptr);
    EXPECT_EQ(textOf("ph1"), "8");
}

// A defence record lists more rows than a byte counts: the duel names the one shown, and its fee question is
// the server's markup.
TEST_F(HeroHall, TheDuelOfADefenceRecordPastAByteNamesItsOwnRow) {
    // The info is opened by itself, without the hall's record, as only the source and the row
    // number matter to the request. The robot takes the player's own profession so that the screen
    // has a real one to name and draw.
    PKRbotData robot;
    robot.profession = uint8_t(user().getPro());
    openScreen(PKRobotInfoUI::node(PKRobotInfoUI::kFromDefence, 300, My_PKRbotData{}, robot));
    runFrames(2);
    server.replyTo(0xD031, Packet(0xD035).string("<f color=\"ffffff00\">Pay 5 diamonds?</f>"));
    tap("qd");
    // 02 names the defence record as the source. Row 300 is 0x012C and goes out as 2c 01 00 00;
    // squeezed into one byte it would have become 300 - 256 = 44.
    EXPECT_EQ(server.next(0xD031).body, fromHex("022c01000000"));
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Pay 5 diamonds?");
    const auto* box = findNode<PopUpUI>();
    ASSERT_TRUE(box && box->getOkAction() && box->getCancelAction());
    // The action names tell the two answers apart: the OK button carries the one that pays the
    // fee, the other button a plain way back.
    EXPECT_EQ(box->getOkAction()->toString(), "pkrobotfee");
    EXPECT_EQ(box->getCancelAction()->toString(), "back");
    cancel();
    runFrames(2);
    EXPECT_FALSE(server.received(0xD031)) << "turning the fee down asks for no duel";
    // Turning the fee down has left the info open, so the duel can be asked for again from the
    // same screen. The request is the first one once more, with its last byte at 0.
    tap("qd");
    EXPECT_EQ(server.next(0xD031).body, fromHex("022c01000000"));
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    confirm();
    // Source and row are the same as before; only the last byte has changed to 01, which says that
    // the fee is accepted.
    EXPECT_EQ(server.next(0xD031).body, fromHex("022c01000001"));

    // The other answer is a warning whatever its result byte, and leaves the info open.
    waitForReplies();
    push(Packet(0xD034).string("The robot is resting."));
    runFrames(1);
    EXPECT_EQ(warningLine(), "The robot is resting.");
    EXPECT_NE(findNode<PKRobotInfoUI>(), nullptr);

    // A fee question still open goes with the info when the screens are closed under it.
    push(Packet(0xD035).string("Pay 5 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    // The requests are cleared first, so the check at the end speaks only of what closing the
    // screens sent.
    server.forgetRequests();
    closeScreens();
    runFrames(2);
    EXPECT_EQ(findNode<PKRobotInfoUI>(), nullptr);
    // An empty text means that no question is open: the box went together with the info it
    // belonged to.
    EXPECT_EQ(confirmText(), "");
    EXPECT_FALSE(server.received(0xD031));
}

TEST_F(HeroHall, TheListTabsWaitForTheirLists) {
    // An empty set of replies leaves the request unanswered, so the wait sign can be seen while it
    // is up. With the usual answers it would soon be gone.
    server.replyTo(0xD032, std::vector<Packet>{});
    server.replyTo(0x4342, std::vector<Packet>{});
    for (const char* toggle : {"paihang", "fangshou"}) {
        SCOPED_TRACE(toggle);
        // Gives the wait sign of the previous tab time to run out. The assertion after it makes
        // sure that the sign seen next belongs to this tab.
        runFor(21);
        ASSERT_FALSE(netWaitShown());
        tap(toggle);
        runFrames(1);
        EXPECT_TRUE(netWaitShown());
    }
}

TEST_F(HeroHall, TheListTabsHideTheirRowTemplateAndLeaveTheirTouchesToTheFrame) {
    // Over layouts that show the template and whose surface, root and container take touches.
    useContraryLayouts(Contrary::On);
    for (const char* toggle : {"paihang", "fangshou"}) {
        tap(toggle);
        waitForReplies();
        const PKRobotTab* shown = frame()->currentTab();
        ASSERT_TRUE(shown && shown->getSurface()) << toggle;
        EXPECT_FALSE(shown->layout().isVisible("1")) << toggle << ": the row template";
        // Surface, root and container each have a switch of their own for touches, and the
        // contrary layouts turn them on. All three must be off, as one left on would take touches
        // meant for the frame.
        EXPECT_FALSE(shown->getSurface()->isTouchEnable()) << toggle;
        ASSERT_TRUE(shown->layout().mainRoot());
        EXPECT_FALSE(shown->layout().mainRoot()->isEnable()) << toggle;
        EXPECT_FALSE(shown->layout().get("totalcontainers")->isEnable()) << toggle;
    }
}

TEST_F(HeroHall, TheListTabsShowEveryRowOfAHiddenTemplateInAPaneOfRowsAlone) {
    // The rows are made from the template in these files. A row that took over its hidden state
    // would be there and yet not be seen.
    setVisibleInFile("yinlingdian/ui_yinglingdian1.gui.xml", "1", false);
    setVisibleInFile("yinlingdian/ui_yinglingdian2.gui.xml", "1", false);
    for (const char* toggle : {"paihang", "fangshou"}) {
        tap(toggle);
        waitForReplies();
        // The cast goes to the base that both list tabs share, so one loop can check the ranking
        // and the defence record. The row count must not be zero, or the loop over the rows would
        // prove nothing.
        const auto* shown = dynamic_cast<const PKRobotListTab*>(frame()->currentTab());
        ASSERT_TRUE(shown && shown->rowCount() > 0) << toggle;
        for (size_t index = 0; index < shown->rowCount(); ++index)
            EXPECT_TRUE(shown->row(index).root()->isVisible()) << toggle << ": row " << index;
        // The template that the layout puts in the pane goes with everything else in it.
        qv::UIScrollView* view = shown->layout().scrollView("nrk");
        ASSERT_NE(view, nullptr);
        // As many components as rows means that nothing else is left in the pane, neither the
        // template nor rows of an earlier drawing.
        EXPECT_EQ(size_t(view->getComponentCount()), shown->rowCount()) << toggle;
        EXPECT_EQ(shown->layout().get("1")->getParent(), nullptr) << toggle;
    }
}

TEST_F(HeroHall, TheRankingIsDrawnWhateverItsResultAndARefusalKeepsItsRows) {
    tap("paihang");
    waitForReplies();
    // A refusal over the shown list is not read as rows.
    push(Packet::refusal(0xD033, "Counting."));
    EXPECT_EQ(warningLine(), "Counting.");
    // The eleven rows and the place from before must stand: the message in the refusal has no
    // count or robots that could be read.
    EXPECT_EQ(tab<PKRobotRankingList>().rowCount(), 11u);
    EXPECT_EQ(textOf("tx3"), "5");

    // A whole list is drawn even when its result byte is not 0.
    Packet list(0xD033, 2);
    // Ranks are sent counted from zero, so 0 is the first place, while -1 says that there is none.
    // The list has one robot of each kind.
    list.u8(2).u32(9).string("Orla").u8(11).u8(30).u32(1210).string("Recruit").u32(0).u32(3900);
    list.u32(12).string("Brann").u8(12).u8(28).u32(1150).string("Recruit").u32(uint32_t(-1)).u32(3700);
    push(list.u32(1600).string("Squire").u32(uint32_t(-1)).u32(4200));
    EXPECT_EQ(tab<PKRobotRankingList>().rowCount(), 2u);
    const std::string calling = PublicConst::getInstance()->getRecommendProfession(11);
    // An empty profession name would make the comparison below pass against an empty cell.
    ASSERT_NE(calling, "");
    const LayoutView first = tab<PKRobotRankingList>().row(0);
    EXPECT_EQ(std::tuple(first.textOf("2"), first.textOf("3"), first.textOf("4"), first.textOf("5")),
              std::tuple("Orla", calling, "Recruit", "1210"));
    EXPECT_EQ(textOf("tx3"), "") << "the player has no place";
    // A robot without a place is not the player's, who has none either: it can still be challenged.
    const LayoutView unplaced = tab<PKRobotRankingList>().row(1);
    // Both the player and this robot have rank -1. A test for equal ranks alone would take the row
    // for the player's own and hide its button.
    EXPECT_TRUE(unplaced.isVisible("qd"));
    EXPECT_EQ(unplaced.textOf("1"), "");
    // Neither side without a place shows one in the info.
    tapIn(unplaced, "qd");
    ASSERT_NE(findNode<PKRobotInfoUI>(), nullptr);
    EXPECT_EQ(std::tuple(textOf("ph"), textOf("ph1"), textOf("tx2")), std::tuple("", "", "Brann"));
    tap("close");
    runFrames(2);
    ASSERT_EQ(findNode<PKRobotInfoUI>(), nullptr);

    // An empty ranking still shows the player's own standing.
    push(Packet(0xD033).u8(0).u32(1700).string("Knight").u32(2).u32(4200));
    // An empty list replaces the old rows instead of leaving them. The own rank 2 is shown as
    // place 3.
    EXPECT_EQ(tab<PKRobotRankingList>().rowCount(), 0u);
    EXPECT_EQ(std::tuple(textOf("tx1"), textOf("tx2"), textOf("tx3")), std::tuple("Knight", "1700", "3"));

    // A refusal can also come as the first answer after the tab is opened. The test goes over to
    // the defence and back, since the ranking would not ask again while it is shown.
    server.replyTo(0xD032, Packet::refusal(0xD033, "The ranking is being counted."));
    tap("fangshou");
    waitForReplies();
    tap("paihang");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The ranking is being counted.");
}

TEST_F(HeroHall, AFrameWithoutATabAsksNothingUntilATabIsTouched) {
    // The hall from SetUp is closed and the requests are forgotten, so whatever is received below
    // was sent by the new frame.
    frame()->setClosed();
    runFrames(2);
    server.forgetRequests();
    // With kNoTab the frame opens with no toggle chosen: currentTab() is null and no list is asked
    // for. The first touch on a toggle makes the tab and sends its request.
    mainScreenStack()->setMenuController(PKRobotManage::node(PKRobotManage::kNoTab), false);
    runFrames(2);
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->currentTab(), nullptr);
    EXPECT_FALSE(server.received(0x4340));
    tap("fangshou");
    EXPECT_TRUE(server.received(0x4342));
    waitForReplies();
    EXPECT_EQ(tab<PKRobotDefend>().rowCount(), 3u);

    // The toggle of the tab shown asks nothing and keeps the tab.
    const PKRobotTab* shown = frame()->currentTab();
    server.forgetRequests();
    tap("fangshou");
    runFrames(2);
    EXPECT_FALSE(server.received(0x4342));
    EXPECT_EQ(frame()->currentTab(), shown);
    // A second touch on a checked toggle could uncheck it, which would leave a tab showing with no
    // toggle lit.
    EXPECT_TRUE(LayoutView(frame()->getSurface()).isChecked("fangshou")) << "a touch does not lift it";
    frame()->setUIType(PKRobotManage::kDefence);
    runFrames(2);
    EXPECT_FALSE(server.received(0x4342)) << "the tab shown, asked for again, asks nothing";

    // A code outside the three keeps the tab shown; coming back to it asks again in the same tab.
    frame()->setUIType(7);
    EXPECT_EQ(frame()->currentTab(), shown);
    server.forgetRequests();
    frame()->setUIType(PKRobotManage::kDefence);
    // The pointer is the same as before, so the tab was kept and not built anew. Only its request
    // goes out a second time.
    EXPECT_EQ(frame()->currentTab(), shown);
    runFrames(2);
    EXPECT_TRUE(server.received(0x4342));
    waitForReplies();
    EXPECT_EQ(tab<PKRobotDefend>().rowCount(), 3u);
}

TEST_F(HeroHall, TheDefenceRecordOffersToAnswerOnlyALostDefence) {
    tap("fangshou");
    waitForReplies();
    saveScreenshot("hero_hall_defence");
    EXPECT_TRUE(showsText("Profession")) << "the columns are named as on the other boards";
    EXPECT_FALSE(showsText("Calling"));
    auto& record = tab<PKRobotDefend>();
    ASSERT_EQ(record.rowCount(), 3u);
    // The first robot won against the player's defence, which can be answered with a duel; the
    // second did not.
    EXPECT_TRUE(record.row(0).isVisible("qd"));
    EXPECT_FALSE(record.row(1).isVisible("qd"));
    EXPECT_THAT(record.row(0).textOf("5"), HasSubstr(" ago"));
    // The colour follows the sign: above zero is green and below zero red. The number keeps its
    // own minus, so a loss of 2 reads -2.
    EXPECT_THAT(PKRobotDefend::outcomeMarkup(3), HasSubstr("\"ff00ff00\">3<"));
    EXPECT_THAT(PKRobotDefend::outcomeMarkup(-2), HasSubstr("\"ffff0000\">-2<"));
    // The outcome and the value in its colour; the value's caption in the markup's own.
    EXPECT_EQ(PKRobotDefend::outcomeMarkup(3), "<f><a color=\"ff00ff00\">" + text({TextFile::UtilExt, 220}) +
                                                   "</a><p/><a>" + text({TextFile::UtilExt, 221}) +
                                                   "</a><a color=\"ff00ff00\">3</a></f>");
    EXPECT_TRUE(holdsCentredText(record.row(0), "6"));
    // Picks the last rich-text child of the cell, whose layer tells how the lines are set. The
    // centred box checked above says nothing about the lines inside it.
    const TextShow* outcome = nullptr;
    for (const engine::Node* child : record.row(0).get("6")->getChildren())
        outcome = dynamic_cast<const TextShow*>(child) ? dynamic_cast<const TextShow*>(child) : outcome;
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->getLayer()->getAnchor(), qv::TextAnchor::Center) << "its lines centred";
    // The rows lie one template height apart from the pane's corner, wherever the template stands.
    const float height = record.layout().get("1")->getContentSize().height;
    // The template must stand away from the corner in the layout; if it stood at the corner, rows
    // that wrongly kept its offset would pass too.
    ASSERT_NE(record.layout().get("1")->getPosition(), engine::Point());
    for (size_t index = 0; index < record.rowCount(); ++index)
        EXPECT_EQ(record.row(index).root()->getPosition(), (engine::Point{0, float(index) * height}))
            << index;

    // Outside the rows, no robot is touched.
    ui::UESurfaceNode* surface = record.getSurface();
    ASSERT_TRUE(surface && surface->getTouchListener());
    // The touch is handed straight to the listener with a component that lies in the layout but in
    // no row. The search for its row must come back empty and open nothing.
    surface->getTouchListener()->onTouchFromUEComp(surface, record.layout().get("tx1"));
    runFrames(2);
    EXPECT_EQ(findNode<PKRobotInfoUI>(), nullptr);

    // Any component of a row opens its robot.
    tap(*record.row(2).get("4"));
    ASSERT_NE(findNode<PKRobotInfoUI>(), nullptr);
    EXPECT_EQ(textOf("tx2"), "Ivo");
    const LayoutView info(findNode<PKRobotInfoUI>()->getSurface());
    EXPECT_TRUE(holdsCentredText(info, "tx1"));
    EXPECT_TRUE(holdsCentredText(info, "tx3"));
    tap("close");
    runFrames(2);
    ASSERT_EQ(findNode<PKRobotInfoUI>(), nullptr);

    // A touch that the row itself reports, as one on its own background, opens its robot too.
    auto* row = dynamic_cast<LayoutView::Component*>(record.row(1).root());
    // The row's root has to be a component itself, as the listener is given components and not
    // plain nodes.
    ASSERT_NE(row, nullptr);
    surface->getTouchListener()->onTouchFromUEComp(surface, row);
    runFrames(2);
    ASSERT_NE(findNode<PKRobotInfoUI>(), nullptr);
    EXPECT_EQ(textOf("tx2"), record.row(1).textOf("2"));
}

TEST_F(HeroHall, ADefenceRecordOffersItsDuelOnlyForALossNotYetAnswered) {
    tap("fangshou");
    waitForReplies();
    // The duel is offered when the robot is not yet beaten and the outcome is not above zero. An
    // outcome of 0 therefore counts as a loss, and beaten shuts the offer even after -2.
    const struct {
        uint8_t beaten;
        int8_t defenceResult;
        bool offered;
    } cases[] = {{0, -2, true}, {1, -2, false}, {0, 0, true}, {0, 3, false}, {1, 3, false}};
    Packet records(0x4343);
    // The count is four bytes wide in this packet, unlike the single byte of the ranking.
    records.u32(uint32_t(std::size(cases)));
    for (const auto& entry : cases) {
        records.u32(7).string("Orla").u8(11).u8(30).u32(1210).string("Recruit").u32(uint32_t(-1)).u32(3900);
        records.u8(entry.beaten).u8(uint8_t(entry.defenceResult)).u32(3);
    }
    push(records.u32(1600).string("Squire").u32(4).u32(4200));
    auto& record = tab<PKRobotDefend>();
    ASSERT_EQ(record.rowCount(), std::size(cases));
    for (size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(record.row(index).isVisible("qd"), cases[index].offered)
            << "beaten " << int(cases[index].beaten) << ", outcome " << int(cases[index].defenceResult);
        // Only an outcome above zero takes the caption 220; 0 and -2 share 219. The number stands
        // at the end of the text, with its sign.
        const std::string outcome = richTextIn(record.row(index), "6");
        EXPECT_THAT(outcome,
                    HasSubstr(text({TextFile::UtilExt, cases[index].defenceResult > 0 ? 220 : 219})));
        EXPECT_THAT(outcome, testing::EndsWith(std::to_string(cases[index].defenceResult))) << index;
    }
    const LayoutView first = record.row(0);
    // The age was sent as 3 minutes, is kept as 180 seconds, and is written out in minutes with
    // the closing words behind it.
    EXPECT_EQ(std::tuple(first.textOf("2"), first.textOf("3"), first.textOf("4"), first.textOf("5")),
              std::tuple("Orla", PublicConst::getInstance()->getRecommendProfession(11), "Recruit",
                         UtilExt::secondToString(180, TimeUnit::Minutes) + text({TextFile::UtilExt, 218})));
    EXPECT_EQ(std::tuple(textOf("tx1"), textOf("tx2"), textOf("tx3")), std::tuple("Squire", "1600", "5"));
}

TEST_F(HeroHall, ADuelGoesFromTheFeeQuestionThroughAFightOnTheDuelMapAndBackToTheHall) {
    ASSERT_NO_FATAL_FAILURE(enterADuel());
    // Two requests make one duel. Both name source 00, the challenge tab, and robot 0b, which is
    // 11; the first has a last byte of 00 and the second, sent by the confirmation, 01.
    EXPECT_EQ(server.next(0xD031).body, fromHex("000b00000000"));
    EXPECT_EQ(server.next(0xD031).body, fromHex("000b00000001"));
    // The auto-fight hunts monsters; the robot is the hero's to strike, with the basic attack of the OK
    // button, answering the box that a first blow at a player may ask, as a player would.
    auto* basic = dynamic_cast<SkillFast*>(user().getFast(UserData::kBasicAttackSlot));
    ASSERT_NE(basic, nullptr);
    // The lowest health is followed through the whole fight, since a single look at the end could
    // miss a blow if health has risen again.
    uint32_t lowestHp = user().getHP();
    // Fights in steps of a quarter second until the result appears, and gives up after 60. The
    // limit makes a duel that never ends fail in the assertion below instead of hanging the test.
    for (double spent = 0; !PKRobotResult::getInstance() && spent < 60; spent += 0.25) {
        if (!confirmText().empty())
            confirm();
        // The opponent is aimed at only while the hero lives and has no target, so a target
        // already held is not set again at each step.
        if (user().getHP() > 0 && !user().getAim())
            user().setAim(unit<Player>(opponent_));
        if (user().getHP() > 0)
            world().doSkillFast(basic, true, false);
        runFor(0.25);
        lowestHp = std::min(lowestHp, user().getHP());
    }
    ASSERT_NE(PKRobotResult::getInstance(), nullptr) << "the duel ends";
    // The result alone could also come from the hero's fall, so the robot's death is checked on
    // his unit as well.
    EXPECT_TRUE(unit<Player>(opponent_)->isDead()) << "the robot falls to the hero's blows";
    EXPECT_LT(lowestHp, user().getMaxHP()) << "the robot fights back";
    runFor(1);
    saveScreenshot("hero_hall_result");
    EXPECT_TRUE(isShown("zhankuang"));
    EXPECT_FALSE(isShown("zhankuang1"));
    // A win adds 12 to the 1600 points that the player came with.
    EXPECT_EQ(textOf("jf1"), "1612");
    EXPECT_EQ(textOf("jf2"), "up 12");
    // The word comes from the outcome of the duel and the number keeps the sign it was sent with,
    // so the loser's line holds both.
    EXPECT_EQ(textOf("jf4"), "down -5") << "the change as the server signs it";
    EXPECT_EQ(textOf("jf3"), std::to_string(opponentsPoints()));
    EXPECT_TRUE(showsText("Place 5: well fought."));

    // The hall is opened on top of the result, which stays beneath it. The first touch on close
    // therefore takes away the hall, and only the second closes the result and sends 0x434D to
    // leave the duel map.
    tap("b5");
    ASSERT_NE(frame(), nullptr);
    EXPECT_NE(PKRobotResult::getInstance(), nullptr);
    waitForReplies();
    tap("close");
    runFrames(2);
    EXPECT_FALSE(server.received(0x434D));
    tap("close");
    EXPECT_TRUE(server.next(0x434D).type != 0);
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    // Back in the open world the hall comes up by itself, on the challenge tab from which the duel
    // began.
    ASSERT_TRUE(runUntil([this] { return frame() != nullptr; }));
    EXPECT_EQ(frame()->getUIType(), PKRobotManage::kChallenge);
}

TEST_F(HeroHall, AHeroWhoDoesNotFightFallsRisesOnTheDuelMapAndLoses) {
    ASSERT_NO_FATAL_FAILURE(enterADuel());
    // Noted before the fall, because the points of both sides change when the duel ends.
    const uint32_t theirsBefore = opponentsPoints();
    ASSERT_TRUE(runUntil([&] { return user().getHP() == 0; }, 90))
        << "the robot strikes until the hero falls";
    // The hero rises on the duel map, and then the result tells of the fall.
    ASSERT_TRUE(runUntil([] { return PKRobotResult::getInstance() != nullptr; }, 3))
        << "the fall ends the duel";
    // The hero has full health again by the time the result is shown, which is why the wait above
    // looks for the moment of zero health first.
    EXPECT_EQ(user().getHP(), user().getMaxHP());
    runFor(1);
    saveScreenshot("hero_hall_defeat");
    EXPECT_FALSE(isShown("zhankuang"));
    EXPECT_TRUE(isShown("zhankuang1"));
    // A loss takes 5 points, 1600 - 5 = 1595, and the robot gains the 12 that a winning hero would
    // have had.
    EXPECT_EQ(textOf("jf1"), "1595");
    EXPECT_EQ(textOf("jf2"), "down -5");
    EXPECT_EQ(textOf("jf3"), std::to_string(theirsBefore + 12));
    EXPECT_EQ(textOf("jf4"), "up 12");
    uint32_t recorded = 0;
    server.with([&](sample::Realm& realm) { recorded = sample::heroPoints(realm); });
    // The server's record must agree with the points on the screen, for the player and for the
    // robot alike.
    EXPECT_EQ(recorded, 1595u);
    EXPECT_EQ(opponentsPoints(), theirsBefore + 12);
    EXPECT_TRUE(unit<Player>(opponent_) && !unit<Player>(opponent_)->isDead()) << "the robot still stands";

    // This button leaves at once: it closes the result and sends 0x434D without opening the hall
    // first.
    tap("b4");
    EXPECT_TRUE(server.next(0x434D).type != 0);
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
}

TEST_F(HeroHall, ADuelGivenUpByTheWayOutIsLostAsAFallLosesIt) {
    ASSERT_NO_FATAL_FAILURE(enterADuel());
    const uint32_t theirsBefore = opponentsPoints();
    // The hero must have been struck but still be alive. At zero health the duel would end as a
    // fall, and there would be nothing left to give up.
    ASSERT_TRUE(runUntil([&] { return user().getHP() < user().getMaxHP(); }, 20)) << "the robot strikes";
    ASSERT_GT(user().getHP(), 0u);
    // The hall's own entry, which inside the duel offers to give it up.
    RoadWalker walker(*this);
    walker.openMainMenu();
    // The entry lies inside a submenu that takes time to open, so yld is waited for before it is
    // touched.
    ASSERT_TRUE(tap("5"));
    ASSERT_TRUE(waitFor("yld"));
    runFor(1);
    ASSERT_TRUE(tap("yld"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Give up this duel"));
    confirm();
    // Giving up sends the same 0x434D as leaving after a result; the server knows from the
    // unfinished duel that it counts as lost.
    EXPECT_TRUE(server.next(0x434D).type != 0);
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    EXPECT_TRUE(runUntil([&] { return warningLine() == "You gave up the duel and lost 5 points."; }, 3))
        << warningLine();

    // The hall comes back with the points that a lost duel leaves.
    ASSERT_TRUE(runUntil([this] { return frame() != nullptr; }));
    // The hall appears before its new list does, and the progress label is right only once that
    // list has come.
    waitForReplies();
    EXPECT_EQ(textOf("jingyan2"), "1595/1700");
    saveScreenshot("hero_hall_after_giving_up");
    uint32_t recorded = 0;
    server.with([&](sample::Realm& realm) { recorded = sample::heroPoints(realm); });
    EXPECT_EQ(recorded, 1595u);
    EXPECT_EQ(opponentsPoints(), theirsBefore + 12);
    // Nothing of the duel given up comes after.
    runFor(5);
    // A result arriving late would open over the hall, and a second settling would take another 5
    // points and leave 1590.
    EXPECT_EQ(PKRobotResult::getInstance(), nullptr);
    server.with([&](sample::Realm& realm) { recorded = sample::heroPoints(realm); });
    EXPECT_EQ(recorded, 1595u);
}

TEST_F(HeroHall, TheResultShowsWinLossAndOtherOutcomesByTheirRules) {
    // The same changes, 3 for the player and -3 for the opponent, go out with each result. Word
    // and colour must follow the result byte and not the sign: result 1 gives "down 3" and "up
    // -3". Result 2 is worded like a loss but shows neither of the two banners.
    const struct {
        uint8_t result;
        bool win;
        bool loss;
        const char* mine;
        Rgb mineColour;
        const char* theirs;
        Rgb theirColour;
    } cases[] = {{0, true, false, "up 3", rgb::kGreen, "down -3", rgb::kRed},
                 {1, false, true, "down 3", rgb::kRed, "up -3", rgb::kGreen},
                 {2, false, false, "down 3", rgb::kRed, "up -3", rgb::kGreen}};
    for (const auto& [result, win, loss, mine, mineColour, theirs, theirColour] : cases) {
        push(Packet(0x4348).u8(result).u32(50).u32(3).string("Bram").u32(60).u32(-3).string(""));
        PKRobotResult* shown = PKRobotResult::getInstance();
        ASSERT_NE(shown, nullptr);
        const LayoutView view(shown->getSurface());
        EXPECT_EQ(view.isVisible("zhankuang"), win) << int(result);
        EXPECT_EQ(view.isVisible("zhankuang1"), loss) << int(result);
        EXPECT_EQ(view.textOf("jf2"), mine) << int(result);
        EXPECT_EQ(colorOf(view, "jf2"), engine::Color3::fromRgb(mineColour)) << int(result);
        EXPECT_EQ(view.textOf("jf4"), theirs) << int(result);
        EXPECT_EQ(colorOf(view, "jf4"), engine::Color3::fromRgb(theirColour)) << int(result);
        EXPECT_EQ(std::tuple(view.textOf("jf1"), view.textOf("name2"), view.textOf("jf3")),
                  std::tuple("50", "Bram", "60"));
        EXPECT_EQ(view.textOf("name1"), user().getPlayerName());
        // Closing each result sends the request to leave. It also clears the screen, so the next
        // case is not read from the result before it.
        tap("b4");
        EXPECT_TRUE(server.next(0x434D).type != 0) << int(result);
        runFrames(2);
    }
    // The server's word on the ranking is markup of its own.
    push(Packet(0x4348).u8(0).u32(50).u32(3).string("Bram").u32(60).u32(-3).string(
        "<f color=\"ff00ff00\">Place 3, rising</f>"));
    ASSERT_NE(PKRobotResult::getInstance(), nullptr);
    EXPECT_TRUE(showsText("Place 3, rising"));
    // Looks for the raw opening tag, which would be on screen if the markup had been shown as
    // plain text.
    EXPECT_FALSE(showsText("<f color"));
    EXPECT_TRUE(holdsCentredText(LayoutView(PKRobotResult::getInstance()->getSurface()), "junxian001"));

    // The role bag opens over the result, which waits hidden beneath it; a clean-up of the screens closes
    // the result without leaving the duel map.
    GameMenu::current()->openRoleBag(nullptr);
    runFrames(2);
    ASSERT_NE(PKRobotResult::getInstance(), nullptr);
    EXPECT_FALSE(PKRobotResult::getInstance()->isVisible());
    // Unlike the b4 button, this way of closing must not ask to leave the map, so no 0x434D may
    // follow.
    closeScreens();
    runFrames(2);
    EXPECT_EQ(PKRobotResult::getInstance(), nullptr);
    EXPECT_FALSE(server.received(0x434D));
}

} // namespace
} // namespace test
