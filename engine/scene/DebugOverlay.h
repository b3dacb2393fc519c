#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Director;
class Sprite;

/// Draws the application's debug line and the frame statistics in the bottom left corner.
class DebugOverlay {
public:
    /// Call once a frame, after the scene.
    void draw(const Director& director);

private:
    /// A line of text that is rendered again only when it changes.
    class Line {
    public:
        /// Returns the line's height.
        float draw(const std::string& text, Point corner);

    private:
        std::string text_;
        Ref<Sprite> sprite_;
    };

    void countFrame(const Director& director);

    Line debugLine_;
    Line statisticsLine_;
    std::string statistics_;
    int frames_ = 0;
    float seconds_ = 0;
};

} // namespace engine
