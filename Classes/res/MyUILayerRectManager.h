#pragma once

// The game's additions to the UI toolkit's registry of backgrounds.

#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UILayerRectManager.h"

namespace quivane {

/// With this registry, components start without a background.
class MyUILayerRectManager final : public qv::UILayerRectManager {
public:
    std::unique_ptr<qv::UILayerRect> getDefaultRect(qv::UICompoment*) const override { return nullptr; }
};

/// Registers a picture as a nine-part background, whatever `style` says, with borders of `size` pixels. Null
/// when the picture cannot be loaded.
qv::UILayerRect* loadUILayerRect(const std::string& name, const std::string& imagePath,
                                 qv::UILayerStyle style, uint16_t size);

} // namespace quivane
