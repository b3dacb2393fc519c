/*
 * Runs the opening stage as a machine that update() drives, one action a frame: start a step, wait
 * for its screen, or release the screen that is over. Steps without a screen do their work while
 * they are being started, so the next frame goes on to the following step. The ready and block
 * flags that this sets decide in testCacheTouch whether a touch is kept from what lies below. When
 * the list is used up, the single mode ends once, and from then on update() only counts down.
 * start() has to fill the stage data before the updates begin.
 */
#include "Classes/battle/stage/SingleController.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/battle/stage/steps/CinematicScreens.h"
#include "Classes/battle/stage/steps/TeachingScreens.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

// The other step screens are added at 0, so the black screen lies above them.
constexpr int kBlackScreenZ = 1;

} // namespace

SingleController* SingleController::node() {
    return engine::create<SingleController>();
}

SingleController* SingleController::current() {
    GameScene* scene = GameScene::getInstance();
    return scene ? scene->getSingleController() : nullptr;
}

// The role id is copied into the login data and saved now, while the single data is still there;
// reset() releases that data before the game is entered.
SingleController::SingleController() {
    if (!userData().haveSingleData())
        return;
    MainController::loginData->roleId = userData().getLoginDataRoleId();
    LoginScene::saveLoginData();
}

SingleController::~SingleController() {
    // A stage that ran to its end has already been reset by overSingleMode; this covers one that
    // is torn down earlier.
    if (!resetDone_)
        reset();
    // The step screens end before the stage data does.
    current_ = nullptr;
    // Left to the base class, the children would go only after the members, data_ among them, had
    // been destroyed.
    removeAllChildren();
}

void SingleController::hideUI() {
    if (GameMenu* menu = GameMenu::current(); menu && menu->getMainUI())
        menu->getMainUI()->hideUI();
    if (SingleUser* player = SingleUser::current())
        player->initSingleFast();
}

void SingleController::start() {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    const engine::Point zero = ui::UEEditDecode::getRealZeroPositon();
    setSize(uint16_t(screen.width), uint16_t(screen.height));
    setPosition(zero.x, screen.height + zero.y);
    // Turns the y axis over, which is why the position above is the top edge: with a height of 640
    // and a zero of 0, a local y of 100 lies at 540.
    setScaleY(-1);
    setEnable(true);
    // Must come before the updates are scheduled: with an empty step list the first update would
    // end the stage.
    data_.initData();
    scheduleUpdate();
}

// The steps

void SingleController::update(float seconds) {
    if (current_) {
        if (!current_->isOver()) {
            // Set again on each frame of a running screen, so a false given through
            // setControllerOk lasts until the next update at most.
            ready_ = true;
            return;
        }
        ready_ = false;
        // The screen may take itself away, and with it the last reference but this.
        const engine::Ref<SingleCartoon> ending = std::exchange(current_, nullptr);
        // current_ is already null here, so code that the release calls finds no running step. The
        // next step waits for the following update.
        ending->doRelease();
        return;
    }
    if (stepIndex_ < data_.steps().size()) {
        ready_ = false;
        // The index moves on before the step starts, so a step that yields no screen is not
        // repeated. With three steps it ends at 3, and the next update goes past this branch.
        startStep(data_.steps()[stepIndex_++]);
        return;
    }
    if (!ended_)
        return overSingleMode();
    countDownToLogin(seconds);
}

void SingleController::startStep(const SingleCartoonData& step) {
    SingleCartoon* screen = parseCartoonData(&step);
    if (!screen)
        return;
    // A camera screen that is used again already has a parent and must not be added twice. The tag
    // is what removeStepScreen later looks for.
    if (!screen->getParent())
        addChild(screen, step.type == StepType::BlackScreen ? kBlackScreenZ : 0, int(step.type));
    screen->setSingleController(this);
    current_ = screen;
    // Comes last, so that init() can already reach the controller and counts as the running step.
    screen->init();
}

// The step that update() starts lies in the list of data_, so a screen that keeps this pointer
// relies on the list staying unchanged while it lives.
SingleCartoon* SingleController::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon* screen = step ? makeStepScreen(*step) : nullptr;
    if (screen) {
        screen->parseCartoonData(step);
        screen->setTag(int(step->type));
    }
    return screen;
}

// More than a factory: the steps that return null have done their work here, and some others first
// remove a screen that an earlier step left.
SingleCartoon* SingleController::makeStepScreen(const SingleCartoonData& step) {
    switch (step.type) {
    case StepType::BlackScreen:
        setTouchEnable(true);
        return BlackScreen::node();
    case StepType::Dialog:
        return DialogScreen::node();
    case StepType::CloseBlackScreen:
        setTouchEnable(false);
        removeStepScreen(StepType::BlackScreen);
        return nullptr;
    case StepType::TouchWheelTeach:
        return TouchWheelScreen::node();
    case StepType::MoveTo:
        removeStepScreen(StepType::TouchWheelTeach);
        return MoveToScreen::node();
    case StepType::AutoMove:
        return AutoMoveScreen::node();
    case StepType::Monster:
        monsterShow(&step);
        return nullptr;
    case StepType::AttackTeach:
    case StepType::AttackMonster:
    case StepType::UnlockSoulSkill:
    case StepType::RemoveMonster:
    case StepType::RemoveHorse:
        return SingleCartoon::node(step.type);
    case StepType::Skill:
        return SkillShowScreen::node();
    case StepType::Camera:
        // Consecutive camera steps share one screen, which takes the new step's data, so there are
        // not two children under the tag that RestoreCamera removes.
        if (auto* running = getChildByTag<CameraScreen>(int(StepType::Camera)))
            return running;
        return CameraScreen::node();
    case StepType::RestoreCamera:
    case StepType::RemoveArrow:
        removeStepScreen(step.type == StepType::RestoreCamera ? StepType::Camera : StepType::Arrow);
        return nullptr;
    case StepType::UseSoulTeach:
        return InfoScreen::node();
    case StepType::Wait:
        return WaitScreen::node();
    case StepType::Over:
        return OverScreen::node();
    case StepType::BlackInfo:
        return BlackInfoScreen::node();
    case StepType::Arrow:
        return ArrowScreen::node();
    case StepType::MonsterMove:
        monsterStartMove();
        return nullptr;
    }
    return nullptr;
}

void SingleController::removeStepScreen(StepType type) {
    removeChildByTag(int(type));
}

void SingleController::setTouchEnable(bool on) {
    setEnable(on);
    touchBlock_ = on;
}

// While a screen runs without the block, this is false and the touch can go on to the world and
// the HUD; between two steps, or under the block, the component's own test decides.
bool SingleController::testCacheTouch(const qv::TouchEvent& event) {
    return (!ready_ || touchBlock_) && UIComponent::testCacheTouch(event);
}

void SingleController::monsterShow(const SingleCartoonData* step) {
    if (!step || !step->monsterShow)
        return;
    for (const SingleMonsterShowEntry& entry : step->monsterShow->entries) {
        SingleMonster* monster = data_.getSingleMonster(entry.monster);
        if (!monster)
            continue;
        // The effect and the sound are held unsigned: a -1 in the configuration is stored as 65535
        // and becomes -1 again through this cast.
        monster->initData(entry.tileX, entry.tileY, entry.direction, entry.rebirth, entry.ai,
                          int16_t(entry.effect), int16_t(entry.sound));
        monster->setCanMove(step->monsterShow->movable);
    }
}

// Monsters that no step has shown yet are passed over; monsterShow gives them their own setting
// when they appear.
void SingleController::monsterStartMove() {
    for (SingleMonster* monster : data_.getMonsterList()) {
        if (!monster->isUnShow())
            monster->setCanMove(true);
    }
}

// The end

bool SingleController::reset() {
    resetDone_ = true;
    userData().setSingleMode(false);
    // Has to be asked before the release below, which takes away what it asks about.
    const bool hadRole = userData().haveSingleData();
    userData().singleDataRelease();
    return hadRole;
}

void SingleController::overSingleMode() {
    // Set first, so that update() does not come here again and goes to the countdown instead.
    ended_ = true;
    if (reset()) {
        endCountdown_ = kEnterGameTimeout;
        return LoginScene::enterGame();
    }
    if (ThirdSdkMgr::isSdkLogin())
        return MainController::getInstance()->goToLoginScreen();
    // No role has played, so the server has nothing to hear of the stage's end.
    MainController::getInstance()->goToAccountRegistrationScreen();
}

// Only the branch with a role sets the time, so without one this returns at once. With frames of
// 0.5 s, the thirtieth call brings 15 to 0 and resets the game.
void SingleController::countDownToLogin(float seconds) {
    if (endCountdown_ <= 0)
        return;
    endCountdown_ -= seconds;
    if (endCountdown_ > 0)
        return;
    // The updates stop before the reset, so the countdown cannot fire a second time.
    unscheduleUpdate();
    MainController::getInstance()->resetGame();
}

} // namespace quivane
