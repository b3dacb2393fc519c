#pragma once

// A line that counts down to the start or the end of an event, above an optional title. Both go when the time
// is over. `GameScene::createGameMessCountdown` makes and places one.

#include "quivanelab/uiedit/widget/UIComponent.h"

namespace engine {
class LabelTTF;
}

namespace quivane {

class GameMessCountdown : public ui::UIComponent {
public:
    /// Autoreleased.
    static GameMessCountdown* node();

    /// `format` has one placeholder, for the time as text. A running count goes on with the new format and
    /// time, and keeps its title.
    void showCountdown(std::string format, float seconds, std::string title);

    void update(float seconds) override;

private:
    engine::LabelTTF* addLabel(const std::string& text);

    engine::LabelTTF* countdown_ = nullptr;
    engine::LabelTTF* title_ = nullptr;
    std::string format_;
    float secondsLeft_ = 0;
};

} // namespace quivane
