#pragma once

// The progress bar of a cast, a channel or a gathering. Its owner sets the percentage every frame, and
// forgets the bar after `doFinish`: a completed one fades quietly, an interrupted one breaks, and either
// removes itself.

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

namespace quivane {

class Unit;

class ChargeUI : public engine::Node {
public:
    enum Kind : uint32_t {
        kGathering = 0,
        kCast = 1,
        kSoulCatch = 3, ///< A round gauge instead of the bar.
        kMonsterCast = 4,
    };

    // Both are autoreleased, for a space whose y grows downward. An empty name adds no label.

    /// At that point; a `kSoulCatch` goes to where the local player is on the screen.
    static ChargeUI* getChargeUI(uint32_t x, uint32_t y, uint32_t kind, std::string name);
    /// Not placed: the unit places it.
    static ChargeUI* getMonstChargeUI(Unit* unit, uint32_t kind, std::string name);

    using Node::init;
    bool init(uint32_t kind);
    /// Gives a bar the pictures of that kind. The name is lost.
    void setType(uint32_t kind);
    uint32_t getType() const { return kind_; }
    void setNameShow(std::string name);

    void setPercentage(uint32_t percent);
    uint32_t getPercentage() const { return percent_; }

    void doFinish();
    bool isFinishing() const { return finishing_; }
    /// The end of the fade; the node that ran it is not needed.
    void finishCharge(engine::Node* node);

private:
    void buildGauge();
    void fadeQuietly();
    void breakBar();

    // A bar has the first three and a gauge the others.
    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::Sprite> fill_;
    engine::Ref<engine::Sprite> endMarker_;
    engine::Ref<engine::Sprite> circle_;
    engine::Ref<engine::ProgressTimer> gauge_;
    uint32_t kind_ = kGathering;
    uint32_t percent_ = 0;
    bool finishing_ = false;
};

} // namespace quivane
