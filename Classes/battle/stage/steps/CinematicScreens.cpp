/*
 * Runs the story steps as SingleCartoon nodes: those that need data from the script copy it in
 * parseCartoonData(), init() builds the view, and setCartoonFinish() marks the end. Parsing has to
 * come before init(), which already acts on the lines, the camera's speed, the waiting time or the
 * fade step. After that update() drives the bars, the typing, the wait and the fade, while the
 * camera moves in visit(). DialogScreen and BlackInfoScreen share TypedLines, whose completeLine()
 * separates finishing a line from leaving it. An effect can outlast its finish: the HUD and the
 * automatic camera come back only in the destructors.
 */
#include "Classes/battle/stage/steps/CinematicScreens.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/stage/SingleController.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr float kBarShare = 0.15f;
// Added per update, not per second, so the time the bars take depends on the frame rate.
constexpr float kBarStep = 0.1f;
constexpr float kBoxHeightShare = 0.85f;
constexpr float kInfoTextShare = 0.3f;
constexpr int kInfoTextWidth = 450;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr float kPortraitGap = 10;
constexpr float kTextTop = 15;
constexpr float kTextMargin = 15;
constexpr int32_t kFirstOwnPortrait = 2;
constexpr int32_t kLastOwnPortrait = 3;
constexpr uint8_t kOpaque = 255;

constexpr char kBoxImage[] = "ui_edit/res/big_picture/djdh.png";
constexpr char kPlayerPortrait[] = "ui_edit/res/big_picture/dialog/djdh{0%d}{1%d}_{2%d}.png";
constexpr char kOtherPortrait[] = "ui_edit/res/big_picture/djdh{0%d}.png";

engine::Size screenSize() {
    return ui::UEEditDecode::getRealUsedScreenSize();
}

ui::UIContainer* blackCover(engine::Size size) {
    ui::UIContainer* cover = ui::UIContainer::containerWithSize(size.width, size.height);
    cover->setColor({0, 0, 0});
    return cover;
}

GameMap* stageMap() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMap() : nullptr;
}

} // namespace

// Letterbox bars

BlackScreen* BlackScreen::node() {
    return made<BlackScreen>();
}

BlackScreen::BlackScreen() {
    // Hidden here and shown again in the destructor, so the HUD's absence spans the node's whole
    // life, not just the slide.
    if (GameMenu* menu = GameMenu::current())
        menu->setVisible(false);
}

BlackScreen::~BlackScreen() {
    GameScene* scene = GameScene::getInstance();
    if (GameMenu* menu = scene ? scene->getGameMenu() : nullptr)
        menu->setVisible(true);
}

bool BlackScreen::init() {
    SingleCartoon::init();
    if (const SingleData* data = stageData()) {
        // Monsters that are still hidden are passed over and keep their freedom to move.
        for (SingleMonster* monster : data->getMonsterList()) {
            if (!monster->isUnShow())
                monster->setCanMove(false);
        }
    }
    const engine::Size screen = screenSize();
    lower_ = blackCover({screen.width, screen.height * kBarShare});
    // With progress_ at 0 the bar hangs just below the screen's lower edge, and the upper bar
    // mirrors it above. Raising the anchor to 1 pulls it fully in: on a screen 600 high the bar is
    // 90 high, and at a progress of 0.5 it shows 45.
    lower_->setAnchorPoint({0, progress_});
    lower_->setPosition(0, screen.height);
    upper_ = blackCover({screen.width, screen.height * kBarShare});
    upper_->setAnchorPoint({0, 1 - progress_});
    upper_->setPosition(0, 0);
    addChild(lower_);
    addChild(upper_);
    // The player may be following or have actions queued when the step begins; both are dropped so
    // that they do not run on behind the bars.
    if (SingleUser* player = SingleUser::current()) {
        player->cancelFollow();
        player->removeActList();
    }
    return true;
}

void BlackScreen::update(float) {
    // Tested before the step, so the finish comes one update after the bars are fully in: ten
    // updates move them, the eleventh ends the slide.
    if (progress_ >= 1)
        return setCartoonFinish();
    progress_ = std::min(1.0f, progress_ + kBarStep);
    lower_->setAnchorPoint({0, progress_});
    upper_->setAnchorPoint({0, 1 - progress_});
}

// Typing

/// The length comes from the lead byte. Taking every character above ASCII as three bytes, as texts in one
/// script allow, would show half a character of a two- or four-byte one for a tick.
size_t TypedLine::characterLength(std::string_view text, size_t at) {
    // A plain char may be signed; without the cast, bytes from 0x80 up would be negative and fail
    // every comparison below. The position must lie inside the text.
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // A sequence cut off at the end of the text yields just the bytes that are left. The result is
    // at least 1, so typing always moves forward.
    return std::min(length, text.size() - at);
}

void TypedLine::start(std::string text) {
    text_ = std::move(text);
    shown_ = 0;
    timer_ = 0;
}

// At most one character comes out per call, however long the frame was.
std::string TypedLine::type(float seconds) {
    if (allShown())
        return {};
    timer_ += seconds;
    if (timer_ <= kCharacterInterval)
        return {};
    // Time beyond the interval is dropped, not carried over. With frames of 0.03 seconds the
    // fourth one passes 0.1, so a character takes 0.12 seconds.
    timer_ = 0;
    const size_t length = characterLength(text_, shown_);
    std::string character = text_.substr(shown_, length);
    shown_ += length;
    return character;
}

std::string TypedLine::rest() {
    std::string rest = text_.substr(std::min(shown_, text_.size()));
    shown_ = text_.size();
    return rest;
}

// Typed lines

void TypedLines::take(const SingleCartoonData* step) {
    // A missing step or one without a dialog leaves no lines; start(0) then returns null and the
    // screen finishes at once.
    dialog_ = step && step->dialog ? *step->dialog : SingleDialogData{};
}

const SingleDialogLine* TypedLines::start(int16_t index) {
    // Cleared before the range check: after a failed start neither flag is set, so update() has
    // nothing to type or hold. The index stays at the last line that was started.
    complete_ = typing_ = false;
    if (index < 0 || size_t(index) >= dialog_.lines.size())
        return nullptr;
    index_ = index;
    typing_ = true;
    typed_.start(dialog_.lines[size_t(index)].text);
    return &dialog_.lines[size_t(index)];
}

bool TypedLines::type(float seconds, TextShow& text) {
    // True comes in the call after the last character was added, not with it. An empty line is
    // whole from the first call.
    if (typed_.allShown())
        return true;
    if (const std::string character = typed_.type(seconds); !character.empty())
        text.addText(character, kWhite);
    return false;
}

// The first call for a line shows what is left and returns false; the second returns true, which
// is the caller's sign to go on. The hold time starts over at that first call.
bool TypedLines::completeLine(TextShow& text) {
    if (complete_)
        return true;
    complete_ = true;
    holdTimer_ = 0;
    if (const std::string rest = typed_.rest(); !rest.empty())
        text.addText(rest, kWhite);
    return false;
}

// Dialog

DialogScreen* DialogScreen::node() {
    return made<DialogScreen>();
}

void DialogScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    lines_.take(step);
}

bool DialogScreen::init() {
    SingleCartoon::init();
    coverScreen();
    setDialogIndex(0);
    return true;
}

void DialogScreen::setDialogIndex(int16_t index) {
    const SingleDialogLine* line = lines_.start(index);
    if (!line)
        return setCartoonFinish();
    if (portrait_)
        portrait_->removeFromParent();
    // May be null, hence the checks below. The old portrait was taken off the box first, as the
    // pointer to it is lost here.
    portrait_ = upright(ui::UIResourcesManage::create(portraitPath(*line), false));
    if (!box_) {
        box_ = ui::UIContainer::containerWithImage(kBoxImage);
        addChild(box_);
        const float portraitWidth = portrait_ ? portrait_->getContentSize().width : 0;
        // The text's width is fixed once, by the first line's portrait: a box of 800 and a
        // portrait of 200 leave 585. Later portraits do not change it.
        text_ = TextShow::node(int(box_->getContentSize().width - portraitWidth - kTextMargin));
        box_->addChild(text_);
    }
    if (portrait_)
        box_->addChild(portrait_);
    text_->clearText();
    placeBox(*line);
}

std::string DialogScreen::portraitPath(const SingleDialogLine& line) const {
    if (line.playerSide) {
        const SingleUser* player = SingleUser::current();
        return player ? qv::stringFormat(kPlayerPortrait, int(player->getGender()), int(player->getNation()),
                                         int(player->getPro()))
                      : std::string();
    }
    // Only icons 2 and 3 have a picture of their own here; another number, such as 7, falls back
    // to 2.
    const bool own = line.icon >= kFirstOwnPortrait && line.icon <= kLastOwnPortrait;
    return qv::stringFormat(kOtherPortrait, own ? line.icon : kFirstOwnPortrait);
}

void DialogScreen::placeBox(const SingleDialogLine& line) {
    const engine::Size screen = screenSize();
    const engine::Size box = box_->getContentSize();
    const float portraitWidth = portrait_ ? portrait_->getContentSize().width : 0;
    // The player speaks from the left edge, everyone else from the right. On the left the text
    // starts after the portrait, at 210 for one 200 wide; on the right it starts at the gap alone.
    if (line.playerSide) {
        box_->setAnchorPoint({0, 1});
        box_->setPosition(0, kBoxHeightShare * screen.height);
        text_->setPosition(portraitWidth + kPortraitGap, kTextTop);
        if (portrait_) {
            portrait_->setAnchorPoint({0, 0});
            portrait_->setPosition(0, box.height);
        }
        return;
    }
    box_->setAnchorPoint({1, 1});
    box_->setPosition(screen.width, kBoxHeightShare * screen.height);
    text_->setPosition(kPortraitGap, kTextTop);
    if (portrait_) {
        portrait_->setAnchorPoint({1, 0});
        portrait_->setPosition(box.width, box.height);
    }
}

void DialogScreen::update(float seconds) {
    if (over_)
        return;
    if (lines_.isComplete()) {
        // The line is already complete, so nextStep() moves on to the next one. A touch during the
        // hold does the same sooner.
        if (lines_.hold(seconds) >= kHoldTime)
            nextStep();
        return;
    }
    // Here the line has just been typed out, so nextStep() only marks it complete and starts the
    // hold.
    if (lines_.isTyping() && lines_.type(seconds, *text_))
        nextStep();
}

void DialogScreen::nextStep() {
    // Going past the last line is how the dialog ends: setDialogIndex() finds no line and finishes
    // the step.
    if (lines_.completeLine(*text_))
        setDialogIndex(int16_t(lines_.index() + 1));
}

void DialogScreen::onTouchEnded(const qv::TouchEvent*) {
    if (!over_)
        nextStep();
}

// Black info

BlackInfoScreen* BlackInfoScreen::node() {
    return made<BlackInfoScreen>();
}

BlackInfoScreen::BlackInfoScreen() {
    // Built in the constructor because init() hangs the text on it.
    cover_ = blackCover(screenSize());
    addChild(cover_);
}

void BlackInfoScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    lines_.take(step);
}

bool BlackInfoScreen::init() {
    SingleCartoon::init();
    // No touch skips the lines.
    setEnable(false);
    const engine::Size screen = screenSize();
    text_ = TextShow::node(kInfoTextWidth);
    text_->setAnchorPoint({0.5f, 0});
    text_->setPosition(screen.width / 2, kInfoTextShare * screen.height);
    cover_->addChild(text_);
    setDialogIndex(0);
    return true;
}

void BlackInfoScreen::setDialogIndex(int16_t index) {
    if (!lines_.start(index))
        return setCartoonFinish();
    text_->clearText();
    // Each line opens with a break, so its text begins one row down.
    text_->addText("\n", kWhite);
}

void BlackInfoScreen::update(float seconds) {
    if (over_)
        return;
    if (lines_.isComplete()) {
        // Every line but the last goes on in the frame after it is whole.
        const float held = lines_.hold(seconds);
        if (!lines_.isLastLine() || held >= kLastLineHold)
            nextStep();
        return;
    }
    if (lines_.isTyping() && lines_.type(seconds, *text_))
        nextStep();
}

void BlackInfoScreen::nextStep() {
    if (lines_.completeLine(*text_))
        setDialogIndex(int16_t(lines_.index() + 1));
}

// Camera

CameraScreen* CameraScreen::node() {
    return made<CameraScreen>();
}

CameraScreen::~CameraScreen() {
    GameWorld* world = GameWorld::current();
    if (!world)
        return;
    // Puts the camera on its target before the automatic camera takes over. When the target is
    // hidden the camera stays where it is, but control is still given back.
    if (const engine::Point target = getUnitPoint(); target != engine::Point{-1, -1})
        world->getMap()->setCamera(target);
    world->setAutoCamera(true);
}

void CameraScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    camera_ = step && step->camera ? *step->camera : SingleCameraData{};
    over_ = false;
}

bool CameraScreen::init() {
    SingleCartoon::init();
    coverScreen();
    lastCamera_.reset();
    GameWorld* world = GameWorld::current();
    if (world)
        world->setAutoCamera(false);
    // A speed of 0 means a jump: the step is over at once, and visit() goes on holding the camera
    // on the target.
    if (camera_.speed == 0) {
        // A hidden unit is no target: the camera holds still until it shows.
        if (const engine::Point target = getUnitPoint(); world && target != engine::Point{-1, -1})
            world->getMap()->setCamera(target);
        setCartoonFinish();
    } else if (camera_.end) {
        // Set directly, because setCartoonFinish() would also clear the speed and turn the glide
        // into a jump. The glide goes on in visit(), which does not look at over_.
        over_ = true;
    }
    return true;
}

// A target of 0 is the player, above 0 a monster, below 0 the script's point. Either coordinate of
// that point can be the player's: with the player at (120, 80), a point of (kPlayersCoordinate,
// 300) gives (120, 300). A monster that is not found counts as hidden.
engine::Point CameraScreen::getUnitPoint() const {
    const SingleUser* player = SingleUser::current();
    const engine::Point own = player ? player->getPosition() : engine::Point{};
    if (camera_.target == 0)
        return own;
    if (camera_.target > 0) {
        const SingleMonster* monster = stageMonster(camera_.target);
        return monster && !monster->isUnShow() ? monster->getPosition() : engine::Point{-1, -1};
    }
    return {camera_.point.x == SingleCameraData::kPlayersCoordinate ? own.x : camera_.point.x,
            camera_.point.y == SingleCameraData::kPlayersCoordinate ? own.y : camera_.point.y};
}

void CameraScreen::visit() {
    SingleCartoon::visit();
    GameMap* map = stageMap();
    const engine::Point target = getUnitPoint();
    if (!map || target == engine::Point{-1, -1})
        return;
    // Also the state after a glide has finished: from then on the camera is set to the target in
    // every frame and follows it.
    if (camera_.speed == 0)
        return map->setCamera(target);
    const engine::Point wanted = map->getWillCamera(target);
    const engine::Point current = map->getMap()->getCurrentLayer()->getMapCamera();
    // A camera that has not moved since the last frame can get no closer, so the glide ends there.
    // Without this a position it cannot reach would keep the step running forever.
    if (current != lastCamera_)
        lastCamera_ = current;
    else
        return setCartoonFinish();
    if (current == wanted)
        return setCartoonFinish();
    // A script's speed below zero moves by its size: the limits of the step must not cross.
    const float speed = std::abs(float(camera_.speed));
    // Each axis moves on its own, by at most the speed per frame, and never overshoots. From (100,
    // 100) towards (130, 104) at a speed of 10 the camera goes to (110, 104).
    map->getMap()->locateCamera(std::clamp(wanted.x, current.x - speed, current.x + speed),
                                std::clamp(wanted.y, current.y - speed, current.y + speed));
}

void CameraScreen::setCartoonFinish() {
    SingleCartoon::setCartoonFinish();
    // Switches visit() from gliding to following, and keeps it from finishing the step a second
    // time.
    camera_.speed = 0;
}

// Wait

WaitScreen* WaitScreen::node() {
    return made<WaitScreen>();
}

void WaitScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    timeLeft_ = step ? step->time : 0;
}

bool WaitScreen::init() {
    SingleCartoon::init();
    coverScreen();
    flipBack();
    // A wait of no time is over at once.
    if (timeLeft_ <= 0)
        setCartoonFinish();
    return true;
}

void WaitScreen::update(float seconds) {
    // Once the time is used up nothing more happens, so the finish is reported once, whether
    // init() or the last frame did it.
    if (timeLeft_ <= 0)
        return;
    timeLeft_ -= seconds;
    if (timeLeft_ <= 0)
        setCartoonFinish();
}

// Fade out

OverScreen* OverScreen::node() {
    return made<OverScreen>();
}

void OverScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    // Only the low byte counts: a value of 256 gives 0, which init() treats as a fade without
    // steps.
    fadeStep_ = step ? uint8_t(step->value) : uint8_t(0);
}

bool OverScreen::init() {
    SingleCartoon::init();
    coverScreen();
    flipBack();
    cover_ = blackCover(screenSize());
    cover_->setOpacity(0);
    addChild(cover_);
    // A step of 0 would never end the fade: the screen goes black at once.
    if (fadeStep_ == 0) {
        cover_->setOpacity(kOpaque);
        setCartoonFinish();
    }
    return true;
}

void OverScreen::update(float) {
    // Testing before adding keeps the sum below 255, so the byte cannot wrap. With a step of 50,
    // an opacity of 200 is still under 205 and becomes 250; the next update finishes.
    if (opacity_ >= kOpaque - fadeStep_)
        return setCartoonFinish();
    opacity_ = uint8_t(opacity_ + fadeStep_);
    cover_->setOpacity(opacity_);
}

} // namespace quivane
