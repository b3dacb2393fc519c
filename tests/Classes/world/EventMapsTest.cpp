// The maps of the modes as they are played with the game's own attack: a floor of the tower with its waves of
// guardians, the arena's rival who fights back, and a dungeon whose goals count the monsters they name. Each
// pays through the role's record, which the client's view follows, and leaving returns the role to where it
// stood.

#include "sample/server/modules/EventMaps.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/result/UnderCityStarUI.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/instance/pvp/PvpArenaStateFollow.h"
#include "Classes/instance/quiz/UnderCitySacrificeUI.h"
#include "Classes/instance/tower/TOFFBDetail.h"
#include "Classes/instance/tower/TOFMainGui.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SamplePlayers.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Plays the event maps through the game's own screens and compares what the client shows with the
// role's record on the server. A test goes in by a menu or an NPC, fights with fightDown(), waits
// for the result, compares clientGains() with recordGains() and leaves for the tile it came from.
// Server state is reached inside server.with() and copied out. watchHp() alone fills hpLost and
// lowestHp, so damage in frames run by other helpers is not counted. ArenaRing adds the way into a
// match and the wait for its result.
constexpr sample::Tile kInTown{41, 22};
constexpr uint32_t kStairOfRain = 202;
/// The map of the guild dungeons' runs.
constexpr uint16_t kGuildDungeonMap = 81;
/// The dungeon that the list opens on for the demo role.
constexpr uint32_t kEmberForge = 13;

// A map numbers its monsters from 1. On the tower's floor 1 and 2 are the first wave, 3 and 4 the
// second, and 5 is the warden.
sample::Id monster(uint32_t number) {
    return sample::makeId(sample::kMonsterUnit, number);
}

/// The role's experience and gold, as one side or the other has them.
struct Gains {
    // The order counts, as both sides are filled by position: experience first, then gold.
    uint32_t exp, gold;

    bool operator==(const Gains&) const = default;
    // Lets a failed comparison print both amounts in words.
    friend std::ostream& operator<<(std::ostream& out, const Gains& gains) {
        return out << gains.exp << " exp, " << gains.gold << " gold";
    }
};

// The base for all maps here. Each test starts with the role on kInTown, and the two HP tallies
// start fresh, as every test gets an object of its own.
class EventMaps : public InGame {
protected:
    // expectBackInTown() compares with the same tile, so the start and the check move together.
    void prepare(sample::Realm& realm) override { sample::placeRole(realm, sample::kTown, kInTown); }

    // Null if the slot holds anything but a skill.
    SkillFast* basicAttack() const {
        return dynamic_cast<SkillFast*>(user().getFast(UserData::kBasicAttackSlot));
    }
    // A unit that the client does not know counts as not standing, just like a dead one.
    // fightDown() would therefore succeed at once against enemies that have not appeared yet, so
    // the tests first make sure that they stand.
    bool standing(const sample::Id& id) const {
        const auto* fighter = unit<UnitSprite>(id);
        return fighter && !fighter->isDead();
    }
    /// Strikes with the game's own basic attack, at the nearest enemy, for as long as any of them stands.
    bool fightDown(std::initializer_list<sample::Id> enemies, double seconds = 60) {
        const auto anyStands = [&] {
            return std::ranges::any_of(enemies, [&](auto id) { return standing(id); });
        };
        // The limit is game time, in steps of a quarter second: 60 seconds allow about 240 blows.
        // It runs on while the role lies dead and cannot strike.
        for (double spent = 0; anyStands() && spent < seconds; spent += 0.25) {
            if (!confirmText().empty())
                confirm(); // Striking a player ends the role's protection.
            if (user().getHP() > 0)
                world().doSkillFast(basicAttack(), true, false);
            // Runs the frames through watchHp() and not runFor(), so that no loss during a fight
            // is missed.
            watchHp(0.25);
        }
        // Looks once more, so that a last blow at the very end of the time still counts.
        return !anyStands();
    }
    /// Runs the game, telling what the role loses of its HP frame by frame.
    void watchHp(double seconds) {
        for (double spent = 0; spent < seconds; spent += 1.0 / 60) {
            // The HP before the frame. A drop from 500 to 480 adds 20, and a rise from 480 to 500
            // adds 0, where a plain unsigned difference would wrap round to a huge number. A loss
            // and a gain within one frame show only as their sum.
            const uint32_t hp = user().getHP();
            runFrames(1);
            hpLost += hp > user().getHP() ? hp - user().getHP() : 0;
            lowestHp = std::min(lowestHp, user().getHP());
        }
    }

    // Starts at the largest value, so that the first frame watched replaces it.
    uint32_t lowestHp = UINT32_MAX;
    uint32_t hpLost = 0;

    // The cast is needed because a braced list does not allow a narrowing conversion.
    Gains clientGains() const { return {user().getExp(), uint32_t(userData().getMoney())}; }
    // What the server holds. The client follows by messages, so the tests let those arrive before
    // they compare the two.
    Gains recordGains() {
        Gains gains{};
        server.with([&](sample::Realm& realm) {
            const sample::Role& role = realm.state<sample::Role>();
            gains = {role.exp, role.money};
        });
        return gains;
    }
    sample::Tile recordTile() {
        sample::Tile tile{};
        server.with([&](sample::Realm& realm) { tile = realm.state<sample::Role>().tile; });
        return tile;
    }

    /// Leaves by the HUD's dungeon button and its menu's last entry, confirmed.
    void leaveByTheMenu() {
        tap(*MainUI::getInstance()->getMenuButton(MainUI::kDungeonButton));
        ASSERT_TRUE(runUntil([&] { return findNode<FunctionMenu>() != nullptr; }));
        // The entries share one component name and differ by their tag, which is the entry's
        // index. With four entries the way out has the tag 3.
        const size_t last = findNode<FunctionMenu>()->items().size() - 1;
        for (const auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == "pindao" && size_t(component->getTag()) == last &&
                component->isVisible())
                tap(*component);
        }
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForMap();
    }
    void expectBackInTown() {
        EXPECT_EQ(roleMap(), sample::kTown);
        EXPECT_EQ(recordTile().x, kInTown.x);
        EXPECT_EQ(recordTile().y, kInTown.y);
        // A tile is 32 units wide and a unit stands at its centre, so tile (41, 22) is the point
        // (1328, 720).
        EXPECT_EQ(user().getPosition(), engine::Point(kInTown.x * 32 + 16, kInTown.y * 32 + 16));
    }
};

TEST_F(EventMaps, ATowerFloorsGuardiansComeInWavesItsClearingPaysAndTheWayOutLeadsBack) {
    openScreen(TOFMenuUI::node(kTOFTower));
    waitForReplies();
    tap(*LayoutView(TOFMainGui::getInstance()->getSurface()).inside("2").get("kuang1"));
    waitForReplies();
    EXPECT_EQ(LayoutView(findNode<TOFFBDetail>()->getSurface()).textOf("name"), "Stair of Rain");
    tap("lq");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForMap();
    ASSERT_EQ(roleMap(), sample::kTowerFloorMap);
    EXPECT_EQ(userData().mapKind, MapKind::Dungeon);
    EXPECT_EQ(warningLine(), "Wave 1 of 3: Tower Sentinels come.");
    EXPECT_TRUE(standing(monster(1)) && standing(monster(2)));
    // The later waves must be absent altogether, not merely dead, so this asks for the units
    // themselves and not for standing().
    EXPECT_FALSE(unit(monster(3)) || unit(monster(5))) << "the later waves wait";
    saveScreenshot("tower_floor_first_wave");
    // Taken before the first blow, so that the difference at the end is the floor's pay alone.
    const Gains before = clientGains();

    ASSERT_TRUE(fightDown({monster(1), monster(2)}));
    runFor(1);
    EXPECT_FALSE(unit(monster(3))) << "the next wave comes a while after the last guardian fell";
    // Both must be there before the fight goes on, or fightDown() would take the missing one for
    // fallen.
    ASSERT_TRUE(runUntil([&] { return standing(monster(3)) && standing(monster(4)); }, 4));
    EXPECT_EQ(warningLine(), "Wave 2 of 3: Tower Adepts come.");
    ASSERT_TRUE(fightDown({monster(3), monster(4)}));
    ASSERT_TRUE(runUntil([&] { return standing(monster(5)); }, 4));
    EXPECT_EQ(warningLine(), "Wave 3 of 3: Floor Warden comes.");
    ASSERT_TRUE(fightDown({monster(5)}));
    EXPECT_LT(lowestHp, user().getMaxHP()) << "the guardians hit back";

    // The score shows on the map a while later, with what the floor paid.
    ASSERT_TRUE(runUntil([&] { return findNode<UnderCityResult>() != nullptr; }, 6));
    // Gives the new window two frames before its texts are read.
    runFrames(2);
    const LayoutView score(findNode<UnderCityResult>()->getSurface());
    EXPECT_EQ(score.textOf("tx1"), "5") << "guardians slain";
    EXPECT_EQ(score.textOf("tx16"), "600");
    EXPECT_EQ(score.textOf("tx17"), "300");
    saveScreenshot("tower_floor_cleared");
    waitForReplies();
    EXPECT_EQ(clientGains(), recordGains());
    EXPECT_EQ(clientGains().gold, before.gold + 300 + 200) << "the floor, and the day's first floor";
    server.with([](sample::Realm& realm) {
        EXPECT_EQ(realm.state<sample::World>().regions[sample::kTowerFloorMap].monsters.size(), 0u)
            << "the fallen stay down";
    });

    // The card reward takes the score's place, and at its close offers the way out.
    ASSERT_TRUE(runUntil([&] { return findNode<UnderCityReward>() != nullptr; }, 10));
    runFor(1);
    // Closing with a turn left raises two questions in a row: the first about the turn, and only
    // once that is confirmed the one about leaving.
    tap("close");
    ASSERT_TRUE(waitForConfirm()) << "a free turn is left";
    confirm();
    ASSERT_TRUE(runUntil([&] { return confirmText() == "Leave now and go back?"; }, 3));
    confirm();
    waitForMap();
    expectBackInTown();
    runFor(40);
    EXPECT_EQ(findNode<UnderCityStarUI>(), nullptr) << "the reward's stars stay on the floor that was left";

    // The floor above has lost its seal.
    openScreen(TOFMenuUI::node(kTOFTower));
    waitForReplies();
    // Read from a screen opened anew after the return. The first floor's line says that it is
    // cleared, and the second's that it has opened.
    const LayoutView page = LayoutView(TOFMainGui::getInstance()->getSurface()).inside("2");
    EXPECT_EQ(page.textOf("ms1"), "Cleared");
    EXPECT_EQ(page.textOf("ms2"), "Open to you");
}

TEST_F(EventMaps, ADungeonsGoalsCountTheMonstersTheyNameAndMeetingThemEndsThePaidRun) {
    findNode<MainUI>()->goUnderCityUI();
    waitForReplies();
    ASSERT_NE(findNode<UndercityUI>(), nullptr);
    tap("button2");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Ember Forge?");
    confirm();
    waitForMap();
    ASSERT_EQ(roleMap(), sample::dungeonLayout(kEmberForge)->mapId);
    waitForReplies();
    EXPECT_TRUE(showsText("Slay 5 imps"));
    EXPECT_TRUE(showsText("Forge Imp slain: 0/5"));
    EXPECT_TRUE(showsText("Slay the brute"));
    saveScreenshot("forge_goals");
    const Gains before = clientGains();

    // Two of the five imps fall, so the first goal must read 2/5 while the brute's stays at 0/1.
    // This shows that each goal counts only the monster it names.
    ASSERT_TRUE(fightDown({monster(1), monster(2)}));
    waitForReplies();
    EXPECT_TRUE(showsText("Forge Imp slain: 2/5"));
    EXPECT_TRUE(showsText("Forge Brute slain: 0/1"));
    // The other three imps complete the first goal. The run must not end yet, as the second goal
    // is still open.
    ASSERT_TRUE(fightDown({monster(3), monster(4), monster(5)}));
    waitForReplies();
    EXPECT_TRUE(showsText("Slay 5 imps (complete)"));
    EXPECT_EQ(findNode<UnderCityResult>(), nullptr) << "the brute still stands";
    ASSERT_TRUE(fightDown({monster(6)}));

    ASSERT_TRUE(runUntil([&] { return findNode<UnderCityResult>() != nullptr; }, 6));
    runFrames(2);
    const LayoutView score(findNode<UnderCityResult>()->getSurface());
    // Five imps and the brute.
    EXPECT_EQ(score.textOf("tx1"), "6") << "monsters slain";
    EXPECT_EQ(score.textOf("tx16"), "1200");
    EXPECT_EQ(score.textOf("tx17"), "600");
    saveScreenshot("forge_cleared");
    EXPECT_EQ(clientGains(), recordGains());
    EXPECT_EQ(clientGains().gold, before.gold + 600);

    // The card reward follows, and at its close offers the way out.
    ASSERT_TRUE(runUntil([&] { return confirmText() == "Leave now and go back?"; }, 45));
    confirm();
    waitForMap();
    expectBackInTown();
}

TEST_F(EventMaps, AGuildDungeonsRunFreesItsLordByTheSpiritsQuestionsAndLeavesByTheMenu) {
    // The role is put into a guild on the server, and the client gets time to hear of it before
    // the dungeon screen is opened.
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    waitForReplies();
    findNode<MainUI>()->goUnderCityUI();
    waitForReplies();
    tap("jtfb");
    waitForReplies();
    ASSERT_TRUE(tapText("Night Grove")) << "open from 9:05, and the clock says 9:30";
    tap("button2a");
    waitForMap();
    ASSERT_EQ(roleMap(), kGuildDungeonMap);
    // Each guardian is aimed at, so that no blow goes to the spirit behind them.
    for (const uint32_t guardian : {1, 2, 3}) {
        // fightDown() strikes at the nearest enemy, so the guardians are taken one at a time, each
        // made the target first.
        tapUnit(monster(guardian));
        ASSERT_TRUE(fightDown({monster(guardian)}));
    }
    waitForReplies();
    EXPECT_EQ(warningLine(), "The guardians are down. Tap the Bound Spirit to make your offering.");

    // Touched as the aim, the spirit asks the sacrifice's three questions; a wrong answer ends them, and the
    // spirit waits for an offering again, and says so.
    tapUnit(monster(4));
    tapUnit(monster(4));
    waitForReplies();
    ASSERT_TRUE(runUntil([] { return UnderCitySacrificeUI::getInstance() != nullptr; }));
    runFor(0.5);
    // "d" is the wrong answer to the first question. The right ones are "a", "b" and "c", in this
    // order.
    tap(*LayoutView(UnderCitySacrificeUI::getInstance()->getSurface()).inside("d").get("dati"));
    waitForReplies();
    EXPECT_TRUE(runUntil(
        [&] { return showsText("The Bound Spirit waits for your offering: tap it to free the Vault Lord."); },
        25))
        << "after a wrong answer";
    runFor(2);
    // The right answers free the lord.
    tapUnit(monster(4));
    tapUnit(monster(4));
    waitForReplies();
    for (const char* answer : {"a", "b", "c"}) {
        // The window is looked up again for each question, as the one before may be gone by then.
        ASSERT_TRUE(runUntil([] { return UnderCitySacrificeUI::getInstance() != nullptr; }));
        runFor(0.5);
        tap(*LayoutView(UnderCitySacrificeUI::getInstance()->getSurface()).inside(answer).get("dati"));
        waitForReplies();
        runFor(2);
    }
    ASSERT_TRUE(runUntil([&] { return standing(monster(5)); }, 3)) << "the lord wakes";
    // Taken only now, so that nothing gained from the guardians can pass for the clearing's pay.
    const Gains before = clientGains();
    tapUnit(monster(5));
    // The lord gets 90 seconds instead of the usual 60.
    ASSERT_TRUE(fightDown({monster(5)}, 90));
    waitForReplies();
    EXPECT_EQ(clientGains(), recordGains());
    EXPECT_GT(clientGains().gold, before.gold) << "the clearing pays";
    uint32_t clears = 0;
    server.with([&](sample::Realm& realm) { clears = realm.state<sample::GuildDungeonRuns>().clears; });
    EXPECT_EQ(clears, 10u);

    leaveByTheMenu();
    expectBackInTown();
}

TEST_F(EventMaps, TheBattlefieldsResultReportsTheRolesKillsAndTheCampThatReachedTheTarget) {
    const sample::Id battlemaster = sample::makeId(sample::kNpcUnit, 120);
    // The first tap makes the battlemaster the target, and the second speaks to him.
    tapUnit(battlemaster);
    tapUnit(battlemaster);
    ASSERT_TRUE(waitForText("Battlefields"));
    tapText("Battlefields");
    waitForReplies();
    ASSERT_TRUE(tapText("Banner Vale"));
    waitForReplies();
    confirm();
    runFrames(2);
    tap("close");
    ASSERT_TRUE(runUntil([&] { return confirmText().find("Will you fight?") != std::string::npos; }, 10));
    // The walk to the battlemaster has taken the role away from kInTown, so the return is compared
    // with this tile and expectBackInTown() would not do.
    const sample::Tile stood = recordTile(); // Beside the battlemaster.
    confirm();
    waitForMap();
    ASSERT_EQ(roleMap(), sample::kBattlefieldMap);
    ASSERT_TRUE(standing(monster(1)));
    runFor(11); // The ready countdown.
    const Gains before = clientGains();
    // The time is cut to 18 seconds, because the other camp scores as well and would win a longer
    // match.
    ASSERT_TRUE(fightDown({monster(1), monster(2), monster(3)}, 18))
        << "the raiders fall before the Dusk wins";
    ASSERT_TRUE(runUntil([&] { return isShown("b4"); }, 20));
    saveScreenshot("battlefield_fought_result");

    // The role's row: its three kills, no deaths, and the winners' honour.
    const auto shown = widgets();
    const auto own = std::ranges::find_if(shown, [&](const Widget& widget) {
        return widget.name == "1" && widget.text == user().getPlayerName();
    });
    ASSERT_NE(own, shown.end());
    // The widgets come as a flat list without rows, so cells belong together if their centres are
    // at the same height. A column that is not found gives "(none)", which makes the comparison
    // fail with a readable text.
    const auto cellOfOwnRow = [&](const std::string& column) {
        for (const Widget& widget : shown) {
            if (widget.name == column && widget.rect.centre().y == own->rect.centre().y)
                return widget.text;
        }
        return std::string("(none)");
    };
    EXPECT_TRUE(isShown("zhankuang")) << "the Dawn wins";
    EXPECT_EQ(cellOfOwnRow("3"), "3");
    EXPECT_EQ(cellOfOwnRow("4"), "0");
    EXPECT_EQ(cellOfOwnRow("7"), "150");
    EXPECT_EQ(cellOfOwnRow("8"), "+18");
    EXPECT_EQ(clientGains(), recordGains());
    // Only that something was paid is checked, not how much.
    EXPECT_NE(clientGains(), before) << "the match pays";

    tap("b4");
    waitForMap();
    EXPECT_EQ(roleMap(), sample::kTown);
    EXPECT_EQ(recordTile().x, stood.x);
    EXPECT_EQ(recordTile().y, stood.y);
}

// The tests of the arena. Each begins with enterTheRing(), which ends by checking that hpLost is
// still 0, so what it holds later was lost in the match itself.
class ArenaRing : public EventMaps {
protected:
    /// The sample's player whom the arena matches with the role.
    sample::Id rival() {
        // Stays a blank id while nobody is on the map, so that standing(rival()) turns out false
        // instead of front() being called on an empty list.
        sample::Id id{};
        server.with([&](sample::Realm& realm) {
            const auto& players = realm.state<sample::World>().regions[sample::kArenaMap].players;
            if (!players.empty())
                id = players.front().id();
        });
        return id;
    }

    /// From the arena master's menu into a match, and onto the ring once the countdown has run.
    void enterTheRing() {
        const sample::Id master = sample::makeId(sample::kNpcUnit, 113);
        tapUnit(master);
        tapUnit(master);
        // The menu can be there before its list is, so both are waited for.
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
        ASSERT_TRUE(tapText("Arena"));
        waitForReplies();
        runFrames(2);
        ASSERT_TRUE(tapText("Fight one against one"));
        waitForReplies();
        runFrames(2);
        confirm();
        ASSERT_TRUE(runUntil([this] { return confirmText().find("rival") != std::string::npos; }, 5));
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kArenaMap);
        ASSERT_TRUE(standing(rival()));
        saveScreenshot("arena_ring");
        // A panel that is not there yet counts as counting down, or the loop below would end
        // before the countdown has begun.
        const auto countingDown = [] {
            const PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance();
            return !panel || panel->getChildByTag(PvpArenaStateFollow::kCountdownTag);
        };
        // At most 900 frames, or 15 seconds. Each round runs a single frame and watches the HP, so
        // that an early blow would be noticed.
        for (int frame = 0; frame < 15 * 60 && countingDown(); ++frame)
            watchHp(1.0 / 60);
        EXPECT_EQ(hpLost, 0u) << "nobody strikes before the countdown ends";
    }
    /// Waits for the result window, after its outcome effect.
    void awaitResult() {
        ASSERT_TRUE(runUntil(
            [] {
                const PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance();
                const engine::Node* window =
                    panel ? panel->getChildByTag(PvpArenaStateFollow::kResultTag) : nullptr;
                // The window can already hang on the panel while it is hidden, so finding it is
                // not enough.
                return window && window->isVisible();
            },
            10));
        runFrames(2);
    }
    // Needs the rival on the map, as front() must not be called on an empty list.
    uint32_t rivalMaxHp() {
        uint32_t hp = 0;
        server.with([&](sample::Realm& realm) {
            hp = realm.state<sample::World>().regions[sample::kArenaMap].players.front().body.maxHp;
        });
        return hp;
    }
};

TEST_F(ArenaRing, TheRivalFightsBackAndTheResultReportsTheFight) {
    enterTheRing();
    const Gains before = clientGains();
    ASSERT_TRUE(fightDown({rival()}));
    EXPECT_GT(hpLost, 0u) << "the rival hits back";
    awaitResult();
    EXPECT_TRUE(isShown("zhankuang")) << "a victory";
    // The rival fell from full HP, so the damage shown must be exactly that much: the last blow
    // counts only for what was left.
    EXPECT_EQ(textOf("d3"), std::to_string(rivalMaxHp())) << "the hero's damage";
    EXPECT_EQ(textOf("d5"), "1") << "the hero's kills";
    // The two agree to the point only because fightDown() watches every frame until the rival has
    // fallen.
    EXPECT_EQ(textOf("e3"), std::to_string(hpLost)) << "the rival's damage";
    EXPECT_EQ(textOf("e5"), "0");
    EXPECT_EQ(textOf("d7"), "+12");
    // Both scores are the records': the role's has risen by the change, the rival's fallen by as much.
    uint32_t roleScore = 0;
    uint32_t rivalScore = 0;
    server.with([&](sample::Realm& realm) {
        roleScore = realm.state<sample::Role>().arenaScore;
        // The rival's score is kept in his standing and not in the figure on the map, which only
        // gives his role id.
        const uint32_t rivalId =
            realm.state<sample::World>().regions[sample::kArenaMap].players.front().roleId;
        rivalScore = sample::standingOf(realm, *sample::samplePlayer(rivalId)).arenaScore;
    });
    EXPECT_EQ(textOf("d6"), std::to_string(roleScore));
    EXPECT_EQ(textOf("e6"), std::to_string(rivalScore));
    saveScreenshot("arena_fought_result");
    EXPECT_EQ(clientGains(), recordGains());
    // A victory pays 200 gold, while a defeat pays none.
    EXPECT_EQ(clientGains().gold, before.gold + 200);

    tap("b1");
    waitForMap();
    expectBackInTown();
    EXPECT_EQ(PvpArenaStateFollow::getInstance(), nullptr);
}

TEST_F(ArenaRing, AnAutoFightInTheRingEndsWithTheRing) {
    enterTheRing();
    RoadWalker(*this).tapHudIcon("auto-fight");
    ASSERT_TRUE(waitFor("kqgj"));
    runFor(0.6);
    ASSERT_TRUE(tap("kqgj"));
    ASSERT_TRUE(runUntil([] { return MainController::userData->isOnHook(); }, 5));
    // The role has to strike by itself here, since the auto-fight leaves the rival alone.
    ASSERT_TRUE(fightDown({rival()}));
    awaitResult();
    tap("b1");
    waitForMap();
    expectBackInTown();
    // Arriving in town may come a little before the switch, so it gets up to 3 seconds.
    EXPECT_TRUE(runUntil([] { return !MainController::userData->isOnHook(); }, 3))
        << "the hero does not hunt on in town";
}

TEST_F(ArenaRing, TheAutoFightHuntsMonstersOnlyAndLeavesTheRivalToTheHero) {
    enterTheRing();
    // Asking to fight other players is a setting kept for the server; the hunt stays one of monsters.
    userData().getProtectionAI()->setPVPFunction(true);
    RoadWalker(*this).tapHudIcon("auto-fight");
    ASSERT_TRUE(waitFor("kqgj"));
    runFor(0.6);
    ASSERT_TRUE(tap("kqgj"));
    ASSERT_TRUE(runUntil([] { return MainController::userData->isOnHook(); }, 5));
    const auto* foe = unit<UnitSprite>(rival());
    ASSERT_NE(foe, nullptr);
    const uint32_t rivalHp = foe->getHP();
    for (double spent = 0; spent < 10; spent += 0.25) {
        if (!confirmText().empty())
            confirm(); // Were a blow at the rival asked about, it would be struck.
        watchHp(0.25);
    }
    ASSERT_TRUE(standing(rival()));
    // The unit is looked up afresh, as the pointer from before the ten seconds may no longer be
    // good.
    EXPECT_EQ(unit<UnitSprite>(rival())->getHP(), rivalHp) << "the auto-fight does not strike him";

    // Shows that the rival could be struck all along, and that the auto-fight held back by choice.
    ASSERT_TRUE(fightDown({rival()})) << "the hero fells him himself";
    awaitResult();
    EXPECT_TRUE(isShown("zhankuang")) << "a victory";
}

TEST_F(ArenaRing, WhenTheExitGoesUnansweredTheClosedResultLeavesTheHeroToBeWalked) {
    enterTheRing();
    ASSERT_TRUE(fightDown({rival()}));
    awaitResult();
    // An empty list of packets makes the server take the request to leave and say nothing, so the
    // map does not change.
    server.replyTo(0x5C2B, std::vector<Packet>{});
    tap("b1");
    EXPECT_TRUE(isEmptyRequest(server.next(0x5C2B)));
    runFor(1);
    ASSERT_EQ(roleMap(), sample::kArenaMap);
    EXPECT_FALSE(isShown("b1")) << "the window has closed";
    ASSERT_NE(PvpArenaStateFollow::getInstance(), nullptr) << "the panel stays until the map is left";

    // Drops what was sent earlier, so that the 0x9100 found below can only come from this walk.
    server.forgetRequests();
    const sample::Tile goal{12, 14};
    tapTile(goal);
    // The centre of tile (12, 14) is the point (400, 464).
    EXPECT_TRUE(runUntil(
        [&] { return user().getPosition() == engine::Point(goal.x * 32 + 16, goal.y * 32 + 16); }, 5))
        << "the hero walks";
    EXPECT_TRUE(server.received(0x9100)) << "the server hears of the walk";
    saveScreenshot("arena_walked_after_result");
}

TEST_F(ArenaRing, ARoleThatDoesNotFightIsDefeated) {
    enterTheRing();
    const Gains before = clientGains();
    // These frames do not pass through watchHp(), so hpLost knows nothing of this fight. The
    // rival's damage is therefore compared with the role's full HP below.
    ASSERT_TRUE(runUntil([&] { return user().getHP() == 0; }, 80));
    std::string rival;
    server.with([&](sample::Realm& realm) {
        // The name is copied out, since the realm is only at hand inside the callback.
        rival = realm.state<sample::World>().regions[sample::kArenaMap].players.front().name;
    });
    EXPECT_TRUE(waitForText("You were slain by " + rival + ".")) << "the death names the rival";
    saveScreenshot("arena_death");
    awaitResult();
    EXPECT_TRUE(isShown("zhankuang1")) << "a defeat";
    EXPECT_EQ(textOf("d3"), "0");
    EXPECT_EQ(textOf("e3"), std::to_string(user().getMaxHP()));
    EXPECT_EQ(textOf("e5"), "1");
    EXPECT_EQ(textOf("d7"), "-9");
    EXPECT_EQ(clientGains(), recordGains());
    EXPECT_EQ(clientGains().gold, before.gold) << "a defeat pays no gold";
    // The role is back at full HP while still in the ring, before the result is closed.
    ASSERT_TRUE(runUntil([&] { return user().getHP() == user().getMaxHP(); }, 3)) << "it rises in the ring";
    saveScreenshot("arena_defeat");

    tap("b1");
    waitForMap();
    expectBackInTown();
}

} // namespace
} // namespace test
