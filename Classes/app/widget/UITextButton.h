#pragma once

// An image button that can carry one centred line of text.

#include "quivanelab/uiedit/widget/ImageButton.h"

namespace quivane {

class UITextButton : public ui::ImageButton {
public:
    // Autoreleased, or null when the picture is missing.
    static UITextButton* buttonWithSpriteFrameName(const std::string& frameName);
    static UITextButton* buttonWithFile(const std::string& path);

    /// Replaces the text, in the game's face at that size; an empty one only removes it.
    void setText(const std::string& text, int fontSize);

private:
    static UITextButton* buttonWithSprite(Node* sprite);

    engine::Ref<Node> textShow_;
};

} // namespace quivane
