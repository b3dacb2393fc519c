#pragma once

// A countdown: a pulsing ring that shrinks in twelve steps, round the whole seconds that are left. It is made
// for a space whose y grows downward, and removes itself when the time is over.

#include "Classes/app/screen/Callback.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace engine {
class LabelAtlas;
class ProgressTimer;
} // namespace engine

namespace quivane {

class CDCartoon : public ui::UIComponent {
public:
    /// Autoreleased. It waits for `start`.
    static CDCartoon* node(int seconds);

    using UIComponent::init;
    bool init(int seconds);
    void start() { scheduleUpdate(); }
    void update(float seconds) override;
    /// It may take the countdown.
    void seTimeOVerCallback(Callback<engine::Node*> callback) { onTimeOver_ = std::move(callback); }

private:
    void show();

    Callback<engine::Node*> onTimeOver_;
    engine::Ref<engine::ProgressTimer> ring_;
    engine::Ref<engine::LabelAtlas> digits_; ///< Null when their picture is missing.
    float total_ = 0;
    float remaining_ = 0;
    float blinkTimer_ = 0;
    bool swollen_ = true;
};

} // namespace quivane
