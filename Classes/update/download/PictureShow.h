#pragma once

// What a download scene shows while the player waits, over and over: the map's animation with the tips
// rolling beneath it, and then six pictures. For a layer whose y grows downward. The two scenes pace the
// pictures differently, each in a class below.

#include "Classes/app/Text.h"
#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>

#include <vector>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class DownloadAside;

class PictureShow : public engine::Node {
public:
    static constexpr size_t kPictureCount = 6;

    /// A run of texts with consecutive ids.
    struct Tips {
        TextId first;
        int count;
    };
    static constexpr Tips kUsualTips{{TextFile::LoadingRes, 1}, 5};

    /// The tips roll above what `layer` holds at the default z-order, where the progress area's texts are.
    void moveTipsTo(engine::Node& layer);

protected:
    /// The animation shares the first picture's z-order, so the one added first lies beneath the other.
    enum class Stacking { AnimationBeneath, AnimationOverFirstPicture };

    PictureShow(engine::Size screen, Tips tips, Stacking stacking);

    /// The animation, the pictures and the tips are made; the show is not running yet.
    ui::SimpleAnimat* animation() const { return animation_; }
    const std::vector<engine::Node*>& pictures() const { return pictures_; }
    DownloadAside& tips() const { return *tips_; }

    /// The tips roll again, and the animation fades in, from its first frame or as it stands, and then plays.
    void fadeInAnimation(const std::function<void()>& play, bool fromFirstFrame);
    /// Plays the animation from its first frame.
    void playAnimation();
    /// The animation fades out and the tips go; then the pictures' turn.
    void fadeOutAnimation();

    /// What the animation's last frame calls.
    virtual void onAnimationEnd() = 0;

    static constexpr float kFadeSeconds = 1;
    static constexpr float kStaySeconds = 6;

private:
    void addAnimation(engine::Point centre);
    void addPictures(engine::Point centre);
    void addTips(engine::Size screen, Tips tips);

    ui::SimpleAnimat* animation_ = nullptr;
    std::vector<engine::Node*> pictures_;
    DownloadAside* tips_ = nullptr;
};

/// The start-up's show: once the animation has ended, the pictures follow a timetable, each fading in while
/// the one before fades out.
class CrossFadingShow final : public PictureShow {
public:
    CrossFadingShow(engine::Size screen, Tips tips);

    /// Starts the loop with the animation. The node is the animation, or null.
    void restartAnimPlay(engine::Node* node);
    void preAnim1(engine::Node* node);
    void postAnim1(engine::Node* node);
    void restartAnimPlay2();

private:
    void onAnimationEnd() override;
};

/// The in-game download's show: the pictures one after another, with no overlap.
class OneByOneShow final : public PictureShow {
public:
    OneByOneShow(engine::Size screen, Tips tips);

    void restartWholeSequence(engine::Node* node);
    void playMapAnimate(engine::Node* node);
    void playSpritesAction(engine::Node* node);
    /// Hides the picture on show, and shows the next.
    void spritesActionCallback(engine::Node* node);
    /// A picture's fade in, stay and fade out; after the last picture it starts the whole show again.
    engine::Action createSpriteAction();

    /// -1 before the first picture.
    int shownPicture() const { return shown_; }

private:
    void onAnimationEnd() override;

    int shown_ = -1;
    std::optional<engine::Action> spriteAction_;
};

} // namespace quivane
