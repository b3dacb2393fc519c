#pragma once

// The gathering assistant: it walks the player from one gatherable material to the next and gathers each,
// pausing auto-fight while it lives. The world owns it and ticks it every frame.

namespace quivane {

class GameWorld;

class GatherAI {
public:
    /// How far it looks for the next material, in pixels.
    static constexpr int kSearchRange = 640;

    explicit GatherAI(GameWorld& world);
    virtual ~GatherAI();
    GatherAI(const GatherAI&) = delete;
    GatherAI& operator=(const GatherAI&) = delete;

    /// May end with the world dropping this assistant.
    void update(float seconds);

private:
    GameWorld& world_;
    float stepTimer_ = 0;
};

} // namespace quivane
