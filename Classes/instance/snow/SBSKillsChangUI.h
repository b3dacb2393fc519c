#pragma once

// The snow battle's choice of one of three skills before a countdown runs out. Whichever way the dialog
// closes, one choice goes to the server: the first skill unless another was picked.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class SBSKillsChangUI : public Screen {
public:
    /// Autoreleased; null without its layout.
    static SBSKillsChangUI* create(int seconds);

    explicit SBSKillsChangUI(int seconds) : seconds_(seconds) {}
    ~SBSKillsChangUI() override;

    bool init() override;
    void timeOverCB(engine::Node* countdown);

private:
    void choose(int skill);

    int seconds_ = 0;
    uint8_t choice_ = 0;
};

} // namespace quivane
