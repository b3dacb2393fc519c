#pragma once

// The notice of the tower's extra reward: three lines that the server writes.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class TOFResponseToOtherReward;

class TOFCountReward final : public Screen {
public:
    static constexpr char kLayout[] = "mingyunzhita/ui_zhaohuijiangli.gui.xml";

    /// Autoreleased. Asks for the lines at once and shows nothing until they come.
    static TOFCountReward* create();

    TOFCountReward();

    bool init() override;

    /// Loads its layout anew and fills the three lines.
    void fillData(const TOFResponseToOtherReward* reward);

private:
    void onReward(NetPackage& package);
};

} // namespace quivane
