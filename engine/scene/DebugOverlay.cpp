/*
 * Draws up to two lines of text upwards from the bottom left corner, visiting their sprites
 * directly instead of adding them to the scene. The statistics text is rebuilt only when an
 * averaging period ends, so its picture is reused in between.
 */
#include "engine/scene/DebugOverlay.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TextImage.h"
#include "engine/texture/Texture2D.h"

namespace engine {
namespace {

constexpr int kFontSize = 16;
/// Seconds over which the frame rate is averaged.
constexpr float kStatisticsPeriod = 0.5f;

/// Null for an empty text.
Sprite* makeTextSprite(const std::string& text) {
    const auto texture = makeRef<Texture2D>();
    // Captures the text by copy, so the painter does not depend on the caller's string.
    const auto paint = [text] { return renderText({.text = text, .size = kFontSize}); };
    return !text.empty() && texture->initWithPainter(paint) ? Sprite::createWithTexture(texture) : nullptr;
}

} // namespace

float DebugOverlay::Line::draw(const std::string& text, Point corner) {
    if (text != text_) {
        text_ = text;
        sprite_ = makeTextSprite(text);
    }
    // An empty text or a failed picture takes no height, so the line above moves down into its
    // place.
    if (!sprite_)
        return 0;
    sprite_->setAnchorPoint({0, 0});
    sprite_->setPosition(corner);
    sprite_->visit();
    return sprite_->getContentSize().height;
}

void DebugOverlay::draw(const Director& director) {
    Point corner;
    if (director.isDisplayDebugLine())
        corner.y += debugLine_.draw(director.getDebugLine(), corner);
    if (director.isDisplayStats()) {
        // Frames count only while the statistics are shown, and the line stays empty until the
        // first period is over.
        countFrame(director);
        statisticsLine_.draw(statistics_, corner);
    }
}

void DebugOverlay::countFrame(const Director& director) {
    ++frames_;
    seconds_ += director.getTickTime();
    if (seconds_ < kStatisticsPeriod)
        return;
    Scene* scene = director.getRunningScene();
    // The period test above keeps the divisor at 0.5 or more; 30 frames in 0.5 seconds give "60
    // fps".
    statistics_ = std::to_string(std::lround(float(frames_) / seconds_)) + " fps, " +
                  std::to_string(scene ? scene->getAllNodesCount() : 0) + " nodes";
    frames_ = 0;
    seconds_ = 0;
}

} // namespace engine
