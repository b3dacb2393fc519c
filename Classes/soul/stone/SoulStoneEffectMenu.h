#pragma once

// The effects that a soul stone can roll, each with its range, in two columns, from the text tables.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class SoulStoneEffectMenu final : public Screen {
public:
    static constexpr char kLayout[] = "hunji/ui_fenghun.gui.xml";

    /// Autoreleased; null without its layout.
    static SoulStoneEffectMenu* create();

    bool init() override;
};

} // namespace quivane
