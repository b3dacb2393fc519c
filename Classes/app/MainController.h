#pragma once

// The application's controller: it makes the game's global objects, switches scenes, owns the connection to
// the game server, and leads back to the login road. GL thread only.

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

class MainController {
public:
    static MainController* getInstance();

    // Both exist from `init` to `removeM`. `userData` is replaced at each login, so keep no pointer to it.
    static std::unique_ptr<LoginData> loginData;
    static std::unique_ptr<UserData> userData;

    static inline GAMESTATE gameState = GAMESTATE::Update;
    /// The player is leaving for the login road: the game scene clears the finished game when it exits.
    static inline bool clearFlag = false;

    // Scenes.

    /// Prepares the global objects and returns the first scene.
    engine::Scene* init();
    /// Packages wait in the queue from now until the new scene calls `finishChange`.
    void changeScene(GAMESTATE state);
    void finishChange();
    GAMESTATE getSceneIndex() const { return sceneIndex_; }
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
    void removeM();
    /// Frees everything, at the end of the process. No scene may be left.
    static void AppOnExit();

    /// A texture is unreadable: has the next start check the resources again.
    void textureException(const std::string& path);
    void textureReloadException() {}

private:
    MainController();
    ~MainController();

    std::unique_ptr<SocketController> socket_;
    GAMESTATE sceneIndex_ = GAMESTATE::Update;
};

} // namespace quivane
