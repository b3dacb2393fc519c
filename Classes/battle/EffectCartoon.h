#pragma once

// The layer over the HUD on which results are announced: one full-screen animation at a time, and lines for
// numbers that have changed. A new animation replaces what shows or waits; only a level-up queues behind it.

#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <cstdint>
#include <deque>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class EffectCartoon : public ui::UIComponent {
public:
    enum Kind : uint8_t {
        kComposed = 1,
        kTaskAccepted = 2,
        kTaskFinished = 3,
        kLevelUp = 4,
        kDungeonCleared = 5,
        kRefined = 6,
        kRefineFailed = 7,
        kRefineWornDown = 8,
        kFreeCardTurn = 9,
        kProfessionChanged = 10,
        kMountLevelUp = 11,
        kMountInherited = 12,
        kMountPromoted = 13,
        /// No animation: the short pause that is queued before each level-up.
        kPause = 14,
        kAwakened = 15,
        kDismantled = 16,
        kItemUsed = 17,
        kExchanged = 18,
    };

    /// Autoreleased.
    static EffectCartoon* node();
    /// That of the running game scene, or null.
    static EffectCartoon* current();

    ~EffectCartoon() override;

    /// What is no `Kind` is ignored.
    void addEffect(char kind);
    /// Animations that start from now on play in the middle of that node, for as long as it lives. Null
    /// returns them to this layer.
    void setCNode(engine::Node* node) { target_ = node; }
    /// The kind that is playing or about to, a level-up during the pause before it; 0 for none.
    int getCurrentKind() const;

    /// The `kind` of a number change that is no currency; the others are those of `msg::MoneyChanged`.
    static constexpr int kFigures = 0;

    /// A gain rises in green and a loss sinks in red; 0 shows nothing. `kind` picks the caption.
    void doNumEffect(int value, char kind);
    /// Takes a finished line away, with clean-up.
    void finishShow(engine::Node* node);

    /// One queued effect: its kind, and the animation of an editor file (none for the pause).
    struct EffectCartoonData {
        Kind kind;
        const char* path;
        const char* animation;
    };

private:
    /// Whether that record may join the queue, which is cleared for all but a level-up.
    bool checkList(const EffectCartoonData& data);
    /// Deletes the first record; `removeCurrent` also takes away the animation or pause that it is playing.
    /// The kind is not read.
    void delData(bool removeCurrent, char kind);
    void checkPlay();
    void doWait(float seconds);
    /// False when the animation is missing.
    bool doEffect(const char* path, const char* name);
    void checkAnimation();
    // The node that has ended, which they do not read.
    void effectEnd(engine::Node* node);
    void waitEnd(engine::Node* node);

    std::deque<const EffectCartoonData*> queue_; ///< The first is playing or pausing.
    engine::Ref<ui::SimpleAnimat> animation_;
    engine::WeakRef<engine::Node> target_; ///< Empty once it has been destroyed.
    bool pausing_ = false;
};

/// Plays it on the game's effect layer, if there is one.
void showResultEffect(int kind);

} // namespace quivane
