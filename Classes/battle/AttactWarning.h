#pragma once

// The alarm for an attack that the player may not see: a red frame blinks round the screen, and a warning
// line is repeated now and then. It removes itself soon after the last attack.

#include "Classes/app/screen/OpenInstance.h"
#include "quivanelab/g2d/QVNode.h"

namespace quivane {

class AttactWarning : public qv::QVNode, public OpenInstance<AttactWarning, Opens::OnCall> {
public:
    /// The present alarm. Without one, `create` makes one, autoreleased, for the caller to add to the scene.
    static AttactWarning* getInstance(bool create);

    /// Another attack.
    void setWarning();

    void update(float seconds) override;
    void draw() override;
    void onExit() override;

private:
    void drawFrame();

    float flashLeft_ = 0;
    float blinkTimer_ = 0;
    float textGate_ = 0; ///< The seconds until the line may show again.
};

} // namespace quivane
