#pragma once

// The base of the pop-ups with one line of input: a title, a description, a result line, a field and a
// button. A subclass supplies the texts, and after this `init` gives `kButton` a handler and listens for its
// replies.

#include "Classes/app/screen/Screen.h"

namespace ui {
class UEPButton;
class UEPLabel;
class UEPTextInput;
} // namespace ui

namespace quivane {

class CommonInputComponent : public Screen {
public:
    static constexpr char kButton[] = "button1";
    static constexpr uint16_t kMaxCharacters = 40;

    bool init() override;

    virtual std::string getTitle() = 0;
    virtual std::string getDescription() = 0;
    virtual std::string getButtonName() = 0;
    virtual std::string getPlaceHolder() = 0;

    /// Set before `init`, it makes this a page of the gift-code screen instead of a modal pop-up.
    virtual void setCDKeyParent(bool isPage) { CDKeyParent_ = isPage; }
    virtual bool getCDKeyParent() const { return CDKeyParent_; }

    ui::UEPLabel* getTitleNode() const;
    ui::UEPLabel* getDescriptionNode() const;
    ui::UEPLabel* getResultNode() const;
    ui::UEPButton* getButtonNode() const;
    ui::UEPTextInput* getInputNode() const;
    /// What the player has typed.
    std::string inputText() const;

protected:
    CommonInputComponent();

    /// Gets the gift-code exchange's reply, whatever the subclass.
    virtual void onReceived(NetPackage&) {}

private:
    bool CDKeyParent_ = false;
};

} // namespace quivane
