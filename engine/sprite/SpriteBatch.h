#pragma once

// A node whose sprite children share one texture, and so are drawn in one call.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class SpriteBatch : public Node {
public:
    /// Null for a null texture.
    static SpriteBatch* createWithTexture(Texture2D* texture);

    bool initWithTexture(Texture2D* texture);

    /// Also replaces the texture of every sprite among the children.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

    /// Draws all children, whatever their z order, and then the node itself: what a subclass draws does not
    /// split them.
    void visit() override;

private:
    Ref<Texture2D> texture_;
};

} // namespace engine
