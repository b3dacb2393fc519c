#pragma once

#include "engine/base/Color.h"

namespace engine {

/// A node that is drawn with a colour and an opacity. Fades act through this; neither value passes on to
/// the node's children.
class Tintable {
public:
    virtual void setColor(Color3 color) = 0;
    virtual Color3 getColor() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual uint8_t getOpacity() const = 0;

protected:
    ~Tintable() = default;
};

} // namespace engine
