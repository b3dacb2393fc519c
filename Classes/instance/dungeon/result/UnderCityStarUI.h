#pragma once

// The stars of a finished dungeon: a block of three star places flies in, the stars earned light one after
// the other, and after a pause the screen closes. A touch closes it at once.

#include "Classes/app/screen/Screen.h"

#include <array>

namespace quivane {

class UnderCityStarUI : public Screen {
public:
    static constexpr const char* kLayout = "fuben/ui_fb_jieshuxingxing.gui.xml";
    static constexpr int kStarPlaces = 3;

    /// Null when the layout is missing. More stars than places light them all.
    static UnderCityStarUI* create(uint8_t starCount);
    explicit UnderCityStarUI(uint8_t starCount) : starCount_(starCount) {}
    bool init() override;

    int shownCount() const { return shownCount_; }

private:
    void showStar();
    void finishowShow();

    std::array<engine::Node*, kStarPlaces> stars_{};
    uint8_t starCount_ = 0;
    int shownCount_ = 0;
};

} // namespace quivane
