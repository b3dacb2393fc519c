#pragma once

// The animated figure of the local player in an advanced profession, as the screens that offer professions
// show it: the profession's default look and preview weapon, firing its two skill effects in turn for ever.

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

namespace quivane {

class LayoutView;
class Player;

namespace profession_table {
struct Row;
}

/// Replaces what the canvas of that name holds with the profession's description, in black, a little narrower
/// than the canvas.
void showProfessionDescription(const LayoutView& layout, std::string_view canvas,
                               const profession_table::Row& row);

class ProfessionPreview {
public:
    /// The pauses after the first and after the second effect, in seconds.
    struct Rhythm {
        float afterFirst;
        float afterSecond;
    };

    explicit ProfessionPreview(Rhythm rhythm) : rhythm_(rhythm) {}

    /// Replaces what `canvas` holds with a figure of `code`, whose table row is `index`, holding its weapon
    /// as `weaponKind`. A code without a row gets no figure. The figure is a display copy.
    Player* show(engine::Node& canvas, int code, int index, int weaponKind);
    /// The next effect played is the first one.
    void restartEffects() { *effect_ = -1; }
    /// -1 before the first effect, then 0 or 1.
    int effect() const { return *effect_; }

private:
    Rhythm rhythm_;
    /// Shared with the figure's actions, which may outlive the screen by a frame.
    std::shared_ptr<int> effect_ = std::make_shared<int>(-1);
};

} // namespace quivane
