#pragma once

// The tip that shows the tower's news of soul stones and constellations, which the player model has
// collected, and leads to the page that they concern. The lines that it showed are used up when it goes.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class TOFContentTip final : public Screen, public OpenInstance<TOFContentTip> {
public:
    static constexpr char kLayout[] = "mingyunzhita/ui_tiaozhuan.gui.xml";

    /// Autoreleased.
    static TOFContentTip* node();
    /// `sm_pInstance`: the open tip, or null.
    static TOFContentTip* getInstance() { return openInstance(); }

    TOFContentTip();
    ~TOFContentTip() override;

    bool init() override;

    /// The page of the tower's frame that "b1" opens.
    int targetPage() const { return targetPage_; }

private:
    void jump();

    int targetPage_;
    bool shown_ = false;
};

} // namespace quivane
