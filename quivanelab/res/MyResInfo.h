#pragma once

// A resource with the record of its use, by which the game decides whose textures to give up.

#include "quivanelab/res/CellResource.h"

namespace ui {

struct MyResInfo : qv::CellResource {
    // Either keeps the resource from being unloaded. A frame animation holds the resource resident while it
    // draws from it.
    bool resident = false;
    bool isParticle = false;

    /// 0 to 100, the highest reported in this frame: the higher, the later it is unloaded and the sooner it
    /// comes back.
    uint32_t releaseLevel = 0;
    uint32_t secondLevel = 0;

    uint32_t renderTotal = 0;
    uint32_t renderThisFrame = 0;
    uint32_t lastRenderFrame = 0;
};

} // namespace ui
