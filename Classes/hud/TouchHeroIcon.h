#pragma once

// The HUD's block for the local player: portrait, name, level, HP, MP, experience, team marks and buffs. It
// also shows the bars of the player's casts and gathering. It reads the unit anew in every frame.

#include "Classes/app/screen/Layout.h"
#include "Classes/unit/UnitListeners.h"
#include "engine/scene/Node.h"

#include <utility>

namespace engine {
class ProgressTimer;
}

namespace quivane {

class ChargeUI;
class User;

class TouchHeroIcon : public engine::Node, public BufferListner {
public:
    /// Of the portrait's frame, at which the new-player guide points.
    static constexpr int kPortraitTag = 9;
    /// Of the VIP animation on the name label.
    static constexpr int kVipTag = 123;

    /// Autoreleased; null without a world, and when the layout is missing.
    static TouchHeroIcon* create();
    /// Puts the level's animation to the left of `node`, in place of the last. Only levels 1 to 10 have one.
    static void addVipSp(engine::Node* node, int level, int tag);

    TouchHeroIcon();

    bool init() override;
    void update(float seconds) override;

    void updateVipLevel(int level);
    /// The player has been transformed, or has changed back.
    void updateName();
    /// Shows the hero's present name.
    void updatePlayerName();
    /// Of all but the portrait.
    void setShow(bool show);
    void setLeaderIcon(bool shown);
    /// Where the menu layer's message lines begin.
    engine::Point getPostStartPosition() const;

    void initBuffer(const std::vector<State*>& buffs) override;
    void addBuffer(State* buff) override;
    void removeBuffer(UnitId* id) override;

private:
    /// A picture that is cut off at the share of a value, with the figures on a label.
    struct Bar {
        bool attach(const LayoutView& layout, const char* pictureName, const char* labelName);
        /// The picture's width changes by no more than `maxStep`.
        void show(uint32_t value, uint32_t maximum, float maxStep);

        Layout::Component* picture = nullptr;
        LayoutView layout;
        const char* label = nullptr;
        float fullWidth = 0;
        /// The value and maximum that the label was last written from.
        std::pair<uint32_t, uint32_t> figures{0, 0};
    };

    void addPortrait();
    void addExperienceGauge();
    void updateHPMP();
    void updateLevel();
    void updateCharge();
    void updateChannel();
    void updateGather();
    ChargeUI* addChargeBar(uint32_t kind);

    Layout layout_;
    engine::Ref<User> user_;
    Bar hp_;
    Bar mp_;
    engine::ProgressTimer* experience_ = nullptr;
    engine::Node* buffRow_ = nullptr;
    // A bar is let go when its action ends, and then fades out by itself.
    engine::Ref<ChargeUI> skillBar_;
    engine::Ref<ChargeUI> gatherBar_;
    /// The kind of the bar made last. Only a cast's bar is ended by the end of a cast.
    enum class BarMode : int32_t { Cast, Channel, Gather };
    BarMode barMode_ = BarMode::Cast;
    int vipLevel_ = 0;
};

} // namespace quivane
