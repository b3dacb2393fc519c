#pragma once

// The round button above the skill pad. A tap casts the soul skill of slot 21 once the player's soul power is
// full, which a bar inside it shows; a press held for a second and a half uses the catching skill of slot 22
// on the target. It holds both shortcuts, so that a slot the server replaces stays alive for as long as the
// button still shows it, and the world rebinds it whenever one of the two slots changes. While it exists it
// is the game pad's soul key.

#include "Classes/pay/SdkBridges.h"
#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/ImageButton.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class Fast;
class SkillFast;

class SoulButton : public ui::ImageButton, public ui::ActionListener, public Sdk2GameBridge_KeySoul {
public:
    enum class Press : uint8_t { Idle = 0, Pressed = 1, Catching = 2, HeldWithoutCatch = 3 };

    static constexpr float kCatchHoldSeconds = 1.5f;
    static constexpr uint8_t kFullPower = 100;
    static constexpr int kFullEffectZ = 10;
    static constexpr int kHintEffectZ = 12;

    /// Autoreleased; null when a picture of the button is missing.
    static SoulButton* node();
    /// The HUD's, or null.
    static SoulButton* current();

    SoulButton();

    /// Binds the catching skill of slot 22, then the soul skill.
    void initSoulFast();
    /// Binds the soul skill of slot 21; with `refresh` its icon too.
    void updateSoulFast(bool refresh);
    void updateIcon();
    /// Fills the bar to that percentage, with the full effect at 100 and, if asked, its sound.
    void setIconShowProportion(uint8_t percent, bool withSound);
    /// After that many seconds the bar shows full.
    void setFinallyTime(float seconds) { fullCountdown_ = seconds; }
    /// Marks that the target is a monster whose soul can be caught.
    void selectedSoulMonst(bool on);
    bool isCatchingSould() const { return press_ == Press::Catching; }

    /// Casts the soul skill when the power is full.
    void doButton();
    void skillSoul() override { doButton(); }
    /// A flying soul has arrived with the amount of power in the action's data.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void doActionEffect();
    /// A new blink of a quarter of a second out and as long back.
    engine::Action getEffectAction() const;
    void doFullEffect(bool on);
    /// A press begun by code.
    void singleTouchBegan() { press_ = Press::Pressed; }

    void update(float seconds) override;
    bool testCacheTouch(const qv::TouchEvent& event) override;
    bool testCacheTouchEnded(const qv::TouchEvent& event) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    /// A press that is taken away neither casts nor goes on catching, and lets auto-fight go on.
    void onTouchCancelled(const qv::TouchEvent* event) override;
    void onNodeTouchForceCancel() override;

    // What the button shows and holds.

    Fast* getSoulFast() const { return soulFast_.get(); }
    Fast* getCatchFast() const { return catchFast_.get(); }
    Press getPressState() const { return press_; }
    float getShownPercent() const;
    bool showsFullEffect() const { return fullEffect_ != nullptr; }
    bool showsSoulMonsterHint() const;
    /// The coloured icon, which covers the grey one at full power; null without a soul skill.
    engine::Sprite* getIcon() const { return icon_; }
    engine::LabelTTF* getHintText() const { return hintText_; }

private:
    bool initButton();
    void addHintEffect();
    void startCatch();
    void release();
    void resumeAutoFight();

    engine::Ref<Fast> soulFast_;
    engine::Ref<Fast> catchFast_;
    ui::SimpleAnimat* fullEffect_ = nullptr;
    ui::SimpleAnimat* hintEffect_ = nullptr;
    Press press_ = Press::Idle;
    float fullCountdown_ = 0;
    engine::Ref<engine::Node> content_;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* greyIcon_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    engine::LabelTTF* hintText_ = nullptr;
    float heldSeconds_ = 0;
};

} // namespace quivane
