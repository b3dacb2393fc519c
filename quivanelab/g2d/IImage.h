#pragma once

// A single picture: one texture, which the image either owns or only refers to. GL thread only.

#include "quivanelab/g2d/Color.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv {

class BufferedGraphis2D;
class QVTexture2D;

class IImage {
public:
    virtual ~IImage();

    /// Null when the file cannot be read or decoded.
    static std::unique_ptr<IImage> createFromFile(const std::string& path);

    /// Filled with one colour. Null when no texture can be that large.
    static std::unique_ptr<IImage> createWithSize(int width, int height, const Color& color);

    /// White text, outlined in `color` when `stroke` is above 0. Null when it cannot be rendered.
    static std::unique_ptr<IImage> createWithText(const std::string& text, const std::string& fontName,
                                                  float fontSize, bool antiAlias, int stroke,
                                                  const Color& color);

    /// Over a texture that outlives the image. Null for null.
    static std::unique_ptr<IImage> wrap(QVTexture2D* texture);

    int getWidth() const;
    int getHeight() const;
    QVTexture2D* getTexture2D() const { return texture_; }
    uint64_t getMemSize() const;

    /// Uploads what is waiting; true when there is something to draw.
    bool beginRender();

    /// Images cannot be cut: always null. Draw a region instead.
    virtual std::unique_ptr<IImage> subImage(uint16_t x, uint16_t y, uint16_t width, uint16_t height);
    virtual std::unique_ptr<BufferedGraphis2D> createGraphics();
    virtual void unload();
    virtual void reload();

protected:
    explicit IImage(QVTexture2D& texture);
    explicit IImage(std::unique_ptr<QVTexture2D> texture);

private:
    QVTexture2D* texture_;
    std::unique_ptr<QVTexture2D> ownedTexture_;
};

} // namespace qv
