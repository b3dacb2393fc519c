#pragma once

// The pictures behind and above the login screens.

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace ui {
class SimpleAnimat;
}

namespace quivane {

/// Fills the display with the background and its drifting clouds. Gives the background, or null.
engine::Sprite* addLoginBackdrop(engine::Node& scene);
void dropCloudTextures();

/// Whether the edition shows the animated logo on its login screens.
bool editionShowsLogo();

/// The screens that show the animated logo hear when its flourish begins and ends.
class LogoListener {
public:
    virtual void logoRandomStart(engine::Node* logo) = 0;
    virtual void logoRandomEnd(engine::Node* logo) = 0;

protected:
    ~LogoListener() = default;
};

/// The animated logo of the login screens: a loop, whose place a flourish takes now and then. Both are
/// children of the layer that holds them, and go with it.
class LoginLogo {
public:
    /// In a flipped layer of the login scene. Either part may be missing.
    void build(engine::Node& layer, int zOrder, LogoListener& listener);

    ui::SimpleAnimat* loop() const { return loop_; }
    ui::SimpleAnimat* flourish() const { return flourish_; }
    /// The flourish in place of the loop, or the loop back.
    void showFlourish(bool shown) const;

private:
    ui::SimpleAnimat* loop_ = nullptr;
    ui::SimpleAnimat* flourish_ = nullptr;
};

} // namespace quivane
