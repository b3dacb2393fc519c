/*
 * Checks how a stage's script in XML becomes steps, monsters and skills, and how those steps then
 * play. The StageScript tests need no world: they parse a text and look at the data read from it.
 * The StageUnits tests run inside a game world, either driving a single screen through
 * parseCartoonData, addChild and init, or letting a SingleController start one step after another.
 * Many of them call update by hand with a fixed time, so that results can be told frame by frame.
 */
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/stage/SingleController.h"
#include "Classes/battle/stage/SingleData.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/steps/CinematicScreens.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/Npc.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/support/game/InGame.h"

#include <gtest/gtest.h>

#include <array>

namespace test {
namespace {

using namespace quivane;

// The caller owns the tree. A temporary one, as in *parse("<ghoul/>"), lives until the end of the
// full expression, which is long enough for the reading call around it.
std::unique_ptr<qv::XMLNode> parse(const char* text) {
    return qv::XMLNode::parseFromText(text);
}

TEST(StageScript, StepsKeepTheirOrderAndUnknownOnesAreSkipped) {
    const auto config = parse(R"(<single><guide>
        <dialog><l id="5" dir="0" icon="3"/><l id="6" dir="2"/><l dir="1"/></dialog>
        <dance/>
        <wait time="3"/>
        <camera id="-1" x="-1" y="640" speed="8" end="1"/>
        <arrow d="3" time="2" id="4"/>
        <over speed="15"/>
        <moveto><a x="9" y="20" w="3" h="5"/></moveto>
        <automove id="2" x="11" y="22" dir="3" del="1"/>
        <monster move="1"><e id="2" x="65537" y="22" reborn="1" anim="8016"/></monster>
    </guide></single>)");
    SingleData data;
    data.readSteps(*config);
    const auto& steps = data.steps();
    // Nine elements stand in the script, but "dance" names no known step and leaves no gap: the
    // wait after it becomes steps[1].
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].type, StepType::Dialog);
    ASSERT_EQ(steps[0].dialog->lines.size(), 3u);
    // A dir of 0 puts the line on the player's side. The line without a dir must not end up there,
    // so a missing attribute isn't read as 0.
    EXPECT_TRUE(steps[0].dialog->lines[0].playerSide);
    EXPECT_EQ(steps[0].dialog->lines[0].icon, 3);
    EXPECT_FALSE(steps[0].dialog->lines[1].playerSide);
    EXPECT_FALSE(steps[0].dialog->lines[2].playerSide);
    EXPECT_EQ(steps[1].type, StepType::Wait);
    EXPECT_EQ(steps[1].time, 3.0f);
    EXPECT_EQ(steps[2].camera->target, -1);
    // An x of -1 in the script isn't a place but stands for the player's own coordinate; y is
    // taken as written.
    EXPECT_EQ(steps[2].camera->point, (engine::Point{SingleCameraData::kPlayersCoordinate, 640}));
    EXPECT_TRUE(steps[2].camera->end);
    // The same two fields serve different steps: value holds the arrow's d here and the fade's
    // speed in the next step.
    EXPECT_EQ(steps[3].value, 3);
    EXPECT_EQ(steps[3].id, 4);
    EXPECT_EQ(steps[4].value, 15);
    EXPECT_EQ(steps[5].moveAreas, (std::vector<engine::Rect>{{9, 20, 3, 5}}));
    EXPECT_EQ(steps[6].autoMove->unit, 2);
    EXPECT_TRUE(steps[6].autoMove->hideOnArrival);
    EXPECT_FALSE(steps[6].autoMove->noWait);
    // Asserted because entries[0] is taken right after it. The monster step is the last one, so it
    // also shows that the step after an unknown one wasn't lost.
    ASSERT_TRUE(steps[7].monsterShow && steps[7].monsterShow->entries.size() == 1);
    const SingleMonsterShowEntry& shown = steps[7].monsterShow->entries[0];
    EXPECT_TRUE(steps[7].monsterShow->movable);
    EXPECT_EQ(shown.monster, 2);
    // The script says 65537, which is 65536 + 1, so its low 16 bits give 1.
    EXPECT_EQ(shown.tileX, 1) << "a tile is 16 bits wide";
    EXPECT_EQ(shown.tileY, 22);
    EXPECT_TRUE(shown.rebirth);
    EXPECT_EQ(shown.effect, 8016);
}

TEST(StageScript, ABossTemplateAndEachMonstersOwnSkill) {
    const auto boss =
        parse(R"(<king lv="8" ani="2006" hp="600" atr="2" at="3" power="60" boss="1" amin="-3"/>)");
    const SingleMonsterData data = SingleData::newSingleMonsterData(*boss);
    EXPECT_TRUE(data.boss);
    // The template marked as boss gets rank 3, the plain one below gets 1. A negative minimum
    // attack is kept as it is.
    EXPECT_EQ(data.rank, 3);
    EXPECT_EQ(data.attackMin, -3);
    EXPECT_EQ(data.hp, 600u);
    EXPECT_EQ(SingleData::newSingleMonsterData(*parse("<ghoul/>")).rank, 1);

    const auto config = parse(R"(<single><mskilllist>
        <bite min="1"/><crush min="12" max="20" range="2" ct="6" se="8016" mp="20"/>
    </mskilllist></single>)");
    SingleData stage;
    stage.readSteps(*config);
    // An unknown name gives null, so callers have to check before they use a skill.
    EXPECT_EQ(stage.getMonsterSkill("roar"), nullptr);
    // Two requests for one name must give two records. The timer set on the first stays 0 on the
    // second, so monsters that share a skill wait for it separately.
    const auto first = stage.getMonsterSkill("crush");
    const auto second = stage.getMonsterSkill("crush");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->min, 12);
    first->timer = 4;
    EXPECT_EQ(second->timer, 0);
    EXPECT_EQ(first->interval, 6.0f);
    EXPECT_EQ(first->se, 8016);
}

// Adds nothing of its own; it separates the tests that need a running world from the plain ones
// above.
class StageUnits : public InGame {};

TEST_F(StageUnits, TheStagesMonstersCountOnlyThoseMadeAndTakeTheirIdsFromTheScript) {
    const auto config = parse(R"(<single>
        <md><ghoul name="10" lv="2" ani="2001" hp="40" mp="9" speed="5" pr="4" ar="6" atr="1" at="3" power="12" shadow="14"/><king name="11" lv="8" ani="2006" hp="600" boss="1"/></md>
        <mskilllist><crush min="12" max="20" ct="6"/></mskilllist>
        <mlist><m id="7" type="2"><s name="crush"/><s name="crush"/></m><m id="8" type="3"/><m id="3" type="1"/></mlist>
        <nlist><n id="4321" x="10" y="12" anim="3001" shadow="9" name="20"/></nlist>
    </single>)");
    SingleData data;
    data.initData(*config);
    // The script lists three monsters, but there are only two templates. A type counts templates
    // from 1, so type 2 is the king, type 1 the ghoul, and type 3 matches nothing.
    ASSERT_EQ(data.getMonsterList().size(), 2u) << "the entry of no template makes none";
    // Builds an id from number and kind, as hasId has to match both.
    const auto idOf = [](int32_t number, int16_t kind) {
        UnitId id(number);
        id.setType(kind);
        return id;
    };
    // The argument is the place among the monsters made, counted from 1, not the id in the script.
    // The king has id 7 there but comes first, so he is number 1.
    SingleMonster* king = data.getSingleMonster(1);
    SingleMonster* ghoul = data.getSingleMonster(2);
    ASSERT_TRUE(king && ghoul);
    // The id is the script's number plus 1000, here 1000 + 7. The boss also has another kind of id
    // than the ghoul further down.
    EXPECT_TRUE(king->hasId(idOf(1007, UnitId::kSecondMonster)));
    EXPECT_EQ(king->grade, 3);
    EXPECT_EQ(king->getMaxHP(), 600u);
    EXPECT_EQ(king->getHP(), 600u);
    EXPECT_EQ(king->getDeathTimeMax(), SingleMonster::kBossDeathTime);
    // Each reference to a skill is a record of its own.
    ASSERT_EQ(king->getSkills().size(), 2u);
    EXPECT_NE(king->getSkills()[0].get(), king->getSkills()[1].get());
    EXPECT_EQ(king->getSkills()[1]->max, 20);
    EXPECT_EQ(king->fight.normalCritical, 1000);
    EXPECT_EQ(king->fight.skillCritical, 1000);
    EXPECT_TRUE(ghoul->hasId(idOf(1003, UnitId::kMonster)));
    EXPECT_EQ(ghoul->grade, 1);
    EXPECT_EQ(ghoul->getLevel(), 2);
    EXPECT_EQ(ghoul->getMaxMP(), 9u);
    EXPECT_EQ(ghoul->getMoveData().speed, 5);
    // Compared in one go, in the order of the attributes pr, ar, atr, at and power. Five different
    // values make a mix-up of two fields show.
    EXPECT_EQ((std::array{ghoul->patrolRange, ghoul->aggroRange, ghoul->attackRange, ghoul->attackInterval,
                          ghoul->soulValue}),
              (std::array<int16_t, 5>{4, 6, 1, 3, 12}));
    EXPECT_EQ(ghoul->displayScale, 14);
    EXPECT_NE(king->getFriendly(), 0) << "no enemy until a step shows it";
    // The entry without a template was skipped without leaving a hole, so a third monster doesn't
    // exist.
    EXPECT_FALSE(data.getSingleMonster(3));

    const Npc* npc = nullptr;
    // The game world may hold other NPCs, so all of them are searched for the id, 4421 for the
    // script's 4321. The script's own number is kept as templateId.
    for (const Npc* each : findAll<Npc>())
        npc = each->hasId(idOf(4421, 0)) ? each : npc;
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->templateId, 4321u);
    EXPECT_EQ(npc->getPosition(), tileCentre({10, 12}));
    EXPECT_EQ(npc->scale, 9);
    EXPECT_NE(npc->getFriendly(), 0);
}

TEST_F(StageUnits, TheFadeStepsByTheLowByteOfItsValueAndEndsWhereItsLastStepLeftIt) {
    struct Case {
        int32_t value;
        int frames; ///< Up to the one in which it is over.
        uint8_t opacity;
    };
    // For 15 the 17th step would reach 255, so the fade is over in that frame and 16 * 15 = 240
    // stays. For 300 the low byte is 44: five steps give 220 and the sixth would pass 255. For 256
    // it is 0, and the cover is at 255 from the start.
    const Case cases[] = {{15, 17, 240}, {300, 6, 220}, {256, 0, 255}};
    for (const Case& test : cases) {
        const SingleCartoonData step{.type = StepType::Over, .value = test.value};
        const engine::Ref<OverScreen> fade{OverScreen::node()};
        fade->parseCartoonData(&step);
        world().addChild(fade.get());
        fade->init();
        int frames = 0;
        // The limit of 60 keeps a fade that never ends from hanging the test; the frame count
        // below would then be wrong.
        for (; !fade->isOver() && frames < 60; ++frames)
            runFrames(1);
        EXPECT_EQ(frames, test.frames) << test.value;
        ASSERT_FALSE(fade->getChildren().empty());
        const auto* cover = dynamic_cast<const ui::UIContainer*>(fade->getChildren()[0]);
        ASSERT_TRUE(cover);
        EXPECT_EQ(cover->getOpacity(), test.opacity) << test.value;
        fade->removeFromParent();
    }
}

TEST_F(StageUnits, AGlideThatGoesCentresTheCameraOnItsTargetOrLeavesItWhereItStandsForAHiddenUnit) {
    // No stage stands behind the screen, so its monster counts as hidden.
    const SingleCartoonData step{.type = StepType::Camera,
                                 .camera = SingleCameraData{.target = 5, .speed = 8}};
    CCellWorld& cells = *world().getMap()->getMap();
    engine::Point before;
    {
        const engine::Ref<CameraScreen> glide{CameraScreen::node()};
        glide->parseCartoonData(&step);
        world().addChild(glide.get());
        glide->init();
        // The point (-1, -1) says that the unit can't be found. Taken for a real place, it would
        // send the camera to the corner of the map.
        EXPECT_EQ(glide->getUnitPoint(), (engine::Point{-1, -1}));
        runFrames(2);
        // Puts the camera at a known place away from the corner, so that a wrong move on leaving
        // can be seen.
        cells.locateCamera(320, 256);
        before = cells.getCurrentLayer()->getMapCamera();
        // The check follows the block, so by then the glide has left the scene and the Ref taken
        // here has been released. Neither may move the camera.
        glide->removeFromParent();
    }
    EXPECT_EQ(cells.getCurrentLayer()->getMapCamera(), before) << "not thrown to the map's corner";

    // A jump to it holds still too.
    const SingleCartoonData jump{.type = StepType::Camera, .camera = SingleCameraData{.target = 5}};
    const engine::Ref<CameraScreen> cut{CameraScreen::node()};
    cut->parseCartoonData(&jump);
    world().addChild(cut.get());
    cut->init();
    EXPECT_TRUE(cut->isOver());
    runFrames(1);
    EXPECT_EQ(cells.getCurrentLayer()->getMapCamera(), before);
    cut->removeFromParent();

    // Taken away on its way to a point, it centres the camera on that point once more.
    const SingleCartoonData toPoint{
        .type = StepType::Camera, .camera = SingleCameraData{.target = -1, .point = {640, 480}, .speed = 8}};
    // Asked of the map, because the camera doesn't stand on the point itself but where the map
    // would put it to show that point.
    const engine::Point there = world().getMap()->getWillCamera({640, 480});
    {
        const engine::Ref<CameraScreen> glide{CameraScreen::node()};
        glide->parseCartoonData(&toPoint);
        world().addChild(glide.get());
        glide->init();
        runFrames(2);
        // If the glide had already arrived, the check after its removal would pass without proving
        // anything.
        ASSERT_NE(cells.getCurrentLayer()->getMapCamera(), there) << "still on its way";
        glide->removeFromParent();
    }
    EXPECT_EQ(cells.getCurrentLayer()->getMapCamera(), there);
}

// A speed below zero in a stage's script moves the camera by its size, towards the point as any other speed.
TEST_F(StageUnits, ACameraSpeedBelowZeroMovesByItsSize) {
    CCellWorld& cells = *world().getMap()->getMap();
    cells.locateCamera(0, 0);
    const engine::Point start = cells.getCurrentLayer()->getMapCamera();
    const engine::Point there = world().getMap()->getWillCamera({640, 480});
    // The way has to be longer than one step of 8, or the glide would arrive in its first frame
    // and the exact step couldn't be read.
    ASSERT_GT(there.x - start.x, 8);
    const SingleCartoonData step{.type = StepType::Camera,
                                 .camera = SingleCameraData{.target = -1, .point = {640, 480}, .speed = -8}};
    const engine::Ref<CameraScreen> glide{CameraScreen::node()};
    glide->parseCartoonData(&step);
    world().addChild(glide.get());
    glide->init();
    runFrames(1);
    EXPECT_EQ(cells.getCurrentLayer()->getMapCamera().x, start.x + 8);
    glide->removeFromParent();
}

// A step that makes no screen takes one frame; one with a screen, a frame to start and one to end. The
// letterbox lies over the screens that come after it.
TEST_F(StageUnits, TheStepsPlayInTurnAndTheLetterboxLiesOverTheOtherScreens) {
    const auto config = parse(R"(<single><guide><blackscreen/><wait time="0"/><closeblackscreen/><monster/>
        <restorecamera/><removearrow/><monstermove/><wait time="9"/></guide></single>)");
    const engine::Ref<SingleController> stage = SingleController::node();
    stage->getSingleData().readSteps(*config);
    world().addChild(stage.get());
    // Runs a frame of the scene and then one update of the stage with a fixed time, so the screens
    // move on before the stage looks at them.
    const auto frame = [&] {
        runFrames(1);
        stage->update(0.05f);
    };
    frame();
    const engine::Node* letterbox = stage->getChildByTag(int(StepType::BlackScreen));
    ASSERT_TRUE(letterbox);
    EXPECT_EQ(letterbox->getZOrder(), 1);
    EXPECT_TRUE(stage->isEnable());
    // The index counts the steps already started, so 2 means that the bars are done and the wait
    // has begun. The limit of 100 stops a stage that hangs.
    for (int frames = 0; frames < 100 && stage->getStepIndex() < 2; ++frames)
        frame();
    ASSERT_EQ(stage->getStepIndex(), 2u);
    const engine::Node* wait = stage->getChildByTag(int(StepType::Wait));
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->getZOrder(), 0);
    frame();
    EXPECT_FALSE(stage->isControllerOk()) << "the wait is over";
    ASSERT_EQ(stage->getStepIndex(), 2u);
    frame();
    EXPECT_EQ(stage->getStepIndex(), 3u);
    // Closing the letterbox is a step of its own: the bars outlived their step and the wait, and
    // only now are they gone. With them gone and no screen running, the stage takes no touches.
    EXPECT_FALSE(stage->getChildByTag(int(StepType::BlackScreen)));
    EXPECT_FALSE(stage->isEnable());
    // One frame apiece for monster, restorecamera, removearrow, monstermove and the start of the
    // last wait, which bring the index from 4 to 8.
    for (size_t step = 4; step <= 8; ++step) {
        frame();
        EXPECT_EQ(stage->getStepIndex(), step);
        EXPECT_FALSE(stage->isControllerOk());
    }
    frame();
    EXPECT_EQ(stage->getStepIndex(), 8u);
    EXPECT_TRUE(stage->isControllerOk()) << "the last wait runs";
    stage->removeFromParent();
}

// A "monster" step shows its monsters held or free to move as it says; "monstermove" frees those still shown.
TEST_F(StageUnits, MonstersMoveAsTheirStepsSay) {
    const auto config = parse(R"(<single><md><ghoul name="10" lv="2" ani="2001" hp="40"/></md>
        <mlist><m id="1" type="1"/><m id="2" type="1"/></mlist>
        <guide><monster move="0"><e id="1" x="10" y="22"/><e id="2" x="12" y="22"/></monster>
        <removemonster id="2"/><monstermove/></guide></single>)");
    const engine::Ref<SingleController> stage = SingleController::node();
    stage->getSingleData().initData(*config);
    world().addChild(stage.get());
    SingleMonster* shown = stage->getSingleData().getSingleMonster(1);
    SingleMonster* hidden = stage->getSingleData().getSingleMonster(2);
    ASSERT_TRUE(shown && hidden);
    // Both can move before the script starts, so it is the step that holds them and not their
    // initial state.
    ASSERT_TRUE(shown->getCanMove() && hidden->getCanMove());
    stage->update(0.05f);
    EXPECT_FALSE(shown->getCanMove());
    EXPECT_FALSE(hidden->getCanMove());
    // The two steps left hide the second monster and then free those still shown. The index is 3
    // once both have started.
    for (int frames = 0; frames < 10 && stage->getStepIndex() < 3; ++frames)
        stage->update(0.05f);
    ASSERT_EQ(stage->getStepIndex(), 3u);
    ASSERT_TRUE(hidden->isUnShow());
    EXPECT_TRUE(shown->getCanMove());
    EXPECT_FALSE(hidden->getCanMove()) << "a hidden monster stays where it is";
    stage->removeFromParent();
}

// The camera and the arrow stay when their steps are over, until the steps that take them away.
TEST_F(StageUnits, TheCameraAndTheArrowStayUntilTheirStepsTakeThemAway) {
    // The camera step has no speed and the arrow no time, so both are over at once. What still
    // stands on the stage afterwards is there only because nothing has taken it away yet.
    const auto config = parse(R"(<single><guide><camera id="-1" x="320" y="256"/><restorecamera/>
        <arrow time="0" d="1"/><removearrow/></guide></single>)");
    const engine::Ref<SingleController> stage = SingleController::node();
    stage->getSingleData().readSteps(*config);
    world().addChild(stage.get());
    // Whether the screen was there in the frame before the one that starts the step `index`.
    const auto thereUntil = [&](size_t index, StepType screen) {
        bool there = false;
        for (int frames = 0; frames < 100 && stage->getStepIndex() < index; ++frames) {
            // Sampled before the update, so the last value kept is from just before the frame in
            // which the index was reached.
            there = stage->getChildByTag(int(screen)) != nullptr;
            stage->update(0.05f);
        }
        EXPECT_EQ(stage->getStepIndex(), index);
        return there;
    };
    EXPECT_TRUE(thereUntil(2, StepType::Camera));
    EXPECT_FALSE(stage->getChildByTag(int(StepType::Camera)));
    EXPECT_TRUE(thereUntil(4, StepType::Arrow));
    EXPECT_FALSE(stage->getChildByTag(int(StepType::Arrow)));
    stage->removeFromParent();
}

// A stage left before its end takes the single mode and the chosen role with it.
TEST_F(StageUnits, AStageLeftBeforeItsEndEndsTheSingleMode) {
    UserData& user = *MainController::userData;
    user.setSingleMode(true);
    user.setSingleRoleData(1, 2, 3);
    // The controller is dropped without being put into the scene. It is still alive on the next
    // line and goes during the frame after it, taking the single mode and the role with it.
    SingleController::node();
    EXPECT_TRUE(user.getIsSingleMode());
    runFrames(1);
    EXPECT_FALSE(user.getIsSingleMode());
    EXPECT_FALSE(user.haveSingleData());
}

// Frame by frame: the bars are in on their 11th frame and the HUD is away while they are there; a wait ends
// in the frame in which its time has passed; lines on black go on a frame after each is whole, and the last
// stays 3 s.
TEST_F(StageUnits, TheCinematicScreensKeepTheirFrames) {
    // Starts a screen the way the stage does it: data first, then the parent, then init, which
    // needs both. The Ref comes first and is returned, so the screen stays alive as long as the
    // test uses it.
    const auto started = [&](SingleCartoon* screen, const SingleCartoonData& step) {
        const engine::Ref<SingleCartoon> kept{screen};
        screen->parseCartoonData(&step);
        world().addChild(screen);
        screen->init();
        return kept;
    };
    ASSERT_TRUE(GameMenu::current());
    {
        const auto bars = started(BlackScreen::node(), {.type = StepType::BlackScreen});
        EXPECT_FALSE(GameMenu::current()->isVisible());
        // Calls update directly and runs no frame of the scene, so exactly eleven updates reach
        // the bars. Ten leave them unfinished.
        for (int frame = 1; frame <= 10; ++frame) {
            bars->update(0.05f);
            EXPECT_FALSE(bars->isOver()) << frame;
        }
        bars->update(0.05f);
        EXPECT_TRUE(bars->isOver());
        bars->removeFromParent();
    }
    // The bars are out of the scene and released; one frame later the HUD is back.
    runFrames(1);
    EXPECT_TRUE(GameMenu::current()->isVisible());

    const auto wait = started(WaitScreen::node(), {.type = StepType::Wait, .time = 2});
    // Three times 0.5 s make 1.5 of the 2 s. The fourth brings exactly 2, and reaching the time is
    // enough to end the wait.
    for (int frame = 1; frame <= 3; ++frame)
        wait->update(0.5f);
    EXPECT_FALSE(wait->isOver());
    wait->update(0.5f);
    EXPECT_TRUE(wait->isOver());
    wait->removeFromParent();

    const SingleCartoonData story{.type = StepType::BlackInfo,
                                  .dialog = SingleDialogData{{{"ab", false, 0}, {"c", false, 0}}}};
    const auto info = started(BlackInfoScreen::node(), story);
    EXPECT_FALSE(info->isEnable()) << "no touch hurries it";
    // The lines stand centred across the black, their top at 30 per cent of the height.
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    ASSERT_FALSE(info->getChildren().empty() || info->getChildren()[0]->getChildren().empty());
    const engine::Node& lines = *info->getChildren()[0]->getChildren()[0];
    EXPECT_EQ(lines.getAnchorPoint(), (engine::Point{0.5f, 0}));
    EXPECT_EQ(lines.getPosition(), (engine::Point{used.width / 2, 0.3f * used.height}));
    // A time and whether the story is over after it. The 3 s count from the moment at which the
    // last line is whole: 2.8 isn't enough, 2.8 + 0.3 = 3.1 is.
    const std::pair<float, bool> frames[] = {
        {0.11f, false}, {0.11f, false}, {0.11f, false}, // "a", "b", whole
        {0.01f, false}, {0.11f, false}, {0.11f, false}, // the next line, "c", whole
        {2.8f, false},  {0.3f, true}};                  // held 3 s
    for (const auto& [seconds, over] : frames) {
        info->update(seconds);
        EXPECT_EQ(info->isOver(), over) << seconds;
    }
    const auto* shown = dynamic_cast<const TextShow*>(&lines);
    ASSERT_TRUE(shown);
    // The first line is gone from the text, so the lines don't pile up; a line break still stands
    // before the one shown.
    EXPECT_EQ(shown->displayedText(), "\nc") << "each line in place of the one before";
    info->removeFromParent();
}

// The dialog, the camera, the wait and the fade cover the screen and take every touch that reaches the stage;
// the wait and the fade draw in the engine's space again. The bars and the lines on black let touches by.
TEST_F(StageUnits, TheCinematicScreensThatTakeTheScreenCoverIt) {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    struct Case {
        SingleCartoon* screen;
        SingleCartoonData step;
        bool full;
        bool flipped;
    };
    const SingleDialogData lines{{{"a", false, 2}}};
    // The screens are all made here, but a screen gets its Ref only in its turn. The loop runs no
    // frame, since a node that nobody holds may be gone after one.
    const Case cases[] = {
        {DialogScreen::node(), {.type = StepType::Dialog, .dialog = lines}, true, false},
        {CameraScreen::node(),
         {.type = StepType::Camera,
          .camera = SingleCameraData{.target = -1, .point = {320, 256}, .speed = 8}},
         true,
         false},
        {WaitScreen::node(), {.type = StepType::Wait, .time = 2}, true, true},
        {OverScreen::node(), {.type = StepType::Over, .value = 15}, true, true},
        {BlackInfoScreen::node(), {.type = StepType::BlackInfo, .dialog = lines}, false, false},
        {BlackScreen::node(), {.type = StepType::BlackScreen}, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.step.type));
        const engine::Ref<SingleCartoon> running{test.screen};
        running->parseCartoonData(&test.step);
        world().addChild(running.get());
        running->init();
        EXPECT_EQ(running->isEnable(), test.full);
        if (test.full) {
            // Width and height are whole 16-bit numbers, so the screen's size is cut the same way
            // before it is compared.
            EXPECT_EQ(running->getWidth(), uint16_t(screen.width));
            EXPECT_EQ(running->getHeigh(), uint16_t(screen.height));
        }
        // A flipped screen has a y scale of -1 and stands at the screen's full height, so its own
        // y = 0 lies at the bottom and y grows upwards. The others keep the stage's space.
        EXPECT_EQ(running->getScaleY(), test.flipped ? -1 : 1);
        EXPECT_EQ(running->getPositionY(), test.flipped ? screen.height : 0);
        running->removeFromParent();
    }
}

TEST_F(StageUnits, ACameraStepWhileAGlideStaysOnReusesItsScreen) {
    const auto config = parse(R"(<single><guide><camera id="-1" x="320" y="256"/>
        <camera id="-1" x="352" y="288"/></guide></single>)");
    const engine::Ref<SingleController> stage = SingleController::node();
    stage->getSingleData().readSteps(*config);
    world().addChild(stage.get());
    stage->update(0.05f);
    const auto* first = stage->getChildByTag<CameraScreen>(int(StepType::Camera));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getUnitPoint(), (engine::Point{320, 256}));
    for (int frames = 0; frames < 10 && stage->getStepIndex() < 2; ++frames)
        stage->update(0.05f);
    ASSERT_EQ(stage->getStepIndex(), 2u);
    // The same address and a single child show that the second step gave its point to the screen
    // already there instead of laying another over it.
    EXPECT_EQ(stage->getChildByTag<CameraScreen>(int(StepType::Camera)), first);
    EXPECT_EQ(stage->getChildren().size(), 1u);
    EXPECT_EQ(first->getUnitPoint(), (engine::Point{352, 288}));
    stage->removeFromParent();
}

// The step index is wider than a byte, or a long script would start over at its 257th step.
TEST_F(StageUnits, AScriptOfMoreThan255StepsPlaysEachStepOnce) {
    std::string script = "<single><guide>";
    // The removearrow step makes no screen, so one update plays one step, even with no arrow to
    // remove.
    for (int step = 0; step < 300; ++step)
        script += "<removearrow/>";
    const auto config = parse((script + "</guide></single>").c_str());
    const engine::Ref<SingleController> stage = SingleController::node();
    stage->getSingleData().readSteps(*config);
    // After 260 updates the index must be 260; held in a byte it would have wrapped at 256 and
    // read 4. The script is longer than that, so its end plays no part.
    for (int frame = 0; frame < 260; ++frame)
        stage->update(0.02f);
    EXPECT_EQ(stage->getStepIndex(), 260u);
}

TEST(StageScript, TypingShowsWholeCharacters) {
    // Four UTF-8 characters of one, two, three and four bytes. The loop below steps through them
    // at offsets 0, 1, 3 and 6.
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    const size_t lengths[] = {1, 2, 3, 4};
    size_t at = 0;
    for (const size_t length : lengths) {
        EXPECT_EQ(TypedLine::characterLength(text, at), length);
        at += length;
    }
    // A sequence cut short is shown as far as it goes.
    EXPECT_EQ(TypedLine::characterLength("x\xE4\xB8", 1), 2u);

    TypedLine line;
    line.start("a\xE4\xB8\xAD");
    std::string shown;
    for (int frame = 0; frame < 20 && !line.allShown(); ++frame)
        shown += line.type(0.06f);
    EXPECT_EQ(shown, "a\xE4\xB8\xAD");
    // Starting again replaces the finished line. Next, rest hands over all that isn't typed yet
    // and ends the line, so allShown holds only after that call.
    line.start("abc");
    EXPECT_EQ(line.type(0.11f), "a");
    EXPECT_EQ(line.rest(), "bc");
    EXPECT_TRUE(line.allShown());
}

} // namespace
} // namespace test
