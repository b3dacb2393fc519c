/*
 * Runs the game's scripted opening stage inside the test program and checks what the player,
 * monsters, camera, HUD and server see of it. A test enters the stage from the login menu, then
 * either lets the stage's own script advance, with helpers that do what a step waits for, or puts
 * a single step's screen on the stage by hand and steps it frame by frame. The helpers reach
 * stage, world and player through global current objects, so they work from the moment the stage
 * is entered until it ends. Tests that play their own screens first wait for an early step, and
 * often stop the stage's update meanwhile so that the script cannot run on beneath them.
 */
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/battle/stage/FightValues.h"
#include "Classes/battle/stage/SingleController.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/battle/stage/steps/CinematicScreens.h"
#include "Classes/battle/stage/steps/TeachingScreens.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/SavedLogin.h"
#include "Classes/net/SocketController.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/unit/player/FollowTarget.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/ui/TouchEvent.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/AtLogin.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

namespace test {
namespace {

using namespace quivane;

// Half of 800 by 480, the size of the cover laid over the stage in one of the joystick tests.
// Touches here stand for "anywhere on the screen", away from the joystick and the soul button.
constexpr engine::Point kScreenCentre{400, 240};
// Child tag of the blinking marker on the soul button. The tests look the marker up by it, and
// finding no such child means that the lesson is not pointing at the button.
constexpr int kSoulMarkerTag = 88;
// Message numbers looked up in the test server's record of requests. The tests of the stage's end
// tell by them whether the client asked to enter the game or took its leave.
constexpr uint16_t kEnterGame = 0x2006;
constexpr uint16_t kExitGame = 0x2008;

/// Plays the opening stage.
class StagePlay : public AtLogin {
protected:
    /// From the login menu.
    void enterStage() {
        tap("button4");
        // Waits for both objects, because the helpers below dereference the stage without a check
        // and the tests go straight on to the world and its units.
        ASSERT_TRUE(runUntil([] { return SingleController::current() && GameWorld::current(); }, 30));
    }

    // Dereferences without a check, so it needs a running stage. Code that may run past the end,
    // such as passEveryStep(), has to ask for the end before it calls this.
    SingleController& stage() const { return *SingleController::current(); }
    /// Starts a screen of the step as the stage starts its own.
    engine::Ref<SingleCartoon> play(SingleCartoon* screen, const SingleCartoonData& step) {
        // Holds a reference for the caller's sake: a screen may leave the stage by itself, as a
        // finished arrow does, and the tests still ask it afterwards whether it has a parent or is
        // over. The step data, the parent and the controller are all set before init(), which may
        // carry out the step's whole work. Several tests therefore check the result right after
        // this call, before any frame has run.
        const engine::Ref<SingleCartoon> kept{screen};
        screen->parseCartoonData(&step);
        stage().addChild(screen);
        screen->setSingleController(&stage());
        screen->init();
        return kept;
    }
    SingleUser& player() const { return *SingleUser::current(); }
    StepType stepType() const {
        // The index counts the steps started, so the running step lies one before it: with index 3
        // it is steps()[2]. At 0 no step has started and index - 1 would wrap round to a huge
        // number, so that case is answered as the black screen.
        const size_t index = stage().getStepIndex();
        return index == 0 ? StepType::BlackScreen : stage().getSingleData().steps()[index - 1].type;
    }

    /// Until the step of that type has started and its screen runs.
    void reach(StepType type, double seconds = 30) {
        // Both conditions are needed, as there are frames between two steps in which the
        // controller is not ok. A step of the type that already runs satisfies the wait at once,
        // so two steps of one type can be told apart only by reaching another type between them.
        // Steps on the way must end by themselves within the limit, since nothing here helps them
        // along.
        ASSERT_TRUE(runUntil([&] { return stepType() == type && stage().isControllerOk(); }, seconds))
            << "stopped at step " << stage().getStepIndex();
    }

    // Kills the stage's monster of that number, the number an attack step carries as its id, by
    // striking with the plain attack through the world as in play, rather than by setting its HP.
    // Whatever a real kill sets off, such as the soul that flies to the button, therefore happens
    // too.
    void kill(int number) {
        SingleMonster* monster = stage().getSingleData().getSingleMonster(number);
        ASSERT_TRUE(monster);
        EXPECT_FALSE(monster->getBody()->isKept()) << "the cache may drop a stage monster's figure";
        // Stands the player 40 points to the monster's left and aims at it, so that the blows need
        // no walk first.
        player().setPosition(monster->getPosition() + engine::Point{-40, 0});
        player().setAim(monster);
        auto* basic = dynamic_cast<SkillFast*>(player().getFast(UserData::kBasicAttackSlot));
        ASSERT_TRUE(runUntil(
            [&] {
                // The condition does the striking itself each time it is asked: it casts whenever
                // the skill is available and skips the turns when it is not. The wait ends once
                // the monster is dead, or fails after 60 seconds.
                if (player().isAvaible(basic))
                    GameWorld::current()->doSkillFast(basic, false, true);
                return !monster->isLive();
            },
            60));
    }

    /// Does what each step waits for, up to the stage's end.
    void passEveryStep() {
        // The single mode flag going off is the sign that the stage has ended. It is asked before
        // stage() in the waits below, so that the short circuit keeps stage() from being called
        // after the end.
        const auto ended = [] { return !MainController::userData->getIsSingleMode(); };
        while (!ended()) {
            ASSERT_TRUE(runUntil([&] { return ended() || stage().isControllerOk(); }, 60))
                << "stopped at step " << stage().getStepIndex();
            if (ended())
                return;
            const SingleCartoonData& step = stage().getSingleData().steps()[stage().getStepIndex() - 1];
            switch (step.type) {
            case StepType::Dialog:
            case StepType::TouchWheelTeach:
                // One touch a turn is enough, because the loop comes back while the step still
                // runs. A dialog of two lines, for example, takes up to four turns: one touch to
                // complete each line and one to leave it.
                tap(kScreenCentre);
                break;
            case StepType::UseSoulTeach:
                // While the prologue's guide runs, only a touch on the soul button ends the lesson.
                ASSERT_TRUE(SoulButton::current());
                tap(*SoulButton::current());
                break;
            case StepType::MoveTo:
                // The area's first tile belongs to the area, unlike its right and lower edges, so
                // its origin is a place that counts as arrived. An area at 9, 20 of 3 by 5 tiles
                // is met at tile 9, 20.
                player().setPosition(tileCentre(step.moveAreas.at(0).origin));
                break;
            case StepType::AttackMonster:
                kill(step.id);
                break;
            default:
                break;
            }
            // A failed ASSERT in kill() leaves kill() alone, not this function. Without this check
            // the loop would go round again on a stage that cannot advance, failing anew each
            // time.
            if (HasFatalFailure())
                return;
            // Lets the touch, move or kill take effect before the step is looked at again. For the
            // steps under default, which are simply waited out, this frame is also what makes time
            // pass, because the wait at the top is already met while they run.
            runFrames(1);
        }
    }
};

/// The opening stage, started from the login menu without a role.
class OpeningStage : public StagePlay {
protected:
    // The stage is entered here, so each test of this fixture begins with the world and the player
    // in place, though perhaps before the first step has started. StageEnd leaves the entering to
    // its tests, which may have to set up a role first.
    void SetUp() override {
        StagePlay::SetUp();
        start(kOverHttp);
        enterStage();
    }
};

TEST_F(OpeningStage, ItsMonstersAndFiguresReportToTheWorld) {
    GameWorld& world = *GameWorld::current();
    const auto monsters = world.unitsOf<SingleMonster>();
    const auto figures = world.unitsOf<Npc>();
    // Both lists must hold something, or the loops below would pass without checking anything.
    ASSERT_FALSE(monsters.empty());
    ASSERT_FALSE(figures.empty());
    for (const SingleMonster* monster : monsters) {
        // The world is converted to the listener type that is compared, because an object with
        // several bases can have a different address as each of them.
        EXPECT_EQ(monster->getTouchListner(), static_cast<SpriteTouchListener*>(&world));
        EXPECT_EQ(monster->getAddSpriteListner(), static_cast<AddSpriteListener*>(&world));
    }
    for (const Npc* figure : figures)
        EXPECT_EQ(figure->getTouchListner(), static_cast<SpriteTouchListener*>(&world));
}

TEST_F(OpeningStage, TheHeroCannotFallHere) {
    const uint32_t hp = player().getHP();
    // With 1 HP at the start, the check that the blow leaves 1 would prove nothing.
    ASSERT_GT(hp, 1u);
    server.forgetRequests();
    // Empties the list of earlier damage, so that the entry read back below is this blow's. The
    // blow is 50 more than the HP: a hero with 900 takes 950, keeps 1 and shows a damage of 0.
    player().removeDamageList();
    player().hpChange({.kind = DamagedData::kHit, .value = hp + 50});
    EXPECT_EQ(player().getHP(), 1u);
    EXPECT_FALSE(player().isDead());
    const std::optional<DamagedData> shown = player().getDamageData();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->value, 0u) << "the killing blow shows as nothing";
    // Gives a request that the blow might set off time to reach the server. The record was cleared
    // before the blow, so nothing older can be mistaken for one.
    runFor(0.2);
    EXPECT_FALSE(server.received(0xAD05));
}

// Its steps lie in the layouts' top-down space over the whole screen, and the HUD shows none of its buttons.
TEST_F(OpeningStage, ItCoversTheScreenTopDownOverAHudThatIsHidden) {
    ASSERT_TRUE(runUntil([&] { return stage().getStepIndex() > 0; }));
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    const engine::Point zero = ui::UEEditDecode::getRealZeroPositon();
    // The scale of -1 together with an origin at the screen's top makes y count downwards. On a
    // screen 480 high with its zero point at 0, a child at y 0 shows at the top edge and one at y
    // 480 at the bottom. Both halves are needed: the flip without the shift would put everything
    // below the screen.
    EXPECT_EQ(stage().getPosition(), (engine::Point{zero.x, screen.height + zero.y}));
    EXPECT_EQ(stage().getScaleY(), -1);
    EXPECT_EQ(stage().getWidth(), uint16_t(screen.width));
    EXPECT_EQ(stage().getHeigh(), uint16_t(screen.height));
    MainUI* hud = MainUI::getInstance();
    ASSERT_TRUE(hud && hud->getTouchChat());
    EXPECT_FALSE(hud->getTouchChat()->isVisible());
    EXPECT_FALSE(hud->getMenuButton(MainUI::kRewardButton)->isVisible());
}

TEST_F(OpeningStage, PlaysEveryKindOfStepFromTheLoginMenuToItsEnd) {
    EXPECT_EQ(player().getFast(UserData::kBasicAttackSlot)->getId(), 1000u);
    EXPECT_EQ(player().getFast(0)->getId(), 500u);

    reach(StepType::BlackInfo);
    runFor(2.5);
    saveScreenshot("stage-binfo");

    // The camera glides at its speed to the point the step names, and the step ends once it is there.
    reach(StepType::Camera);
    const auto cameraNow = [] {
        return GameWorld::current()->getMap()->getMap()->getCurrentLayer()->getMapCamera();
    };
    const engine::Point start = cameraNow();
    const SingleCameraData& glide = *stage().getSingleData().steps()[stage().getStepIndex() - 1].camera;
    int frames = 0;
    // Watches the glide frame by frame until the step is over, comparing each position with the
    // one before. Neither axis may move by more than the step's speed in a single frame, so a
    // camera that jumped to its goal would be caught.
    for (engine::Point last = start; stepType() == StepType::Camera && stage().isControllerOk(); ++frames) {
        runFrames(1);
        EXPECT_LE(std::abs(cameraNow().x - last.x), glide.speed);
        EXPECT_LE(std::abs(cameraNow().y - last.y), glide.speed);
        last = cameraNow();
    }
    const engine::Point end = cameraNow();
    // The glide takes x from the step but y from the player, and getWillCamera() turns that point
    // into the place where the camera can really stand on the map.
    EXPECT_EQ(end, GameWorld::current()->getMap()->getWillCamera({glide.point.x, player().getPositionY()}));
    // A lower bound on the length of the glide. A way of 100 points at 8 a frame gives 12.5, cut
    // to 12, so fewer than 12 frames would mean that it went too fast.
    EXPECT_GE(frames, int(std::abs(end.x - start.x) / glide.speed));
    reach(StepType::Dialog);
    runFor(1);
    saveScreenshot("stage-dialog");
    // Goes on touching while the dialog lasts and stops as soon as the step changes. One touch too
    // many would fall on the joystick lesson that follows, and a touch on the centre ends that
    // lesson.
    for (int touch = 0; touch < 6 && stepType() == StepType::Dialog; ++touch) {
        tap(kScreenCentre);
        runFor(0.2);
    }
    reach(StepType::TouchWheelTeach);
    // The finger plays upright beside the joystick, over the hand that waits hidden at the joystick.
    const engine::Node& lesson = *stage().getChildByTag(int(StepType::TouchWheelTeach));
    // The joystick's origin is given in the engine's space, so the zero position is taken off to
    // bring it into the space that covers the whole screen. The lesson undoes the stage's flip, so
    // y counts upwards here and -15 lies below the origin.
    const engine::Point handPoint = MainUI::getInstance()->getTouchWheel()->getOriginPoint() -
                                    ui::UEEditDecode::getRealZeroPositon() + engine::Point{29, -15};
    const ui::SimpleAnimat* finger = nullptr;
    const engine::Sprite* hand = nullptr;
    for (const engine::Node* child : lesson.getChildren()) {
        // Keeps the first child of each kind. The faint hand, which is a sprite as well, comes
        // later and must not be taken for the one that waits.
        finger = finger ? finger : dynamic_cast<const ui::SimpleAnimat*>(child);
        hand = hand ? hand : dynamic_cast<const engine::Sprite*>(child);
    }
    ASSERT_TRUE(finger && hand);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getPosition(), (handPoint + engine::Point{3.5f, -3.5f}));
    EXPECT_EQ(finger->getScaleY(), -1);
    EXPECT_EQ(finger->getZOrder(), 1);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getZOrder(), 1);
    runFor(1.2);
    saveScreenshot("stage-touchwheel");
    // Once the finger has played, the hand swipes from beside the joystick and leaves a faint hand where it
    // stopped.
    const auto ghostHand = [&]() -> const engine::Sprite* {
        for (const engine::Node* child : lesson.getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            // The faint hand is known by its opacity of 153, which is 0.6 of 255. It does not
            // exist until the swipe has ended, so the search answers null until then.
            if (sprite && sprite->getOpacity() == 153)
                return sprite;
        }
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return ghostHand() != nullptr; }, 10));
    // The swipe goes 50 points right and 50 up from where the hand waited: the offset 29, -15
    // becomes 79, 35.
    const engine::Point swipeEnd = MainUI::getInstance()->getTouchWheel()->getOriginPoint() -
                                   ui::UEEditDecode::getRealZeroPositon() + engine::Point{29 + 50, -15 + 50};
    EXPECT_EQ(ghostHand()->getPosition(), swipeEnd);
    tap(kScreenCentre);

    reach(StepType::MoveTo);
    player().setPosition(tileCentre({10, 22}));
    reach(StepType::AutoMove);
    saveScreenshot("stage-automove");
    reach(StepType::Dialog);
    // Two touches for one line: the first completes the text as it types out, the second leaves
    // it.
    tap(kScreenCentre);
    tap(kScreenCentre);
    reach(StepType::AttackMonster);
    kill(1);
    saveScreenshot("stage-attack");
    // The stage keeps the range of the skill it last struck with: the slash's.
    EXPECT_EQ(player().getFightValues().skillMin, 40);
    EXPECT_EQ(player().getFightValues().skillMax, 60);

    reach(StepType::Camera);
    runFor(0.5);
    saveScreenshot("stage-camera");
    // The monster's attack is over at once; the flash runs, and first blinks a whole interval after its
    // start.
    reach(StepType::Skill);
    const engine::Node& flash = *stage().getChildByTag(int(StepType::Skill))->getChildren()[0];
    runFor(0.1);
    EXPECT_FALSE(flash.isVisible());
    runFor(0.1);
    EXPECT_TRUE(flash.isVisible());
    saveScreenshot("stage-flash");
    reach(StepType::Dialog);
    tap(kScreenCentre);
    tap(kScreenCentre);
    reach(StepType::UseSoulTeach);
    EXPECT_EQ(player().getFast(UserData::kSoulSkillSlot)->getId(), SingleUser::kSoulSkillId);
    EXPECT_TRUE(player().isPowerFull());
    SoulButton* soul = SoulButton::current();
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->getShownPercent(), 100) << "the button shows the power full";
    const engine::Node* marker = soul->getChildByTag(kSoulMarkerTag);
    ASSERT_TRUE(marker) << "the soul button blinks";
    EXPECT_EQ(marker->getPosition(),
              (engine::Point{soul->getContentSize().width / 2, soul->getContentSize().height / 2}));
    EXPECT_EQ(marker->getZOrder(), 10);
    saveScreenshot("stage-soul");
    // The prologue's guide points at the soul button, and while it runs only a touch there ends the lesson.
    tap(kScreenCentre);
    // Two frames give the touch time to be handled and a finished step time to be replaced, so
    // that the step still being there shows that the touch did nothing.
    runFrames(2);
    EXPECT_EQ(stepType(), StepType::UseSoulTeach);
    EXPECT_TRUE(soul->getChildByTag(kSoulMarkerTag));
    tap(*soul);
    reach(StepType::Dialog);
    EXPECT_FALSE(soul->getChildByTag(kSoulMarkerTag));
    tap(kScreenCentre);
    tap(kScreenCentre);
    reach(StepType::AttackMonster);
    // With the power spent, the king's soul flies to the button and fills its bar.
    player().setPower(0);
    // The bar on the button is emptied as well as the power itself. The check after the kill asks
    // merely for more than 0 percent, and a bar still showing the old power would satisfy it
    // before any soul arrived.
    soul->setIconShowProportion(0, false);
    kill(3);
    EXPECT_TRUE(runUntil([&] { return soul->getShownPercent() > 0; }, 5));
    reach(StepType::Skill);
    runFor(0.5);
    saveScreenshot("stage-skill");
    reach(StepType::Over, 60);
    runFor(0.5);
    saveScreenshot("stage-over");

    // Without a role it leaves for the account's registration, as leaving the game would.
    ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }, 30));
    EXPECT_FALSE(MainController::userData->getIsSingleMode());
    EXPECT_FALSE(MainController::userData->getSingleConfig());
}

// The hero takes everything from the stage's entry of its profession and the mount of its nation, and its HP
// and MP come back on the entry's own timer.
TEST_F(OpeningStage, TheHeroTakesItsFiguresWeaponPlainAttackAndMountFromTheStage) {
    // The config is changed in place and then read again through setSingleData(), so the figures
    // below are ones that the stage's own data need not contain. Each node is asserted first,
    // because the writing goes through the pointers.
    qv::XMLNode* config = MainController::userData->getSingleConfig();
    ASSERT_TRUE(config && config->findChild("procfg") && config->findChild("user"));
    qv::XMLNode* entry = config->findChild("procfg")->findChild("p1");
    qv::XMLNode* horses = config->findChild("user")->findChild("horse");
    ASSERT_TRUE(entry && horses && horses->findChild("n1") && horses->findChild("n2"));
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"lv", "17"},
                                                                    {"hp", "900"},
                                                                    {"mp", "300"},
                                                                    {"speed", "99"},
                                                                    {"wspeed", "250"},
                                                                    {"type", "4"},
                                                                    {"hr", "40"},
                                                                    {"mr", "7"},
                                                                    {"rt", "2"}})
        entry->setAttribute(name, value);
    // The two nations get different mounts, so that reading the wrong entry shows: nation 2 must
    // give horse 6 with offset -3, never horse 5.
    horses->findChild("n1")->setAttribute("horse", "5");
    horses->findChild("n2")->setAttribute("horse", "6");
    horses->findChild("n2")->setAttribute("hoffest", "-3");
    // The user data counts professions from 0 and the player from 1. A value of 1 here becomes
    // getPro() 2, and the stage's entry for it is p1.
    MainController::userData->pro = 1;
    MainController::userData->nation = 2;
    // Takes away the equipment and the skills that the player already has from entering the stage.
    // The weapon and the plain attack checked below can then have come only from setSingleData().
    EquipArray bare{};
    player().setEquipArray(bare);
    MainController::userData->clearFast();

    player().setSingleData();
    EXPECT_EQ(player().getPro(), 2);
    EXPECT_EQ(player().getLevel(), 17);
    EXPECT_EQ(player().getMaxHP(), 900u);
    EXPECT_EQ(player().getHP(), 900u);
    EXPECT_EQ(player().getMaxMP(), 300u);
    EXPECT_EQ(player().getMP(), 300u);
    EXPECT_EQ(player().getMoveData().speed, 99);
    // The entry gives the weapon's speed in hundredths: 250 becomes 2.5.
    EXPECT_FLOAT_EQ(player().weaponSpeed, 2.5f);
    EXPECT_EQ(player().getWeaponType(), 4);
    EXPECT_EQ(player().getEquipArray()[equip_slot::kWeapon], 1u);
    EXPECT_EQ(player().getHorse(), 6);
    EXPECT_EQ(player().getHorseOffset(), -3);
    ASSERT_TRUE(player().getFast(UserData::kBasicAttackSlot));
    EXPECT_EQ(player().getFast(UserData::kBasicAttackSlot)->getId(), 1000u);
    EXPECT_TRUE(player().getSkillConfig(1000));
    const FightValues& fight = player().getFightValues();
    EXPECT_EQ(fight.normalCritical, 5000);
    EXPECT_EQ(fight.skillCritical, 5000);
    EXPECT_EQ(fight.skillRate, 100);

    // The entry restores 40 HP and 7 MP every 2 seconds. At 1.9 seconds nothing has come back yet;
    // at 2.1 the HP goes from 850 to 890, and the MP from 298 to 300, because 305 would be above
    // the maximum.
    player().setHP(850);
    player().setMP(298);
    runFor(1.9);
    EXPECT_EQ(player().getHP(), 850u);
    runFor(0.2);
    EXPECT_EQ(player().getHP(), 890u);
    EXPECT_EQ(player().getMP(), 300u);
}

// The pad takes the profession's skills slot by slot, leaves empty the slot of a skill that the stage does
// not describe, and stops short of the plain attack however long the list is.
TEST_F(OpeningStage, ThePadSkipsASkillTheStageLacksAndNeverReachesThePlainAttack) {
    qv::XMLNode* config = MainController::userData->getSingleConfig();
    ASSERT_TRUE(config);
    qv::XMLNode* procfg = config->findChild("procfg");
    ASSERT_TRUE(procfg);
    // The entries are numbered from 0 and getPro() from 1, so profession 2 is found under p1.
    qv::XMLNode* profession = procfg->findChild("p" + std::to_string(player().getPro() - 1));
    ASSERT_TRUE(profession && profession->findChild("skill"));
    qv::XMLNode& skills = *profession->findChild("skill");
    // The skills already listed take the slots from 0 to listed - 1, so the unknown skill added
    // next falls on slot number listed, and the copies after it on the slots from listed + 1.
    const size_t listed = skills.children().size();
    ASSERT_GE(listed, 1u);
    const auto add = [&](const char* name) {
        auto entry = std::make_unique<qv::XMLNode>("s");
        entry->setAttribute("name", name);
        skills.addChild(std::move(entry));
    };
    add("nosuchskill");
    // Makes the list two entries longer than the pad has slots, so that a loop running over the
    // list without a limit of its own would write over the plain attack's slot.
    while (skills.children().size() < UserData::kFastSlotCount + 2)
        add(skills.children().front()->getAttribute("name").c_str());

    player().initSingleFast();
    EXPECT_EQ(player().getFast(0)->getId(), 500u);
    // An empty slot still holds an object, one whose isNull() is true. The slot keeps its number
    // too: with 3 skills listed, slots 0 to 2 hold 500 to 502, slot 3 is empty and slot 4 holds
    // 504, not 503.
    ASSERT_TRUE(player().getFast(uint8_t(listed)));
    EXPECT_TRUE(player().getFast(uint8_t(listed))->isNull()) << "the skill the stage lacks";
    EXPECT_FALSE(player().getSkillConfig(500 + uint32_t(listed)));
    EXPECT_EQ(player().getFast(uint8_t(listed + 1))->getId(), 501u + listed);
    EXPECT_EQ(player().getFast(UserData::kBasicAttackSlot - 1)->getId(),
              500u + UserData::kBasicAttackSlot - 1);
    EXPECT_EQ(player().getFast(UserData::kBasicAttackSlot)->getId(), 1000u);
    // The entry that would have fallen on the plain attack's slot must leave no skill config
    // behind either, not merely stay off the pad.
    EXPECT_FALSE(player().getSkillConfig(500 + UserData::kBasicAttackSlot));
}

TEST_F(OpeningStage, TheSoulSkillIsTheOneOfTheProfessionBeforeTheHeros) {
    // Each of the two professions has its own soul skill, with a power of 100 and of 70. The
    // hero's profession 2 belongs to p1, so the maximum of 70 checked below tells that the right
    // one was taken.
    const auto config = qv::XMLNode::parseFromText(R"(<single>
        <procfg><p0><soul name="storm"/></p0><p1><soul name="gale"/></p1></procfg>
        <skilllist><storm name="Soul Storm" icon="8" type="4" power="100"/>
          <gale name="Gale" icon="3" type="4" power="70"/></skilllist></single>)");
    player().setPro(2);
    // Starts from some power, so that the reset to 0 which comes with a new soul skill can be
    // seen.
    player().setPower(5);
    stage().getSingleData().createSoulSkill(*config);
    const Fast* soul = player().getFast(UserData::kSoulSkillSlot);
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->getId(), SingleUser::kSoulSkillId);
    EXPECT_TRUE(soul->isSoulFast());
    EXPECT_TRUE(player().getSkillConfig(SingleUser::kSoulSkillId));
    EXPECT_EQ(player().getPower(), 0u);
    EXPECT_EQ(player().getMaxPower(), 70u);
}

// The soul skill spends the whole power as it is cast, by the time its blow lands.
TEST_F(OpeningStage, TheSoulSkillSpendsAllThePowerAsItStrikes) {
    const auto config = qv::XMLNode::parseFromText(R"(<single>
        <procfg><p0><soul name="storm"/></p0></procfg>
        <skilllist><storm name="Soul Storm" icon="8" power="100" min="30" max="30"/></skilllist></single>)");
    // The test may begin before the stage has made its monsters, so it waits for the first one
    // before using it.
    ASSERT_TRUE(runUntil([&] { return stage().getSingleData().getSingleMonster(1) != nullptr; }, 10));
    SingleMonster* monster = stage().getSingleData().getSingleMonster(1);
    player().setPro(1);
    stage().getSingleData().createSoulSkill(*config);
    // This has to follow createSoulSkill(), which sets the maximum from the skill and empties the
    // power. Filled any earlier, the power would be gone again before the cast.
    player().setPower(player().getMaxPower());
    ASSERT_TRUE(player().isPowerFull());
    player().setPosition(monster->getPosition() + engine::Point{-40, 0});
    player().setAim(monster);

    const uint32_t hp = monster->getHP();
    player().preAttack(SingleUser::kSoulSkillId, *monster->getUnitId());
    // The monster losing HP is the sign that the blow has landed, and by then the power must be
    // spent.
    ASSERT_TRUE(runUntil([&] { return monster->getHP() < hp; }, 2));
    EXPECT_EQ(player().getPower(), 0u);
}

TEST_F(OpeningStage, ItKeepsTouchesFromTheMapUnderItsLetterboxAndBetweenSteps) {
    // The stage is asked directly whether it would keep this touch, instead of sending one through
    // the screen. Nothing is pressed, so asking does not move the script on.
    qv::TouchEvent centre;
    centre.screenPoint = kScreenCentre;
    centre.localPoint = {kScreenCentre.x, kScreenCentre.y};
    reach(StepType::BlackInfo);
    EXPECT_TRUE(stage().testCacheTouch(centre)) << "under the letterbox, while a step runs";
    // In the frame in which the step is over, and in the one in which the next starts.
    ASSERT_TRUE(runUntil([&] { return !stage().isControllerOk(); }));
    EXPECT_TRUE(stage().testCacheTouch(centre));

    reach(StepType::TouchWheelTeach);
    EXPECT_FALSE(stage().testCacheTouch(centre)) << "the letterbox has gone, and with it the handling";
    // With the handling on but no letterbox, as from the start up to the first step, only the frames between
    // two steps keep the touches.
    stage().setEnable(true);
    EXPECT_FALSE(stage().testCacheTouch(centre));
    tap(kScreenCentre);
    // Stops in the very frame in which the step is over. Such gaps are short, which is why the
    // state is checked at once and no further frame is run.
    ASSERT_TRUE(runUntil([&] { return !stage().isControllerOk(); }));
    EXPECT_TRUE(stage().testCacheTouch(centre));
}

// The lesson covers the screen, but the joystick it points at is served first: the player steers with it.
TEST_F(OpeningStage, DuringTheJoystickLessonATouchOnTheJoystickSteersAndEndsTheLesson) {
    reach(StepType::BlackInfo);
    // Nobody touches the dialog on the way. Its lines move on by themselves after being held for
    // some seconds, hence the longer limit.
    reach(StepType::TouchWheelTeach, 60);
    TouchWheel* wheel = MainUI::getInstance()->getTouchWheel();
    ASSERT_TRUE(wheel && wheel->getTouchWheelBackNode());
    const engine::Point onTheWheel = viewRect(*wheel->getTouchWheelBackNode()).centre();
    touch(engine::TouchPhase::Began, onTheWheel);
    // The lesson lies over the whole screen, so the joystick can hold this touch only if it is
    // asked before what covers it.
    EXPECT_EQ(engine::Director::instance().getTouchingNode(), wheel);
    // A pull of 40 points to the right. Touching the joystick without a pull would not show that
    // it steers.
    touch(engine::TouchPhase::Moved, onTheWheel + engine::Point{40, 0});
    EXPECT_TRUE(player().getMoveData().moving);
    touch(engine::TouchPhase::Ended, onTheWheel + engine::Point{40, 0});
    EXPECT_TRUE(runUntil([&] { return stepType() != StepType::TouchWheelTeach; }));
}

TEST_F(OpeningStage, AfterTheJoystickLessonTheJoystickTakesNoTouchFromWhatLiesOverIt) {
    reach(StepType::BlackInfo);
    reach(StepType::TouchWheelTeach, 60);
    // Without the guide, whose step would have let the joystick go.
    ASSERT_TRUE(NewPlayerHelper::getInstance());
    NewPlayerHelper::getInstance()->setClose(false);
    // Waits until the guide has really gone. A guide still running could let go of the joystick
    // itself, and the check below would then say nothing about the lesson.
    ASSERT_TRUE(runUntil([] { return !NewPlayerHelper::isRunning(); }));
    tap(kScreenCentre);
    ASSERT_TRUE(runUntil([&] { return stepType() != StepType::TouchWheelTeach; }));

    TouchWheel* wheel = MainUI::getInstance()->getTouchWheel();
    ASSERT_TRUE(wheel && wheel->getTouchWheelBackNode());
    // Stands for anything that opens above the joystick: it fills the screen and is enabled to
    // take touches. If the joystick were still asked first after the lesson, it would get the
    // touch instead of the cover.
    const engine::Ref<ui::UIComponent> cover{ui::UIComponent::create(800, 480)};
    cover->setEnable(true);
    stage().addChild(cover.get(), 5);
    const engine::Point onTheWheel = viewRect(*wheel->getTouchWheelBackNode()).centre();
    touch(engine::TouchPhase::Began, onTheWheel);
    EXPECT_EQ(engine::Director::instance().getTouchingNode(), cover.get());
    touch(engine::TouchPhase::Ended, onTheWheel);
    cover->removeFromParent();
}

// The lessons that wait for a touch and the walk by script cover the screen and take every touch that reaches
// the stage; the others let the player act. The joystick lesson draws in the engine's space again.
TEST_F(OpeningStage, TheFullScreenStepsTakeEveryTouchThatReachesTheStage) {
    reach(StepType::BlackInfo);
    // Stops the script so that the stage does not start or end steps of its own between the cases.
    // The screens run their own updates, so frames still move them. The update is scheduled again
    // at the end.
    stage().unscheduleUpdate();
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    struct Case {
        SingleCartoon* screen;
        SingleCartoonData step;
        bool full;
        bool flipped;
    };
    // In each case, full says that the screen takes every touch over the whole screen, and flipped
    // that it turns the stage's top-down space back. The walk's goal is the tile on which the
    // player already stands, so that case sends him nowhere.
    const Case cases[] = {
        {TouchWheelScreen::node(), {.type = StepType::TouchWheelTeach}, true, true},
        {AutoMoveScreen::node(),
         {.type = StepType::AutoMove, .autoMove = SingleAutoMoveData{.tile = tileAt(player().getPosition())}},
         true,
         false},
        {InfoScreen::node(), {.type = StepType::UseSoulTeach}, true, false},
        {MoveToScreen::node(), {.type = StepType::MoveTo}, false, false},
        {ArrowScreen::node(), {.type = StepType::Arrow, .time = 1}, false, false},
        {SkillShowScreen::node(), {.type = StepType::Skill}, false, false},
        {SingleCartoon::node(StepType::AttackMonster),
         {.type = StepType::AttackMonster, .id = 1},
         false,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.step.type));
        const auto running = play(test.screen, test.step);
        EXPECT_EQ(running->isEnable(), test.full);
        if (test.full) {
            EXPECT_EQ(running->getWidth(), uint16_t(screen.width));
            EXPECT_EQ(running->getHeigh(), uint16_t(screen.height));
        }
        EXPECT_EQ(running->getScaleY(), test.flipped ? -1 : 1);
        // Flipped about the screen's height, the lesson cancels the stage's own flip. On a screen
        // 480 high, a child at y 100 lies at 380 in the stage's space, which shows 100 above the
        // lower edge again.
        EXPECT_EQ(running->getPositionY(), test.flipped ? screen.height : 0);
        running->removeFromParent();
    }
    stage().scheduleUpdate();
}

// The bars hold every monster that shows where it stands and stop the player's walk behind a unit and his
// queued acts; they start outside the screen and slide in over its lower and upper edges.
TEST_F(OpeningStage, TheLetterboxHoldsTheStageAndSlidesInOverBothEdges) {
    reach(StepType::BlackInfo);
    stage().unscheduleUpdate();
    SingleMonster* shown = stage().getSingleData().getSingleMonster(1);
    SingleMonster* hidden = stage().getSingleData().getSingleMonster(2);
    ASSERT_TRUE(shown && hidden);
    const engine::Point near = tileAt(player().getPosition()) + engine::Point{3, 0};
    // Makes the first monster live and visible three tiles to the player's right, while the second
    // is hidden. Both may move beforehand, so that a monster held by the bars differs from one
    // left alone.
    shown->initData(int32_t(near.x), int32_t(near.y), 0, false, false, 0, 0);
    hidden->setUnShow();
    for (SingleMonster* monster : {shown, hidden})
        monster->setCanMove(true);
    // Gives the player a unit to follow and an act in his queue, since the bars have to end both.
    player().setFollow(std::make_unique<FollowTarget>(shown, 64));
    player().addAct(ActPack{.kind = ActPack::kMove});
    ASSERT_TRUE(player().isFollowTarget());

    const auto bars = play(BlackScreen::node(), {.type = StepType::BlackScreen});
    EXPECT_FALSE(shown->getCanMove());
    EXPECT_TRUE(hidden->getCanMove()) << "a hidden monster is left as it is";
    EXPECT_FALSE(player().isFollowTarget());
    EXPECT_TRUE(player().getActList().empty());

    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    ASSERT_EQ(bars->getChildren().size(), 2u);
    const engine::Node& lower = *bars->getChildren()[0];
    const engine::Node& upper = *bars->getChildren()[1];
    for (const engine::Node* bar : {&lower, &upper})
        EXPECT_EQ(bar->getContentSize(), (engine::Size{screen.width, 0.15f * screen.height}));
    // The bars slide by their anchors while their positions stay on the screen's edges. With a
    // height of 480 a bar is 72 high; the lower one covers 480 to 552 at anchor 0, 444 to 516 at
    // 0.5 and 408 to 480 at 1, which is when it lies wholly inside.
    EXPECT_EQ(lower.getPosition(), (engine::Point{0, screen.height}));
    EXPECT_EQ(upper.getPosition(), (engine::Point{0, 0}));
    EXPECT_EQ(lower.getAnchorPoint(), (engine::Point{0, 0})) << "below the screen";
    EXPECT_EQ(upper.getAnchorPoint(), (engine::Point{0, 1})) << "above the screen";
    runFrames(5);
    // The anchor moves by 0.1 a frame, so it stands at 0.5 after five. The added steps are not
    // exact as floats, hence the tolerance; the end values are compared exactly.
    EXPECT_NEAR(lower.getAnchorPoint().y, 0.5f, 1e-4);
    EXPECT_NEAR(upper.getAnchorPoint().y, 0.5f, 1e-4);
    runFrames(6);
    EXPECT_TRUE(bars->isOver());
    EXPECT_EQ(lower.getAnchorPoint(), (engine::Point{0, 1}));
    EXPECT_EQ(upper.getAnchorPoint(), (engine::Point{0, 0}));
    bars->removeFromParent();
    stage().scheduleUpdate();
}

// On the right for side 3, on the left for any other; it bobs on while it waits.
TEST_F(OpeningStage, AnArrowBobsOnAtItsSideWhileItWaits) {
    reach(StepType::BlackInfo);
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    struct Case {
        int32_t side;
        engine::Point anchor;
        float x;
        int action;
    };
    // The arrow keeps 190 points from its edge and is anchored on that side: on a screen 800 wide,
    // side 3 puts its right end at 610, any other side its left end at 190. Each side plays its
    // own action.
    const Case cases[] = {{3, {1, 0.5f}, screen.width - 190, 0}, {1, {0, 0.5f}, 190, 1}};
    for (const Case& test : cases) {
        const SingleCartoonData step{.type = StepType::Arrow, .time = 3, .value = test.side};
        const engine::Ref<ArrowScreen> arrow{ArrowScreen::node()};
        arrow->parseCartoonData(&step);
        stage().addChild(arrow.get());
        arrow->init();
        // Over as soon as it starts, so the script goes on while the arrow stays on the screen.
        EXPECT_TRUE(arrow->isOver());
        EXPECT_FALSE(arrow->isEnable()) << "the player acts under the arrow";
        const auto* sprite = dynamic_cast<SpriteExt1*>(arrow->getChildByTag(1));
        ASSERT_TRUE(sprite && sprite->isLoadFinish());
        EXPECT_TRUE(sprite->isKept()) << "the cache never drops the arrow's pictures";
        EXPECT_EQ(sprite->getAnchorPoint(), test.anchor) << test.side;
        EXPECT_EQ(sprite->getPosition(), (engine::Point{test.x, 0.38f * screen.height})) << test.side;
        EXPECT_EQ(sprite->getCurrentAction(), test.action) << test.side;
        bool left = false;
        bool back = false;
        // Looks for the animation to leave frame 0 and then to come back to it. Seeing frame 0
        // alone would not do, because the arrow starts there; 120 frames are the limit for one
        // round.
        for (int frame = 0; frame < 120 && !back; ++frame) {
            runFrames(1);
            left = left || sprite->getCurentFrame() > 0;
            back = left && sprite->getCurentFrame() == 0;
        }
        EXPECT_TRUE(back) << "the arrow bobs on rather than stopping on its last frame";
        arrow->removeFromParent();
    }
}

// Without a guide the soul lesson ends on a touch anywhere.
TEST_F(OpeningStage, WithoutAGuideAnyTouchEndsTheSoulLesson) {
    reach(StepType::BlackInfo);
    ASSERT_FALSE(NewPlayerHelper::isRunning());
    player().setMaxPower(100);
    // The power is emptied first, so that a full power after play() must be the lesson's doing.
    player().setPower(0);
    const auto lesson = play(InfoScreen::node(), {.type = StepType::UseSoulTeach});
    EXPECT_TRUE(player().isPowerFull());
    SoulButton* soul = SoulButton::current();
    ASSERT_TRUE(soul);
    EXPECT_TRUE(soul->getChildByTag(kSoulMarkerTag));
    // Without a touch the lesson has to go on, which shows that it is the touch below and not time
    // that ends it.
    runFrames(2);
    EXPECT_FALSE(lesson->isOver());
    tap(kScreenCentre);
    runFrames(1);
    EXPECT_TRUE(lesson->isOver());
    EXPECT_FALSE(soul->getChildByTag(kSoulMarkerTag));
    lesson->removeFromParent();
}

TEST_F(OpeningStage, TheStepsThatWaitForTheWorldEndAsItsStateComes) {
    reach(StepType::BlackInfo);
    const auto run = [&](SingleCartoon* screen, const SingleCartoonData& step) { return play(screen, step); };
    SingleMonster* first = stage().getSingleData().getSingleMonster(1);
    ASSERT_TRUE(first && stage().getSingleData().getSingleMonster(2));
    const engine::Point near = tileAt(player().getPosition()) + engine::Point{3, 0};
    first->initData(int32_t(near.x), int32_t(near.y), 0, false, false, 0, 0);
    ASSERT_TRUE(first->isLive());

    // An arrow that names a monster shows once it has gone, and goes its time after the player moved.
    const SingleCartoonData pointer{.type = StepType::Arrow, .time = 1, .value = 1, .id = 1};
    const auto arrow = run(ArrowScreen::node(), pointer);
    EXPECT_TRUE(arrow->isOver());
    runFor(0.5);
    EXPECT_FALSE(dynamic_cast<ArrowScreen&>(*arrow).isShown());
    first->setUnShow();
    runFrames(2);
    EXPECT_TRUE(dynamic_cast<ArrowScreen&>(*arrow).isShown());
    // Longer than the arrow's time of 1 second. That it is still there shows that the time does
    // not count before the player has moved.
    runFor(2);
    EXPECT_TRUE(arrow->getParent()) << "it waits for the player to move";
    player().setPosition(player().getPosition() + engine::Point{32, 0});
    // Counted from the move, the arrow is still there after 0.5 seconds and gone after 1.5. It
    // leaves the stage by itself, and the reference from play() is what allows it to be asked for
    // its parent afterwards.
    runFor(0.5);
    EXPECT_TRUE(arrow->getParent());
    runFor(1);
    EXPECT_FALSE(arrow->getParent());

    // A kill of a monster that is not alive is over at once, and the other monsters go: the dead one lies on.
    first->initData(int32_t(near.x), int32_t(near.y), 0, false, false, 0, 0);
    SingleMonster& second = *stage().getSingleData().getSingleMonster(2);
    second.initData(int32_t(near.x) + 2, int32_t(near.y), 0, false, false, 0, 0);
    // Lets the body lie for 60 seconds. With a shorter time it could vanish by itself, and the
    // check that the step spares the named monster would fail for another reason.
    second.setDeathTimeMax(60);
    kill(2);
    ASSERT_FALSE(second.isUnShow());
    // From here on the name kill means this step and hides the fixture's method of that name, so
    // the real kill has to come before it.
    const SingleCartoonData kill{.type = StepType::AttackMonster, .id = 2};
    const auto waiting = run(SingleCartoon::node(StepType::AttackMonster), kill);
    runFrames(1);
    EXPECT_TRUE(waiting->isOver());
    EXPECT_TRUE(first->isUnShow());
    EXPECT_FALSE(second.isUnShow()) << "the named one stays";
    waiting->removeFromParent();

    // A dialog's first touch completes the line and the next moves on; a whole line is held 5 s. Each side
    // has its own corner.
    stage().unscheduleUpdate();
    // Each line gives its text, whether it is the player's, and an icon. Ten characters take about
    // a second to type, so the first line is still incomplete after half a second.
    const SingleCartoonData talk{.type = StepType::Dialog,
                                 .dialog = SingleDialogData{{{"Ten chars!", true, 0}, {"Abc", false, 4}}}};
    const auto dialog = run(DialogScreen::node(), talk);
    auto& lines = dynamic_cast<DialogScreen&>(*dialog);
    ASSERT_FALSE(dialog->getChildren().empty());
    const engine::Node& box = *dialog->getChildren()[0];
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    EXPECT_EQ(box.getAnchorPoint(), (engine::Point{0, 1}));
    // The box stands with its lower edge at 0.85 of the height, just above the lower letterbox
    // bar, which takes the remaining 0.15. On a screen 480 high that is 408 from the top.
    EXPECT_EQ(box.getPosition(), (engine::Point{0, 0.85f * used.height}));
    runFor(0.5);
    EXPECT_FALSE(lines.isLineComplete());
    tap(kScreenCentre);
    EXPECT_TRUE(lines.isLineComplete());
    EXPECT_EQ(lines.getDialogIndex(), 0);
    tap(kScreenCentre);
    EXPECT_EQ(lines.getDialogIndex(), 1);
    EXPECT_FALSE(lines.isLineComplete());
    EXPECT_EQ(box.getAnchorPoint(), (engine::Point{1, 1}));
    EXPECT_EQ(box.getPosition(), (engine::Point{used.width, 0.85f * used.height}));
    runFor(0.6);
    ASSERT_TRUE(lines.isLineComplete()) << "three characters type out in a little over 0.3 s";
    // The line was whole after some 0.3 seconds and is held for 5 more, so it ends about 5.3
    // seconds after it began. The checks lie on either side of that: 0.6 + 4.5 makes 5.1, still
    // held, and another 0.6 makes 5.7, over.
    runFor(4.5);
    EXPECT_FALSE(dialog->isOver());
    runFor(0.6);
    EXPECT_TRUE(dialog->isOver());
    dialog->removeFromParent();
    stage().scheduleUpdate();

    // An area's right and lower edges lie outside it.
    const SingleCartoonData area{.type = StepType::MoveTo, .moveAreas = {{9, 20, 3, 5}}};
    const std::pair<engine::Point, bool> places[] = {
        {{8, 22}, false}, {{12, 22}, false}, {{10, 25}, false}, {{9, 20}, true}, {{11, 24}, true}};
    for (const auto& [tile, inside] : places) {
        // A walk by route and a walk behind a unit are each stopped.
        for (const bool following : {false, true}) {
            SCOPED_TRACE(testing::Message() << tile.x << "," << tile.y << (following ? " following" : ""));
            player().setPosition(tileCentre(tile));
            // An aim is set for every place, so that its loss on arrival, and its staying
            // everywhere else, can both be seen.
            player().setAim(first);
            if (following)
                player().setFollow(std::make_unique<FollowTarget>(first, 64));
            else
                player().setAutoRun(
                    GameWorld::current()->caculateAutoRun(player().getPosition(), tileCentre({4, 22})));
            ASSERT_TRUE(following ? player().isFollowTarget() : player().getAutoRun() != nullptr);
            const auto walk = run(MoveToScreen::node(), area);
            runFrames(1);
            EXPECT_EQ(walk->isOver(), inside);
            // Arrived, the player stands: no aim, no walk.
            EXPECT_EQ(player().getAim() == nullptr, inside);
            EXPECT_EQ(!player().getAutoRun() && !player().isFollowTarget(), inside);
            walk->removeFromParent();
            // Outside the area the walk goes on, so it is cancelled here. Otherwise it would carry
            // the player off in the next round, or leave a route and a follow target in place
            // together.
            player().cancelAutoRun();
            player().cancelFollow();
        }
    }

    // Arrived, the player also stops steering, and a wind-up is cut.
    player().setPosition(tileCentre({10, 22}));
    for (const bool steering : {true, false}) {
        SCOPED_TRACE(steering ? "steering" : "winding up");
        SkillDisplay windUp;
        windUp.chargeTime = 10;
        windUp.fireMode = SkillDisplay::kCastPose;
        if (steering)
            player().setMoveData(dir::kRight, true, 0);
        else
            player().doSkill(windUp, 1, nullptr);
        // Makes sure that there is something to stop: the checks after the step would also pass
        // for a player who had been standing idle.
        ASSERT_TRUE(steering ? player().getMoveData().moving : player().getChargeTotal() > 0);
        const auto halt = run(MoveToScreen::node(), area);
        runFrames(1);
        EXPECT_TRUE(halt->isOver());
        EXPECT_FALSE(player().getMoveData().moving);
        EXPECT_EQ(player().getChargeTotal(), 0);
        halt->removeFromParent();
    }
}

// The player's lines show the hero's own figure, whatever their icon, standing on the box's lower edge at its
// left end; the others show the second or third figure, the second for any other icon, at the right end.
TEST_F(OpeningStage, EachDialogLineShowsThePortraitOfItsSide) {
    reach(StepType::BlackInfo);
    stage().unscheduleUpdate();
    // The hero's picture is named by gender, nation and profession: gender 1, nation 2 and
    // profession 3 give djdh12_3.png.
    const std::string hero = "dialog/djdh" + std::to_string(player().getGender()) +
                             std::to_string(player().getNation()) + "_" + std::to_string(player().getPro()) +
                             ".png";
    struct Case {
        SingleDialogLine line;
        std::string picture;
    };
    // Icon 3 is used on both sides, to show that it counts for the others' lines and not for the
    // player's. Icons 1 and 4 have no figure of their own and fall back to the second. The leading
    // slash makes the whole file name match, not just its end.
    const Case cases[] = {{{"a", true, 3}, "/" + hero},
                          {{"b", false, 3}, "/djdh3.png"},
                          {{"c", false, 1}, "/djdh2.png"},
                          {{"d", false, 4}, "/djdh2.png"}};
    SingleDialogData talk;
    for (const Case& test : cases)
        talk.lines.push_back(test.line);
    const auto dialog = play(DialogScreen::node(), {.type = StepType::Dialog, .dialog = talk});
    ASSERT_FALSE(dialog->getChildren().empty());
    const engine::Node& box = *dialog->getChildren()[0];
    const engine::Size plate = box.getContentSize();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line.text);
        std::vector<const engine::Sprite*> portraits;
        for (const engine::Node* child : box.getChildren()) {
            // The box's own plate is a picture too.
            const auto* picture = dynamic_cast<const engine::Sprite*>(child);
            // Leaves out the box's plate, so that what remains are the portraits. Exactly one may
            // remain; more would mean that an earlier line's figure was left standing.
            if (picture && picture->getTexture() && !picture->getTexture()->getPath().ends_with("/djdh.png"))
                portraits.push_back(picture);
        }
        ASSERT_EQ(portraits.size(), 1u) << "each line's portrait takes the place of the one before";
        const engine::Sprite& portrait = *portraits[0];
        EXPECT_THAT(portrait.getTexture()->getPath(), testing::EndsWith(test.picture));
        // The dialog lies in the stage's top-down space, so the picture is flipped once more to
        // appear upright. Its y is the plate's height, which is the box's lower edge when y counts
        // downwards.
        EXPECT_EQ(portrait.getScaleY(), -1);
        const bool own = test.line.playerSide;
        EXPECT_EQ(portrait.getAnchorPoint(), (engine::Point{own ? 0.0f : 1.0f, 0}));
        EXPECT_EQ(portrait.getPosition(), (engine::Point{own ? 0 : plate.width, plate.height}));
        // Completes the line at once, so that the whole text can be compared. The second touch
        // below goes on to the next line and, after the last one, ends the dialog.
        tap(kScreenCentre);
        const TextShow* words = nullptr;
        for (const engine::Node* child : box.getChildren()) {
            if (const auto* view = dynamic_cast<const TextShow*>(child))
                words = view;
        }
        ASSERT_TRUE(words);
        EXPECT_EQ(words->displayedText(), test.line.text) << "each line on its own";
        tap(kScreenCentre);
    }
    EXPECT_TRUE(dialog->isOver());
    dialog->removeFromParent();
    stage().scheduleUpdate();
}

// A glide of 8 points a frame over 100 points takes 12 frames of 8 and one of 4, and ends in the next, also
// from the map's corner. Arrived, it stays, and from then on keeps the camera on its target as it moves.
TEST_F(OpeningStage, AGlideMovesAtItsPaceAndOnceThereKeepsTheCameraOnItsTarget) {
    reach(StepType::BlackInfo);
    stage().unscheduleUpdate();
    GameMap& map = *GameWorld::current()->getMap();
    const CCellWorldLayer& layer = *map.getMap()->getCurrentLayer();
    // Near the top of the map, where the camera stands at its upper edge, 100 points right of its corner.
    const engine::Point topRow{1000, 10};
    // Moves the point left by as much as the camera there stands beyond x 100. If the camera for
    // the top row stood at x 600, the point would move 500 to the left, from 1000 to 500.
    const engine::Point nearCorner = topRow - engine::Point{map.getWillCamera(topRow).x - 100, 0};
    ASSERT_EQ(map.getWillCamera(nearCorner), (engine::Point{100, 0})) << "room to glide from the corner";
    for (const engine::Point target : {tileCentre({20, 20}), nearCorner}) {
        SCOPED_TRACE(testing::Message() << target.x << ", " << target.y);
        player().setPosition(target);
        const engine::Point wanted = map.getWillCamera(player().getPosition());
        // Puts the camera 100 points short of its goal, so that the number of frames is known:
        // after 12 it is at 96, and the 13th is cut from 104 to 100. The glide notices its arrival
        // in the 14th, not in the frame that gets there.
        map.getMap()->locateCamera(wanted.x - 100, wanted.y);
        ASSERT_EQ(layer.getMapCamera(), (engine::Point{wanted.x - 100, wanted.y})) << "room to glide";
        const auto glide = play(CameraScreen::node(), {.type = StepType::Camera,
                                                       .camera = SingleCameraData{.target = 0, .speed = 8}});
        for (int frame = 1; frame <= 13; ++frame) {
            runFrames(1);
            EXPECT_EQ(layer.getMapCamera(),
                      (engine::Point{std::min(wanted.x, wanted.x - 100 + 8 * frame), wanted.y}))
                << frame;
            EXPECT_FALSE(glide->isOver()) << frame;
        }
        runFrames(1);
        ASSERT_TRUE(glide->isOver());
        // Once it has arrived, the glide no longer keeps to its pace: one frame brings the camera
        // all the way to the moved player.
        player().setPosition(target + engine::Point{96, 64});
        runFrames(1);
        EXPECT_EQ(layer.getMapCamera(), map.getWillCamera(player().getPosition()));
        glide->removeFromParent();
    }

    // Held back on its way, as the map's edge would hold it, it ends in the frame that finds it unmoved.
    player().setPosition(tileCentre({20, 20}));
    const engine::Point wanted = map.getWillCamera(player().getPosition());
    // One frame's way from the start: 100 - 8 leaves 92 points to go.
    const engine::Point held{wanted.x - 92, wanted.y};
    map.getMap()->locateCamera(wanted.x - 100, wanted.y);
    engine::Ref<SingleCartoon> glide =
        play(CameraScreen::node(),
             {.type = StepType::Camera, .camera = SingleCameraData{.target = 0, .speed = 8}});
    runFrames(1);
    ASSERT_EQ(layer.getMapCamera(), held);
    runFrames(1);
    // The second frame found the camera 92 points short and moved it to 84. Putting it back makes
    // the third frame find it at 92 again, just where the second did, which the glide takes as
    // being held.
    map.getMap()->locateCamera(held.x, held.y);
    EXPECT_FALSE(glide->isOver());
    runFrames(1);
    EXPECT_TRUE(glide->isOver());
    EXPECT_EQ(layer.getMapCamera(), held);
    glide->removeFromParent();

    // Gone, it gives the camera back to the world, which follows the player again.
    glide = nullptr;
    runFrames(1);
    player().setPosition(tileCentre({24, 22}));
    runFrames(2);
    EXPECT_EQ(layer.getMapCamera(), map.getWillCamera(player().getPosition())) << "the world follows him";

    // One that lets the script go on at once still glides.
    player().setPosition(tileCentre({20, 20}));
    runFrames(1);
    map.getMap()->locateCamera(wanted.x - 100, wanted.y);
    glide = play(CameraScreen::node(), {.type = StepType::Camera,
                                        .camera = SingleCameraData{.target = 0, .speed = 8, .end = true}});
    EXPECT_TRUE(glide->isOver());
    runFrames(2);
    // Two frames at 8 points each: 100 - 16 leaves 84 still to go, although the step counted as
    // over from its start.
    EXPECT_EQ(layer.getMapCamera(), (engine::Point{wanted.x - 84, wanted.y}));
    glide->removeFromParent();
    stage().scheduleUpdate();
}

TEST_F(OpeningStage, ACameraStepThatTakesOverTheCameraScreenGlidesAgainFromWhereTheCameraStands) {
    reach(StepType::BlackInfo);
    stage().unscheduleUpdate();
    GameMap& map = *GameWorld::current()->getMap();
    const CCellWorldLayer& layer = *map.getMap()->getCurrentLayer();
    player().setPosition(tileCentre({20, 20}));
    const engine::Point first = map.getWillCamera(player().getPosition());
    map.getMap()->locateCamera(first.x, first.y);
    const SingleCartoonData step{.type = StepType::Camera,
                                 .camera = SingleCameraData{.target = 0, .speed = 8}};
    const auto camera = play(CameraScreen::node(), step);
    runFrames(1);
    ASSERT_TRUE(camera->isOver()) << "already on its target";

    // The next camera step finds the screen in place and starts it again, as the stage does.
    player().setPosition(tileCentre({23, 20}));
    // Started by hand and not through play(), because the screen is already on the stage. init()
    // has to clear the old end and take the camera's present place as its start: after one frame
    // the camera is 8 points on, neither at its goal nor still over.
    camera->parseCartoonData(&step);
    camera->init();
    runFrames(1);
    EXPECT_EQ(layer.getMapCamera(), (engine::Point{first.x + 8, first.y}));
    EXPECT_FALSE(camera->isOver());
    camera->removeFromParent();
    stage().scheduleUpdate();
}

TEST_F(OpeningStage, TheStepsThatOnlyActDoSoInTheirFirstFrame) {
    reach(StepType::BlackInfo);
    stage().unscheduleUpdate();
    SingleMonster* second = stage().getSingleData().getSingleMonster(2);
    ASSERT_TRUE(second);
    const engine::Point near = tileAt(player().getPosition()) + engine::Point{2, 0};
    second->initData(int32_t(near.x), int32_t(near.y), 0, false, false, 0, 0);
    ASSERT_TRUE(second->isLive());

    // The attack lesson stops the walk at once, and is over in its first frame.
    player().setAutoRun(GameWorld::current()->caculateAutoRun(player().getPosition(), tileCentre({4, 22})));
    ASSERT_TRUE(player().getAutoRun());
    const auto lesson = play(SingleCartoon::node(StepType::AttackTeach), {.type = StepType::AttackTeach});
    EXPECT_FALSE(player().getAutoRun());
    EXPECT_FALSE(lesson->isOver());
    runFrames(1);
    EXPECT_TRUE(lesson->isOver());

    const auto hide =
        play(SingleCartoon::node(StepType::RemoveMonster), {.type = StepType::RemoveMonster, .id = 2});
    // Hiding the monster, and likewise dismounting and unlocking below, is done as the screen
    // starts, so these steps are over before any frame has run.
    EXPECT_TRUE(hide->isOver());
    EXPECT_TRUE(second->isUnShow());

    player().changeHorse(1, 30);
    ASSERT_NE(player().getHorse(), 0);
    const auto dismount = play(SingleCartoon::node(StepType::RemoveHorse), {.type = StepType::RemoveHorse});
    EXPECT_TRUE(dismount->isOver());
    EXPECT_EQ(player().getHorse(), 0);

    // The soul button, hidden with the HUD, shows with the skill it now holds.
    SoulButton* soul = SoulButton::current();
    ASSERT_TRUE(soul);
    EXPECT_FALSE(soul->isVisible());
    const auto unlock =
        play(SingleCartoon::node(StepType::UnlockSoulSkill), {.type = StepType::UnlockSoulSkill});
    EXPECT_TRUE(unlock->isOver());
    EXPECT_TRUE(soul->isVisible());
    EXPECT_EQ(player().getFast(UserData::kSoulSkillSlot)->getId(), SingleUser::kSoulSkillId);
    EXPECT_EQ(soul->getSoulFast(), player().getFast(UserData::kSoulSkillSlot)) << "the button reads its slot";

    for (const auto& screen : {lesson, hide, dismount, unlock})
        screen->removeFromParent();
    stage().scheduleUpdate();
}

TEST_F(OpeningStage, ASkillStepShowsItsKind) {
    reach(StepType::BlackInfo);
    stage().unscheduleUpdate();
    GameWorld& world = *GameWorld::current();
    SingleMonster* second = stage().getSingleData().getSingleMonster(2);
    ASSERT_TRUE(second);
    const engine::Point near = tileAt(player().getPosition()) + engine::Point{2, 0};
    second->initData(int32_t(near.x), int32_t(near.y), 0, false, false, 0, 0);
    std::vector<engine::Ref<SingleCartoon>> screens;

    // A monster's attack on the player is queued on the monster, and the step goes on at once.
    second->getActList().clear();
    const SingleCartoonData attack{.type = StepType::Skill, .skill = SingleSkillData{.kind = 1, .user = 2}};
    screens.push_back(play(SkillShowScreen::node(), attack));
    EXPECT_TRUE(screens.back()->isOver());
    ASSERT_FALSE(second->getActList().empty());
    const ActPack& blow = second->getActList().back();
    EXPECT_EQ(blow.kind, ActPack::kAttack);
    EXPECT_EQ(blow.skillId, kPlainAttackSkill);
    EXPECT_EQ(blow.aim, *player().getUnitId());

    // The flash, a pale white sheet that starts hidden, shakes the camera by 10 points one way and then back.
    world.setAutoCamera(false);
    CCellWorld& cells = *world.getMap()->getMap();
    cells.locateCamera(40, 40);
    const engine::Point still = cells.getCurrentLayer()->getMapCamera();
    ASSERT_EQ(still, (engine::Point{40, 40})) << "room to shake";
    const SingleCartoonData flash{.type = StepType::Skill, .skill = SingleSkillData{.kind = 2, .time = 1}};
    screens.push_back(play(SkillShowScreen::node(), flash));
    ASSERT_FALSE(screens.back()->getChildren().empty());
    const auto* sheet = dynamic_cast<const ui::UIContainer*>(screens.back()->getChildren()[0]);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->getOpacity(), 150);
    // The sum is 765 only if red, green and blue are all at their full 255, so this one check
    // covers white.
    EXPECT_EQ(sheet->getColor().r + sheet->getColor().g + sheet->getColor().b, 3 * 255);
    ASSERT_TRUE(runUntil([&] { return cells.getCurrentLayer()->getMapCamera() != still; }, 0.5));
    EXPECT_EQ(cells.getCurrentLayer()->getMapCamera(), (still + engine::Point{10, 10}));
    ASSERT_TRUE(runUntil([&] { return cells.getCurrentLayer()->getMapCamera() == still; }, 0.5));
    EXPECT_TRUE(runUntil([&] { return screens.back()->isOver(); }, 1.5));
    world.setAutoCamera(true);

    // Effects at points stand there on the map, among the units, and stay after the step, which ends with a
    // laugh.
    const std::vector<SpriteExt1*> before = findAll<SpriteExt1>();
    const size_t sprites = before.size();
    const SingleCartoonData points{
        .type = StepType::Skill,
        .skill = SingleSkillData{.kind = 3,
                                 .effectName = "008013",
                                 .effectFile = "g2d/effect/effect_008013/output/effect.bin",
                                 .time = 0.5f,
                                 .points = {{560, 700}, {660, 740}}}};
    screens.push_back(play(SkillShowScreen::node(), points));
    EXPECT_EQ(findAll<SpriteExt1>().size(), sprites + 2);
    std::vector<engine::Point> placed;
    for (const SpriteExt1* each : findAll<SpriteExt1>()) {
        if (std::ranges::find(before, each) == before.end() && each->getParent()) {
            placed.push_back(each->getParent()->getPosition());
            EXPECT_EQ(each->getParent()->getTag(), CCellWorldLayer::kUnitDepth);
        }
    }
    EXPECT_THAT(placed, testing::UnorderedElementsAre(engine::Point{560, 700}, engine::Point{660, 740}));
    EXPECT_FALSE(screens.back()->isOver());
    // Counts the sounds played so far, so that the laugh has to be a new one and not something
    // heard earlier.
    const size_t heard = host.audio().effects.size();
    ASSERT_TRUE(runUntil([&] { return screens.back()->isOver(); }, 1));
    ASSERT_GT(host.audio().effects.size(), heard);
    EXPECT_THAT(host.audio().effects.back().path, testing::EndsWith("bosslaugh.mp3"));
    EXPECT_EQ(findAll<SpriteExt1>().size(), sprites + 2);

    // A skill's effect stands at its user, on the map's fourth depth layer; without a user there is none, and
    // the step goes on.
    const size_t elements = findAll<SkillElement>().size();
    SingleCartoonData effect{.type = StepType::Skill,
                             .skill =
                                 SingleSkillData{.kind = 4, .user = 0, .effectName = "8015", .time = 0.5f}};
    screens.push_back(play(SkillShowScreen::node(), effect));
    EXPECT_TRUE(screens.back()->isOver());
    EXPECT_EQ(findAll<SkillElement>().size(), elements);
    // The same step, now with the player as its user: the effect appears on him, and the step
    // lasts its time instead of being over at once.
    effect.skill->user = SingleSkillData::kLocalPlayer;
    screens.push_back(play(SkillShowScreen::node(), effect));
    EXPECT_FALSE(screens.back()->isOver());
    const auto shown = findAll<SkillElement>();
    ASSERT_EQ(shown.size(), elements + 1);
    const bool atThePlayer = std::ranges::any_of(shown, [&](const SkillElement* each) {
        return each->getPosition() == player().getPosition() && each->getTag() == 4;
    });
    EXPECT_TRUE(atThePlayer);

    for (const auto& screen : screens)
        screen->removeFromParent();
    stage().scheduleUpdate();
}

// A walk that need not be waited for lets the stage go on at once; one that cannot arrive is planned three
// times more, then ends where the walker stands, facing the step's way.
TEST_F(OpeningStage, AWalkByScriptEndsAtOnceOrAfterItsRetries) {
    reach(StepType::BlackInfo);
    stage().unscheduleUpdate();
    const engine::Point tile = tileAt(player().getPosition());
    const SingleCartoonData onward{
        .type = StepType::AutoMove,
        .autoMove = SingleAutoMoveData{.tile = tile + engine::Point{4, 0}, .noWait = true}};
    const auto walk = play(AutoMoveScreen::node(), onward);
    EXPECT_TRUE(walk->isOver());
    EXPECT_TRUE(player().getAutoRun()) << "the player walks on";
    walk->removeFromParent();
    player().cancelAutoRun();

    // Waited for, the player's walk ends on the tile, facing the step's way.
    player().setPosition(tileCentre(tile));
    const SingleCartoonData there{
        .type = StepType::AutoMove,
        .autoMove = SingleAutoMoveData{.tile = tile + engine::Point{2, 0},
                                       .direction = uint8_t(player().getDirection() == 1 ? 2 : 1)}};
    const auto arrival = play(AutoMoveScreen::node(), there);
    ASSERT_TRUE(runUntil([&] { return arrival->isOver(); }, 5));
    EXPECT_EQ(tileAt(player().getPosition()), there.autoMove->tile);
    EXPECT_EQ(player().getDirection(), there.autoMove->direction);
    arrival->removeFromParent();

    SingleMonster* second = stage().getSingleData().getSingleMonster(2);
    ASSERT_TRUE(second);
    second->initData(int32_t(tile.x + 2), int32_t(tile.y), 0, false, false, 0, 0);
    second->getActList().clear();
    // The goal lies far outside the map, so no route is found. The first plan is made as the step
    // starts and the three more in the following frames, so the fourth frame ends it. The turn and
    // the hiding meant for the arrival are carried out all the same.
    const SingleCartoonData nowhere{
        .type = StepType::AutoMove,
        .autoMove = SingleAutoMoveData{.unit = 2,
                                       .tile = {5000, 5000},
                                       .direction = uint8_t(second->getDirection() == 1 ? 2 : 1),
                                       .hideOnArrival = true}};
    const auto stuck = play(AutoMoveScreen::node(), nowhere);
    for (int frame = 0; frame < 3; ++frame) {
        runFrames(1);
        EXPECT_FALSE(stuck->isOver()) << frame;
    }
    runFrames(1);
    EXPECT_TRUE(stuck->isOver());
    EXPECT_EQ(second->getDirection(), nowhere.autoMove->direction);
    EXPECT_TRUE(second->isUnShow());
    stuck->removeFromParent();
    stage().scheduleUpdate();
}

/// The stage's end, with the game server connected as a build that logs in over it is from its start.
class StageEnd : public StagePlay {
protected:
    // Connects to the game server before the stage is entered and lets the outstanding replies
    // come in, so that they do not mix with what the tests look for. Entering is left to each
    // test, since one of them must set its role first.
    void SetUp() override {
        StagePlay::SetUp();
        start(kOverSocket);
        MainController::getInstance()->shortConnect();
        ASSERT_TRUE(runUntil([] { return SocketController::isConnected.load(); }));
        waitForReplies();
    }
};

TEST_F(StageEnd, WithoutARoleItLeavesForTheRegistrationAndTellsTheServerNothing) {
    enterStage();
    // Forgets what was sent on the way into the stage, so that the checks cover just its course
    // and its end.
    server.forgetRequests();
    passEveryStep();
    ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }, 10));
    // Being back at the login is not enough for saying that nothing was sent: a late request gets
    // a second to leave, and the replies are awaited before the record is read.
    runFor(1);
    waitForReplies();
    EXPECT_FALSE(server.received(kExitGame));
    EXPECT_FALSE(server.received(kEnterGame));
    EXPECT_TRUE(isShown("input1")) << "the registration is open";
}

TEST_F(StageEnd, WithoutARoleABuildThatLogsInThroughItsChannelLeavesForTheLoginScreen) {
    enterStage();
    // The setting lives in a global object that outlasts the test, so the old value is kept and
    // put back at the end. Otherwise later tests would run as a build with a channel's login.
    const int16_t cocode = PublicConst::getInstance()->getCocode();
    PublicConst::getInstance()->setCocode(499);
    ASSERT_TRUE(ThirdSdkMgr::isSdkLogin());
    server.forgetRequests();
    passEveryStep();
    ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }, 10));
    EXPECT_EQ(LoginScene::FrameTag, LoginScene::Frame::Login);
    runFor(1);
    waitForReplies();
    // The way to the login screen takes leave of the server, as every way there does.
    EXPECT_TRUE(server.received(kExitGame));
    EXPECT_FALSE(server.received(kEnterGame));
    EXPECT_FALSE(isShown("input1")) << "not the registration";
    PublicConst::getInstance()->setCocode(cocode);
}

TEST_F(StageEnd, WithARoleItAsksOnceToEnterAndWithoutAnAnswerGoesBackToTheLogin) {
    constexpr uint32_t kRole = 4242;
    // The role is set before the stage is entered, because entering is what must pass it on to the
    // login data and to the record on the device, as checked below.
    MainController::userData->setSingleRoleData(1, 2, 0);
    MainController::userData->setLoginDataRoleId(kRole);
    login().account = "traveller";
    LoginData saved;
    // The device must not hold this role yet, or finding it after the entry would prove nothing.
    ASSERT_FALSE(loadSavedLogin(saved) && saved.roleId == kRole);
    enterStage();
    EXPECT_EQ(MainController::loginData->roleId, kRole);
    // The record on the device holds the role too.
    ASSERT_TRUE(loadSavedLogin(saved));
    EXPECT_EQ(saved.roleId, kRole);
    // An empty list of packets leaves the request to enter without an answer, which is the case
    // tested here.
    server.replyTo(kEnterGame, std::vector<Packet>{});
    server.forgetRequests();

    passEveryStep();
    runFor(14);
    waitForReplies();
    // Takes the one request off the record and checks the account in it. That none is left
    // afterwards shows that the client asked once.
    EXPECT_EQ(server.next(kEnterGame).string(), "traveller");
    EXPECT_FALSE(server.received(kEnterGame));
    EXPECT_EQ(MainController::gameState, GAMESTATE::Game);

    // The two waits enclose the time limit: 14 seconds after the end the client still waits in the
    // game, and by 15.5 it has given up and gone back to the login, without asking again.
    runFor(1.5);
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_FALSE(server.received(kEnterGame));
}

} // namespace
} // namespace test
