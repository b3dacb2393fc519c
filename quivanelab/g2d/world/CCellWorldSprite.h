#pragma once

// An animated sprite that the editor placed in a scene. It loops its animation by itself.

#include "quivanelab/g2d/world/CCellSprite.h"
#include "quivanelab/res/WorldObjects.h"

namespace qv {

class CCellWorldSprite : public CCellSprite {
public:
    CCellWorldSprite(CSpriteMeta* meta, const WorldObjectSprite& record);

    const WorldObjectSprite& record() const { return sprite_; }

    void animUpdate(float seconds);

    /// Draws as any sprite does.
    void draw() override { CCellSprite::draw(); }

private:
    WorldObjectSprite sprite_;
};

} // namespace qv
