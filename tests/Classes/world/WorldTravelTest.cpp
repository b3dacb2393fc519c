/*
 * Drives the hero between maps against a scripted in-process server and checks what survives, what
 * is refused and what ends the journey. A journey starts with setAutoRun: the client asks for a
 * way with 0x9300, is given a leg in 0x9301, asks to change maps with 0x9004, and is answered by
 * 0x9005 and a map entry. The tests either let this exchange run or replace a reply with replyTo,
 * or they push single packets at the client and look at the hero, the automatic fighting and the
 * waiting screen. Checks right after push rely on the packet having been handled when it returns,
 * while journeys must be awaited with waitForMap or runUntil.
 */
#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SocketController.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/MoveSync.h"
#include "Classes/unit/player/User.h"
#include "Classes/update/ResourceData.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using engine::Point;
using testing::HasSubstr;

using WorldTravel = InGame;

TEST_F(WorldTravel, AnAutoRunCrossesIntoTheFieldAndTheRoleKeepsItsState) {
    user().setHP(123);
    user().setMP(45);
    user().setLevel(17);
    user().setExp(678);
    user().setMaxPower(90);
    user().setPower(80);
    user().setCouplesName("Ria");
    user().weaponSpeed = 1.5f;
    // The counter is cleared while the hero is still in town, so the 1 expected below means that
    // the crossing built exactly one world. A second build on the way would give 2.
    userData().worldMade = 0;
    world().setAutoRun(sample::kField, 10, 24);
    waitForMap();
    EXPECT_EQ(userData().mapId, sample::kField);
    EXPECT_EQ(userData().worldMade, 1);
    EXPECT_EQ(user().getHP(), 123u);
    EXPECT_THAT((std::vector<uint32_t>{user().getMP(), user().getLevel(), user().getExp(), user().getPower(),
                                       user().getMaxPower()}),
                testing::ElementsAre(45, 17, 678, 80, 90));
    EXPECT_EQ(user().getCouplesName(), "Ria");
    EXPECT_EQ(user().weaponSpeed, 1.5f);
    // The bridge pointer is compared with the world that is current after the crossing. The cast
    // is needed because the bridge is a base of the world, and a base subobject may lie at another
    // address than the whole object.
    EXPECT_EQ(ThirdSdkMgr::s2gb_microblog, static_cast<Sdk2GameBridge_Microblog*>(&world()));
    EXPECT_FALSE(unit(sample::makeId(sample::kNpcUnit, 101)));
    EXPECT_TRUE(unit(sample::makeId(sample::kMonsterUnit, 1)));
    // The target tile belongs to the field, so the hero can reach it only if the walk is taken up
    // again after the change of map. The destination therefore has to outlive the old world.
    EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == Point(10, 24); }));
    runFor(3);
    saveScreenshot("world-field");
}

// Role data sent again in the game is what the next map starts from, not the state of the role's unit.
TEST_F(WorldTravel, RoleDataSentInTheGameIsWhatTheNextMapStartsFrom) {
    sample::Role role;
    // The role is copied out inside server.with, so the test works on its own copy and the realm's
    // state stays as it was.
    server.with([&](sample::Realm& realm) { role = realm.state<sample::Role>(); });
    // Five levels are added to the unit alone, so the unit and the role data disagree. If the next
    // map started from the unit, the last check would find role.level + 5 instead of role.level.
    user().setLevel(role.level + 5);
    push(sample::roleData(role));
    world().setAutoRun(sample::kField, 10, 24);
    waitForMap();
    EXPECT_EQ(user().getLevel(), role.level);
}

TEST_F(WorldTravel, ATripToATransferPointEndsBeyondIt) {
    // The target is a tile of the map the hero is already on, yet the journey ends in the field
    // because that tile is a transfer point. Arrival must clear the target map, or the walk would
    // be taken up again towards the town.
    world().setAutoRun(sample::kTown, 57, 22);
    waitForMap();
    EXPECT_EQ(userData().mapId, sample::kField);
    EXPECT_EQ(user().autoRunTargetMap, 0);
    // The request that brought the hero here was a 0x9004 too. It has to be forgotten first, so
    // that one found after the five seconds can only be a new crossing.
    server.forgetRequests();
    runFor(5);
    EXPECT_FALSE(server.received(0x9004)) << "straight back to town";
    EXPECT_EQ(userData().mapId, sample::kField);
}

TEST_F(WorldTravel, RefusalsAreShownAndEndTheJourney) {
    world().setAutoRun(77, 1, 1);
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("no way"));
    EXPECT_EQ(user().autoRunTargetMap, 0);

    // This refusal comes at the gate, later than the one above: a way to the field is found, and
    // only the change of map itself is turned down. The hero must stay in town with the wait
    // closed and the target cleared.
    server.replyTo(0x9004, Packet::refusal(0x9005, "The gate is shut."));
    world().setAutoRun(sample::kField, 10, 24);
    ASSERT_TRUE(waitForText("The gate is shut."));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(userData().mapId, sample::kTown);
    EXPECT_EQ(user().autoRunTargetMap, 0) << "nor is the walk taken up again on the next map";
}

// An answer to a change of map, taken or refused, marks the change as sent: the gate asks no second time.
// Only a refusal lets the hero out of the gate and ends the pause of the automatic fighting for the change.
TEST_F(WorldTravel, AChangeOfMapAnswerMarksTheChangeAsSent) {
    // The fighting has to be running before the loop, since stop(kMapChange) is meant to pause it
    // and the refusal to let it go on. With the taken answer first, isRunning goes from false to
    // true over the two rounds.
    userData().onHookActionStart(false);
    OnHookAI& autoFight = *userData().getOnHookAI();
    for (const Packet& answer : {Packet(0x9005), Packet::refusal(0x9005, "The gate is shut.")}) {
        SCOPED_TRACE(int(answer.result));
        const bool refused = answer.result != 0;
        user().mapChangeSent = false;
        user().onTransferZone = true;
        autoFight.stop(OnHookAI::kMapChange);
        push(answer);
        EXPECT_TRUE(user().mapChangeSent);
        EXPECT_EQ(user().onTransferZone, !refused);
        EXPECT_EQ(autoFight.isRunning(), refused);
    }
    userData().onHookActionStop(false);
}

// Each refused route says why in its own words, and ends the walk; the answer to a route ends a follow too.
TEST_F(WorldTravel, EachRefusedRouteSaysWhy) {
    Unit* elder = world().getSpFromTemId(101);
    ASSERT_NE(elder, nullptr);
    // Results 2, 3 and 4 each have a text of their own, while 1 and the unlisted 9 share text 103.
    // So 9 stands for a result the client has no special text for.
    for (const auto& [result, id] : {std::pair{2, 102}, {3, 330}, {4, 331}, {1, 103}, {9, 103}}) {
        SCOPED_TRACE(result);
        // The follow and the target are set anew in each round because the answer clears both. Set
        // once before the loop, they would already be gone from the second round on and the checks
        // would prove nothing.
        user().setFollow(std::make_unique<FollowTarget>(elder, 32));
        user().setAutoRunTarget(sample::kField, 10, 24);
        push(Packet(0x9301, uint8_t(result)));
        EXPECT_EQ(warningLine(), text({TextFile::Warning, id}));
        EXPECT_EQ(user().autoRunTargetMap, 0);
        EXPECT_FALSE(user().isFollowTarget());
        // The line is closed before the next round. Results 1 and 9 expect the same text, so a
        // line left over from 1 would let 9 pass without having shown anything.
        TopMessage::getInstance()->closeWarning("");
    }
}

TEST_F(WorldTravel, AMapEntryCutShortEndsTheChangeOfMapWhereTheHeroStands) {
    userData().onHookActionStart(false);
    // One request gets two packets: the change is accepted, then a map entry follows that ends
    // after a single 32-bit value. The client is thus already past the gate's answer when the
    // entry turns out to be unreadable.
    server.replyTo(0x9004, std::vector{Packet(0x9005), Packet(0x9001).u32(7)});
    world().setAutoRun(sample::kField, 10, 24);
    ASSERT_TRUE(runUntil([&] { return user().mapChangeSent; }));
    waitForReplies();
    EXPECT_EQ(userData().mapId, sample::kTown);
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(user().onTransferZone);
    EXPECT_FALSE(user().isAutoRunning()) << "the walk that was to cross ends too";
    EXPECT_TRUE(userData().getOnHookAI()->isRunning()) << "the pause for the change of map is over";
    userData().onHookActionStop(false);
}

// A map whose packages are not all here is not entered: its wait ends and the player is offered their
// download, which its OK starts.
TEST_F(WorldTravel, AMapEntryWithoutItsPackagesOffersTheirDownload) {
    ResourceData::getInstnce()->addResourceData({.zipPath = "050/data.zip", .group = "050"}, false);
    // A packet needs a value before the lambda can assign to it. The entry is built from a copy of
    // the realm's role in which only the map's level is changed, so the server itself goes on with
    // the old role.
    Packet entry(0);
    server.with([&](sample::Realm& realm) {
        sample::Role role = realm.state<sample::Role>();
        role.map.level = 60;
        entry = sample::mapEntry(role);
    });
    // The entry is pushed without a request from the client, so no wait would be open. It is
    // opened by hand to make its closing visible.
    showNetWait();
    push(entry);
    EXPECT_FALSE(netWaitShown());
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), userData().getSlicedDownTip());
    EXPECT_EQ(MainController::gameState, GAMESTATE::Game);
    confirm();
    EXPECT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::SlicedDownload; }));
}

TEST_F(WorldTravel, AWayThatComesAfterTheWalkWasGivenUpIsNotWalked) {
    // An empty list of replies leaves the request for a way unanswered. The hero's walk stays
    // pending, and the test can send the way itself once the walk has been given up.
    server.replyTo(0x9300, std::vector<Packet>{});
    world().setAutoRun(sample::kField, 10, 24);
    ASSERT_TRUE(runUntil([&] { return server.received(0x9300); }, 5));
    const Point start = tileAt(user().getPosition());
    tap(Point{528, 240});
    ASSERT_TRUE(runUntil([&] { return !user().isAutoRunning(); }, 10)) << "the tapped walk ends";
    const Point tapped = tileAt(user().getPosition());
    ASSERT_NE(tapped, start) << "the tap walks the hero";

    // A leg is the number of waypoints, an x and y for each, and a final byte that is 0 when more
    // legs follow. This one starts on the hero's own tile and leads six columns to the left, so a
    // hero who took it would have moved within the three seconds.
    push(Packet(0x9301)
             .u16(2)
             .u16(uint16_t(tapped.x))
             .u16(uint16_t(tapped.y))
             .u16(uint16_t(tapped.x - 6))
             .u16(uint16_t(tapped.y))
             .u8(0));
    runFor(3);
    EXPECT_EQ(tileAt(user().getPosition()), tapped);
    EXPECT_FALSE(user().isAutoRunning());
}

// Kept, the destination of a walk that cannot go on would hold the automatic fighting back for good.
TEST_F(WorldTravel, ALegThatTheHeroCannotWalkEndsTheWalk) {
    // kNoControl keeps the hero from walking although the leg itself is well formed and starts
    // where he stands. Walk and target must end at once, with no frame run in between.
    user().setARL(User::kNoControl);
    user().setAutoRunTarget(sample::kField, 10, 24);
    const Point here = tileAt(user().getPosition());
    push(Packet(0x9301)
             .u16(2)
             .u16(uint16_t(here.x))
             .u16(uint16_t(here.y))
             .u16(uint16_t(here.x - 6))
             .u16(uint16_t(here.y))
             .u8(0));
    EXPECT_FALSE(user().getAutoRun());
    EXPECT_FALSE(user().isAutoRunning());
    user().setARL(0);
}

TEST_F(WorldTravel, AFailedMoveCheckPutsThePlayerBackOrExplainsTheDisconnection) {
    // The hero turns as the server says, but not to a direction that there is not; it then stands.
    ASSERT_EQ(user().getDirection(), dir::kDown);
    // The order of the cases matters. Direction 200 does not exist and must leave the hero facing
    // down, which can only be seen before the second case turns him left.
    for (const auto& [sent, faced] : {std::pair{200, dir::kDown}, {dir::kLeft, dir::kLeft}}) {
        SCOPED_TRACE(sent);
        server.forgetRequests();
        // The server sends the corner of a tile and the hero is put at its centre: 800 is 25 * 32
        // and becomes 816, 704 is 22 * 32 and becomes 720. The 0x9100 that follows reports the
        // centre, not the point received.
        push(Packet(0x9114, 1).u16(800).u16(704).u8(uint8_t(sent)));
        EXPECT_EQ(user().getPosition(), Point(816, 720));
        EXPECT_EQ(user().getDirection(), faced);
        sample::Request sync = server.next(0x9100);
        EXPECT_EQ(sync.body, Packet(0).u16(1).u16(816).u16(720).u8(uint8_t(faced)).u16(160).u16(0).body);
        EXPECT_EQ(sync.result, int(MoveState::Standing));
    }

    // Result 255 must arrive before the connection is cut, as it decides which text the dialog
    // shows for the cut.
    push(Packet(0x9114, 255));
    server.cut();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), text({TextFile::Warning, 500}));
}

// The server says where the hero stands, by a move check or a map entry, whatever the ground of the tile.
TEST_F(WorldTravel, AMoveCheckAndAMapEntryPutTheHeroWhereTheySayWhateverTheGround) {
    const GameMap& map = *world().getMap();
    std::optional<sample::Tile> blocked;
    // Both loop conditions look at blocked, so the search ends with the first blocked tile, going
    // down each column in turn. A break alone would leave only the inner loop.
    for (int column = 0; column < map.getMapTileWidthNum() && !blocked; ++column) {
        for (int row = 0; row < map.getMapTileHeightNum() && !blocked; ++row) {
            if (map.isBlock(column, row))
                blocked = sample::Tile{uint16_t(column), uint16_t(row)};
        }
    }
    ASSERT_TRUE(blocked) << "the town has no blocked tile";
    for (const sample::Tile tile : {*blocked, sample::Tile{2000, 2000}}) {
        SCOPED_TRACE("the tile " + std::to_string(tile.x) + "," + std::to_string(tile.y));
        server.forgetRequests();
        // The far tile still fits the 16-bit fields of the packet: 2000 * 32 is 64000, below
        // 65535. A tile beyond 2047 would wrap round and arrive as another place.
        push(Packet(0x9114, 1).u16(uint16_t(tile.x * kTileSize)).u16(uint16_t(tile.y * kTileSize)).u8(2));
        EXPECT_EQ(tileAt(user().getPosition()), Point(tile.x, tile.y));
        EXPECT_TRUE(server.received(0x9100));
    }

    for (const auto& [mapId, tile] :
         {std::pair{sample::kTown, *blocked}, {sample::kField, sample::Tile{2000, 2000}}}) {
        SCOPED_TRACE("the tile " + std::to_string(tile.x) + "," + std::to_string(tile.y));
        server.with([&](sample::Realm& realm) { sample::travel(realm, mapId, tile); });
        waitForMap();
        EXPECT_EQ(MainController::gameState, GAMESTATE::Game);
        EXPECT_EQ(userData().mapId, mapId);
        // The stored position is counted in tiles, the unit's own in pixels, so only the latter
        // goes through tileAt.
        EXPECT_EQ(userData().position, Point(tile.x, tile.y));
        EXPECT_EQ(tileAt(user().getPosition()), Point(tile.x, tile.y));
    }
}

// A leg whose first and last waypoints are one, or that has none, is the arrival, also where the hero stands
// in a gate; but for a leg that goes on from its gate to another map, where the hero crosses (the walk past a
// gate).
TEST_F(WorldTravel, ALegWithNothingToWalkEndsTheWalkEvenInAGate) {
    ASSERT_FALSE(userData().neighbours.empty() || userData().neighbours.front().points.empty());
    const Point gate = userData().neighbours.front().points.front();
    // The hero is set down in the gate directly and the transfer flag is raised by hand, so no
    // walk and no crossing has started before the legs arrive.
    world().setPosition(&user(), tileCentre(gate));
    user().onTransferZone = true;
    const struct {
        const char* leg;
        std::vector<Point> tiles;
        uint8_t isEnd;
    } legs[] = {
        {"the gate twice, the last", {gate, gate}, 1},
        {"none, the last", {}, 1},
        {"none, not the last", {}, 0},
    };
    for (const auto& each : legs) {
        SCOPED_TRACE(each.leg);
        server.forgetRequests();
        // The target lies on another map, which is what could tempt the hero to cross from the
        // gate. It is set again in each round because the arrival clears it.
        user().setAutoRunTarget(sample::kField, 10, 24);
        Packet leg = Packet(0x9301).u16(uint16_t(each.tiles.size()));
        for (const Point tile : each.tiles)
            leg.u16(uint16_t(tile.x)).u16(uint16_t(tile.y));
        push(leg.u8(each.isEnd));
        EXPECT_EQ(user().autoRunTargetMap, 0);
        EXPECT_FALSE(user().isAutoRunning());
        EXPECT_FALSE(server.received(0x9004)) << "the hero does not cross";
    }
}

TEST_F(WorldTravel, ALostConnectionIsRestoredOnTheSameMap) {
    // These replies carry the client through a new login. The first hands it this server's own
    // port, so it reconnects here, and the last handler moves the role to tile 27, 24 before
    // entering the world. Finding the hero on that tile proves that the new entry was used and not
    // the old position.
    server.replyTo(
        0x1048, Packet(0x1049).string("").u32(0).string("127.0.0.1").u16(server.port()).string("key").u64(0));
    server.replyTo(0x200E, Packet(0x200F));
    server.handle(0x2006, [](sample::Realm& realm, sample::Request&) {
        realm.send(Packet(0x2007));
        realm.state<sample::Role>().tile = {27, 24};
        enterWorld(realm);
    });
    SocketController::setCloseResult(SocketController::kReadFailed);
    ASSERT_TRUE(waitForText("Reconnect"));
    runFor(1);
    saveScreenshot("world-connection-lost");
    cancel();
    waitForMap();
    EXPECT_EQ(tileAt(user().getPosition()), Point(27, 24));
    EXPECT_TRUE(unit(sample::makeId(sample::kNpcUnit, 101)));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(WorldTravel, AMapWithoutASceneIsLeftForTheLogin) {
    // Both names belong to the missing scene 77, whose number is padded to six digits. They are
    // announced before the entry is pushed, since the absence is intended here.
    allowMissing("000077");
    allowMissing("No Map Resource");
    sample::Role role;
    role.map.sceneId = 77;
    server.push(mapEntry(role));
    EXPECT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }));
    // A few more frames run after the state has changed, as the old world need not be gone in the
    // very frame that switches to the login.
    runFrames(3);
    EXPECT_EQ(MainController::loginData->roleId, 0u);
    EXPECT_FALSE(ThirdSdkMgr::s2gb_microblog) << "the world that went withdrew it";
}

} // namespace
} // namespace test
