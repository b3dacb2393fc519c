#pragma once

// The pop-up in which the player types the name of a player to add to the enemy list. The enemy list hears
// the answer and closes the pop-up; a refusal leaves it open.

#include "Classes/app/input/CommonInputComponent.h"

namespace quivane {

class FoeNameInput : public CommonInputComponent {
public:
    static constexpr uint16_t kMaxCharacters = 10;

    /// Autoreleased; null without its layout.
    static FoeNameInput* node();

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    std::string getTitle() override;
    std::string getDescription() override;
    std::string getButtonName() override;
    std::string getPlaceHolder() override;

private:
    void add();
};

} // namespace quivane
