#pragma once

// The scene in which the game is played. It holds the world and the menu layer, pumps the received packages,
// keeps the connection alive and offers to restore a lost one, and handles the back key and power saving.

#include "Classes/net/DataProcess.h"
#include "Classes/net/NetListeners.h"
#include "engine/input/TouchRoot.h"
#include "engine/scene/Scene.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Layer;
}

namespace quivane {

class GameMenu;
class GameMessCountdown;
class GameWorld;
class MenuManage;
class Npc;
class PopUpUI;
class SingleController;

class GameScene : public engine::Scene,
                  public DataProcess,
                  public ui::ActionListener,
                  public engine::TouchEventListener,
                  public WaitingListener {
public:
    /// The values of `UserData::autoECSetState`.
    enum PowerSaving : uint8_t { kPowerSavingOff = 0, kReducedPicture = 1, kDarkScreen = 2 };

    /// A new scene, which becomes the instance.
    static GameScene* scene();
    /// A scene that listens to the director's touches; `scene` makes the instance with it.
    static GameScene* create();
    /// Null while there is none.
    static GameScene* getInstance();

    ~GameScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;
    void visit() override;

    // These four are null before the scene has entered and after it has left.
    GameWorld* getGameWorld() const { return world_; }
    GameMenu* getGameMenu() const { return menu_; }
    /// The main screen stack.
    MenuManage* getMenuManage() const;
    /// Only in the offline prologue.
    SingleController* getSingleController() const { return singleController_; }

    /// The parent of the world and the menu layer.
    engine::Layer* getCommonLayer() const { return commonLayer_; }
    engine::Layer* getScene() const { return commonLayer_; }

    // Screens and notices.

    /// Opens the main menu, or closes it when it is open. The prologue has only the settings.
    void showGameMenu();
    void showNpcMenu(Npc* npc);
    void showChatRoom(int32_t channel);
    GameMessCountdown* createGameMessCountdown();
    void setAttackWarning();

    /// Closes the open screens, or asks whether to leave the game when there are none.
    void doBackKey();
    void openExitPopNode();
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    // The connection.

    void processPacket(NetPackage& package) override;
    std::vector<MessageType> ownTypes() const override;
    virtual void pingServer(float seconds);
    /// The box that offers to reconnect, where the login type allows that.
    void createFastConnentUI(const std::string& message);
    void createExitToLoginUI(const std::string& message);
    /// Reconnects and enters the game again, without the login road.
    void fastConnect();
    /// That has failed.
    void overTimeResult() override;

    // Power saving. Every touch ends it.

    void setAutoECState(uint8_t level);
    /// Counts idle time towards the reduced picture. The scene does not run this by itself.
    void autoECLogic(float seconds);
    void touchUp() override;
    void touchDown() override;

private:
    // The actions of the boxes' buttons.
    static constexpr char kLeaveAction[] = "netclose";
    static constexpr char kReconnectAction[] = "reconnect";
    static constexpr char kExitAction[] = "exit";
    static constexpr char kStayAction[] = "back";

    void buildNodes();
    void resumeAutomaticPlay();
    void reopenScreensOfLastMap();
    void updateAutomaticPlay(float seconds);

    void closeScreens();
    void closePopUpAndScreens();
    void leaveGame();
    void removeClosedExitBox();

    struct OwnMessage {
        MessageType type;
        void (GameScene::*handle)(NetPackage&);
    };
    /// What `processPacket` handles before the world and the menu see anything.
    static const OwnMessage kOwnMessages[];

    void onServerSwitch(NetPackage& package);
    void onValidated(NetPackage& package);
    void onEnterReply(NetPackage& package);
    void offerToWorldAndMenu(NetPackage& package);
    void checkConnection();
    void showCloseReason(int closeCode);
    void showConnectionBox(const std::string& message, bool offerReconnect);

    void reducePicture();
    void darkenScreen();
    void endPowerSaving();
    void redrawOtherPlayers();

    engine::Ref<engine::Layer> commonLayer_;
    engine::Ref<GameWorld> world_;
    engine::Ref<GameMenu> menu_;
    engine::Ref<SingleController> singleController_;
    engine::Ref<engine::Layer> exitHolder_;
    bool fingerUp_ = true;
    /// The box of a lost connection while it is shown: the one way back to the server or the login.
    std::weak_ptr<PopUpUI> connectionBox_;
};

} // namespace quivane
