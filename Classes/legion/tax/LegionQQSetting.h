#pragma once

// The leader gives the number of the guild's chat group and sends it. The screen closes when the server
// accepts.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace ui {
class UEPTextInput;
}

namespace quivane {

class LegionQQSetting : public Screen, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "cdkey/ui_cdkey1.gui.xml";
    static constexpr int kLongestNumber = 11;
    /// Of the engine's text fields: digits first.
    static constexpr int kKeyboard = 4;

    /// With the number in force, which may be empty. Null when the layout is missing.
    static LegionQQSetting* create(const std::string& text);

    explicit LegionQQSetting(std::string text) : text_(std::move(text)) {}
    bool init() override;

    /// The screen asks nothing of the player: an action changes nothing.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

    ui::UEPTextInput* getInputNode() const;
    /// The number that the screen was opened with.
    const std::string& givenText() const { return text_; }

private:
    void send();

    std::string text_;
};

} // namespace quivane
