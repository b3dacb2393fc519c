#pragma once

// One member's position dialog: four rows, for the positions 1, 2, 3 and 6, each with a text and a number
// text; the player picks a row and sends that position for the member.

#include "Classes/app/screen/Screen.h"

#include <array>
#include <vector>

namespace ui {
class UEPToggleButton;
}

namespace quivane {

/// One row of the position dialog.
struct LAuths {
    std::string rowText;
    std::string numberText;
    /// 1 choosable, 2 not; any other value changes nothing.
    uint8_t state = 0;
};

class LegionAuth : public Screen {
public:
    static constexpr const char* kLayout = "juntuan/ui_guanzhi.gui.xml";
    static constexpr size_t kRows = 4;
    /// The position that each row chooses.
    static constexpr uint8_t kRowPositions[kRows] = {1, 2, 3, 6};

    static LegionAuth* create(const std::vector<LAuths>& records, int32_t roleId, int32_t position);

    LegionAuth(int32_t roleId, int32_t position) : position_(uint8_t(position)), roleId_(roleId) {}

    bool init(const std::vector<LAuths>& records);
    void showAuths(const std::vector<LAuths>& records);

    int selectedRow() const { return selectedRow_; }
    uint8_t chosenPosition() const { return chosen_; }

private:
    void choose(int row);
    void send();
    void HandleChange(NetPackage& package);

    std::array<ui::UEPToggleButton*, kRows> toggles_{};
    std::array<bool, kRows> available_{true, true, true, true};
    uint8_t position_;
    int selectedRow_ = 0;
    uint8_t chosen_ = 0;
    int32_t roleId_;
};

} // namespace quivane
