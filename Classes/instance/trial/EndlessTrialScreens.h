#pragma once

// The endless trial's two screens: the dialog that offers the two ways in, with the figures of the trial,
// and the result of a run, whose button takes the player out.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class EndLessJoin : public Screen {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian4.gui.xml";

    /// Autoreleased; null without its layout. The three figures are shown as the server sent them.
    static EndLessJoin* create(int32_t valueA, int32_t valueB, int32_t valueC);

    EndLessJoin(int32_t valueA, int32_t valueB, int32_t valueC);
    bool init() override;

private:
    void choose(uint8_t choice);

    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t valueC = 0;
};

class EndlessTrialResult : public Screen {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian2.gui.xml";

    /// Autoreleased; null without its layout.
    static EndlessTrialResult* create(int32_t valueA, int32_t valueB, int32_t valueC, int32_t valueD);

    EndlessTrialResult(int32_t valueA, int32_t valueB, int32_t valueC, int32_t valueD);
    bool init() override;

private:
    void leave();

    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t valueC = 0;
    int32_t valueD = 0;
};

} // namespace quivane
