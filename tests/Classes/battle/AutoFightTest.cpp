/*
 * Plays the client's automatic hunt in a running game against a sample server, and checks what the
 * player aims at, what is sent and what the screen shows. The hunting loop aims and fires, its
 * protection settings drink potions and are saved to the server, and the player's shortcut slots
 * feed the loop its list of skills, so a change in one shows in the others. A test alters the
 * server's side through server.with, hands the client a message through push, or sets client
 * objects directly. It then lets game time pass with runUntil, runFor or runFrames. Where a
 * request must not come, the test first drops older requests or waits for replies, so that neither
 * an old nor a late one blurs the answer. The death pop-up and the messages about shortcuts are
 * tested in the same way.
 */
#include "sample/server/modules/AutoFight.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/world.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Robot.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <cmath>
#include <map>

namespace test {
namespace {

using namespace quivane;

// A pause belongs to the code that set it, and the loop runs once no code is left. Stopped by 1
// and 6 and started by 1, it still waits for 6. Codes are not counted: 3 stopped twice is lifted
// by a single start. Starting 5, which never stopped it, leaves a running loop running, and
// starting 2 does nothing for a pause of 8.
TEST(AutoFightPauses, EachPauserLiftsOnlyItsOwnCode) {
    struct Case {
        std::vector<std::pair<char, uint8_t>> steps; ///< 's' stops, 'g' starts.
        bool running;
    };
    const Case cases[] = {
        {{{'s', 1}, {'s', 6}, {'g', 1}}, false}, {{{'s', 1}, {'s', 6}, {'g', 1}, {'g', 6}}, true},
        {{{'s', 3}, {'s', 3}, {'g', 3}}, true},  {{{'g', 5}}, true},
        {{{'s', 8}, {'g', 2}}, false},
    };
    for (const Case& test : cases) {
        // Each case needs a new loop, because the pauses of the case before would still hold an
        // old one.
        OnHookAI loop(false);
        for (const auto& [what, code] : test.steps)
            what == 's' ? loop.stop(code) : loop.start(code);
        EXPECT_EQ(loop.isRunning(), test.running) << test.steps.size() << " steps";
    }
}

TEST(AutoFightSettings, AreReadAndWrittenWithTheirFlagsAndThePvpByteTurned) {
    // After the first flags, the reply text and four more flags come two items of eight fields
    // each. The threshold is the second field, the whole cooldown the sixth, the price the seventh
    // and the template id the last. So "Blue" carries a cooldown of 8, a price of 40 and the id
    // 5002. Eleven more flags end the body.
    const Packet reply = Packet(0x5909)
                             .u8(1)
                             .u8(0)
                             .u8(1)
                             .string("brb")
                             .u8(1)
                             .u8(0)
                             .u8(2)
                             .u8(1)
                             .u8(1)
                             .u8(30)
                             .string("Red")
                             .u32(31)
                             .u8(2)
                             .u32(6)
                             .u32(25)
                             .u32(5001)
                             .u8(0)
                             .u8(0)
                             .string("Blue")
                             .u32(32)
                             .u8(1)
                             .u32(8)
                             .u32(40)
                             .u32(5002)
                             .u8(1)
                             .u8(0)
                             .u8(1)
                             .u8(1)
                             .u8(0)
                             .u8(0)
                             .u8(1)
                             .u8(0)
                             .u8(1)
                             .u8(0)
                             .u8(1);
    OnHookSetResponse settings;
    settings.read(*received(reply));
    EXPECT_TRUE(settings.warfree && settings.chat && settings.puWhite && settings.puDrugs && settings.pvp);
    EXPECT_FALSE(settings.team || settings.puMaterial || settings.puBlue); // 2 is no flag.
    EXPECT_EQ(settings.chatInfo, "brb");
    EXPECT_EQ(settings.items[0].threshold, 30);
    EXPECT_EQ(settings.items[0].templateId, 5001);
    EXPECT_EQ(settings.items[1].price, 40);
    EXPECT_EQ(settings.items[1].cdTotal, 8);
    EXPECT_TRUE(settings.buy && settings.soulSkill && settings.canUseDrugs && settings.canUseSoulSkill);
    EXPECT_TRUE(settings.fenjieBlue && settings.saveFight);

    // A short body leaves the record as it was.
    settings.read(*received(Packet(0x5909).u8(0).u8(1)));
    // Were the fields stored one by one as they are read, the leading 0 of this two-byte body
    // could clear a flag that the full reply had set.
    EXPECT_TRUE(settings.warfree);
}

TEST(AutoFightSettings, AnItemListLongerThanItsBodyIsRefused) {
    OnHookSelectItemResponse list;
    // The body gives the number of entries first. The one entry here has the template id 5001,
    // then the count 3, the name, a byte and a number.
    list.read(*received(Packet(0x5913).u32(1).u32(5001).u32(3).string("Red").u8(1).u32(31)));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].name, "Red");
    EXPECT_EQ(list.items[0].count, 3u);
    // This body claims a hundred million entries and brings four bytes of the first. Reading it
    // marks the packet as truncated, and the list keeps the one entry that it had before.
    const auto huge = received(Packet(0x5913).u32(100000000).u32(5001));
    list.read(*huge);
    EXPECT_TRUE(huge->truncated());
    EXPECT_EQ(list.items.size(), 1u);
}

// Origins are set and kept in whole pixels while a unit's position may have a fraction, so a
// position is cut towards zero before the two are compared: 208.9 becomes 208.
engine::Point wholePixels(engine::Point at) {
    return {std::trunc(at.x), std::trunc(at.y)};
}

/// In the field, six tiles from a slime.
class AutoFight : public InGame {
protected:
    // Other positions in this fixture build on this tile. The wolf, the altar and the robot are
    // put on {7, 22}, one tile away and so nearer than the slime; whoever moves the role must move
    // them as well.
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kField, {6, 22}); }

    // Auto-fight begins with the server's answer and not with the request, hence the wait. A
    // failed ASSERT in here leaves only this helper, and the calling test runs on.
    void startAutoFight() {
        SendHandler::startOnHook();
        ASSERT_TRUE(runUntil([&] { return userData().isOnHook(); }));
    }
    // Looked up at each call, because some tests end auto-fight and begin it again, and a
    // reference kept from before would belong to the earlier run. Call it once auto-fight has
    // begun.
    OnHookAI& loop() { return *userData().getOnHookAI(); }
};

TEST_F(AutoFight, SettingsAreSentBackOnlyWhenChangedWithThePvpByteTurned) {
    ProtectionAI& settings = *userData().getProtectionAI();
    // The settings come from the server, and the potion's id in the first item shows that they
    // have arrived. Changes made earlier could be overwritten by them.
    ASSERT_TRUE(runUntil([&] { return settings.getItem(0)->templateId == 5001; }));
    // Nothing has changed yet, so this save must stay silent. A request sent from here would come
    // ahead of the one that is compared below, and would lack the new text.
    settings.saveSet();
    settings.setPVPFunction(true);
    settings.setChatInfo("back soon");
    settings.setItemProportion(1, 20);
    settings.saveSet();
    // Less goes back than came with 0x5909: of an item only its flag, its threshold and its
    // template id. The new threshold of 20 therefore stands right before 5002, the id of the
    // second item. The text follows the first three flags.
    const Bytes expected = Packet(0x590A)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .string("back soon")
                               .u8(1)
                               .u8(1)
                               .u8(0)
                               .u8(1)
                               .u8(1)
                               .u8(0)
                               .u32(5001)
                               .u8(1)
                               .u8(20)
                               .u32(5002)
                               .u8(1)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .u8(0)
                               .body;
    EXPECT_EQ(server.next(0x590A).body, expected);
    // Sending the settings also clears the mark of a change, so a second save in a row sends
    // nothing. The wait gives a request that should not exist the time to arrive.
    settings.saveSet();
    waitForReplies();
    EXPECT_FALSE(server.received(0x590A));
}

TEST_F(AutoFight, HuntsTheNearestMonsterAndKeepsNoReplacedShortcut) {
    startAutoFight();
    EXPECT_TRUE(showsText("Auto-fighting"));
    const auto& skills = loop().getSkills();
    ASSERT_FALSE(skills.empty());
    // The basic attack closes the loop's list, so it is fired when nothing ahead of it can be.
    EXPECT_EQ(skills.back().get(), user().getFast(UserData::kBasicAttackSlot));
    // Kept as a bare address, and only compared later: once the slot is replaced, the shortcut
    // itself may be gone.
    const Fast* replaced = skills.front().get();
    uint8_t slot = 0;
    // This search ends because the loop takes its skills from the player's own slots, so the first
    // skill is sure to sit in one of them.
    while (user().getFast(slot) != replaced)
        ++slot;
    // The message takes this slot's shortcut away. The loop has to drop it from its list at the
    // same time, or it would go on firing a skill that the player no longer has.
    push(Packet(0x3401).u8(slot));
    for (const auto& skill : loop().getSkills())
        EXPECT_NE(skill.get(), replaced);

    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    ASSERT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5));
    saveScreenshot("autofight-hunt");
    // The dead slime may already have been removed from the world when the wait looks, so a
    // missing unit counts as killed too.
    ASSERT_TRUE(runUntil([&] { return !unit(slime) || unit<Monster>(slime)->isDead(); }, 30));
}

TEST_F(AutoFight, HuntsOnlyTheKindThatItIsGiven) {
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    startAutoFight();
    loop().setTargetType(OnHookAI::kPlayers);
    // The loop may have aimed at the slime between its start and the change of target type.
    // Without this the old aim could fail the check below, although no new search had found it.
    user().removeAim();
    runFor(3);
    EXPECT_NE(user().getAim(), unit(slime)) << "a loop that hunts players passes by the slime";
    loop().setTargetType(OnHookAI::kMonsters);
    EXPECT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5));
}

TEST_F(AutoFight, StrikesTheRobotThatItFindsWhenItHuntsEveryFighter) {
    // The robot is put into the client's world alone and the server is not told of it. The blow is
    // therefore proved by the attack request 0x9102 and not by any loss of HP.
    Robot* robot = Robot::initRobot();
    robot->reset();
    UnitId id(990001);
    id.setType(UnitId::kRobot);
    robot->setUId(id);
    robot->setPosition(tileCentre({7, 22}));
    world().addSp(robot, true, true, GameWorld::kUnitLayer);
    startAutoFight();
    loop().setTargetType(OnHookAI::kAllFighters);
    user().removeAim();
    // Having dropped its aim, the loop must find the robot by itself. At one tile away the robot
    // is nearer than the slime.
    ASSERT_TRUE(runUntil([&] { return user().getAim() == robot; }, 5));
    EXPECT_TRUE(runUntil([&] { return server.received(0x9102); }, 5)) << "the robot that it found is struck";
}

TEST_F(AutoFight, PassesByASacrificeThatNoSkillStrikesForTheMonsterBehindIt) {
    // A guild dungeon's sacrifice between the role and the slime, which skills turn down.
    constexpr uint32_t kAltarSpecies = 9901;
    const sample::Monster altar{60, kAltarSpecies, {.tile = {7, 22}, .level = 1, .hp = 1000, .maxHp = 1000}};
    server.with([&](sample::Realm& realm) {
        // The species is made known to the client before its first unit is brought on, so that the
        // touch mode is there when the altar appears.
        const sample::Species species{.actor = sample::kSpiritActor, .name = "Altar", .touchMode = 100};
        sample::addSpecies(realm, {{kAltarSpecies, species}});
        realm.send(sample::infoOf(kAltarSpecies, species));
        sample::bringOn(realm, {altar});
    });
    ASSERT_TRUE(runUntil([&] { return unit(altar.id()) != nullptr; }));
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    startAutoFight();
    // The altar is one tile away and the slime six, so a search by distance alone would pick the
    // altar and the hunt would stay with a target that its skills refuse.
    EXPECT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5))
        << "the search passes the altar by";
    // Aimed at by the player, the altar is left for the slime too.
    tapUnit(altar.id());
    EXPECT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5)) << "the hunt leaves the altar";
}

TEST_F(AutoFight, DropsAnAimThatDiesAndLooksForAnotherOnlyAfterItsSearchPause) {
    // The fight lasts through several waits, and a slime that struck back could hurt the player
    // meanwhile and disturb the test.
    server.with([](sample::Realm& realm) { realm.state<sample::Combat>().monstersHitBack = false; });
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    startAutoFight();
    // Four seconds are long enough to tell the pause from the delay of dropping the aim. The drop
    // may take up to one second and three more pass before the check, which is at most four since
    // the death. The last wait then covers the end of the pause.
    loop().setFingTargetWaitTimeMax(4);
    ASSERT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5));
    // A living wolf beside the role, nearer than the slime, for the next search to find.
    const sample::Monster wolf{61, 202, {.tile = {7, 22}, .level = 1, .hp = 1000, .maxHp = 1000}};
    server.with([&](sample::Realm& realm) { sample::bringOn(realm, {wolf}); });
    ASSERT_TRUE(runUntil([&] { return unit(wolf.id()) != nullptr; }));
    // The slime dies on the client only, which fixes the moment from which the pause is measured.
    // Waiting for a kill by blows would leave that moment open.
    unit<Monster>(slime)->toDeath();
    ASSERT_TRUE(runUntil([&] { return user().getAim() == nullptr; }, 1)) << "the dead aim is dropped";
    runFor(3);
    EXPECT_EQ(user().getAim(), nullptr) << "no search within the pause";
    EXPECT_TRUE(runUntil([&] { return user().getAim() == unit(wolf.id()); }, 3));
}

TEST_F(AutoFight, StoppingFromTheHudOrTheSettingsBringsBackTheStartButton) {
    const auto shows = [](int button) { return MainUI::getInstance()->getMenuButton(button)->isVisible(); };
    // Both ways out must do the same: tell the server with 0x5910, end auto-fight on the client
    // and swap the two buttons back. The second round also shows that auto-fight can begin again
    // after the first.
    for (const bool fromSettings : {false, true}) {
        SCOPED_TRACE(fromSettings);
        startAutoFight();
        ASSERT_TRUE(shows(MainUI::kStopFightButton));
        if (fromSettings) {
            // Opens the settings window, whose switch "kqgj" ends auto-fight. The window is closed
            // again so that the buttons of the main screen can be looked at.
            MainUI::getInstance()->goOnHook();
            ASSERT_TRUE(waitFor("kqgj"));
            ASSERT_TRUE(tap("kqgj"));
            ASSERT_TRUE(tap("close"));
        } else {
            tap(*MainUI::getInstance()->getMenuButton(MainUI::kStopFightButton));
        }
        EXPECT_EQ(server.next(0x5910).type, 0x5910);
        EXPECT_FALSE(userData().isOnHook());
        EXPECT_TRUE(shows(MainUI::kAutoFightButton));
        EXPECT_FALSE(shows(MainUI::kStopFightButton));
    }
    // With nothing running there is nothing to stop, and the server hears nothing of it.
    server.forgetRequests();
    userData().onHookActionStop(true);
    runFrames(2);
    EXPECT_FALSE(server.received(0x5910));
}

TEST_F(AutoFight, GoesOnWithItsSkillsOnTheNextMapTiedToWhereThePlayerArrives) {
    startAutoFight();
    // A walk's end ties the hunt to where the walk ends, not to where the hunt was tied before.
    loop().setOrigin(1, 1);
    world().setAutoRunLiser(nullptr);
    world().setAutoRun(userData().mapId, 12, 22);
    // The start of the walk is awaited before its end. Otherwise the second wait would be met at
    // once, before the player had set off.
    ASSERT_TRUE(runUntil([&] { return user().isAutoRunning(); }));
    ASSERT_TRUE(runUntil([&] { return !user().isAutoRunning(); }, 20));
    EXPECT_EQ(loop().getOrigin(), wholePixels(user().getPosition())) << "tied to where the walk ends";

    loop().setOrigin(1, 1);
    // The old map's role is gone before the next one's shortcuts come.
    travelTo(sample::kTown, {27, 24});
    // An ASSERT, since the loop is dereferenced right below and is there only if auto-fight
    // outlived the change of map.
    ASSERT_TRUE(userData().isOnHook());
    ASSERT_FALSE(loop().getSkills().empty());
    // The new map brings new shortcuts. The last skill must be the basic attack that the player
    // holds now, not the one from the old map.
    EXPECT_EQ(loop().getSkills().back().get(), user().getFast(UserData::kBasicAttackSlot));
    EXPECT_TRUE(loop().isRunning()) << "the pause of the map change ends on the next map";
    EXPECT_EQ(loop().getOrigin(), wholePixels(user().getPosition())) << "tied to where it enters the map";
}

// The loop is begun anew on each kind of map. On the open world it counts HP itself, and in a
// dungeon it leaves that alone.
TEST_F(AutoFight, CountsHpItselfOutsideDungeonsOnly) {
    for (const auto& [kind, countsHp] : {std::pair{MapKind::Dungeon, false}, {MapKind::OpenWorld, true}}) {
        SCOPED_TRACE(int(kind));
        // Ends the round before, so that the server's start message 0x590F makes a new loop. In
        // the first round nothing is running and the call changes nothing.
        userData().onHookActionStop(false);
        // Set before the start message, so that the loop begins on a map of this kind.
        userData().mapKind = kind;
        push(Packet(0x590F));
        ASSERT_TRUE(userData().isOnHook());
        EXPECT_EQ(loop().isTextHp(), countsHp);
    }
}

TEST_F(AutoFight, ALostConnectionEndsItWithoutAStopRequest) {
    startAutoFight();
    SocketController::setCloseResult(SocketController::kClosedByServer);
    // The loss is noticed within a second. Auto-fight ends on the client alone: the server cannot
    // be told over a closed connection, hence no 0x5910 at the end.
    ASSERT_TRUE(runUntil([&] { return !userData().isOnHook(); }, 1));
    EXPECT_TRUE(runUntil([&] { return showsText("has closed"); }, 2)) << "the box of the lost connection";
    waitForReplies();
    EXPECT_FALSE(server.received(0x5910));
}

TEST_F(AutoFight, TheServersEndStopsItUnaskedAndMayAskForARestart) {
    const auto shows = [](int button) { return MainUI::getInstance()->getMenuButton(button)->isVisible(); };
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart);
        // The first round leaves this flag set. Cleared here, it shows in each round what that
        // round's message did: 1 asks for a restart and 0 does not.
        userData().saveStartOnHookFlag(false);
        startAutoFight();
        ASSERT_TRUE(shows(MainUI::kStopFightButton));
        server.forgetRequests();
        push(Packet(0x5911).u8(restart ? 1 : 0));
        // No wait is needed, because push has the message handled before it returns.
        EXPECT_FALSE(userData().isOnHook());
        EXPECT_TRUE(shows(MainUI::kAutoFightButton));
        EXPECT_FALSE(shows(MainUI::kStopFightButton));
        EXPECT_EQ(userData().getStartOnHookFlag(), restart);
        waitForReplies();
        EXPECT_FALSE(server.received(0x5910));
    }
}

TEST_F(AutoFight, ItsLabelSaysWhetherThePlayerTravelsAndGoesWithIt) {
    for (const bool travelling : {false, true}) {
        SCOPED_TRACE(travelling);
        if (travelling) {
            world().setAutoRunLiser(nullptr);
            // The target lies 34 tiles to the right, so that the walk is still under way when the
            // labels are read.
            world().setAutoRun(userData().mapId, 40, 22);
            ASSERT_TRUE(runUntil([&] { return user().getAutoRun() != nullptr; }));
        }
        startAutoFight();
        EXPECT_TRUE(showsText(travelling ? "Travelling" : "Auto-fighting"));
        userData().onHookActionStop(false);
        runFrames(1);
        EXPECT_FALSE(showsText("Auto-fighting"));
        // In the second round the walk goes on after auto-fight has ended, and its "Travelling"
        // stays on the screen. In the first round neither text may be left.
        EXPECT_EQ(showsText("Travelling"), travelling);
    }
}

TEST_F(AutoFight, GathersTheMaterialThatItAimsAtInsteadOfFighting) {
    const sample::Id moonpetal = sample::makeId(sample::kGatherableUnit, 2);
    ASSERT_TRUE(runUntil([&] { return unit(moonpetal) != nullptr; }));
    startAutoFight();
    // The hunt picks monsters by itself, so the material has to be aimed at by hand, as a player
    // would do it.
    user().setAim(unit(moonpetal));
    // Forgotten only after the aim has changed: a blow struck at the slime just before would
    // otherwise count against the gathering.
    server.forgetRequests();
    ASSERT_TRUE(runUntil([&] { return server.received(msg::GatherItem); }, 10));
    EXPECT_FALSE(server.received(0x9102)) << "no blow while the aim is a material";
}

// A material that gathers in no time stays the aim, and so is gathered again: once in three seconds.
TEST_F(AutoFight, GathersTheMaterialItAimsAtOnceInThreeSeconds) {
    const sample::Id moonpetal = sample::makeId(sample::kGatherableUnit, 2);
    ASSERT_TRUE(runUntil([&] { return unit(moonpetal) != nullptr; }));
    auto& material = *unit<InteractMetiral>(moonpetal);
    // With no time to wait, each gathering is over as soon as it begins, so that only the loop's
    // own pause lies between two requests.
    material.setInteractTime(0);
    // Standing on the material, the player needs no walk that would add to the measured time.
    world().setPosition(&user(), material.getPosition());
    // The server stays silent, so the material is not taken away and remains the aim.
    server.replyTo(msg::GatherItem, std::vector<Packet>{});
    startAutoFight();
    user().setAim(&material);
    ASSERT_TRUE(runUntil([&] { return server.received(msg::GatherItem); }, 3));
    server.forgetRequests();
    // The two waits enclose the three seconds: nothing for 2.5, then a request by 4 at the latest.
    runFor(2.5);
    EXPECT_FALSE(server.received(msg::GatherItem)) << "not again within three seconds";
    EXPECT_TRUE(runUntil([&] { return server.received(msg::GatherItem); }, 1.5)) << "but once they are over";
}

// Dead, the player hunts nothing, and auto-fight stays on to hunt again once the player rises.
TEST_F(AutoFight, ADeadPlayerHuntsNothingUntilItRises) {
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    startAutoFight();
    // The player dies on the client only, so no death pop-up from the server comes between. The
    // aim is dropped next, because the loop may have found the slime already.
    user().toDeath();
    user().removeAim();
    runFor(3);
    EXPECT_EQ(user().getAim(), nullptr);
    ASSERT_TRUE(userData().isOnHook());
    user().reborn();
    EXPECT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5));
}

TEST_F(AutoFight, FiresTheSoulSkillFirstThenTheSlotsDownwardsAndTheBasicAttackLast) {
    startAutoFight();
    // Counted up so that each shortcut made here has an id of its own.
    uint32_t lastId = 900;
    const auto skill = [&](FastKind kind, int uses) {
        auto fast = engine::makeRef<SkillFast>(SkillShortcutRecord{.id = ++lastId, .iconId = 1}, kind);
        fast->setNum(uses);
        return fast;
    };
    const auto soul = skill(FastKind::Soul, SkillFast::kUnlimitedUses);
    const auto first = skill(FastKind::Skill, SkillFast::kUnlimitedUses);
    const auto twentieth = skill(FastKind::Skill, SkillFast::kUnlimitedUses);
    const auto basic = skill(FastKind::Skill, SkillFast::kUnlimitedUses);
    // Each entry tries one rule of the loop's list. Slots 0 and 20 give the order, slot 5 has
    // limited uses, slot 21 is let in by a setting, the soul catch slot stays out although its
    // uses are unlimited, and the basic attack goes last.
    const std::map<uint8_t, engine::Ref<SkillFast>> bar = {
        {0, first},
        {5, skill(FastKind::Skill, 3)}, // a skill of limited uses is never the loop's
        {20, twentieth},
        {21, soul},
        {UserData::kSoulCatchSlot, skill(FastKind::Soul, SkillFast::kUnlimitedUses)},
        {UserData::kBasicAttackSlot, basic},
    };
    // Compares by address and in order, so a skill listed twice or in the wrong place shows up.
    const auto list = [&] {
        std::vector<const Fast*> skills;
        for (const auto& each : loop().getSkills())
            skills.push_back(each.get());
        return skills;
    };

    // Slots that the map does not name are emptied, or the role's own skills would mix with those
    // made here. Each change reaches the running loop at once, without a restart.
    for (uint8_t slot = 0; slot <= UserData::kBasicAttackSlot; ++slot)
        user().changeFast(bar.contains(slot) ? bar.at(slot) : nullptr, slot);
    // From slot 21 downwards: the soul skill is not let in yet, 20 is taken, 5 is limited, 0 is
    // taken, and the basic attack follows whatever the slots hold.
    EXPECT_EQ(list(), (std::vector<const Fast*>{twentieth.get(), first.get(), basic.get()}));
    // Set twice on purpose: the soul skill must not enter the list a second time.
    loop().setSoulSkill(true);
    loop().setSoulSkill(true);
    EXPECT_EQ(list(), (std::vector<const Fast*>{soul.get(), twentieth.get(), first.get(), basic.get()}));
    loop().setSoulSkill(false);
    EXPECT_EQ(list(), (std::vector<const Fast*>{twentieth.get(), first.get(), basic.get()}));
    userData().getProtectionAI()->setSoulSkillFunction(true);
    EXPECT_EQ(list().front(), soul.get()) << "the setting lets the soul skill in at once";
    // Builds the list from the slots again, which must follow the setting and not just repeat the
    // last change made to the list.
    loop().initFast();
    EXPECT_EQ(list().front(), soul.get()) << "and at the front of a list built again";
    userData().getProtectionAI()->setSoulSkillFunction(false);
    EXPECT_NE(list().front(), soul.get()) << "and takes it out again";
    // Left on, so that the emptied slots below must remove the soul skill by themselves and not
    // thanks to the setting.
    userData().getProtectionAI()->setSoulSkillFunction(true);

    for (uint8_t slot = 0; slot < UserData::kBasicAttackSlot; ++slot)
        user().changeFast(nullptr, slot);
    EXPECT_EQ(list(), (std::vector<const Fast*>{basic.get()}));

    // A whole new bar, as a map change hands it over, is the loop's at once.
    const auto fresh = skill(FastKind::Skill, SkillFast::kUnlimitedUses);
    // Writing into the slots tells the loop nothing. The call to setAllFast hands the whole bar
    // over and renews its list. Slots 20 and 21 were emptied above, so only slot 3 comes ahead of
    // the basic attack.
    userData().getFastSlots()[3] = fresh;
    user().setAllFast(userData().getFastSlots());
    EXPECT_EQ(list(), (std::vector<const Fast*>{fresh.get(), basic.get()}));
}

// The slime stays some tiles away from the player. An area of 1 by 1 covers no more than the
// player's own tile and is held back, one of 41 by 41 reaches 20 tiles to each side and fires, and
// one with a side of 0 is not held back at all.
TEST_F(AutoFight, FiresAnAreaSkillOnlyWhenItsAreaHoldsTheAim) {
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    startAutoFight();
    ASSERT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5));
    const struct {
        engine::Size area; ///< In tiles.
        bool fires;
    } cases[] = {{{1, 1}, false}, {{0, 1}, true}, {{41, 41}, true}};
    uint32_t lastId = 950;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.area.width);
        auto area = engine::makeRef<SkillFast>(SkillShortcutRecord{.id = ++lastId, .iconId = 1});
        area->setNum(SkillFast::kUnlimitedUses);
        // The shortcut comes from the test and not from a server message, so what makes it ready
        // for use is set by hand.
        area->setAvailable(true);
        area->active = true;
        area->targetType = SkillFast::kAreaTarget;
        area->size = test.area;
        // First in the list, ahead of the role's own skills.
        user().changeFast(area, 20);
        // Blows of the case before are dropped. The new id of each case also keeps a late one from
        // being taken for this skill.
        server.forgetRequests();
        runFor(4);
        bool fired = false;
        while (server.received(0x9102)) {
            sample::Request attack = server.next(0x9102);
            // The skill's id follows an eight-byte field, which has to be read first to reach it.
            // The role's other skills may fire as well, so one match among all the attacks is
            // enough.
            attack.u64();
            fired = fired || attack.u32() == area->getId();
        }
        EXPECT_EQ(fired, test.fires);
    }
}

// An area cast ahead of the player lies that many tiles towards the aim, and one cast sideways is turned
// with the player: here the aim stands three tiles to the right of the player, or below it.
TEST_F(AutoFight, AnAreaCastAheadLiesTowardsTheAimAndTurnsWithThePlayer) {
    server.with([](sample::Realm& realm) { realm.state<sample::Combat>().monstersHitBack = false; });
    // A wolf that outlasts every case.
    const sample::Monster wolf{61, 202, {.tile = {7, 22}, .level = 1, .hp = 1000000, .maxHp = 1000000}};
    server.with([&](sample::Realm& realm) { sample::bringOn(realm, {wolf}); });
    ASSERT_TRUE(runUntil([&] { return unit(wolf.id()) != nullptr; }));
    startAutoFight();
    // Held still, the loop cannot close the distance of three tiles on which each case rests.
    // Holding it also drops the aim, which is why each case sets the aim again.
    loop().setCanMove(false);
    const struct {
        engine::Size area; ///< In tiles, as the skill gives it.
        uint8_t ahead;     ///< In tiles.
        bool below;        ///< Rather than to the right.
        // The aim is three tiles off. At 3 ahead, 3 by 3 holds it; at 0 ahead it reaches one tile
        // and does not. The size is given for a cast downwards, height along the way. Cast to the
        // right with tiles ahead, the sides change places: 3 by 9 runs nine tiles along the way
        // and holds the aim, while 9 by 3 runs three and falls short. With 0 ahead nothing is
        // turned, and 9 by 3 reaches four tiles to each side.
        bool fires;
    } cases[] = {{{3, 3}, 3, false, true},  {{3, 3}, 0, false, false}, {{3, 9}, 2, false, true},
                 {{9, 3}, 2, false, false}, {{9, 3}, 0, false, true},  {{3, 9}, 2, true, true},
                 {{9, 3}, 2, true, false},  {{3, 3}, 3, true, true}};
    uint32_t lastId = 970;
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.area.width << "x" << test.area.height << " ahead "
                                        << int(test.ahead) << (test.below ? " below" : " right"));
        auto area = engine::makeRef<SkillFast>(SkillShortcutRecord{.id = ++lastId, .iconId = 1});
        area->setNum(SkillFast::kUnlimitedUses);
        area->setAvailable(true);
        area->active = true;
        area->targetType = SkillFast::kAreaTarget;
        area->size = test.area;
        area->targetRange = test.ahead;
        user().changeFast(area, 20);
        const engine::Point aim = unit(wolf.id())->getPosition();
        // Three tiles of 32 pixels are 96. As y grows downwards, a player at aim.y - 96 has the
        // aim below.
        user().setPosition(test.below ? engine::Point(aim.x, aim.y - 3 * 32)
                                      : engine::Point(aim.x - 3 * 32, aim.y));
        user().setAim(unit(wolf.id()));
        server.forgetRequests();
        runFor(2);
        bool fired = false;
        while (server.received(0x9102)) {
            sample::Request attack = server.next(0x9102);
            attack.u64();
            fired = fired || attack.u32() == area->getId();
        }
        EXPECT_EQ(fired, test.fires);
    }
}

TEST_F(AutoFight, HeldStillItDropsItsAimAndLooksForNoOther) {
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    startAutoFight();
    ASSERT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5));
    // A false origin, so that the check below can tell that holding the loop ties it anew to where
    // the player stands.
    loop().setOrigin(1, 1);
    loop().setCanMove(false);
    EXPECT_EQ(loop().getOrigin(), wholePixels(user().getPosition())) << "tied to where it is held";
    EXPECT_EQ(user().getAim(), nullptr);
    EXPECT_FALSE(user().canMove());
    // The slime is still alive and near, so an aim that stays empty for three seconds comes from
    // the hold and not from a lack of monsters.
    runFor(3);
    EXPECT_EQ(user().getAim(), nullptr) << "no search while it may not move";
    loop().setCanMove(true);
    EXPECT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5));
}

TEST_F(AutoFight, WaitsWhileTheGatheringAssistantLives) {
    startAutoFight();
    world().startGatherAI();
    EXPECT_FALSE(loop().isRunning());
    // Ends and begins auto-fight while the assistant lives. The new loop never saw the assistant
    // start, so it has to ask for it and begin paused.
    userData().onHookActionStop(false);
    userData().onHookActionStart(true);
    EXPECT_FALSE(loop().isRunning()) << "begun while the assistant gathers, it waits too";
    world().stopGatherAI();
    // The end of the assistant must lift the pause of a loop that was begun after it, too.
    EXPECT_TRUE(loop().isRunning());
}

TEST_F(AutoFight, TheGatheringAssistantRestsAfterEachGatheringBeforeItLooksForTheNext) {
    const sample::Id moonpetal = sample::makeId(sample::kGatherableUnit, 2);
    ASSERT_TRUE(runUntil([&] { return unit(moonpetal) != nullptr; }));
    // Beside the moonpetal, so that the gathering begins at the first touch.
    world().setPosition(&user(), unit(moonpetal)->getPosition());
    user().removeAim();
    const auto aimsAtAMaterial = [&] {
        // The aim may be empty between two materials, so it is checked before its kind is read.
        const Unit* aim = user().getAim();
        return aim && aim->getKind() == UnitId::kGatherable;
    };
    world().startGatherAI();
    // The gathering has to be seen to begin before its end is awaited, because the time left is
    // zero before it starts as well.
    ASSERT_TRUE(runUntil([&] { return user().getGatherLeft() > 0; }, 2));
    ASSERT_TRUE(runUntil([&] { return user().getGatherLeft() <= 0; }, 15));
    // A wait that must fail: two full seconds pass without a new aim. With the next one, the rest
    // is bound to end between two and four seconds after the gathering.
    EXPECT_FALSE(runUntil(aimsAtAMaterial, 2)) << "it rests for a while after the gathering";
    EXPECT_TRUE(runUntil(aimsAtAMaterial, 2)) << "and then looks for the next material";
    world().stopGatherAI();
}

TEST_F(AutoFight, TheGatheringAssistantGoesWhenNoMaterialIsNearAndTheHuntGoesOn) {
    const sample::Id moonpetal = sample::makeId(sample::kGatherableUnit, 2);
    startAutoFight();
    // Dropped so that the aim found next is the assistant's own choice.
    user().removeAim();
    world().startGatherAI();
    ASSERT_TRUE(runUntil([&] { return user().getAim() == unit(moonpetal); }, 1)) << "the moonpetal is near";
    EXPECT_TRUE(world().isGather());
    EXPECT_FALSE(loop().isRunning());
    // The first assistant goes before the materials do, so that the second one starts with nothing
    // in reach.
    world().stopGatherAI();

    // The moonpetal and the ore, the only materials within reach, are picked by others.
    server.with([](sample::Realm& realm) {
        for (const uint32_t number : {2u, 3u})
            realm.send(Packet(0x9010).id(sample::makeId(sample::kGatherableUnit, number)).u16(10));
    });
    // Whether a picked material is removed or only hidden, it no longer counts.
    ASSERT_TRUE(runUntil([&] { return !unit(moonpetal) || !unit(moonpetal)->isVisible(); }));
    user().removeAim();
    world().startGatherAI();
    EXPECT_FALSE(loop().isRunning());
    // With no material to find, the assistant ends by itself within a second and takes its pause
    // with it. Were the pause left behind, the hunt would stand still from then on.
    EXPECT_TRUE(runUntil([&] { return !world().isGather(); }, 1));
    EXPECT_TRUE(loop().isRunning());
}

TEST_F(AutoFight, YieldsToTheJoystickAndWalksBackWhenItHasStrayed) {
    startAutoFight();
    loop().stop(OnHookAI::kJoystick);
    const engine::Point origin = loop().getOrigin();
    // 321 pixels is one more than the leash allows, so only the joystick's pause can keep the
    // player from walking back.
    loop().setOrigin(int(origin.x) - 321, int(origin.y));
    runFor(2);
    // A walk may be present without a route, and with no tiles left it moves nobody.
    EXPECT_FALSE(user().getAutoRun() && !user().getAutoRun()->route.empty()) << "paused, it walks nowhere";
    loop().start(OnHookAI::kJoystick);
    // Set after the start, so that the distance stands whatever lifting the pause does to the
    // origin.
    loop().setOrigin(int(origin.x) - 321, int(origin.y));
    // Back within two tiles of 32 pixels; the exact pixel is not asked for.
    ASSERT_TRUE(runUntil([&] { return loop().getOriginDistance() < 64; }, 15));
}

TEST_F(AutoFight, WalksBackOnlyBeyondItsLeashAndNeverInADungeon) {
    startAutoFight();
    // Nothing here to hunt, so that only the leash moves the player.
    loop().setTargetType(OnHookAI::kPlayers);
    user().removeAim();
    const engine::Point here = user().getPosition();
    const struct {
        // The leash is 320 pixels, and that distance itself is still allowed. The case that does
        // walk comes last, because it moves the player away from the position on which the others
        // are measured.
        int away;
        MapKind map;
        bool walksBack;
    } cases[] = {
        {320, MapKind::OpenWorld, false}, {321, MapKind::Dungeon, false}, {321, MapKind::OpenWorld, true}};
    for (const auto& test : cases) {
        userData().mapKind = test.map;
        loop().setOrigin(int(here.x) + test.away, int(here.y));
        // A failed search waits a second, and the leash is looked at only between such waits.
        EXPECT_EQ(runUntil([&] { return user().isAutoRunning(); }, 8), test.walksBack)
            << test.away << " pixels away";
    }
}

// The way back comes cut short: its two tiles follow, its end flag does not. That leg is not walked: the walk
// ends there, and the hunt goes on where the player stands.
TEST_F(AutoFight, AWayBackCutShortEndsTheWalkAndTheHuntGoesOn) {
    startAutoFight();
    loop().setTargetType(OnHookAI::kPlayers);
    user().removeAim();
    // The body promises two tiles and brings {6, 22} and {8, 22}, after which it breaks off.
    server.replyTo(0x9300, Packet(0x9301).u16(2).u16(6).u16(22).u16(8).u16(22));
    const engine::Point here = user().getPosition();
    loop().setOrigin(int(here.x) + 321, int(here.y));
    // The request for a way proves that the leash has pulled. Only then is the hunt for monsters
    // let in again, so that the slime cannot draw the player away first.
    ASSERT_TRUE(runUntil([&] { return server.received(0x9300); }, 8)) << "it sets off back";
    waitForReplies();
    loop().setTargetType(OnHookAI::kMonsters);
    EXPECT_FALSE(user().isAutoRunning());
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    EXPECT_TRUE(runUntil([&] { return user().getAim() == unit(slime); }, 5)) << "the hunt goes on";
}

TEST_F(AutoFight, DrinksAPotionAtItsThresholdAndNotAtFullHealth) {
    auto bag = engine::makeRef<PacksackResponse>(true);
    bag->readTest(Pack::Kind::Bag); // Empty: auto-buy brings the potion.
    userData().setPacksack(bag);
    userData().getProtectionAI()->setProportion(0, 50);
    // The threshold is 50 and the health is full, so a whole second of ticks may ask for nothing.
    runFor(1);
    EXPECT_FALSE(server.received(0x2A02));
    server.with([](sample::Realm& realm) { sample::hurtRole(realm, 500, {.name = "Bandit"}); });
    ASSERT_TRUE(runUntil([&] { return user().getHP() == 660; }, 3));
    EXPECT_TRUE(server.received(0x2A02));
    // A request alone holds the item back for three seconds. More than that left shows that the
    // cooldown of the potion really drunk has begun.
    EXPECT_EQ(userData().getProtectionAI()->getItem(0)->cdNow > 3, true);
}

// Each case lets a protection of its own run for a single tick and counts the requests 0x2A02,
// with which a potion is used or bought. Maxima of 100 make the HP and MP read as percentages.
TEST_F(AutoFight, EachTickUsesWhatIsAtOrBelowItsThresholdAndNothingAtFullOrDead) {
    constexpr int32_t kPrice = 20;
    struct Case {
        const char* what;
        uint32_t hp, mp; ///< Of 100.
        uint8_t hpThreshold, mpThreshold;
        bool carried, buy;
        int32_t money;
        bool dead;
        int requests;
        float warningPause; ///< Of the HP item, afterwards.
    };
    // A threshold is met when the percentage is at or below it: 99 of 100 at 99 drinks, at 98 it
    // does not. Full health reads 101, so even a threshold of 100 wastes nothing. The price of 20
    // is met by 20 coins. With 19 the next warning waits 10 seconds, and with neither potion nor
    // auto-buy it waits 60.
    const Case cases[] = {
        {"full HP reads 101", 100, 100, 100, 100, true, false, 0, false, 0, 0},
        {"99 of 100 at 99", 99, 100, 99, 0, true, false, 0, false, 1, 0},
        {"99 of 100 at 98", 99, 100, 98, 0, true, false, 0, false, 0, 0},
        {"a threshold of 0 is off", 10, 10, 0, 0, true, false, 0, false, 0, 0},
        {"both due in one tick", 40, 40, 50, 50, true, false, 0, false, 2, 0},
        {"a dead player", 10, 10, 50, 50, true, false, 0, true, 0, 0},
        {"bought for exactly its price", 10, 100, 50, 0, false, true, kPrice, false, 1, 0},
        {"a coin short", 10, 100, 50, 0, false, true, kPrice - 1, false, 0, 10},
        {"none carried, none bought", 10, 100, 50, 0, false, false, 1000, false, 0, 60},
    };
    // The scene's own loop stays out of it, and nothing that is asked is answered.
    for (uint8_t index : {0, 1})
        userData().getProtectionAI()->getItem(index)->threshold = 0;
    server.replyTo(0x2A02, std::vector<Packet>{});
    auto bag = engine::makeRef<PacksackResponse>(true);
    bag->readTest(Pack::Kind::Bag);
    userData().setPacksack(bag);

    for (const Case& test : cases) {
        ProtectionAI protection;
        protection.start();
        const uint8_t thresholds[] = {test.hpThreshold, test.mpThreshold};
        for (uint8_t index : {0, 1}) {
            ProtectionItem& item = *protection.getItem(index);
            item.on = true;
            item.threshold = thresholds[index];
            item.templateId = 5001 + index;
            item.price = kPrice;
            // The bag is shared by all the cases, so the potion of the case before is taken out
            // before this one is set up.
            bag->pack->delItem(index, nullptr);
            if (test.carried) {
                auto potion = engine::makeRef<PropItemDisplay>(true);
                potion->slot = index;
                potion->templateId = uint32_t(item.templateId);
                potion->count = 1;
                bag->pack->updateItem(Pack::Change::Add, potion);
            }
        }
        protection.setBuyFunction(test.buy);
        userData().setMoney(test.money);
        user().setMaxHP(100);
        user().setHP(test.hp);
        user().setMaxMP(100);
        user().setMP(test.mp);
        if (test.dead)
            user().toDeath();
        server.forgetRequests();
        protection.update(0.3f);
        waitForReplies();
        int requests = 0;
        // Takes the requests one by one, which counts them and empties the queue.
        for (; server.received(0x2A02); ++requests)
            server.next(0x2A02);
        EXPECT_EQ(requests, test.requests) << test.what;
        EXPECT_EQ(protection.getItem(0)->warningPause, test.warningPause) << test.what;
        if (test.dead)
            user().reborn();
    }
}

TEST_F(AutoFight, AnUnansweredPotionIsAskedForOnceEveryThreeSeconds) {
    // The scene's own loop stays out of it, and nothing that is asked is answered.
    for (uint8_t index : {0, 1})
        userData().getProtectionAI()->getItem(index)->threshold = 0;
    server.replyTo(0x2A02, std::vector<Packet>{});
    auto bag = engine::makeRef<PacksackResponse>(true);
    bag->readTest(Pack::Kind::Bag);
    auto potion = engine::makeRef<PropItemDisplay>(true);
    potion->templateId = 5001;
    potion->count = 1;
    bag->pack->updateItem(Pack::Change::Add, potion);
    userData().setPacksack(bag);
    user().setMaxHP(100);
    user().setHP(10);

    ProtectionAI protection;
    protection.start();
    protection.getItem(0)->threshold = 50;
    protection.getItem(0)->templateId = 5001;
    // A threshold of 0 switches the second item off, so each request counted belongs to the HP
    // potion.
    protection.getItem(1)->threshold = 0;
    const auto requestsInThreeSeconds = [&] {
        server.forgetRequests();
        // Ten ticks of 0.3 seconds make three seconds. The first round asks on its first tick and
        // then waits, and the second round finds the wait over.
        for (int tick = 0; tick < 10; ++tick)
            protection.update(0.3f);
        waitForReplies();
        int requests = 0;
        for (; server.received(0x2A02); ++requests)
            server.next(0x2A02);
        return requests;
    };
    EXPECT_EQ(requestsInThreeSeconds(), 1);
    EXPECT_EQ(requestsInThreeSeconds(), 1) << "asked again once the three seconds are over";
}

TEST_F(AutoFight, ADeadPlayersCooldownsAndWarningPausesRunOn) {
    ProtectionAI protection;
    protection.start();
    ProtectionItem& hp = *protection.getItem(0);
    hp.threshold = 50;
    hp.cdNow = 2;
    hp.warningPause = 2;
    user().toDeath();
    // Death stops the drinking but not the clocks: half a second takes both from 2 to 1.5.
    // Otherwise a player who rises would still wait for time that has passed.
    protection.update(0.5f);
    EXPECT_FLOAT_EQ(hp.cdNow, 1.5f);
    EXPECT_FLOAT_EQ(hp.warningPause, 1.5f);
    user().reborn();
}

// A change is what makes a later save send the settings. What the player sets counts as one, and
// figures that come from the server do not, or they would be sent straight back.
TEST_F(AutoFight, EachSettingOfThePlayersIsAChangeAndTheServersFiguresAreNot) {
    struct Case {
        const char* what;
        void (*apply)(ProtectionAI&);
        bool changes;
        float cooldown; ///< Of the HP item afterwards, from 5 of 12.
    };
    // Each sets what the record holds already: setting it is the change, whatever it was.
    const Case cases[] = {
        {"auto-buy", [](ProtectionAI& p) { p.setBuyFunction(false); }, true, 5},
        {"repair", [](ProtectionAI& p) { p.setRepairFunction(false); }, true, 5},
        {"war-free", [](ProtectionAI& p) { p.setWarfreeFunction(false); }, true, 5},
        {"team", [](ProtectionAI& p) { p.setTeamFunction(false); }, true, 5},
        {"PvP", [](ProtectionAI& p) { p.setPVPFunction(false); }, true, 5},
        {"save-fight", [](ProtectionAI& p) { p.setSaveFightFunction(false); }, true, 5},
        {"chat", [](ProtectionAI& p) { p.setChatFunction(false); }, true, 5},
        {"reply text", [](ProtectionAI& p) { p.setChatInfo(""); }, true, 5},
        {"pick up white", [](ProtectionAI& p) { p.setPuWhiteFunction(false); }, true, 5},
        {"pick up blue", [](ProtectionAI& p) { p.setPuBuleFunction(false); }, true, 5},
        {"pick up material", [](ProtectionAI& p) { p.setPuMaterialFunction(false); }, true, 5},
        {"pick up potions", [](ProtectionAI& p) { p.setPuDrugsFunction(false); }, true, 5},
        {"decompose white", [](ProtectionAI& p) { p.setFenjieWhite(false); }, true, 5},
        {"decompose blue", [](ProtectionAI& p) { p.setFenjieBlue(false); }, true, 5},
        {"soul skill", [](ProtectionAI& p) { p.setSoulSkillFunction(false); }, true, 5},
        {"item", [](ProtectionAI& p) { p.setItem(0, 0, 0, 0); }, true, 0},
        {"keypad threshold", [](ProtectionAI& p) { p.setItemProportion(0, 50); }, true, 5},
        {"on flag", [](ProtectionAI& p) { p.setFunction(0, false); }, true, 0},
        {"threshold", [](ProtectionAI& p) { p.setProportion(0, 50); }, true, 0},
        {"price list", [](ProtectionAI& p) { p.setItemInit(0, 12, 0); }, false, 5},
        {"full cooldown", [](ProtectionAI& p) { p.setItemCD(0); }, false, 12},
        {"a shorter cooldown", [](ProtectionAI& p) { p.setItemCD(0, 3); }, false, 5},
        {"better item", [](ProtectionAI& p) { p.setNeedHigherLvlItem(false); }, false, 5},
    };
    for (const Case& test : cases) {
        ProtectionAI protection;
        ProtectionItem& hp = *protection.getItem(0);
        hp.cdTotal = 12;
        hp.cdNow = 5;
        test.apply(protection);
        EXPECT_EQ(protection.isChanged(), test.changes) << test.what;
        EXPECT_EQ(hp.cdNow, test.cooldown) << test.what;
    }
}

TEST_F(AutoFight, AWarningOfAMissingPotionShowsAtOnceAndOnceAMinute) {
    auto bag = engine::makeRef<PacksackResponse>(true);
    bag->readTest(Pack::Kind::Bag);
    userData().setPacksack(bag);
    ProtectionAI& protection = *userData().getProtectionAI();
    protection.setBuyFunction(false);
    protection.setProportion(0, 50);
    // The name carries markup for its colour. The warning must show the name and use up the tags,
    // so the text is searched for both.
    protection.getItem(0)->name = "<f color=\"ffff0000\">Red tonic</f>";
    // A confirm box on the screen holds nothing back.
    GameMenu::current()->getPopUpNode()->createPopUpUI("ok", "", "Leave the field?", nullptr);
    ASSERT_TRUE(waitForConfirm());

    server.with([](sample::Realm& realm) { sample::hurtRole(realm, 500, {.name = "Bandit"}); });
    // Half the health is the threshold set above. Only below it does the missing potion matter.
    ASSERT_TRUE(runUntil([&] { return 2 * user().getHP() < user().getMaxHP(); }, 3));
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }, 1));
    EXPECT_THAT(warningLine(),
                testing::AllOf(testing::HasSubstr("Red tonic"), testing::Not(testing::HasSubstr("<f"))))
        << "the item table's name goes into the markup as it stands";
    saveScreenshot("auto_fight_warning_over_the_box");
    EXPECT_FALSE(server.received(0x2A02));
    // Five seconds see the line off the screen, and the twenty after the box is closed still lie
    // within the minute.
    runFor(5);
    EXPECT_EQ(warningLine(), "") << "it shows once";
    confirm();
    runFor(20);
    EXPECT_EQ(warningLine(), "") << "and not again within the minute";
}

TEST_F(AutoFight, ADeathIsRevivedInTownOrWhereItFellForDiamonds) {
    server.with([](sample::Realm& realm) { realm.state<sample::Combat>().monstersHitBack = false; });
    // The priced rising on the spot comes first and the free one in town last, so that the test
    // ends with the change of map for which it waits.
    for (const char* choice : {"b2", "b1"}) {
        server.with([](sample::Realm& realm) { sample::hurtRole(realm, 10000, {.name = "Bandit"}); });
        ASSERT_TRUE(runUntil([&] { return KillPopup::getInstance() != nullptr; }));
        EXPECT_EQ(KillPopup::getInstance()->getReviveTime(), 9);
        runFor(3.05);
        // Three seconds take the countdown from 9 to 6. The small excess in the wait lets the
        // third tick happen for sure.
        EXPECT_EQ(KillPopup::getInstance()->getReviveTime(), 6);
        EXPECT_TRUE(showsText("20"));
        saveScreenshot(std::string("death-") + choice);
        ASSERT_TRUE(tap(choice));
        ASSERT_TRUE(runUntil([&] { return !KillPopup::getInstance(); }));
    }
    waitForMap();
    EXPECT_FALSE(user().isDead());
    EXPECT_EQ(userData().mapId, sample::kTown);
    uint32_t diamonds = 0;
    server.with([&](sample::Realm& realm) { diamonds = realm.state<sample::Role>().diamonds; });
    EXPECT_EQ(diamonds, 280u);
}

TEST_F(AutoFight, WithoutTheDeathPopUpsLayoutTheOpenScreensStay) {
    tap("nk2");
    runFrames(2);
    // The open screen is remembered by its address. With the layout missing, the pop-up must give
    // up before it closes anything.
    const MenuController* menu = mainScreenStack()->getController();
    ASSERT_TRUE(menu);
    loseFile("ui_fuhuo.gui.xml");
    world().ShowKillPopup({.message = "Bandit"});
    runFrames(2);
    EXPECT_FALSE(KillPopup::getInstance());
    EXPECT_EQ(mainScreenStack()->getController(), menu);
}

TEST_F(AutoFight, TheDeathPopUpOffersWhatTheMapAllows) {
    struct Case {
        MapKind map;
        uint32_t price;
        int32_t killerKind;
        const char* killer;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
        const char* line;
    };
    const Case cases[] = {
        {MapKind::OpenWorld,
         0,
         KillPopup::kUnavengeableKiller,
         "Bandit",
         {"b1", "b2", "jiage", "miaosh"},
         {"b3", "gs", "gs1", "fuchoubut", "mianzhantixing", "miao1"},
         "You were slain by Bandit."},
        {MapKind::WorldBoss,
         50,
         3,
         "Rook",
         {"b2", "b3", "gs", "gs1", "miao1", "miaosh1", "fuchoubut", "mianzhantixing"},
         {"b1", "jiage", "miao"},
         "You were slain by Rook. You may take revenge."},
        {MapKind::SnowBattle, 50, 3, "", {"b1"}, {"b2", "gs", "gs1", "jiage", "biankuang", "fuchoubut"}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(int(each.map));
        userData().mapKind = each.map;
        // Below the mount's level and at the ball's: only the first label names the player's level.
        world().ShowKillPopup({.icon = each.price,
                               .mountLevel = playerLevel() + 1,
                               .ballLevel = playerLevel(),
                               .messageKind = each.killerKind,
                               .message = each.killer});
        ASSERT_TRUE(runUntil([] { return KillPopup::getInstance() != nullptr; }));
        runFrames(2);
        saveScreenshot("death-map-kind-" + std::to_string(int(each.map)));
        EXPECT_EQ(textOf("djbz"), std::to_string(playerLevel()));
        EXPECT_EQ(textOf("djbz1"), "");
        for (const char* name : each.shown)
            EXPECT_TRUE(isShown(name)) << name;
        for (const char* name : each.hidden)
            EXPECT_FALSE(isShown(name)) << name;
        // The snow battle hides the price label although a price is given, and the first case has
        // no price to show.
        if (each.price != 0 && each.map != MapKind::SnowBattle) {
            EXPECT_EQ(textOf("gs1"), "50");
        }
        std::string killerLine;
        for (TextShow* view : findAll<TextShow>()) {
            // Other texts on the screen do not belong to the pop-up and are passed over. With no
            // killer named, as in the snow battle, none is found and the line stays empty.
            if (!KillPopup::getInstance()->findChildRecursion(view))
                continue;
            killerLine += view->displayedText();
            // Centred in its label.
            const auto& holder = dynamic_cast<const qv_uiedit::UEComponent&>(*view->getParent());
            EXPECT_EQ(holder.getName(), "sharenxinxi");
            EXPECT_EQ(view->getAnchorPoint(), engine::Point(0.5f, 0.5f));
            EXPECT_EQ(view->getPosition(),
                      engine::Point(holder.getContentSize().width / 2, holder.getContentSize().height / 2));
        }
        EXPECT_EQ(killerLine, each.line);
        // The countdown stands in its label, left of the middle but on the boss map.
        const engine::LabelTTF* countdown = nullptr;
        // The countdown is known by its tag of 100. The search is limited to the pop-up, because
        // other labels may bear the same tag.
        for (const engine::LabelTTF* label : findAll<engine::LabelTTF>()) {
            if (label->getTag() == 100 && KillPopup::getInstance()->findChildRecursion(label))
                countdown = label;
        }
        ASSERT_NE(countdown, nullptr);
        const engine::Size holder = countdown->getParent()->getContentSize();
        const float inset = each.map == MapKind::WorldBoss ? 0 : 10;
        EXPECT_EQ(countdown->getPosition(), engine::Point(holder.width / 2 - inset, holder.height / 2));
        // Anchored at its right end, the number grows to the left and its last digit keeps its
        // place.
        EXPECT_EQ(countdown->getAnchorPoint(), engine::Point(1, 0.5f));
        EXPECT_EQ(countdown->getScaleY(), -1);
        EXPECT_EQ(countdown->getZOrder(), 1);
        // Only its own buttons close it.
        pressBack();
        runFrames(2);
        ASSERT_TRUE(KillPopup::getInstance());
        // No revive time is given here, and a countdown that starts at nothing neither closes the
        // pop-up nor falls below zero.
        EXPECT_EQ(KillPopup::getInstance()->getReviveTime(), 0);
        closeScreens();
        ASSERT_TRUE(runUntil([] { return !KillPopup::getInstance(); }));
    }
}

// The priced rising waits for the server with the pop-up open; the window's close rises in town at once.
// The player is alive here, so the server lets both choices go unanswered.
TEST_F(AutoFight, TheDeathPopUpsChoicesSendTheirOptionAndShowTheDiamondsHeld) {
    userData().setDiamond(377);
    world().ShowKillPopup({.icon = 20, .messageKind = 3, .message = "Rook", .reviveTime = 10});
    ASSERT_TRUE(runUntil([] { return KillPopup::getInstance() != nullptr; }));
    EXPECT_EQ(textOf("diamondshowed"), "377");

    ASSERT_TRUE(tap("b2"));
    EXPECT_EQ(server.next(0x3701).body, fromHex("01"));
    runFrames(2);
    EXPECT_TRUE(isNetWaiting());
    EXPECT_TRUE(KillPopup::getInstance()) << "it stays until the rebirth";
    // No rebirth comes: the wait runs out, and the pop-up stays with its buttons.
    runFor(21);
    EXPECT_FALSE(isNetWaiting());
    ASSERT_TRUE(KillPopup::getInstance());

    ASSERT_TRUE(tap("close"));
    EXPECT_EQ(server.next(0x3701).body, fromHex("00"));
    ASSERT_TRUE(runUntil([] { return !KillPopup::getInstance(); }));
}

TEST_F(AutoFight, TheDeathPopUpHidesTheRevengeAndTheBossMapsFrameThatItsLayoutShows) {
    useContraryLayouts();
    // Revenge takes both a killer of the right kind and a name. Kind 3 offers it for "Rook" in the
    // test above, but not here, where the name is empty.
    for (const int32_t killerKind : {KillPopup::kUnavengeableKiller, 3}) {
        SCOPED_TRACE(killerKind);
        world().ShowKillPopup({.messageKind = killerKind, .message = ""});
        ASSERT_TRUE(runUntil([] { return KillPopup::getInstance() != nullptr; }));
        runFrames(2);
        EXPECT_FALSE(isShown("fuchoubut")) << "no revenge on this killer";
        EXPECT_FALSE(isShown("miao1"));
        EXPECT_TRUE(isShown("miao"));
        closeScreens();
        ASSERT_TRUE(runUntil([] { return !KillPopup::getInstance(); }));
    }
}

TEST_F(AutoFight, TheServersDeathQuestionIsAnsweredOnlyInAnAutoFightThatAvoidsWar) {
    ProtectionAI& settings = *userData().getProtectionAI();
    // The same question is put three times: without auto-fight, with war not avoided, and with
    // both in place. Only the last is answered, with option 02, and each silence is checked before
    // the next setting changes.
    settings.setWarfreeFunction(true);
    push(Packet(0x3702));
    EXPECT_FALSE(server.received(0x3701)) << "not fighting by itself";
    startAutoFight();
    settings.setWarfreeFunction(false);
    push(Packet(0x3702));
    EXPECT_FALSE(server.received(0x3701)) << "war is not avoided";
    settings.setWarfreeFunction(true);
    push(Packet(0x3702));
    EXPECT_EQ(server.next(0x3701).body, fromHex("02"));
}

TEST_F(AutoFight, TheDeathCountdownShowsTheSecondsLeftAndOnTheBossMapOffersAWayOut) {
    // Gives the countdown's text together with the name of the label that holds it, so that one
    // comparison checks both. On the boss map that label is "miaosh1".
    const auto countdown = [this] {
        for (engine::LabelTTF* label : findAll<engine::LabelTTF>()) {
            if (label->getTag() == 100 && KillPopup::getInstance()->findChildRecursion(label))
                return label->getString() + " in " +
                       dynamic_cast<const qv_uiedit::UEComponent&>(*label->getParent()).getName();
        }
        return std::string("none");
    };
    userData().mapKind = MapKind::WorldBoss;
    world().ShowKillPopup({.messageKind = 3, .message = "Rook", .reviveTime = 4});
    ASSERT_TRUE(runUntil([] { return KillPopup::getInstance() != nullptr; }));
    // The countdown shows one less than it is given: 4 reads 3. Three seconds later it reads 0 and
    // stays there.
    EXPECT_EQ(countdown(), "3 in miaosh1");
    runFor(3.05);
    EXPECT_EQ(countdown(), "0 in miaosh1");
    runFor(2);
    EXPECT_EQ(countdown(), "0 in miaosh1");
    // The countdown keeps its second for as long as the pop-up is open.
    KillPopup::getInstance()->setReviveTime(3);
    runFor(1);
    EXPECT_EQ(countdown(), "1 in miaosh1");

    // Kept on the map, the player only closes the question.
    ASSERT_TRUE(tap("b3"));
    EXPECT_EQ(confirmText(), "Leave this battle? Your reward so far is kept.");
    cancel();
    runFrames(2);
    EXPECT_FALSE(server.received(0x6902));
    EXPECT_FALSE(isNetWaiting());
    ASSERT_TRUE(KillPopup::getInstance());

    ASSERT_TRUE(tap("b3"));
    // The first tap only opens the question. The request to leave goes out after the confirmation,
    // and its body is empty.
    EXPECT_FALSE(server.received(0x6902));
    confirm();
    const sample::Request leave = server.next(0x6902);
    EXPECT_EQ(leave.type, 0x6902);
    EXPECT_TRUE(leave.body.empty());
    runFrames(2);
    EXPECT_TRUE(isNetWaiting()) << "the map is left when the server says so";
}

} // namespace
} // namespace test

namespace test {
namespace {

using namespace quivane;

class ShortcutMessages : public InGame {};

TEST_F(ShortcutMessages, ReplaceEmptyAndCoolDownOnlyTheSlotsThatExist) {
    // A soul skill takes its own slot, even when the body names one that does not exist.
    sample::Packet soul(0x3400);
    // The message names slot 200, which does not exist. The kind 4 alone decides, and the skill
    // lands in the soul skill's slot.
    push(sample::writeShortcut(soul.u8(4).u8(200),
                               sample::Skill{.id = 77, .name = "Soul Fire", .icon = 8, .cooldown = 20}));
    ASSERT_TRUE(user().getFast(UserData::kSoulSkillSlot)->isSoulFast());
    EXPECT_EQ(user().getFast(UserData::kSoulSkillSlot)->getId(), 77u);
    const Fast* fifth = user().getFast(5);

    push(Packet(0x3400).u8(3).u8(5));
    // An emptied slot holds a shortcut that calls itself null, not a null pointer, so callers may
    // go on asking it.
    EXPECT_TRUE(user().getFast(5)->isNull());
    EXPECT_NE(user().getFast(5), fifth);

    // Slot 24 does not exist and its report must be passed over. For the real slot 35 tenths are
    // 3.5 seconds, and the tolerance covers the frames that have run since.
    push(Packet(0x3404).u8(24).u8(0).u32(35));
    push(Packet(0x3404).u8(UserData::kSoulSkillSlot).u8(0).u32(35));
    EXPECT_NEAR(user().getFast(UserData::kSoulSkillSlot)->getCdNow(), 3.5f,
                0.4f); // Tenths, with their fraction.
    // A soul skill is taken away by its id: 78 is not the one held and changes nothing, while 77
    // empties the slot.
    push(Packet(0x3355).u32(78));
    EXPECT_TRUE(user().getFast(UserData::kSoulSkillSlot)->isSoulFast());
    push(Packet(0x3355).u32(77));
    EXPECT_TRUE(user().getFast(UserData::kSoulSkillSlot)->isNull());

    // The state says available, yet slot 5 was emptied above, and an empty shortcut does not
    // become usable through it.
    push(Packet(0x3407).u8(5).u8(1).u32(9));
    EXPECT_FALSE(user().getFast(5)->isAvailable());
    push(Packet(0x3356).u32(12)); // Whole seconds, unlike 0x3404.
    EXPECT_GT(user().getFast(UserData::kSoulCatchSlot)->getCdNow(), 11);
}

TEST_F(ShortcutMessages, AStateCountsItemsAndSkillsOfLimitedUsesButNotUnlimitedOnes) {
    struct Case {
        uint8_t slot;
        uint16_t usesLeft; ///< Of a skill; 0 makes the slot an item's.
        int expected;
    };
    // An item takes the reported count of 9, and so does a skill with 5 uses left. A skill without
    // a limit keeps its 0xFFFF, as a count would turn it into one that runs out. The skills arrive
    // unavailable, so their availability afterwards proves that the state was applied.
    for (const Case& each :
         std::initializer_list<Case>{{3, 0, 9}, {4, 5, 9}, {6, sample::Skill::kUnlimited, 0xFFFF}}) {
        sample::Packet set(0x3400);
        if (each.usesLeft == 0)
            push(sample::writeShortcut(set.u8(1).u8(each.slot),
                                       sample::ItemShortcut{.templateId = 41, .icon = 42, .count = 2}));
        else
            push(sample::writeShortcut(
                set.u8(0).u8(each.slot),
                sample::Skill{.id = 12, .icon = 8, .available = false, .usesLeft = each.usesLeft}));
        ASSERT_FALSE(user().getFast(each.slot)->isNull());
        push(Packet(0x3407).u8(each.slot).u8(1).u32(9));
        EXPECT_TRUE(user().getFast(each.slot)->isAvailable()) << int(each.slot);
        EXPECT_EQ(user().getFast(each.slot)->getNum(), each.expected) << int(each.slot);
    }
    // The pad shows the count it is told.
    const engine::LabelAtlas* count = MainUI::getInstance()->getRightPad()->getSkillButton(4)->getNumLabel();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "9");
    // In the snow battle every shortcut takes its count.
    userData().mapKind = MapKind::SnowBattle;
    // Slot 6 holds the unlimited skill that ignored the same message above. On this map it takes
    // the 9.
    push(Packet(0x3407).u8(6).u8(1).u32(9));
    EXPECT_EQ(user().getFast(6)->getNum(), 9);
}

TEST_F(ShortcutMessages, ACooldownReportRunsOnOrEndsByItsFlag) {
    sample::Packet set(0x3400);
    push(sample::writeShortcut(set.u8(0).u8(7), sample::Skill{.id = 12, .icon = 8, .cooldown = 80}));
    Fast& skill = *user().getFast(7);
    // Values that no report here would give, so that it shows whether a report has touched them.
    skill.setCdNow(6);
    skill.setTotalCD(0.5f);
    const auto report = [&](uint8_t flag) { push(Packet(0x3404).u8(7).u8(flag).u32(155)); };

    // Flag 2 stands for neither case and must leave both figures alone, apart from the frames that
    // take a little off the 6 seconds.
    report(2);
    EXPECT_GT(skill.getCdNow(), 5);
    EXPECT_EQ(skill.getTotalCD(), 0.5f);
    // Flag 0 runs it on: the tenths keep their fraction, and the total is the longer of the report and the
    // skill's own cooldown.
    report(0);
    EXPECT_EQ(skill.getTotalCD(), 15.5f);
    // 155 tenths are 15.5 seconds. Cut down to whole seconds the rest would be 15, which this
    // bound turns away.
    EXPECT_GT(skill.getCdNow(), 15.05f);
    // Flag 1 ends the cooldown at once, and the 155 that comes with it is not used.
    report(1);
    EXPECT_EQ(skill.getCdNow(), 0);

    // A refused use of an item shortcut says why.
    push(Packet(0x3403, 1).string("Not now."));
    EXPECT_EQ(warningLine(), "Not now.");
}

} // namespace
} // namespace test
