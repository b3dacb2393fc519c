#pragma once

// What the update scene and the download scenes have in common: a layer over the used screen whose origin is
// at the top left, as in a layout, and its message boxes.

#include "Classes/update/SceneBoxes.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace quivane {

class StartUpLayer : public engine::Layer {
public:
    bool init() override;

    /// The start-up picture, stretched over the used screen, with that anchor at that place.
    static void addBackground(engine::Node& parent, engine::Point anchor, engine::Point position);

protected:
    /// A new scene that holds `layer`; null if that is.
    static engine::Scene* sceneWith(StartUpLayer* layer);
    /// Leaves the way the channel wants it.
    static void exitGame();
    /// Ends the main loop at once, past the channel's own way out.
    static void quitGame();

    SceneBoxes boxes_{*this};
};

/// The buttons' labels and the texts that several of these scenes use.
namespace startup_text {
constexpr TextId kOk{TextFile::Download, 26};
constexpr TextId kNoNetwork{TextFile::Download, 39};
constexpr TextId kYes{TextFile::LoadingRes, 11};
constexpr TextId kNo{TextFile::LoadingRes, 12};
} // namespace startup_text

} // namespace quivane
