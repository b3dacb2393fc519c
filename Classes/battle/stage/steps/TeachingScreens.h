#pragma once

// The steps in which the player acts or is shown how: the joystick lesson, walking into an area, a walk by
// script, a monster's attack or a skill's show, the soul lesson and the arrow that points the way.

#include "Classes/battle/stage/steps/SingleCartoon.h"

namespace engine {
class Sprite;
}

namespace ui {
class SimpleAnimat;
class UIContainer;
} // namespace ui

namespace quivane {

class SoulButton;
class SpriteExt1;
class TouchWheel;

/// A hand shows how to use the joystick, which meanwhile takes touches before anything else; the first touch
/// ends the lesson.
class TouchWheelScreen : public SingleCartoon {
public:
    static TouchWheelScreen* node();

    ~TouchWheelScreen() override;

    bool init() override;
    void visit() override;
    void doRelease() override;

    /// The finger's animation has played.
    void simpleEnd(ui::SimpleAnimat* animation);
    void doCartoon();
    void doOver();
    void doSimpleAnimat();

private:
    void releaseWheel();

    engine::Ref<TouchWheel> wheel_;
    ui::SimpleAnimat* finger_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* ghostHand_ = nullptr;
    engine::Point handPoint_;
};

/// Over once the player stands in one of the areas.
class MoveToScreen : public SingleCartoon {
public:
    static MoveToScreen* node();

    void update(float seconds) override;
    void parseCartoonData(const SingleCartoonData* step) override;

private:
    /// In tiles.
    std::vector<engine::Rect> areas_;
};

/// The player or a monster walks to a tile. A walk that does not get there is planned again, three times at
/// most.
class AutoMoveScreen : public SingleCartoon {
public:
    static constexpr int kMaxRetries = 2;

    static AutoMoveScreen* node();

    bool init() override;
    void update(float seconds) override;
    void parseCartoonData(const SingleCartoonData* step) override;
    virtual void initList();

private:
    void arrive();

    SingleAutoMoveData move_;
    uint8_t retries_ = 0;
};

/// A monster's attack, a white flash with a shaking camera, effects at points of the map, or a skill's
/// effect.
class SkillShowScreen : public SingleCartoon {
public:
    static SkillShowScreen* node();

    bool init() override;
    void update(float seconds) override;
    void parseCartoonData(const SingleCartoonData* step) override;
    void createSkillShow(engine::Point point);

private:
    void attack();
    bool showSkillEffect();
    void shake(float seconds);

    float timeLeft_ = 0;
    float blinkTimer_ = 0;
    float shakeTimer_ = 0;
    int8_t shakeSign_ = 1;
    SingleSkillData skill_;
    ui::UIContainer* flash_ = nullptr;
};

/// The soul power fills, and the player is asked to use it.
class InfoScreen : public SingleCartoon {
public:
    static InfoScreen* node();

    bool init() override;
    void visit() override;

private:
    void markSoulButton(SoulButton& button);
};

/// An arrow at one side of the screen. It shows once the named monster has died, and goes its time after the
/// player has moved. The step is over at once.
class ArrowScreen : public SingleCartoon {
public:
    static ArrowScreen* node();

    bool init() override;
    void update(float seconds) override;
    void parseCartoonData(const SingleCartoonData* step) override;
    /// The arrow stays.
    void doRelease() override {}

    bool isShown() const { return shown_; }

private:
    void stepArrow(float seconds);

    float timeLeft_ = 0;
    int32_t side_ = 0;
    /// The stage's monster whose death shows the arrow; 0 shows it at once.
    int32_t monster_ = 0;
    bool shown_ = true;
    bool moved_ = false;
    engine::Point playerStart_;
    SpriteExt1* arrow_ = nullptr;
};

} // namespace quivane
