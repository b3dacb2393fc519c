#pragma once

// A framed background that can be drawn into any rectangle: a colour panel, an editor sprite, or a region of
// an image that is stretched, tiled, sliced or centred.

#include "engine/base/Ref.h"
#include "quivanelab/g2d/Blend.h"
#include "quivanelab/g2d/Color.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/ui/SharedImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv {

class CSpriteMeta;
class Graphics2D;

enum class UILayerStyle : int32_t {
    Null = 0,
    Color = 1,        ///< A panel with a border.
    Sprite = 2,       ///< An editor animation, centred.
    All9 = 3,         ///< Four corners, four edges and the centre.
    All8 = 4,         ///< The same with the fill colour for a centre.
    H012 = 5,         ///< Left cap, middle, right cap.
    V036 = 6,         ///< Top cap, middle, bottom cap.
    HLM = 7,          ///< Nine slices; the right border is the left one mirrored.
    VTM = 8,          ///< Nine slices; the bottom border is the top one mirrored.
    Back4 = 9,        ///< The whole region, stretched.
    Back4Center = 10, ///< The region at its own size, centred.
};

class UILayerRect {
public:
    UILayerStyle style;
    Color fillColor = COLOR_GRAY;
    Color borderColor = COLOR_WHITE;
    uint16_t borderWidth = 2; ///< Of the colour style.

    /// Shared with the copies, and freed with the last holder of it; a picture lent by its owner
    /// (`borrowImage`) is left to that owner unless `releaseData` is on.
    SharedImage image;
    std::string imageName;
    Rectangle2D region{0, 0, 0, 0}; ///< In image pixels.
    uint16_t clipSize = 0;          ///< The thickness of corners, edges and caps.
    bool repeat = false;            ///< Tile the pieces that would be stretched.
    Blend blend = BLEND_ALPHA;
    bool releaseData = false; ///< The background frees its picture, even a lent one.

    engine::Ref<CSpriteMeta> sprite;
    uint16_t animation = 0;
    uint16_t frame = 0; ///< Advances with every drawing.

    explicit UILayerRect(UILayerStyle style = UILayerStyle::Color) : style(style) {}
    virtual ~UILayerRect() = default;
    UILayerRect(const UILayerRect&) = delete;
    UILayerRect& operator=(const UILayerRect&) = delete;

    /// A colour panel whose border has width 0.
    static std::unique_ptr<UILayerRect> createWithColor(const Color& fill, const Color& border);
    /// Without an image, a default colour panel.
    static std::unique_ptr<UILayerRect> createWithImage(SharedImage image, UILayerStyle style, uint16_t clip);

    /// Shares the image and the release flag. The blend and the sprite are not copied.
    virtual std::unique_ptr<UILayerRect> copy() const;
    virtual void render(Graphics2D* g, float x, float y, float width, float height);

    void setSprite(CSpriteMeta* newSprite, uint16_t newAnimation);
    /// The forms without a region take the whole image.
    void setImage(SharedImage newImage);
    void setImage(std::string name, SharedImage newImage);
    void setImage(std::string name, SharedImage newImage, uint16_t clip);
    void setImage(std::string name, SharedImage newImage, uint16_t clip, const Rectangle2D& newRegion);

    const std::string& getImgName() const { return imageName; }
    IImage* getImage() const { return image.get(); }
    uint16_t getClipSize() const { return clipSize; }
    CSpriteMeta* getSprite() const { return sprite; }
    engine::Size getPreferSize() const { return {region.width, region.height}; }
    /// On, the picture, lent or not, is freed with this background and the copies that share it.
    void setAutoReleaseData(bool release);

private:
    void renderColor(Graphics2D& g, float w, float h) const;
    void renderSprite(Graphics2D& g, float w, float h);
    void renderImage(Graphics2D& g, float w, float h) const;
    void renderAll9(Graphics2D& g, float w, float h) const;
    void renderAll8(Graphics2D& g, float w, float h) const;
    void render0123_5678(Graphics2D& g, float w, float h) const;
    void renderH012(Graphics2D& g, float w, float h) const;
    void renderV036(Graphics2D& g, float w, float h) const;
    void renderHLM(Graphics2D& g, float w, float h) const;
    void renderVTM(Graphics2D& g, float w, float h) const;
    void renderBack4(Graphics2D& g, float w, float h) const;
    void renderBack4Center(Graphics2D& g, float w, float h) const;

    /// With the release flag on, takes over a lent picture.
    SharedImage holdImage(SharedImage newImage) const;
    /// Both take the source relative to the region.
    void loopPiece(Graphics2D& g, const Rectangle2D& source, const Rectangle2D& target) const;
    void drawCorner(Graphics2D& g, float sourceX, float sourceY, float x, float y) const;
};

} // namespace qv
