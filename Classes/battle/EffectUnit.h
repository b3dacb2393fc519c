#pragma once

// The base of the map units that only play an animation of the editor, one frame with each update.

#include "Classes/unit/Unit.h"

#include <string>

namespace quivane {

class EffectUnit : public Unit {
public:
    /// Adds the main sprite, which is still empty.
    bool init() override;

protected:
    /// How readily the cache gives up the textures of an effect that it need not keep.
    static constexpr float kReleaseLevel = 90;

    static void loadNumbered(SpriteExt1& sprite, uint16_t effectId, bool keep = false,
                             float level = kReleaseLevel);
    static void playEffectSound(uint32_t soundId);

    /// Starts the first animation of that sprite of "g2d/effect/`name`".
    void showNamed(const std::string& name, const std::string& spriteName, bool async = false);
    /// Through the world, when the unit is in one. The unit may be gone afterwards.
    void removeSelf();
};

} // namespace quivane
