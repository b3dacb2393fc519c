#pragma once

// The interface layer over the map, made anew with each game scene. It owns the HUD, the main screen stack,
// the message lines and the confirm boxes, and plays the button sounds of every layout. It is flipped: its
// origin is the window's top left corner, and y grows downward.

#include "Classes/hud/message/PopUpNode.h"
#include "engine/scene/Layer.h"
#include "quivanelab/uiedit/screen/UEDecodeListener.h"

#include <memory>
#include <string>

namespace engine {
class LabelTTF;
}

namespace quivane {

class BattlefieldInfoUI;
class BattlefieldResult;
class BottomMessage;
class EffectCartoon;
class MainUI;
class MenuManage;
class NetPackage;
class ShowItemLayer;
class TopMessage;
class UnitId;

class GameMenu : public engine::Layer, public ui::UEDecodeListener, public PopUpHost {
public:
    static constexpr int kMainUITag = 520;
    static constexpr int kCountDownTag = 101;

    /// Autoreleased.
    static GameMenu* create();
    /// The layer of the running game scene, or null.
    static GameMenu* current();

    GameMenu();
    ~GameMenu() override;

    bool init() override;
    void update(float seconds) override;

    MenuManage* getMenuManage() const { return screens_.get(); }
    MainUI* getMainUI() const { return mainUI_; }
    EffectCartoon* getEffectCartoon() const { return effects_; }
    ShowItemLayer* getShowItemLayer() const { return notices_; }
    TopMessage* getTopMessage() const;
    BottomMessage* getBottomMessage() const;

    // These are made and added on first use.
    PopUpNode* getPopUpNode() override;
    BattlefieldInfoUI* getBattlefieldInfoUI();
    BattlefieldResult* getBattlefieldResult();

    /// Offers a package that the world did not take to the open screens.
    bool processMess(NetPackage& package);
    /// Ends the net wait.
    void closeTopMessage();
    void closPopUpNode();

    /// Queues plain text on the broadcast ticker.
    void postMessage(const std::string& text);
    /// An achievement tip.
    void showTip(const std::string& text);
    /// Opens the bag on the page of the item, which may be null. When the bag is open already, closes what
    /// lies above it instead.
    void openRoleBag(const UnitId* itemId);
    /// Warns of an attack that the player cannot see for an open screen. With `probe` it only tells whether
    /// there is such a screen; without, it gives false.
    bool setWarning(bool probe);
    /// Shows the big digits, unless they are counting already. No seconds removes them.
    void creatrCountDown(int32_t seconds, int32_t x, int32_t y);

    // The time that the caravan has left.

    /// The label appears with the first tick, or at once when there is no time left, and then stays.
    void showRunLeftTime(int32_t seconds);
    void closeRunSchedule();

    void onCreateSurface(ui::UESurfaceNode*) override {}
    void onTouchFromUEDecode(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    void onDestorySurface(ui::UESurfaceNode* surface) override;

private:
    void addEventPanels();
    void adoptKeptPanel(engine::Node* panel, int z);
    void remainRunTimeUpdate();
    void createRunBussinessTime();

    std::unique_ptr<MenuManage> screens_;
    // Children, which stay for as long as the layer does.
    MainUI* mainUI_ = nullptr;
    EffectCartoon* effects_ = nullptr;
    ShowItemLayer* notices_ = nullptr;
    engine::LabelTTF* caravanLabel_ = nullptr;
    int32_t caravanSeconds_ = 0;
};

} // namespace quivane
