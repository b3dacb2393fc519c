#pragma once

// The application's controller: it makes the game's global objects, switches scenes, owns the connection to
// the game server, and leads back to the login road. GL thread only.

#include "Classes/pay/SdkBridges.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace quivane {

class SocketController;
class UserData;
struct LoginData;

/// Which scene is shown.
enum class GAMESTATE : uint8_t {
    Logo = 0, ///< For developers.
    Login = 1,
    Loading = 2,
    Game = 3,
    Download = 4,
    Update = 5,
    Benchmark = 6, ///< For developers.
    SlicedDownload = 7,
};

class MainController : public engine::Object,
                       public Sdk2GameBridge_Login,
                       public Sdk2GameBridge_TW,
                       public sdk2GameBridge_Vn,
                       public Sdk2GameBridge_Singapore,
                       public Sdk2GameBridge_Ina {
public:
    static MainController* getInstance();

    // Both exist from `init` to `removeM`. `userData` is replaced at each login, so keep no pointer to it.
    static std::unique_ptr<LoginData> loginData;
    static std::unique_ptr<UserData> userData;

    static inline GAMESTATE gameState = GAMESTATE::Update;
    /// The player is leaving for the login road: the game scene clears the finished game when it exits.
    static inline bool clearFlag = false;
    /// The tab that the HUD's side panel showed last: 0 the tasks, 1 the team. It outlives the HUD.
    static inline int32_t taskTemState = 0;

    // Scenes.

    virtual void finishChange();
    /// Prepares the global objects and returns the first scene.
    virtual engine::Scene* init();
    /// Packages wait in the queue from now until the new scene calls `finishChange`.
    virtual void changeScene(GAMESTATE state);
    /// The last state given to `changeScene`.
    int32_t getSceneIndex() const { return sceneIndex_; }
    void changeToSlicedDownloadScene();

    // The connection, to the address in the login record.

    /// Puts the account server's address, from "res://system.ini", into the login record.
    void checkConnAddress();
    /// Connects to the account server unless there is a connection.
    void netConnect();
    /// The same, and introduces the device.
    void shortConnect();
    /// Connects anew, to the chosen zone.
    void reConnect();
    /// Connects anew to the account server, if accounts log in over the socket.
    void reConnectLoginServer();
    /// Connects anew if the connection is down.
    void resetNetWork();
    void closeConnect();

    // Back to the login road.

    void goToLoginScreen();
    void goToSelectServerScreen();
    /// False, and nothing happens, in an ordinary on-line game.
    static bool goToSelectRoleScreen();
    void goToAccountRegistrationScreen();
    // These two tell the server nothing.
    void leaveForLoginEntry();
    static void leaveForRoleList();
    /// Forgets the chosen server and role, and shows the login scene.
    void resetGame();

    // The player's data.

    /// Starts a fresh `userData`, which keeps only whether the prologue was played.
    static void refreshUserData();
    static void ClearAllData();
    /// Writes the settings file.
    static void doSaveData();
    void setGameSetData() {}

    // Leaving.

    /// Ends the application, unless the channel has a dialog of its own for that.
    void exitGame();
    /// Saves the settings and deletes what `init` made.
    virtual void removeM();
    /// Frees everything, at the end of the process. No scene may be left.
    static void AppOnExit();

    /// A texture is unreadable: has the next start check the resources again.
    void textureException(const std::string& path);
    void textureReloadException() {}

    // The answers of the channel's SDK.

    void loginSdk(int8_t loginType, const std::string& uid, const std::string& token,
                  const std::string& version) override;
    void logoutSdk() override;
    void loginConfirmMobageSdk(const std::string& token, const std::string& secret,
                               const std::string& code) override;
    int16_t getChannel() override;
    void changeUserSdk() override;
    void exitWTF91SDK() override { exitConfirmedBySdk(); }
    void exitWTF360SDK() override { exitConfirmedBySdk(); }
    void exitWTFUCSDK() override { exitConfirmedBySdk(); }
    void exitEGameSDK() override { exitConfirmedBySdk(); }
    void exitLVYOUSDK() override { exitConfirmedBySdk(); }

    void registerCbTwSdk(int result, const std::string& text) override;
    void loginCbTwSdk(int result, const std::string& text) override;
    void modifyPasswordCbTwSdk(int result, const std::string& text) override;
    void rechargeCbTwSdk(int result, const std::string& text) override;

    void loginCbVnSdk(const std::string& account, const std::string& time, const std::string& token) override;
    void registerCbVnSdk(int, const std::string&, int, int, const std::string&, int, const std::string&,
                         const std::string&) override {}
    void rechageCbVnSdk(int type, const std::string& source, int amount, int status,
                        const std::string& message, int time, const std::string& token,
                        const std::string& transactionId) override;

    void rechargeCbSdk(const std::string& json, const std::string& sign) override;

    void loginCbInaSdk(const std::string& uid, const std::string& account, int,
                       const std::string& sid) override;
    void rechargeCbInaSdk(const std::string&, const std::string&) override {}

protected:
    MainController();
    ~MainController() override;

private:
    void registerWithSdk();
    void exitConfirmedBySdk();

    std::unique_ptr<SocketController> socket_;
    int32_t sceneIndex_ = int32_t(GAMESTATE::Update);
};

} // namespace quivane
