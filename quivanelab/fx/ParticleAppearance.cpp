/*
 * Holds the look that a layer's particles share and draws it once per particle. Reading the XML
 * yields only names and numbers; the tiles or sprite and their resource are bound afterwards, and
 * until then drawing does nothing. A run of particles starts with `renderBegin`, which reports the
 * resource, sets the blend and tells the caller whether there is something to draw.
 */
#include "quivanelab/fx/ParticleAppearance.h"

#include "quivanelab/fx/XmlFields.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/tex/QVTexture2DManager.h"

namespace qv_g2d {

namespace {

ParticleAppearance::ResourceType toResourceType(std::string_view text) {
    using enum ParticleAppearance::ResourceType;
    if (text == "ACTOR")
        return Actor;
    // Text other than the two known names, a missing type included, counts as an effect resource.
    return text == "AVATAR" ? Avatar : Effect;
}

} // namespace

void ParticleAppearance::init(const qv::XMLNode& node) {
    resourceType_ = toResourceType(textField(node, "res__type"));
    projectName_ = textField(node, "cpj__project__name");
    spriteName_ = textField(node, "cpj__sprite__name");
    blend_ =
        textField(node, "blend") == "SCREEN" ? qv::BLEND_ADDITIVE : qv::QVTexture2DManager::getEffectBlend();
}

bool ParticleAppearance::prepare(qv::Graphics2D& g, bool bound) {
    // The resource is reported before `bound` is looked at, so one that was set without its tiles
    // or sprite still counts as drawn.
    if (resource_)
        resource_->renderResouce();
    if (bound)
        g.setBlend(blend_);
    return bound;
}

void ParticleAppearance::reloadImage() {
    if (resource_)
        resource_->reload();
}

void ParticleAppearanceImage::init(const qv::XMLNode& node) {
    ParticleAppearance::init(node);
    imageId_ = intField(node, "cpj__image__id");
}

// `init` must have run before, because the offset is measured on the tile that `imageId_` names.
// Tiles and resource are held as plain pointers, so `unbind` has to come before they are
// destroyed.
void ParticleAppearanceImage::set(qv::ITiles* tiles, qv::CellResource* resource) {
    tiles_ = tiles;
    resource_ = resource;
    // Half the size to the left and up centres the tile: 32 by 20 gives the offset (-16, -10).
    if (tiles)
        offset_ = {-tiles->getWidth(imageId_) / 2, -tiles->getHeight(imageId_) / 2};
}

bool ParticleAppearanceImage::renderBegin(qv::Graphics2D& g) {
    if (!prepare(g, tiles_ != nullptr))
        return false;
    // Without its picture the tile set draws nothing, but the particles live their lives all the same.
    tiles_->renderBegin(g);
    return true;
}

void ParticleAppearanceImage::render(qv::Graphics2D& g) {
    if (tiles_)
        tiles_->render(g, imageId_, offset_.x, offset_.y, qv::kTransNone);
}

void ParticleAppearanceSprite::init(const qv::XMLNode& node) {
    ParticleAppearance::init(node);
    // These values are what is shown until a particle chooses another frame.
    showFrame(intField(node, "sprite__anim"), intField(node, "sprite__frame"));
    autoPlay_ = boolField(node, "auto__play");
}

void ParticleAppearanceSprite::showFrame(int32_t animation, int32_t frame) {
    animation_ = animation;
    frame_ = frame;
}

void ParticleAppearanceSprite::showStep(uint32_t step) {
    // With 5 frames, step 7 shows frame 2. An unbound sprite or an empty animation keeps the old
    // frame, which also avoids a remainder by zero.
    if (const int frames = sprite_ ? sprite_->getFrameCount(animation_) : 0; frames > 0)
        frame_ = int32_t(step % uint32_t(frames));
}

void ParticleAppearanceSprite::set(qv::CSpriteMeta* sprite, qv::CellResource* resource) {
    sprite_ = sprite;
    resource_ = resource;
}

bool ParticleAppearanceSprite::renderBegin(qv::Graphics2D& g) {
    return prepare(g, sprite_ != nullptr);
}

void ParticleAppearanceSprite::render(qv::Graphics2D& g) {
    if (sprite_)
        sprite_->render(g, animation_, frame_);
}

} // namespace qv_g2d
