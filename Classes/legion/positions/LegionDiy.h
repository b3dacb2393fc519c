#pragma once

// The title editor of the position rights page.

#include "Classes/app/screen/Screen.h"

#include <vector>

namespace quivane {

/// The title editor: one input of four characters for each of the five titles. A title the guild has not
/// renamed shows a hint; any other shows itself as the hint, and every input starts empty.
class LegionDiy : public Screen {
public:
    static constexpr const char* kLayout = "juntuan/ui_guanzhi_diy.gui.xml";
    static constexpr int kTitles = 5;
    static constexpr uint16_t kLongestTitle = 4;
    /// The position of each title.
    static constexpr uint8_t kTitlePositions[kTitles] = {0, 1, 2, 3, 6};

    static LegionDiy* create(const std::vector<std::string>& titles);

    bool init(const std::vector<std::string>& titles);

private:
    void send();
    void HandleChanged(NetPackage& package);
};

} // namespace quivane
