#pragma once

// The skill pad in the HUD's lower right corner: six buttons for the shortcut slots 0 to 5, and the action
// button that attacks, talks or gathers by the target and marks the target's kind. It follows the slots as
// the local player replaces them, lets a game pad press its buttons, and keeps touches on it from the map.
// Its places come from the shortcut setting layout, anchored to the display's lower right corner; y grows
// upward.

#include "Classes/pay/SdkBridges.h"
#include "Classes/unit/player/PlayerListeners.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Sprite;
}

namespace quivane {

class SkillButton;

class RightPad : public engine::Node, public FastChangeListner, public Sdk2GameBridge_KeyAction {
public:
    static constexpr int kFirstSkillButtonTag = 4095;
    static constexpr int kOkButtonTag = 255;
    /// Of the blocker behind a slot from 3 on: this plus the slot.
    static constexpr int kBlockerTagBase = 633;
    static constexpr int kPadSlots = 6;
    static constexpr const char* kLayout = "kuang/ui_kuaijieshezhi.gui.xml";

    /// Autoreleased; null without a world or when the layout is missing.
    static RightPad* create();

    RightPad();

    bool init() override;

    /// Null for a slot without a button.
    SkillButton* getSkillButton(int slot) const;
    engine::Node* getOkButton() const { return getChildByTag(kOkButtonTag); }

    /// Marks what the action button would do to the target; null is no target.
    virtual void createShowTxt(Unit* target, bool show);
    void fastChanged(Fast* shortcut, uint8_t slot) override;
    virtual void fastNumChanged(int count, uint8_t slot);

    void actionOK() override;
    void actionSkill(int slot) override;
    /// The action button as an engine call-back.
    void okCallback(engine::Object* sender);

protected:
    /// False when the layout is missing.
    virtual bool initFastButtonPosition();
    virtual void createOkButton();

    /// The places of the slot buttons and the action button, and the blockers that every pad has.
    bool readPlaces();
    void addBlocker(engine::Point bottomRight, engine::Size size, int tag = kNoTag, bool shown = true);
    /// Fires a button's action to the world, as a touch would.
    void fire(int tag);

    std::array<engine::Point, kPadSlots> slotPlaces_{};
    engine::Point okPlace_;

private:
    void createFastButton();
    void showBlocker(uint8_t slot, bool shown);

    std::array<engine::Sprite*, 2> marks_{};
};

/// The snow battle's pad: its action place throws the basic attack of slot 23, which has a count.
class SBRightPad : public RightPad {
public:
    static SBRightPad* create();

    void createShowTxt(Unit*, bool) override {}

protected:
    bool initFastButtonPosition() override;
    void createOkButton() override;
};

} // namespace quivane
