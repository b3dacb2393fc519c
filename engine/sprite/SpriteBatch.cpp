#include "engine/sprite/SpriteBatch.h"

#include "engine/gl/MatrixStack.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"

namespace engine {

SpriteBatch* SpriteBatch::createWithTexture(Texture2D* texture) {
    auto* const batch = engine::create<SpriteBatch>();
    return batch->initWithTexture(texture) ? batch : nullptr;
}

bool SpriteBatch::initWithTexture(Texture2D* texture) {
    if (!texture)
        return false;
    setTexture(texture);
    return true;
}

void SpriteBatch::setTexture(Texture2D* texture) {
    texture_ = texture;
    for (Node* child : getChildren()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            sprite->setTexture(texture);
    }
}

void SpriteBatch::visit() {
    if (!isVisible())
        return;
    const Ref<Node> self(this);
    const MatrixScope scope;
    applyTransform();
    visitChildren();
    draw();
}

} // namespace engine
