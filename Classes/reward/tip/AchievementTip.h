#pragma once

// The banner of a reached achievement: the server's notice, centred on a plate near the top of the screen,
// for three seconds. Each banner removes itself; several in a row lie on top of each other.

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Sprite;
}

namespace quivane {

class TextShow;

class AchievementTip : public engine::Node {
public:
    static constexpr char kPicture[] = "ui_edit/res/big_picture/bui/zjm78.png";
    /// How long a banner stays.
    static constexpr float kSeconds = 3;

    /// Autoreleased. `text` is markup.
    static AchievementTip* node(const std::string& text);

    /// The children are the tree's; the banner only lets go of its plate.
    ~AchievementTip() override;

    bool init(const std::string& text);
    /// Removes the banner from its parent.
    static void exitTip(engine::Node* banner);

    TextShow* textView() const { return text_; }
    engine::Sprite* picture() const { return picture_; }

private:
    TextShow* text_ = nullptr;
    engine::Sprite* picture_ = nullptr;
};

} // namespace quivane
