#pragma once

// The heads-up display: it builds and owns the widgets that always lie over the map, and acts on its function
// buttons. The menu layer flips it back, so y grows upward here, and a child that is built from a layout is
// flipped again and placed by its top left corner.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/unit/player/PlayerListeners.h"
#include "engine/scene/Node.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace ui {
class ImageButton;
}

namespace quivane {

class RightPad;
class SoulButton;
class TargetUI;
class TouchChat;
class TouchHeroIcon;
class TouchWheel;
class User;
class VoiceHudChat;

class MainUI : public engine::Node,
               public ui::ActionListener,
               public TargetListner,
               public OpenInstance<MainUI> {
public:
    /// The function buttons, from left to right. The last two share a place.
    enum Button : int { kRewardButton, kActivityButton, kDungeonButton, kAutoFightButton, kStopFightButton };

    static constexpr int kSidePanelTag = 10;
    static constexpr int kMinimapTag = 1000;
    /// Of the highlight ring on a function button.
    static constexpr int kRingTag = 600;

    /// Autoreleased, and empty until `init` is called.
    static MainUI* node();
    /// Null while there is none.
    static MainUI* getInstance();

    MainUI();
    ~MainUI() override;

    /// False without a world.
    bool init() override;

    // A widget whose content is missing is null.
    TouchHeroIcon* getTouchHeroIcon() const { return heroIcon_; }
    TouchChat* getTouchChat() const { return chat_; }
    VoiceHudChat* getVoiceHudChat() const { return voiceChat_; }
    RightPad* getRightPad() const { return rightPad_; }
    SoulButton* getSoulButton() const { return soulButton_; }
    TouchWheel* getTouchWheel() const { return wheel_; }
    /// Null while there is no target.
    TargetUI* getTargetUI() const { return targetPanel_; }

    // The function buttons: MainUIButtons.cpp. `button` is a `Button`; one that does not exist is ignored.

    engine::Node* getMenuButton(int button) const;
    /// A function button at that point, whose action "function" carries `data`, drawn with the picture of
    /// that number and the next one when pressed. The caller adds it; null when a picture is missing.
    ui::ImageButton* createButton(int x, int y, int data, int picture);
    void createQuanQuanByParentTag(int button);
    void removeQuanQuanByParentTag(int button);
    /// The ring of the dungeon button.
    void showUndercityIconAnim(bool on);
    /// Stops and rewinds the animation that the button has under that tag, if any.
    void StopHuodongAction(int button, int animationTag);
    /// Shows the start or the stop button, as automatic fighting is off or on.
    void updateOnHookButton();
    void updateLegionUnderCityTime(float seconds);
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    // Each of these closes the open screens and opens its own.
    void goActive();
    void goOnHook();
    void goShop();
    void goUnderCityUI();
    void goUnderCityMenu();

    /// Makes room for the main menu with false, and comes back with true.
    void hideMenuUI(bool show);
    /// Hides what the prologue has no use for.
    void hideUI();

    void addTarget(Unit* unit) override;
    void removeTarget() override;

private:
    enum class Function : intptr_t;

    void addFunctionButtons();
    void addSkillControls();
    void addSidePanel();
    void addNotices();
    /// Flips a node that is built from a layout and adds it with its top left corner at that point.
    void addLayoutNode(engine::Node* node, engine::Point topLeft, int zOrder = 0, int tag = kNoTag);
    void showChild(int tag, bool visible);
    void showButton(int button, bool visible);

    // Children. They are retained, so that one that something else removes is never left dangling here.
    engine::Ref<TouchHeroIcon> heroIcon_;
    engine::Ref<TouchChat> chat_;
    engine::Ref<VoiceHudChat> voiceChat_;
    engine::Ref<RightPad> rightPad_;
    engine::Ref<SoulButton> soulButton_;
    engine::Ref<TouchWheel> wheel_;
    /// It may remove itself.
    engine::Ref<TargetUI> targetPanel_;
};

} // namespace quivane
