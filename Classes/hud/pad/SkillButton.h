#pragma once

// One button of the skill pad: the icon of what a shortcut slot holds, a cooldown sweep over it and, for
// items and counted skills, a count. It holds its shortcut, so that a slot the server replaces stays alive
// for as long as a button still shows it. The pad flips it, so that its content stands upright.

#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/ImageButton.h"

#include <string>

namespace engine {
class LabelAtlas;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace quivane {

class Fast;

class SkillButton : public ui::ImageButton {
public:
    /// Autoreleased; null when a picture of the button is missing. A null shortcut is the empty one.
    static SkillButton* createSkillButton(Fast* shortcut);

    Fast* getFast() const { return fast_.get(); }
    /// Shows another shortcut in place of the one shown.
    void updateFast(Fast* shortcut);
    /// Shows the count, or takes it away when the shortcut has none to show.
    void updateNum(int count);
    void removeNum();
    /// Null while no count is shown.
    engine::LabelAtlas* getNumLabel() const { return count_; }
    /// In percent of the icon covered.
    float getSweep() const;

    /// The cooldown sweep.
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

protected:
    /// The pictures that set the kinds of button apart, by name in the HUD's folder.
    struct Look {
        const char* frame;
        const char* sweep;
        const char* pressed;
        const char* top;
    };

    static constexpr Look kPadLook{"zjm50", "bcd", "bclick", "btop"};

    /// With the count shown at once, or not.
    bool initSkillButton(Fast* shortcut, const Look& look, bool showCount);

private:
    void placeIcon();
    bool showsCount(const Fast& shortcut) const;
    void makeCountLabel();

    engine::Ref<Fast> fast_;
    engine::Ref<engine::Node> content_;
    engine::ProgressTimer* sweep_ = nullptr;
    engine::LabelAtlas* count_ = nullptr;
};

/// The snow battle's button, which always counts its snowballs.
class SBSkillButton : public SkillButton {
public:
    static SBSkillButton* createSBSkillButton(Fast* shortcut);

    /// With the snow battle's pictures, counting only a skill's uses.
    bool initSBSkillButton(Fast* shortcut);
};

} // namespace quivane
