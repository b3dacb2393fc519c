#pragma once

// The pictures behind and above the login screens.

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace quivane {

/// Fills the display with the background and its drifting clouds. Gives the background, or null.
engine::Sprite* addLoginBackdrop(engine::Node& scene);
void dropCloudTextures();

/// Adds the animated logo to a flipped layer of the login scene, in the editions that show one.
void addLoginLogo(engine::Node& layer, int zOrder);

} // namespace quivane
