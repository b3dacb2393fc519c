#pragma once

// A node that shows a texture, or a rectangle of one. It is anchored at its centre, and is as large as that
// rectangle. Rectangles are in pixels from the picture's top left.

#include "engine/base/Ref.h"
#include "engine/gl/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

#include <optional>
#include <string>

namespace engine {

class Texture2D;
struct Material;
struct TexRegion;

class Sprite : public Node, public Tintable {
public:
    /// Without a texture: it draws nothing.
    static Sprite* create();
    /// These give null when the picture, the texture or the frame is missing, and log a missing name.
    static Sprite* create(const std::string& path);
    static Sprite* create(const std::string& path, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// `create` without the log, for a picture that need not exist.
    static Sprite* find(const std::string& path);

    Sprite();

    bool initWithFile(const std::string& path);
    /// Shows the whole texture. False, with nothing changed, for null.
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    /// Keeps the rectangle. Null shows nothing.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    /// Also sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    /// Mirrors the picture in place; the anchor and the children stay as they are.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    /// Until one is set, the blend is the one that suits the texture.
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const;

    void setColor(Color3 color) override { color_ = color; }
    Color3 getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const override { return opacity_; }

    void draw() override;

    // What `draw` hands to the batch, for nodes that draw a part of a sprite.

    Material material() const;
    TexRegion region() const;
    Color4 vertexColor() const;

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    std::optional<BlendFunc> blend_;
    Color3 color_;
    uint8_t opacity_ = 255;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
