/*
 * Checks the player's state, which outlives a single map. Many tests build a packet from the
 * sample server's role, pass it through `received` to the state and compare the fields it leaves;
 * some cut or refuse the packet first. Others set flags and counters directly, let time run, or
 * watch what the state sends to the test server. The last test plays in a running game, where one
 * unit saves its figures into the state and the next unit takes them out.
 */
#include "Classes/app/UserData.h"

#include "Classes/app/MainController.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/avatar/look/EquipChangeNotify.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/CombatRecords.h"
#include "Classes/unit/player/User.h"
#include "Classes/update/ResourceData.h"
#include "quivanelab/file/FileSystemReader.h"
#include "quivanelab/file/LoadData.h"
#include "sample/server/modules/Role.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;

// The state is the program's shared one, and the tests count on it starting out blank, with an
// empty name and no unit id. Changes to `role` reach it only when a packet is built from the role
// again.
class PlayerState : public OnBareStage {
protected:
    static UserData& user() { return *MainController::userData; }
    /// Whether the role data was read whole.
    bool enterGame() {
        // The packet is held until after the call, since only then does `truncated` tell whether
        // reading ran past its end.
        const auto data = received(roleData(role));
        user().fileProcess(*data);
        return !data->truncated();
    }
    /// Whether the map has every package it needs.
    bool enterMap() { return user().enterMapProcess(*received(mapEntry(role))); }

    sample::Role role;
};

TEST_F(PlayerState, RoleDataIsReadPastEveryKindOfShortcut) {
    // The 0x0104 of part 1 comes out as weapon type 4, its low byte; the second number of an entry
    // is the look.
    role.equipment = {{1, {0x0104, 7}}, {20, {0, 9}}, {21, {0, 11}}};
    role.skillShortcuts[2] = {.id = 5, .name = "Cleave"};
    role.itemShortcuts[30] = {.templateId = 6, .count = 3};
    role.soulSkill = {.id = 7, .name = "Howl"};
    // Power above its maximum is brought down to it: 500 of 400 is kept as 400.
    role.power = 500;
    role.maxPower = 400;
    role.vipLevel = 4;
    ASSERT_TRUE(enterGame());

    EXPECT_EQ(user().name, role.name);
    EXPECT_EQ(user().maxMp, role.maxMp);
    EXPECT_EQ(user().getCoupon(), 120);
    EXPECT_EQ(user().getDiamond(), 300);
    EXPECT_EQ(user().weaponType, 4);
    EXPECT_EQ(user().equipLook[1], 7u);
    EXPECT_EQ(user().equipLook[20], 9u);
    EXPECT_EQ(user().power, 400u);
    EXPECT_EQ(user().getVipLevel(), 4);
    EXPECT_EQ(server.next(0x5908).type, 0x5908);
    EXPECT_EQ(user().getFastSlots()[2]->getId(), 5u);
    EXPECT_TRUE(user().getFastSlots()[UserData::kSoulSkillSlot]->isSoulFast());

    // Every slot starts empty: a shortcut that the next role data leaves out does not stay.
    role.skillShortcuts.erase(2);
    role.itemShortcuts[4] = {.templateId = 6, .count = 3};
    ASSERT_TRUE(enterGame());
    // An empty slot still holds a shortcut, one whose isNull is true, so a slot can be asked
    // without checking the pointer first.
    EXPECT_TRUE(user().getFastSlots()[2]->isNull());
    EXPECT_EQ(user().getFastSlots()[4]->getType(), FastKind::Item);

    // A sent 0 turns into 20, 45 passes as it is, and 200 comes down to 60.
    for (const auto& [sent, kept] : {std::pair{0u, 20u}, {45u, 45u}, {200u, 60u}}) {
        role.voiceSeconds = sent;
        enterGame();
        EXPECT_EQ(user().chatInterval, kept);
    }
}

// Neighbours of one width carry values unlike each other, so that a field read in another's place shows.
TEST_F(PlayerState, EachFigureOfTheRoleDataGoesToItsOwnField) {
    role.gender = 1;
    role.nation = 2;
    role.profession = 21;
    role.level = 40;
    role.moveSpeed = 150;
    role.weaponSpeed = 7;
    // The guild's id is made as raw bytes and read as a UnitId, so the check below builds one from
    // the same bytes.
    role.guildId = sample::makeId(5, 77);
    role.guildName = "Wardens";
    role.guildPosition = 2;
    role.guildRights = 1;
    role.mount = 12;
    role.mountOffset = 3;
    role.soulsOpen = true;
    role.guideTag = 0x0F;
    role.form = 2;
    role.startsAutoFight = true;
    role.bloodSoulsOpen = true;
    role.basicAttack.id = 41;
    role.soulCatchSkill = sample::Skill{.id = 42, .name = "Snare"};
    ASSERT_TRUE(enterGame());

    EXPECT_EQ(std::tuple(user().gender, user().nation, user().pro, user().level), std::tuple(1, 2, 21, 40));
    EXPECT_EQ(std::tuple(user().moveSpeed, user().speedRate), std::tuple(150, 7.0f));
    EXPECT_EQ(std::tuple(user().getMoney(), user().getCoupon(), user().getDiamond()),
              std::tuple(25000, 120, 300));
    ASSERT_TRUE(user().legionId);
    EXPECT_EQ(*user().legionId, UnitId(sample::makeId(5, 77).data()));
    EXPECT_EQ(std::tuple(user().legionName, user().legionPosition, user().legionAnnounceRight),
              std::tuple("Wardens", 2, 1));
    EXPECT_EQ(std::tuple(user().horse, user().horseOffset), std::tuple(12, 3));
    // Some figures go by another name on this side: soulsOpen arrives as soulTip and form as
    // getAvator.
    EXPECT_EQ(std::tuple(user().soulTip, user().getGuideTag(), user().getIsShow(), user().getAvator()),
              std::tuple(true, 0x0Fu, 1u, 2));
    EXPECT_TRUE(user().getStartOnHookFlag());
    EXPECT_TRUE(user().getHaveXuehun());
    EXPECT_EQ(user().getFastSlots()[UserData::kBasicAttackSlot]->getId(), 41u);
    EXPECT_EQ(user().getFastSlots()[UserData::kSoulCatchSlot]->getId(), 42u);
    EXPECT_TRUE(user().getFastSlots()[UserData::kSoulSkillSlot]->isNull());
}

TEST_F(PlayerState, ListedShortcutsWithoutARecordTakeOnlyTheirOwnBytes) {
    role.vipLevel = 4;
    Packet packet = roleData(role);
    // The count of listed shortcuts is followed by two absent skills and 29 bytes of figures.
    const auto count = packet.body.end() - 4 - 29 - 1;
    *count = 2;
    // Two entries of unlike length: 03 01 aa bbbb names slot 1 and carries three more bytes, 05 02
    // names slot 2 and carries none. Reading either with the other's length would shift all that
    // follows.
    const Bytes listed = fromHex("03 01 aa bbbb  05 02");
    // The count is written before this insert, which may move the bytes and leave the iterator
    // invalid.
    packet.body.insert(count + 1, listed.begin(), listed.end());

    // The slots that they name hold a shortcut beforehand, and are empty after.
    for (const uint32_t slot : {1u, 2u})
        user().setFast(engine::makeRef<SkillFast>(SkillShortcutRecord{.id = 9}, FastKind::Skill), slot);
    user().fileProcess(*received(packet));
    EXPECT_EQ(user().fastCount, 2);
    EXPECT_EQ(user().getVipLevel(), 4);
    EXPECT_TRUE(user().getFastSlots()[1]->isNull());
    EXPECT_TRUE(user().getFastSlots()[2]->isNull());
}

TEST_F(PlayerState, MapEntryReplacesTheMapAndEndsWhatBelongedToTheLast) {
    role.map = {.id = 7,
                .sceneId = 8,
                .musicId = 12,
                .name = "Front",
                .kind = 2,
                .peaceful = false,
                .lowSynchro = true,
                .showMounts = false,
                .tipsType = 3,
                .monsters = {{1, 2}, {3, 4}},
                .npcs = {{5, 6}},
                .neighbours = {{9, 1, "Camp", {{10, 11}}}}};
    role.direction = 5;
    // Both are set before the entry. Kind 2 is a battlefield, so the flag and the countdown last
    // through it, and the default map entered afterwards ends them.
    user().setBattlefieldFlag(true);
    user().setCurUndercityTickCount(30, false);
    ASSERT_TRUE(enterMap());

    EXPECT_TRUE(user().unitId->isPlayer());
    EXPECT_EQ(user().position, (engine::Point{float(role.tile.x), float(role.tile.y)}));
    EXPECT_TRUE(user().pkMap);
    EXPECT_EQ(std::tuple(user().direction, user().getIsLowSynchro(), user().mapMusicId, user().getTipsType(),
                         user().isShowHorse()),
              std::tuple(5, true, 12, 3, false));
    EXPECT_EQ(user().mapSceneId, 8);
    // Lists of pairs are split into parallel lists: monsters {1, 2} and {3, 4} give ids 1, 3 and
    // looks 2, 4. One index belongs to one monster, so the two lists must change together.
    EXPECT_THAT(user().monsterLooks, ElementsAre(2, 4));
    EXPECT_THAT(user().neighbours.at(0).points, ElementsAre(engine::Point{10, 11}));
    EXPECT_EQ(std::tuple(user().neighbours[0].mapId, user().neighbours[0].kind, user().neighbours[0].name),
              std::tuple(9, 1, "Camp"));
    EXPECT_EQ(std::tuple(user().mapId, user().mapKind, user().mapName),
              std::tuple(7, MapKind::Battlefield, "Front"));
    EXPECT_THAT(user().monsterIds, ElementsAre(1, 3));
    EXPECT_THAT(user().mapPairsA, ElementsAre(5));
    EXPECT_THAT(user().mapPairsB, ElementsAre(6));
    EXPECT_TRUE(user().isInBattlefield());
    runFor(3.5);
    EXPECT_EQ(user().getCurUndercityTickCount(), 27);

    role.map = {};
    enterMap();
    runFor(2);
    EXPECT_FALSE(user().isInBattlefield());
    // -1 is the count of a stopped timer, so no tick may have followed in these two seconds.
    EXPECT_EQ(user().getCurUndercityTickCount(), -1);
}

TEST_F(PlayerState, EntriesAreReadWhateverTheirResult) {
    role.map.kind = 0;
    user().setBattlefieldFlag(true);
    // The reply is marked as failed, yet its body is read and stored like that of a good one;
    // skipping it would leave the name and coupons unset.
    user().fileProcess(*received(refused(roleData(role))));
    ASSERT_TRUE(user().enterMapProcess(*received(refused(mapEntry(role)))));

    EXPECT_EQ(user().name, role.name);
    EXPECT_EQ(user().getCoupon(), 120);
    EXPECT_TRUE(user().unitId);
    EXPECT_EQ(user().mapId, role.map.id);
    EXPECT_FALSE(user().isInBattlefield());
}

TEST_F(PlayerState, ShortEntriesChangeNothing) {
    user().setBattlefieldFlag(true);
    const Packet data = roleData(role);
    const Packet map = mapEntry(role);

    // A cut packet may hold whole fields before the cut. None of them may reach the state, so
    // storing has to wait until everything is read.
    user().fileProcess(*received(cutTo(data, data.body.size() / 2)));
    EXPECT_EQ(server.next(0x5908).type, 0x5908) << "the auto-fight settings are asked for all the same";
    for (size_t size = 0; size < data.body.size(); ++size)
        user().fileProcess(*received(cutTo(data, size)));
    // Every length from 0 to one byte short is tried, so the cut falls once at each place in the
    // packet; the false result and `truncated` must agree.
    for (size_t size = 0; size < map.body.size(); ++size) {
        const auto cut = received(cutTo(map, size));
        EXPECT_FALSE(user().enterMapProcess(*cut)) << size;
        EXPECT_TRUE(cut->truncated()) << size;
    }

    EXPECT_EQ(user().name, "");
    EXPECT_EQ(user().getMoney(), 0);
    EXPECT_FALSE(user().unitId);
    EXPECT_TRUE(user().isInBattlefield());
}

TEST_F(PlayerState, TheDownloadTipBlamesTheMapBeforeTheLevel) {
    user().level = 60;
    // With a role of level 60 and a map of level 20, only the role calls for more, so the tip
    // names its level.
    user().getSlicedDownloadScene(20);
    EXPECT_THAT(user().getSlicedDownTip(), HasSubstr("level 60"));
    // The role is still at 60, so both reasons hold now, and the map's is the one given.
    user().getSlicedDownloadScene(49);
    EXPECT_THAT(user().getSlicedDownTip(), HasSubstr("This map"));
    // Neither the map nor the role needing more, the tip stays as it was.
    user().level = 30;
    user().getSlicedDownloadScene(20);
    EXPECT_THAT(user().getSlicedDownTip(), HasSubstr("This map"));
}

TEST_F(PlayerState, AMapNeedsThePackagesOfTheHigherOfItsLevelAndTheRoles) {
    ResourceData& packages = *ResourceData::getInstnce();
    // Groups are named by level, with "all" counted as 0, which gives 0 and 30 for the two that
    // are held.
    for (const auto& [group, held] : {std::pair{"all", true}, {"030", true}, {"050", false}, {"060", false}})
        packages.addResourceData({.zipPath = std::string(group) + "/data.zip", .group = group}, held);
    EXPECT_THAT(user().getCurLocalRes(), ElementsAre(0, 30));

    user().level = 10;
    // The higher level decides, and 49 is where more is needed: 48 gets by with what is held, 49
    // wants 050 and 060 together. The list names only the packages still missing.
    EXPECT_TRUE(user().getSlicedDownloadScene(48));
    EXPECT_THAT(user().downloadList, testing::IsEmpty());
    EXPECT_FALSE(user().getSlicedDownloadScene(49));
    EXPECT_THAT(user().downloadList, ElementsAre("050", "060"));
    user().level = 49;
    EXPECT_FALSE(user().getSlicedDownloadScene(1));
    EXPECT_THAT(user().downloadList, ElementsAre("050", "060"));

    // Adding a known package again with false takes back its held mark, so level 20 finds both its
    // groups missing.
    packages.addResourceData({.zipPath = "all/data.zip", .group = "all"}, false);
    packages.addResourceData({.zipPath = "030/data.zip", .group = "030"}, false);
    user().level = 10;
    EXPECT_FALSE(user().getSlicedDownloadScene(20));
    EXPECT_THAT(user().downloadList, ElementsAre("all", "030"));
}

TEST_F(PlayerState, ThePrologueTakesTheChosenRoleOrOneOfItsOwn) {
    // With no package loaded the config cannot be read, and the call says so with false.
    qv::getFileSystem()->unloadAll();
    EXPECT_FALSE(user().createSingleData());

    // The map's name="1" is an id into single.txt, where 1 is Shore; its id 90 serves as map and
    // scene id alike. An empty nation gives 0.
    const std::string config = R"(<s><user><gen><g c="1"/></gen><nation/><pro><p c="11"/></pro></user>)"
                               R"(<map x="4" y="5" id="90" sound="3" name="1"/></s>)";
    writeFile(writableRoot() / "prologue.mpq", PackageBuilder()
                                                   .add("/new_player/singleconfig.xml", config)
                                                   .add("/txt/single.txt", "1=Shore\n")
                                                   .build());
    ASSERT_TRUE(qv::loadFileSystem("prologue.mpq"));
    // Leftovers of an earlier role, which the new one must not inherit: looks and direction go
    // back to zero and soulTip to true.
    user().equipLook[3] = 9;
    user().soulTip = false;
    user().direction = 6;
    ASSERT_TRUE(user().createSingleData());
    EXPECT_THAT((std::vector<int>{user().gender, user().nation, user().pro, user().mapId, user().mapSceneId,
                                  user().mapMusicId, user().direction}),
                ElementsAre(1, 0, 11, 90, 90, 3, 0));
    EXPECT_EQ(user().position, (engine::Point{4, 5}));
    EXPECT_EQ(user().equipLook, decltype(user().equipLook){});
    EXPECT_TRUE(user().soulTip);
    EXPECT_TRUE(user().unitId->isPlayer());
    EXPECT_EQ(user().mapName, "Shore");

    // A chosen role goes before the config: its 0, 2, 21 replace the 1, 0, 11 read above.
    user().setSingleRoleData(0, 2, 21);
    user().createSingleData();
    EXPECT_THAT((std::vector<int>{user().gender, user().nation, user().pro}), ElementsAre(0, 2, 21));
}

TEST_F(PlayerState, MapRulesGiveTheFirstReasonThatApplies) {
    // 0 means that nothing stands in the way; another number is the reason given for that kind of
    // map.
    for (const auto& [kind, reason] : std::map<int, int>{{0, 0},
                                                         {1, 109},
                                                         {10, 254},
                                                         {11, 280},
                                                         {12, 284},
                                                         {13, 275},
                                                         {14, 274},
                                                         {15, 0},
                                                         {16, 326},
                                                         {17, 343},
                                                         {18, 327}}) {
        user().mapKind = MapKind(kind);
        EXPECT_EQ(user().checkMap(), reason) << kind;
    }
    user().mapKind = MapKind::Dungeon;
    // Both reasons hold now. The first argument waives the dungeon, which uncovers the
    // battlefield's 156, and the second waives that as well.
    user().setBattlefieldFlag(true);
    EXPECT_EQ(user().checkMap(), 109);
    EXPECT_EQ(user().checkMap(true), 156);
    EXPECT_EQ(user().checkMap(true, true), 0);
    // Cleared first, or the battlefield's reason could answer for the maps checked next.
    user().setBattlefieldFlag(false);
    user().mapKind = MapKind::RobotHall;
    EXPECT_EQ(user().checkMap(false, false, false, false, true), 0);
    user().mapKind = MapKind::Caravan;
    EXPECT_EQ(user().checkMap(false, false, false, false, false, true), 0);
}

TEST_F(PlayerState, EventFlagsBlockInTheirOrderAndLeavingHasItsOwn) {
    // With both flags up the match answers first, with 232; waiving it by the third argument
    // uncovers the seal battle's 243, which the fourth waives.
    user().setPvpMatchFlag(true);
    user().setSealBattleFlag(true);
    EXPECT_EQ(user().checkMap(), 232);
    EXPECT_EQ(user().checkMap(false, false, true), 243);
    EXPECT_EQ(user().checkMap(false, false, true, true), 0);
    EXPECT_TRUE(user().isInBattleMapExceptUC()) << "matching counts as a battle map";
    user().setPvpMatchFlag(false);
    for (const auto& [kind, battle] : std::map<int, bool>{
             {1, false}, {2, true}, {10, false}, {11, true}, {12, true}, {15, false}, {16, true}, {18, true}})
        EXPECT_EQ((user().mapKind = MapKind(kind), user().isInBattleMapExceptUC()), battle) << kind;

    // Leaving has other rules than checkMap: the seal battle flag and kind 18, both still set
    // here, give no reason.
    EXPECT_EQ(user().checkMapLeave(), 0);
    // The flags go up from the lowest rank to the highest, so each new reason hides the one
    // before: 327, then 275, then 274.
    user().setAnswerFlag(true);
    EXPECT_EQ(user().checkMapLeave(), 327);
    user().setEndLessTrialFlag(true);
    EXPECT_EQ(user().checkMapLeave(), 275);
    user().setWorldBossFlag(true);
    EXPECT_EQ(user().checkMapLeave(), 274);
}

TEST_F(PlayerState, ClearingTheGameKeepsTheBetterEquipmentNoticeAndStopsAutoFight) {
    user().setEquipChangeNotifyData(*received(Packet(0x2815).u32(1).u32(5).u16(6).string("Axe").u8(2)));
    const EquipChangeNotify* better = user().getEquipChangeNotifyData();
    user().noticeFlags.fill(2);
    // Only true makes the list; with false an absent one stays null, so asking alone creates
    // nothing.
    EXPECT_EQ(user().getTaskList(false), nullptr);
    ASSERT_NE(user().getTaskList(true), nullptr);
    user().onHookActionStart(false);
    const OnHookAI* running = user().getOnHookAI();
    user().onHookActionStart(true);
    EXPECT_EQ(user().getOnHookAI(), running) << "a running engine is kept";
    user().onHookActionStop(false);
    EXPECT_FALSE(user().isOnHook());
    user().onHookActionStart(false);
    // What the game held before it is cleared, each unlike the start.
    user().setLastTOFPage(4);
    user().autoRunMap = 12;
    user().setFast(engine::makeRef<SkillFast>(SkillShortcutRecord{.id = 9}, FastKind::Skill), 3);
    user().setTeam(engine::makeRef<Team>());
    user().setEquipPack(engine::makeRef<Pack>(int16_t(10), Pack::Kind::Equipment));
    user().setBotTeam(engine::makeRef<BotTeam>());
    user().monsterIds = {4};
    user().monsterLooks = {5};
    user().mapPairsA = {6};
    user().mapPairsB = {7};
    user().neighbours.push_back({.mapId = 9});
    user().legionId.emplace();
    user().effectIds = {8};
    user().effectValues = {1};
    user().setSingleRoleData(1, 2, 11);
    user().setCurUndercityTickCount(30, false);
    struct Purse : UserUpdateListener {
        void updateMoney(int32_t money) override { heard = money; }
        int32_t heard = 0;
    } purse;
    user().registeredListener(&purse);
    // Only the address is kept, to be compared: initGame replaces the object, so this pointer must
    // not be followed afterwards.
    const ProtectionAI* protection = user().getProtectionAI();

    user().initGame();
    EXPECT_FALSE(user().isOnHook());
    EXPECT_EQ(user().getTaskList(false), nullptr);
    // The flags were filled with 2, so the zeros come from initGame; the first stays, as the
    // notice it announces does.
    EXPECT_THAT(user().noticeFlags, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(user().getEquipChangeNotifyData(), better) << "the notice stays with its flag";
    EXPECT_EQ(std::tuple(user().getLastTOFPage(), user().autoRunMap), std::tuple(-1, 0));
    EXPECT_TRUE(std::ranges::all_of(user().getFastSlots(), [](const auto& fast) { return fast->isNull(); }));
    EXPECT_EQ(user().getTeam(), nullptr);
    EXPECT_EQ(user().getEquipPack(), nullptr);
    EXPECT_EQ(user().getBotTeam(), nullptr);
    EXPECT_TRUE(user().monsterIds.empty() && user().monsterLooks.empty() && user().mapPairsA.empty() &&
                user().mapPairsB.empty() && user().neighbours.empty());
    EXPECT_FALSE(user().legionId);
    EXPECT_TRUE(user().effectIds.empty() && user().effectValues.empty());
    EXPECT_FALSE(user().haveSingleData());
    EXPECT_EQ(user().getCurUndercityTickCount(), -1);
    ASSERT_NE(user().getProtectionAI(), nullptr);
    EXPECT_NE(user().getProtectionAI(), protection);
    user().setMoney(8);
    EXPECT_EQ(purse.heard, 0) << "the listeners are gone";

    user().onHookActionStart(false);
    user().onHookActionStop(true);
    const auto stopped = server.next(0x5910);
    EXPECT_EQ(stopped.type, 0x5910);
    EXPECT_TRUE(stopped.body.empty());
    // This asks the server for a look and serves as a marker: once that request has arrived, a
    // second 0x5910 sent earlier would have arrived too. The stop with false above must not have
    // left one.
    user().getSkillDisplayConfig(9);
    server.next(0xAB02);
    EXPECT_FALSE(server.received(0x5910)) << "only a stop that tells the server sends one";
}

TEST_F(PlayerState, ReturningToLoginEndsTheEventsButKeepsTheRest) {
    user().setJiangLiInfo(true);
    user().setHuodongInfo(true);
    user().legionBattleResults.push_back({1, 2});
    user().setLegionBattleMap(true);
    user().setBattlefieldFlag(true);
    user().setWorldBossFlag(true);
    user().setEndLessTrialFlag(true);
    user().setAnswerFlag(true);
    user().setPvpMatchFlag(true);
    user().setSealBattleFlag(true);
    user().setLoginReward(true);

    user().resetLoginData();
    EXPECT_THAT((std::vector<bool>{user().getJiangLiInfo(), user().getHuodongInfo(),
                                   user().legionBattleResults.empty(), user().getLegionBattleMap(),
                                   user().isInBattlefield(), user().getWorldBossFlag(),
                                   user().getEndLessTrialFlag(), user().getAnswerFlag()}),
                ElementsAre(false, false, true, false, false, false, false, false));
    // These three outlast the return to login, so code that needs them down cannot count on
    // resetLoginData for it.
    EXPECT_TRUE(user().isInPvpMatch() && user().getSealBattleFlag() && user().getLoginReward());
}

TEST_F(PlayerState, ANewBagShowsItsNewItemsWithoutTheirMarks) {
    using Store = void (UserData::*)(engine::Ref<PacksackResponse>);
    using Held = Pack* (UserData::*)() const;
    for (const auto& [store, held] : {std::pair<Store, Held>{&UserData::setPacksack, &UserData::getPacksack},
                                      {&UserData::setFashionPacksack, &UserData::getFashionPacksack}}) {
        auto reply = engine::makeRef<PacksackResponse>(true);
        reply->pack = engine::makeRef<Pack>(int16_t(10), Pack::Kind::Bag);
        auto item = engine::makeRef<PropItemDisplay>(true);
        item->isNew = true;
        reply->pack->setItem(3, item);

        (user().*store)(reply);
        // Storing the bag turns the items' marks into one flag on the pack: item 3 was new, so the
        // pack shows it while the item's own mark is cleared. The getter returns the very pack of
        // the reply, not a copy.
        ASSERT_EQ((user().*held)(), reply->pack.get());
        EXPECT_TRUE(reply->pack->isShowNewFlag());
        EXPECT_FALSE(item->isNew);
    }
}

TEST_F(PlayerState, MoneyListenersHearInOrderUntilTheyAreGone) {
    struct Purse : UserUpdateListener {
        explicit Purse(std::function<void(int32_t)> onMoney) : hear(std::move(onMoney)) {}
        void updateMoney(int32_t money) override { hear(money); }
        void updateDiamond(int32_t diamond) override { hear(diamond * 100); }
        std::function<void(int32_t)> hear;
    };
    std::vector<int32_t> heard;
    auto second = std::make_unique<Purse>([&](int32_t money) { heard.push_back(-money); });
    // On hearing 2 the first listener destroys the second in the middle of the round, which must
    // then skip it instead of calling a dead object.
    Purse first([&](int32_t money) {
        heard.push_back(money);
        if (money == 2)
            second.reset();
    });
    // The first is registered twice but hears each change once, so a repeated registration adds
    // nothing.
    for (Purse* purse : {&first, second.get(), &first})
        user().registeredListener(purse);

    user().setMoney(1);
    user().setDiamond(7);
    user().setMoney(2);
    user().cancellationListener(&first);
    user().setMoney(3);
    // Money 1 gives 1 and -1, diamond 7 gives 700 and -700, money 2 reaches only the first, and
    // money 3 comes after it has cancelled.
    EXPECT_THAT(heard, ElementsAre(1, -1, 700, -700, 2));
}

TEST_F(PlayerState, BadgeCountersTakeOnlySoundMessages) {
    // 300, 200, 70000, 4 and 6 are taken; 200 would not fit a signed byte, nor 70000 a 16-bit
    // field. The later 0x611D lacks its second field, so 9 does not replace 300, and the 0x3C22
    // built with an extra 1 does not replace 200.
    for (const Packet& packet : {Packet(0x611D).u32(300).u8(1), Packet(0x3C22).u8(200),
                                 Packet(0x531D).u32(70000), Packet(0x6D06).u8(0).u32(4), Packet(0x6D06).u8(1),
                                 Packet(0x7B08).u8(1).u8(6), Packet(0x611D).u32(9), Packet(0x3C22, 1).u8(9)})
        user().setBackLogData(*received(packet));
    user().setBackLogData(*received(Packet(0x1101).u32(5)));

    const BackLogData& data = user().getBackLogData();
    EXPECT_THAT((std::vector<int>{data.counterA, data.markA, data.counterR, data.counterW, data.counterN,
                                  data.mysteryShopValue}),
                ElementsAre(300, 1, 200, 70000, 4, 6));
}

TEST_F(PlayerState, TheDungeonTimerCountsItsWayAndASkillKeepsItsFirstLook) {
    // One after the other, each from the timer that the one before left.
    const struct {
        int32_t count;
        bool countUp;
        double seconds;
        int32_t after;
    } steps[] = {
        {30, false, 3.05, 27},
        {5, true, 2.05, 7},
        {-1, true, 2, -1},
        // Stopped, a count below -1 is only kept; down from 0 the count reaches -1 and stops there.
        {-3, true, 2, -3},
        {0, false, 3.05, -1},
        // At the end of its range the count stays rather than wrap.
        {std::numeric_limits<int32_t>::max(), true, 2.05, std::numeric_limits<int32_t>::max()},
    };
    // The timer moves once a whole second: 3.05 seconds take 30 down to 27, and the 0.05 keeps the
    // last tick from falling on the edge.
    for (const auto& step : steps) {
        user().setCurUndercityTickCount(step.count, step.countUp);
        runFor(step.seconds);
        EXPECT_EQ(user().getCurUndercityTickCount(), step.after) << step.count;
    }

    const auto first = std::make_shared<SkillDisplay>(SkillDisplay{.fireEffect = 1});
    user().addSkillDisplayConfig(7, first);
    // The second look for skill 7 is ignored, so the first object goes on being returned.
    user().addSkillDisplayConfig(7, std::make_shared<SkillDisplay>());
    EXPECT_EQ(user().getSkillDisplayConfig(7), first.get());
    // A look that is not held gives null at once and sends a request, so callers must be ready for
    // null.
    EXPECT_EQ(user().getSkillDisplayConfig(8), nullptr);
    EXPECT_EQ(server.next(0xAB02).body, Packet(0).u32(8).body) << "the look that is not there is asked for";
}

TEST_F(PlayerState, PushedListsReplaceTheLastUnlessCutShort) {
    const Packet souls = Packet(0x335F).u8(1).u32(77).u8(3).u16(2);
    Packet challenges = Packet(0x4377).u8(2);
    for (const char* name : {"Fast", "Unhurt"})
        challenges.string(name).string("").u8(1).u64(0).u64(0).u8(1).u64(0).u8(0).u16(0).u8(0).string("Gem");
    const Packet better = Packet(0x2815).u32(1).u32(5).u16(6).string("Axe").u8(2);

    // The first whole round fills the lists, the second must replace rather than add, leaving 2
    // challenges and not 4, and the cut one must leave them as they are.
    for (const bool whole : {true, true, false}) {
        user().procUserSoulInfo(*received(whole ? souls : cutShort(souls)));
        user().challengeMissionProcess(*received(whole ? challenges : cutShort(challenges)));
        user().setEquipChangeNotifyData(*received(whole ? better : cutShort(better)));
    }
    // A refused list or notice is no news.
    user().procUserSoulInfo(*received(refused(Packet(0x335F).u8(0).u16(0))));
    user().setEquipChangeNotifyData(*received(refused(Packet(0x2815).u32(0))));
    EXPECT_EQ(user().souls.at(77), 3);
    EXPECT_TRUE(user().needSoule());
    ASSERT_EQ(user().challengeMissions.size(), 2u);
    EXPECT_EQ(user().challengeMissions[1].index, 1);
    EXPECT_EQ(user().challengeMissions[1].rewards.at(0).name, "Gem");
    EXPECT_EQ(user().getEquipChangeNotifyData()->equips.size(), 1u);
    EXPECT_EQ(user().noticeFlags[UserData::kBetterEquipNotice], 1);
}

using HeroAcrossMaps = InGame;

// The unit of the map left gives its figures to the player's state, which gives them to the unit of the next
// map; each figure differs from every other, so that none can stand for another.
TEST_F(HeroAcrossMaps, TheUnitOfTheNextMapTakesTheFiguresOfTheLast) {
    // In this fixture `user` is the unit on the map and `userData` the player's state; in the
    // tests above `user` was the state.
    User& left = user();
    left.setMaxHP(420);
    left.setHP(310);
    left.setMaxMP(64);
    left.setMP(52);
    left.setLevel(33);
    left.setMaxExp(9000);
    left.setExp(8100);
    left.setMaxPower(150);
    left.setPower(140);
    left.weaponSpeed = 1.5f;
    left.setMoveSpeed(170);
    left.setCoupleId(77);
    left.setCouplesName("Orla");
    left.setAutoRunTarget(12, 40, 41);
    // The walk's mission is the HUD's, which the player's state keeps for the next map.
    const auto mission = engine::makeRef<TaskListNotifyMission>();
    TaskListDispatcher::getInstance()->setAutoRunMission(mission.get());
    left.setPro(31);
    left.setHorseData(14, 2);
    // The object in the package is named 9001, the id used below to make the effect, so loading
    // has to come first.
    writeFile(writableRoot() / "effects.mpq",
              PackageBuilder()
                  .add("/g2d/project.g2d.save/objects/tavatar.obj/9001.xml",
                       "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>")
                  .build());
    ASSERT_TRUE(qv::loadFileSystem("effects.mpq"));
    left.createParticleEffect(9001, int(ParticleManage::Kind::OnLayer));
    std::array<uint32_t, RoleFigures::kEquipParts> looks{};
    looks[2] = 501;
    left.setEquipArray(looks);
    // After the looks, which choose a weapon type of their own.
    left.setWeaponType(3);

    UserData& state = userData();
    state.saveUserData(&left);
    EXPECT_EQ(
        std::tuple(state.weaponType, state.equipLook[2], state.autoRunMap, state.autoRunX, state.autoRunY),
        std::tuple(3, 501u, 12, 40, 41));
    EXPECT_EQ(std::tuple(state.pro, state.horse, state.horseOffset), std::tuple(31, 14, 2));
    // An effect is kept as an id and a kind at the same index, so the two lists must stay of equal
    // length.
    EXPECT_THAT(state.effectIds, ElementsAre(9001u));
    EXPECT_THAT(state.effectValues, ElementsAre(uint32_t(ParticleManage::Kind::OnLayer)));
    // What the role data gives the next unit, each unlike a new unit's own.
    state.name = "Brann";
    state.gender = 1;
    state.nation = 2;
    state.setAvator(2);
    state.setFast(engine::makeRef<SkillFast>(SkillShortcutRecord{.id = 9}, FastKind::Skill), 5);

    const engine::Ref<User> next(User::initUser());
    ASSERT_NE(next, nullptr);
    // Two sources meet here: the fighting figures and pro 31 come from the last unit by way of the
    // state, while name, gender, nation, form and shortcut were set on the state just above.
    state.setUserData(next.get());
    EXPECT_EQ(std::tuple(next->getHP(), next->getMaxHP(), next->getMP(), next->getMaxMP(), next->getLevel(),
                         next->getExp(), next->getMaxExp(), next->getPower(), next->getMaxPower()),
              std::tuple(310u, 420u, 52u, 64u, 33, 8100u, 9000u, 140u, 150u));
    EXPECT_EQ(
        std::tuple(next->weaponSpeed, next->getMoveSpeed(), next->getCoupleId(), next->getCouplesName()),
        std::tuple(1.5f, 170, 77u, "Orla"));
    EXPECT_EQ(std::tuple(next->autoRunTargetMap, next->autoRunTargetX, next->autoRunTargetY),
              std::tuple(12, 40, 41));
    EXPECT_EQ(std::tuple(next->getPlayerName(), next->getGender(), next->getPro(), next->getNation(),
                         next->getAvatar(), next->getFast(5)->getId()),
              std::tuple("Brann", 1, 31, 2, 2, 9u));
    // The walk's mission goes to the next unit once.
    EXPECT_EQ(next->autoRunMission, mission);
    // The mission is handed over, not shared: the state lets go of it, so a third unit, made
    // below, finds none.
    EXPECT_FALSE(state.autoRunMission);
    const engine::Ref<User> after(User::initUser());
    state.setUserData(after.get());
    EXPECT_FALSE(after->autoRunMission);
    ASSERT_TRUE(next->getUnitId() && state.unitId);
    EXPECT_EQ(*next->getUnitId(), *state.unitId);
    EXPECT_EQ(next->mapId, state.mapId);
}

} // namespace
} // namespace test
