// The live model of role creation, its concept art, and the carousel of silhouettes.

#include "Classes/login/role/CreateRolesScene.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/login/role/SwipeArea.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/player/Player.h"
#include "engine/action/Actions.h"
#include "engine/platform/Host.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <algorithm>
#include <cstdlib>

namespace quivane {
namespace {

namespace act = engine::act;

constexpr char kModel[] = "jiaose";
constexpr char kConceptArt[] = "yuanhua";
constexpr char kSwipeArea[] = "huadong";
constexpr char kPrevious[] = "button";
constexpr char kNext[] = "button2";

// Also the length of each showing's cycle, since doAction() steps through effects and sounds with
// one index.
constexpr int kActionSteps = 4;

/// How the model shows a profession off.
struct Showing {
    uint8_t profession;
    uint16_t weapon;
    uint16_t weaponType;
    std::array<uint16_t, kActionSteps> effects;
    std::array<uint16_t, kActionSteps> sounds;
    bool firesSkills;
};

/// In the order of the carousel, which has each of them in both genders.
constexpr std::array<Showing, 4> kShowings{{
    {1, 11, 2, {4, 6, 9, 10}, {0, 13, 0, 5}, false},
    {11, 4, 3, {11, 19, 14, 25}, {0, 9, 0, 12}, true},
    {31, 16, 7, {28, 36, 30, 35}, {0, 16, 0, 15}, true},
    {21, 8, 5, {39, 46, 41, 48}, {0, 1004, 0, 1005}, true},
}};
constexpr int kGenders = 2;
// A showing takes two neighbouring places, gender 0 then gender 1: place 5 is showing 5 / 2 = 2,
// profession 31, with gender 5 % 2 = 1.
constexpr int kPairs = kGenders * int(kShowings.size());

/// The model stands still under this one.
constexpr uint16_t kAuraEffect = 4;
constexpr uint32_t kEffectDirection = 2;
constexpr float kUpdateSeconds = 0.4f;
// Updates that pass idle; the one after them acts. So 3 means the fourth update, 1.6 seconds at
// 0.4 each, and 1 means the second, 0.8 seconds.
constexpr int kLongPause = 3;
constexpr int kShortPause = 1;
constexpr float kArrowBob = 3;
constexpr float kFeetBelowCentre = 118;

constexpr engine::Point kCarouselHome{0, 210};
// Slots run to the right from here, so the model's slot 4 lies at x = -56 + 4 * 134 = 480.
constexpr engine::Point kFirstSlot{-56, 120};
constexpr float kSlotWidth = 134;
constexpr int kModelSlot = 4;
constexpr float kSlideDistance = 130;
constexpr float kSlideSeconds = 0.3f;
// Has to exceed kSwipeDistance, since a tap on an arrow goes through the same threshold as a
// swipe.
constexpr float kArrowSwipe = 50;

constexpr engine::Point kArtHome{0, 15};
constexpr engine::Point kArtAway{-500, 15};
constexpr float kArtSeconds = 0.2f;

constexpr int kStepsPerPurge = 3;
constexpr uint32_t kIdleResourceLevel = 100;

/// Null for a profession that cannot be chosen.
const Showing* showingOf(uint8_t profession) {
    const auto found = std::ranges::find(kShowings, profession, &Showing::profession);
    return found == kShowings.end() ? nullptr : &*found;
}

/// The place of a combination in the carousel; 0 for one that it lacks.
int pairOf(uint8_t profession, uint8_t gender) {
    const Showing* showing = showingOf(profession);
    return showing && gender < kGenders ? kGenders * int(showing - kShowings.data()) + gender : 0;
}

// Adding kPairs first keeps a step back from 0 from turning negative: (-1 + 8) % 8 = 7. That holds
// for sums down to -8.
int wrapped(int pair) {
    return (pair + kPairs) % kPairs;
}

/// The host's time, as everywhere in the game: a headless run's clock moves only with its frames.
void seedWithTheTime() {
    std::srand(unsigned(engine::Host::current().wallTime()));
}

} // namespace

void CreateRolesScene::prepareStage() {
    for (const char* name : {kModel, "framebody", kConceptArt})
        layout_.setEnabled(name, false);
    listenForSwipes(layout_.get<ui::UEPScrollPan>(kSwipeArea), *this);
    layout_.onTapOneOf({kPrevious, kNext}, [this](int index) {
        // The tap poses as a swipe. No touch end follows it, so the flag is cleared here, or the
        // next tap would be ignored.
        scrollViewOnTouchMoved(nullptr, {index == 0 ? -kArrowSwipe : kArrowSwipe, 0});
        swipeTaken_ = false;
    });
}

void CreateRolesScene::InitPro() {
    seedWithTheTime();
    // A draw of 5 gives 5 / 2 = 2, profession 31; the gender is drawn separately.
    pro_ = kShowings[qv::getRandomI(0, kPairs) / kGenders].profession;
}

void CreateRolesScene::InitGender() {
    seedWithTheTime();
    gender_ = uint8_t(qv::getRandomI(0, kGenders));
}

// The offset must be 0 before createAllRoles(), which starts the silhouettes at the present
// combination and places them by that offset.
void CreateRolesScene::showPreview() {
    carouselOffset_ = 0;
    createAllRoles();
    showOriginPic();
    showRole();
}

void CreateRolesScene::releaseIdleResources() {
    MyResourceManager::getInstance(true)->releaseRes(kIdleResourceLevel);
}

// The model

void CreateRolesScene::resumeScheduler() {
    schedule(&CreateRolesScene::update, kUpdateSeconds);
}

void CreateRolesScene::stopPreview() {
    unschedule(&CreateRolesScene::update);
    if (preview_)
        preview_->stopAllActions();
}

void CreateRolesScene::showRole() {
    // The stage holds the model alone: whatever stood on it goes, the layout's own components too.
    layout_.empty(kModel);
    preview_ = Player::initPlayer();
    // Only the local player is heard.
    preview_->setIsLocalPlayer(true);
    preview_->setGender(gender_);
    preview_->setNation(nation_);
    preview_->setPro(pro_);
    // The default look comes first: it puts the default weapon on, and a weapon type of 0.
    preview_->reset();
    if (const Showing* showing = showingOf(pro_)) {
        professionIndex_ = uint8_t(showing - kShowings.data());
        preview_->addWeapon(showing->weapon);
        preview_->setWeaponType(showing->weaponType);
    }
    preview_->setAnchorPoint({0.5f, 1});
    preview_->setPosition(layout_.sizeOf(kModel).centre() + engine::Point{0, kFeetBelowCentre});
    layout_.fill(kModel, preview_);
    layout_.show(kModel);

    // A new model starts its cycle at the first effect after a long pause, wherever the old one
    // had got to.
    actionStep_ = 0;
    actionCounter_ = 0;
    actionPause_ = kLongPause;
}

void CreateRolesScene::update(float) {
    // The arrows shift 3 in opposite directions and shift back on the next update, so they do not
    // drift.
    const float bob = arrowsInward_ ? kArrowBob : -kArrowBob;
    arrowsInward_ = !arrowsInward_;
    for (const auto& [name, shift] : {std::pair{kPrevious, bob}, {kNext, -bob}}) {
        if (auto* arrow = layout_.find(name))
            arrow->setPositionX(arrow->getPositionX() + shift);
    }

    if (!preview_ || actionCounter_++ < actionPause_)
        return;
    actionCounter_ = 0;
    doAction();
    // Steps 0 and 2 follow a long pause, 1 and 3 a short one, so a full cycle takes 2 * (1.6 +
    // 0.8) = 4.8 seconds.
    actionPause_ = actionPause_ == kLongPause ? kShortPause : kLongPause;
}

void CreateRolesScene::doAction() {
    const Showing& showing = kShowings[professionIndex_];
    const uint16_t effect = showing.effects[actionStep_];
    preview_->addEffect(effect, kEffectDirection, showing.sounds[actionStep_]);
    // Profession 1 opens with effect 4 and stands still, then attacks with 6, 9 and 10; the others
    // fire a skill at all four steps.
    if (effect == kAuraEffect || effect == 0)
        preview_->toWait();
    else if (showing.firesSkills)
        preview_->toSkillFire(0);
    else
        preview_->toAttack();
    actionStep_ = uint8_t((actionStep_ + 1) % kActionSteps);
}

void CreateRolesScene::showOriginPic() {
    // Each profession has a human picture, then a demon one.
    const bool known = showingOf(pro_) && (nation_ == kHuman || nation_ == kDemon);
    // Races count from 1: profession 31 starts at place 4, so its demon picture is 4 + 2 = 6. An
    // unknown profession or race gets picture 1.
    const int number = known ? pairOf(pro_, 0) + nation_ : 1;
    const std::string path =
        numbered("ui_edit/res/big_picture/create/create", number) + (gender_ == 0 ? "a.png" : "b.png");
    // The picture stands alone, whatever stood there, the layout's own components too.
    layout_.empty(kConceptArt);
    engine::Node* art = layout_.find(kConceptArt);
    if (!art)
        return;
    ui::UIContainer* picture = upright(ui::UIContainer::containerWithImage(path));
    // Flipped, it hangs down from its position.
    picture->setPosition(0, picture->getContentSize().height);
    art->addChild(picture);
}

// The carousel

void CreateRolesScene::createAllRoles() {
    if (!carousel_) {
        carousel_ = engine::create<engine::Node>();
        carousel_->setPosition(kCarouselHome);
        if (auto* pane = layout_.get(kSwipeArea))
            pane->addComponent(carousel_);
    }
    carousel_->removeAllChildren();
    shadows_.clear();
    const std::string prefix = numbered("ui_edit/res/big_picture/roleshadow/", nation_ - 1);
    for (int index = 0; index < kPairs; ++index) {
        // From place 6 the silhouettes are 6, 7, 0, 1 and so on, so shadows_[0] is the present
        // combination.
        const int pair = wrapped(pairOf(pro_, gender_) + index);
        ui::UIContainer* shadow =
            upright(ui::UIContainer::containerWithImage(numbered(prefix, pair) + ".png"));
        carousel_->addChild(shadow);
        shadows_.emplace_back(shadow);
    }
    resetPosition();
}

void CreateRolesScene::resetPosition() {
    for (int index = 0; index < kPairs; ++index) {
        // Later combinations stand further left. At offset 0, silhouette 0 falls on the model's
        // slot 4 and is hidden, silhouette 1 on slot 3, and silhouette 5 on -1, wrapped to 7.
        const int slot = wrapped(carouselOffset_ - index + kModelSlot);
        shadows_[index]->setPosition(kFirstSlot + engine::Point{float(slot) * kSlotWidth, 0});
        shadows_[index]->setVisible(slot != kModelSlot);
    }
}

void CreateRolesScene::scrollViewOnTouchMoved(ui::UIScrollViewExt*, engine::Point offset) {
    // The flag is set only once the distance is passed, so small moves leave the touch its step. A
    // swipe during a slide is used up without one.
    if (std::abs(int(offset.x)) <= kSwipeDistance || std::exchange(swipeTaken_, true))
        return;
    if (carousel_ && !moving_)
        slide(offset.x > 0 ? 1 : -1);
}

void CreateRolesScene::slide(int delta) {
    moving_ = true;
    // This shows the new model at once, so hiding it has to come afterwards. The silhouette left
    // behind reappears while the offset still points at it; the offset then moves by the same
    // delta as the combination, which keeps the two matched.
    changeRole(delta);
    shadows_[carouselOffset_]->setVisible(true);
    layout_.hide(kModel);
    carouselOffset_ = wrapped(carouselOffset_ + delta);
    carousel_->runAction(act::sequence(act::moveBy(kSlideSeconds, {float(delta) * kSlideDistance, 0}),
                                       act::call([this] { finishShow(carousel_.get()); })));
    if (auto* art = layout_.find(kConceptArt)) {
        art->runAction(
            act::sequence(act::moveTo(kArtSeconds, kArtAway), act::call([this, art] { finishOrigin(art); })));
    }
}

void CreateRolesScene::changeRole(int delta) {
    if (++stepsSincePurge_ == kStepsPerPurge) {
        stepsSincePurge_ = 0;
        releaseIdleResources();
        qv::UITextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    // From place 0, -1 leads to 7: profession 21, gender 1.
    const int pair = wrapped(pairOf(pro_, gender_) + delta);
    pro_ = kShowings[pair / kGenders].profession;
    gender_ = uint8_t(pair % kGenders);
    showRole();
}

// The silhouettes take their new slots in the same call that puts the carousel back home, so the
// two jumps offset each other. Clearing moving_ last lets the next slide start from a settled
// carousel.
void CreateRolesScene::finishShow(engine::Node*) {
    shadows_[carouselOffset_]->setVisible(false);
    layout_.show(kModel);
    resetPosition();
    carousel_->setPosition(kCarouselHome);
    moving_ = false;
}

void CreateRolesScene::finishOrigin(engine::Node*) {
    // The art is at x = -500 by now and changeRole() has already set the new combination, so the
    // picture is exchanged there before it slides back.
    showOriginPic();
    layout_.get(kConceptArt)->runAction(act::moveTo(kArtSeconds, kArtHome));
}

} // namespace quivane
