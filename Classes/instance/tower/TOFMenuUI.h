#pragma once

// The frame of the tower of fate, with three pages: the tower, the soul stones and the constellations. The
// page on show lives in a stack of the frame's own; the pages reach the open frame through `getInstance`
// to lead the player back to the tower. A page that closes by itself leaves the frame open on its page
// buttons.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

#include "Classes/app/MenuManage.h"

namespace quivane {

enum _TOFPOWER_INDEX : int {
    kTOFTower = 0,
    kTOFSoulStones = 1,
    kTOFConstellations = 2,
};

class TOFMenuUI final : public Screen, public OpenInstance<TOFMenuUI, Opens::OnCall> {
public:
    static constexpr char kLayout[] = "mingyunzhita/ui_myzt_kuang.gui.xml";

    /// Autoreleased, on that page, and the open frame from now on.
    static TOFMenuUI* node(_TOFPOWER_INDEX page);
    static TOFMenuUI* node(int page) { return node(_TOFPOWER_INDEX(page)); }
    /// The open frame, or null.
    static TOFMenuUI* getInstance() { return openInstance(); }

    explicit TOFMenuUI(_TOFPOWER_INDEX page);
    ~TOFMenuUI() override;

    bool init() override;
    void update(float seconds) override;

    /// Closes the page on show and opens that one. A number without a page opens nothing and leaves the
    /// page buttons as they are.
    void createMenu(int page);
    void updateToggleButton(_TOFPOWER_INDEX page);

    _TOFPOWER_INDEX currentPage() const { return page_; }
    /// The page on show, or null.
    MenuController* currentScreen() const;

private:
    /// The frame's own chain, in which the page on show lives.
    MenuManage pages_{this};
    _TOFPOWER_INDEX page_;
};

} // namespace quivane
