#pragma once

// Shows a share of a sprite, as a bar or as a clock hand's sweep. It has the sprite's size and is anchored
// at its centre. The sprite lends its picture, colour and flips; it is not a child, and its placement is
// ignored.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

#include <span>

namespace engine {

class Sprite;

class ProgressTimer : public Node, public Tintable {
public:
    enum class Type {
        /// Clockwise from twelve o'clock, about the centre.
        Radial = 0,
        /// Shaped by the midpoint and the change rate.
        Bar = 1,
        BarFromLeft = 2,
        BarFromRight = 3,
    };

    /// Radial, at 0 %. Without a sprite (its picture was missing) it draws nothing.
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }

    /// Clamped to 0-100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// The point that a `Bar` grows from, as fractions of its size.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// For each axis of a `Bar`: 1 follows the percentage, 0 is always full.
    void setBarChangeRate(Point rate) { changeRate_ = rate; }

    void setColor(Color3 color) override;
    Color3 getColor() const override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override;

    void draw() override;

private:
    void drawBar(Point midpoint, Point changeRate) const;
    void drawSweep() const;
    /// Corners are fractions of the sprite's size.
    void drawFan(std::span<const Point> corners) const;

    Ref<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point changeRate_{1, 1};
};

} // namespace engine
