#pragma once

// Asks whether to keep a refresh: each line's current value beside its refreshed one. "b1" saves them, "b2"
// leaves them waiting on the stone's detail screen beneath.

#include "Classes/app/screen/Screen.h"

namespace quivane {

struct SoulStoneAttr;
struct SoulStoneDetail;
class SoulStoneDetailResponse;

class SoulStoneSaveMenu final : public Screen {
public:
    static constexpr char kLayout[] = "hunji/ui_shuaxinqueren.gui.xml";

    /// Autoreleased; null without its layout. It draws the detail at once and keeps nothing of it.
    static SoulStoneSaveMenu* node(const SoulStoneDetailResponse* detail);

    SoulStoneSaveMenu();

    int refreshedLines() const { return refreshedLines_; }

private:
    bool initWith(const SoulStoneDetail& detail);
    void updateOneAttr(const SoulStoneAttr& attr, int mode);
    void save();

    int refreshedLines_ = 0;
};

} // namespace quivane
