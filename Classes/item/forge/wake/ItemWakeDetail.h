#pragma once

// The set of one awakening block: the set's name with how many of its pieces the player has, and each bonus
// with the pieces it needs, bright while it is in force. It shows the block as it was when it opened.

#include "Classes/app/screen/Screen.h"

namespace ui {
class UIScrollViewExt;
}

namespace quivane {

class WakeMaterialsResponse;
struct WakeBlock;

class ItemWakeDetail final : public Screen {
public:
    static constexpr char kLayout[] = "wupin/ui_wupin1.gui.xml";
    /// The tag of the list inside "tz".
    static constexpr int kListTag = 1;

    /// Autoreleased. `blockIndex` 0 is the item's present block, 1 to 4 that of a direction; the reply is
    /// read here and not kept. Null without its layout.
    static ItemWakeDetail* node(const WakeMaterialsResponse& response, int blockIndex);

    /// Null until it is built.
    ui::UIScrollViewExt* list() const;
    void setClosedEvent() override { setClosed(); }
    /// Places the panel and its list, emptying the list that the panel holds already, and lists the block of
    /// `blockIndex` while the reply is lent, as `node` builds it: none for an index that the reply has no
    /// block for.
    void setContent();

private:
    bool createUI();
    /// A separator at `y`; gives the y below it.
    static int createLine(engine::Node& parent, int y);

    /// The reply, lent while the pop-up is built.
    const WakeMaterialsResponse* response_ = nullptr;
    int blockIndex_ = 0;
};

} // namespace quivane
