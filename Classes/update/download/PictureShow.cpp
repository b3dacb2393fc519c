/*
 * Builds a waiting show from an animation, a stack of pictures and a strip of tips, and runs it as
 * a loop in two variants. The base class makes the nodes and supplies the fades; each subclass
 * constructor then starts its own loop. The animation fades in, plays and reports its end through
 * onAnimationEnd, whereupon the subclass fades it out and runs the pictures, the last of which
 * brings the animation back. Both loops allow for an animation or pictures that could not be made.
 */
#include "Classes/update/download/PictureShow.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/update/download/DownloadAside.h"
#include "engine/action/Actions.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

#include <array>

namespace quivane {
namespace {

namespace act = engine::act;

// The order is both that of showing and that of stacking. A picture that cannot be made is left
// out, and those after it move up one place in the timetable and the z-order.
constexpr const char* pszSpritesName[PictureShow::kPictureCount] = {
    "res://uieffect/loadingScene/humanWarrior.jpg", "res://uieffect/loadingScene/humanMage.jpg",
    "res://uieffect/loadingScene/humanHealer.jpg",  "res://uieffect/loadingScene/demonWarrior.jpg",
    "res://uieffect/loadingScene/demonMage.jpg",    "res://uieffect/loadingScene/demonHealer.jpg",
};

constexpr float kFrameSeconds = 0.1f;
constexpr float kAnimationFadeInSeconds = 3;

constexpr float kTipsHeight = 52;
// Above the pictures, whose z-orders run from 0 to 5.
constexpr int kTipsZ = 100;
constexpr float kTipsFromBottom = 126;

/// When each picture of the start-up's show begins to fade in, in seconds from the end of the animation.
constexpr std::array<float, PictureShow::kPictureCount> kCrossFadeStarts{1, 7, 14, 21, 28, 35};

} // namespace

PictureShow::PictureShow(engine::Size screen, Tips tips, Stacking stacking) {
    const engine::Point centre{screen.width / 2, screen.height / 2};
    // Only the overlap with the first picture depends on this order: the later ones have z-orders
    // from 1 up and cover the animation either way.
    if (stacking == Stacking::AnimationBeneath) {
        addAnimation(centre);
        addPictures(centre);
    } else {
        addPictures(centre);
        addAnimation(centre);
    }
    addTips(screen, tips);
}

void PictureShow::addAnimation(engine::Point centre) {
    animation_ = ui::SimpleAnimat::createFromPathAndSrcId(
        MyResourceManager::getInstance(true), "res://uieffect/loadingRes/maploading.xml", "tiles");
    if (!animation_)
        return;
    animation_->setPosition(centre);
    animation_->setFrameInterval(kFrameSeconds);
    // The callback ends in a pure virtual method, so the animation must not play before the
    // subclass exists; its constructor starts the fade-in that leads to playing.
    animation_->setEndFrameCallback([this](ui::SimpleAnimat*) { onAnimationEnd(); });
    addChild(animation_);
}

void PictureShow::addPictures(engine::Point centre) {
    for (const char* path : pszSpritesName) {
        engine::Sprite* picture = upright(ui::UIResourcesManage::create(path, false));
        if (!picture)
            continue;
        picture->setPosition(centre);
        picture->setOpacity(0);
        picture->setVisible(false);
        // Each above the one before.
        addChild(picture, int(pictures_.size()));
        pictures_.push_back(picture);
    }
}

void PictureShow::addTips(engine::Size screen, Tips tips) {
    std::vector<std::string> lastFirst;
    // With first id 1 and a count of 5, this collects the texts 5, 4, 3, 2, 1.
    for (int offset = tips.count - 1; offset >= 0; --offset)
        lastFirst.push_back(text(tips.first + offset));
    tips_ = DownloadAside::daWithWidthHeight(lastFirst, screen.width, kTipsHeight);
    tips_->setPosition(0, screen.height - kTipsFromBottom);
    addChild(tips_, kTipsZ);
}

// The position is not converted, so the tips keep their coordinates within the new parent. The
// show goes on using them through its own pointer, so they must live as long as it runs.
void PictureShow::moveTipsTo(engine::Node& layer) {
    // Holds the tips between the two parents, as removal may drop the last other reference.
    const engine::Ref<engine::Node> kept(tips_);
    // Without a clean-up, so that the tips keep their move.
    tips_->removeFromParent(false);
    layer.addChild(tips_, kTipsZ);
}

// The animation must not be null; both callers check first.
void PictureShow::fadeInAnimation(const std::function<void()>& play, bool fromFirstFrame) {
    tips_->setVisible(true);
    tips_->restartPlay();
    // A fade still running would go on changing the opacity that is set below.
    animation_->stopAllActions();
    if (fromFirstFrame) {
        animation_->stop();
        animation_->setCurrentFrame(0, 0);
    }
    animation_->setOpacity(0);
    animation_->runAction(act::sequence(act::fadeIn(kAnimationFadeInSeconds), act::call(play)));
}

void PictureShow::playAnimation() {
    animation_->setCurrentFrame(0, 0);
    animation_->stop();
    animation_->play(true);
}

void PictureShow::fadeOutAnimation() {
    animation_->runAction(act::fadeOut(kFadeSeconds));
    tips_->setVisible(false);
}

CrossFadingShow::CrossFadingShow(engine::Size screen, Tips tips)
    : PictureShow(screen, tips, Stacking::AnimationBeneath) {
    // Here the pictures stand, only transparent, between their fades.
    for (engine::Node* picture : pictures())
        picture->setVisible(true);
    restartAnimPlay(animation());
}

// Without an animation the loop consists of the pictures alone.
void CrossFadingShow::restartAnimPlay(engine::Node* node) {
    if (!animation())
        return restartAnimPlay2();
    fadeInAnimation([this, node] { preAnim1(node); }, true);
}

void CrossFadingShow::preAnim1(engine::Node*) {
    playAnimation();
}

void CrossFadingShow::onAnimationEnd() {
    postAnim1(animation());
}

void CrossFadingShow::postAnim1(engine::Node*) {
    fadeOutAnimation();
    restartAnimPlay2();
}

// All the sequences start together and differ only in their first delay. The first picture fades
// in from 1 to 2 s, stays until 8 and is gone at 9; the second fades in from 7 to 8, over the
// first. The sixth starts at 35 and ends at 43, which restarts the loop. With no pictures, a delay
// of one second takes their place.
void CrossFadingShow::restartAnimPlay2() {
    for (size_t i = 0; i < pictures().size(); ++i) {
        const bool last = i + 1 == pictures().size();
        pictures()[i]->runAction(act::sequence(act::delay(kCrossFadeStarts[i]), act::fadeIn(kFadeSeconds),
                                               act::delay(kStaySeconds), act::fadeOut(kFadeSeconds),
                                               act::call([this, last] {
                                                   if (last)
                                                       restartAnimPlay(animation());
                                               })));
    }
    if (pictures().empty())
        runAction(
            act::sequence(act::delay(kFadeSeconds), act::call([this] { restartAnimPlay(animation()); })));
}

OneByOneShow::OneByOneShow(engine::Size screen, Tips tips)
    : PictureShow(screen, tips, Stacking::AnimationOverFirstPicture) {
    restartWholeSequence(nullptr);
}

void OneByOneShow::restartWholeSequence(engine::Node*) {
    for (engine::Node* picture : pictures())
        picture->stopAllActions();
    // The stored action is now the last picture's, which restarts the show; kept, it would end the
    // next round after one picture.
    spriteAction_.reset();
    shown_ = -1;
    // With neither animation nor pictures the show stops here, since this method and
    // spritesActionCallback would otherwise call each other without end.
    if (!animation()) {
        if (!pictures().empty())
            spritesActionCallback(nullptr);
        return;
    }
    // As it ended: it starts from its first frame once it has faded in.
    fadeInAnimation([this] { playMapAnimate(animation()); }, false);
}

void OneByOneShow::playMapAnimate(engine::Node*) {
    playAnimation();
}

void OneByOneShow::onAnimationEnd() {
    playSpritesAction(animation());
}

void OneByOneShow::playSpritesAction(engine::Node*) {
    fadeOutAnimation();
    spritesActionCallback(nullptr);
}

void OneByOneShow::spritesActionCallback(engine::Node*) {
    const auto count = int(pictures().size());
    if (shown_ >= 0 && shown_ < count)
        pictures()[size_t(shown_)]->setVisible(false);
    // Reached with no pictures, when the count is 0: the animation then simply repeats.
    if (++shown_ >= count)
        return restartWholeSequence(nullptr);
    engine::Node* picture = pictures()[size_t(shown_)];
    picture->runAction(createSpriteAction());
    picture->setVisible(true);
}

engine::Action OneByOneShow::createSpriteAction() {
    const bool last = shown_ + 1 >= int(pictures().size());
    const auto then = last ? std::function<void()>([this] { restartWholeSequence(nullptr); })
                           : std::function<void()>([this] { spritesActionCallback(nullptr); });
    // Of six pictures, the first builds the action, the next four reuse it, and the last builds
    // its own because its ending differs.
    if (!spriteAction_ || last) {
        spriteAction_ = act::sequence(act::fadeIn(kFadeSeconds), act::delay(kStaySeconds),
                                      act::fadeOut(kFadeSeconds), act::call(then));
    }
    return *spriteAction_;
}

} // namespace quivane
