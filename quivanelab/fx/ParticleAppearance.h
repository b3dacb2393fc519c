#pragma once

// What the particles of a layer look like: one tile or a sprite of an editor resource. The effect's file only
// names it; the editor project finds it and binds it with `set`.

#include "quivanelab/core/Vector2D.h"
#include "quivanelab/g2d/Blend.h"

#include <cstdint>
#include <string>

namespace qv {
class CellResource;
class CSpriteMeta;
class Graphics2D;
class ITiles;
class XMLNode;
} // namespace qv

namespace qv_g2d {

class ParticleAppearance {
public:
    enum class ResourceType : int32_t { Actor = 0, Avatar = 1, Effect = 2 };

    virtual ~ParticleAppearance() = default;

    virtual void init(const qv::XMLNode& node);

    ResourceType resourceType() const { return resourceType_; }
    const std::string& projectName() const { return projectName_; }
    const std::string& spriteName() const { return spriteName_; }
    qv::Blend blend() const { return blend_; }

    /// Null while unbound.
    qv::CellResource* resource() const { return resource_; }
    virtual void unbind() = 0;

    /// Opens a run of `render` calls and reports the resource as drawn. False while unbound.
    virtual bool renderBegin(qv::Graphics2D& g) = 0;
    /// Draws one particle at the renderer's origin.
    virtual void render(qv::Graphics2D& g) = 0;

    virtual void reloadImage();

protected:
    /// The common part of `renderBegin`.
    bool prepare(qv::Graphics2D& g, bool bound);

    qv::CellResource* resource_ = nullptr;

private:
    ResourceType resourceType_ = ResourceType::Effect;
    std::string projectName_;
    std::string spriteName_;
    qv::Blend blend_;
};

/// One tile of the image set that the named sprite draws from, centred on the particle.
class ParticleAppearanceImage final : public ParticleAppearance {
public:
    void init(const qv::XMLNode& node) override;

    int32_t imageId() const { return imageId_; }

    void set(qv::ITiles* tiles, qv::CellResource* resource);
    void unbind() override { set(nullptr, nullptr); }

    bool renderBegin(qv::Graphics2D& g) override;
    void render(qv::Graphics2D& g) override;

private:
    int32_t imageId_ = 0;
    qv::Vector2D offset_;
    qv::ITiles* tiles_ = nullptr;
};

/// A frame of the named sprite. The layer's particles share it: each picks its frame just before it is drawn.
class ParticleAppearanceSprite final : public ParticleAppearance {
public:
    void init(const qv::XMLNode& node) override;

    int32_t animation() const { return animation_; }
    int32_t frame() const { return frame_; }
    bool autoPlay() const { return autoPlay_; }

    void showFrame(int32_t animation, int32_t frame);
    /// Shows the frame that the current animation, looping, has reached after so many steps.
    void showStep(uint32_t step);

    void set(qv::CSpriteMeta* sprite, qv::CellResource* resource);
    void unbind() override { set(nullptr, nullptr); }

    bool renderBegin(qv::Graphics2D& g) override;
    void render(qv::Graphics2D& g) override;

private:
    int32_t animation_ = 0;
    int32_t frame_ = 0;
    bool autoPlay_ = false;
    qv::CSpriteMeta* sprite_ = nullptr;
};

} // namespace qv_g2d
