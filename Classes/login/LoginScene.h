#pragma once

// Everything between the start screens and the map. The screens of the login road are this layer's children,
// which take turns by hiding themselves and showing another; the layer speaks to the account service and the
// game server for them, up to the entry into the game.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/net/DataProcess.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/messages/MessageType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"
#include "quivanelab/uiedit/screen/UEDecodeListener.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
class Sprite;
} // namespace engine

namespace quivane {

class AccountServiceReply;
class TopMessage;
struct TextId;

class LoginScene : public engine::Layer,
                   public DataProcess,
                   public ui::ActionListener,
                   public WaitingListener,
                   public ui::UEDecodeListener,
                   public ui::UECompTouchListener,
                   public PopUpHost,
                   public OpenInstance<LoginScene> {
public:
    /// The tag of a screen, which is also its z-order.
    enum Tag : uint8_t {
        kNoScreen = 0,
        kLoginMenu = 1,
        kAccountSecurity = 2,
        kAccountEntry = 3,
        kRegistration = 4,
        kRoleCreation = 5,
        kRoleList = 6,
        kServerList = 7,
        kRecommendedServers = 8,
    };

    /// What a new login layer opens with.
    enum class Frame : uint8_t { Default = 0, Login = 1, None = 2, RoleList = 3 };

    // Account types. Those of the channels are in "Classes/pay/ChannelToken.h".
    static constexpr int8_t kTypeFromAccount = -1;
    static constexpr int8_t kOwnAccount = 0;
    static constexpr int8_t kBddkAccount = 6;
    static constexpr int8_t kTaiwanAccount = 8;

    // These outlive the layer.

    static inline Frame FrameTag = Frame::Default;
    /// Whether `showCover` may start the channel's login.
    static inline bool isShowSdk = true;
    /// The next login layer is to go straight into the game.
    static inline bool isFastEnterGame = false;
    /// The screen that a fast enter has kept hidden, and shows if it times out.
    static inline Tag loginState = kNoScreen;
    static inline bool sm_bFromSlicedDownloadScene = false;

    // The saved login, as it was read.
    static inline std::string userName;
    static inline std::string password;
    static inline int32_t serverId = 0;

    // The saved login's server, and the last role on it. The server list brings what the file does not hold.
    static inline int32_t s_preAreaId = 0;
    static inline int32_t preZoneId = 0;
    static inline int32_t preServerId = 0;
    static inline int32_t prePicId = 0;
    static inline std::string preIp;
    static inline int32_t prePort = 0;
    static inline uint8_t m_sPreWorkState = 0;
    static inline uint8_t m_sPreShowState = 0;
    static inline int32_t m_sPreLv = 0;
    static inline uint8_t m_sPreGender = 0;
    static inline uint8_t m_sPreNation = 0;
    static inline uint8_t m_sPreProId = 0;

    static engine::Scene* scene();
    static LoginScene* create();
    /// Null while there is none.
    static LoginScene* getInstance();

    LoginScene();
    ~LoginScene() override;
    bool init() override;

    // The screens.

    /// Null when there is no such screen, or no login layer.
    template <typename T = engine::Node> static T* screen(Tag tag) {
        const LoginScene* layer = getInstance();
        return layer ? dynamic_cast<T*>(layer->getChildByTag(tag)) : nullptr;
    }
    // These three pass over a screen that does not exist.
    static bool isShown(Tag tag);
    static void show(Tag tag, bool visible = true);
    static void hide(Tag tag) { show(tag, false); }

    /// These editions have no use for the login menu.
    static bool editionStartsAtAccountEntry();

    /// In place of the screen that has the tag now. Null only removes that one.
    void setScreen(Tag tag, engine::Node* node);
    /// Hides all the screens but the recommended servers.
    void reset();
    /// Shows the first screen that suits the channel and the saved login.
    void showCover();
    /// Shows the login menu in a channel with its own login, else the account entry.
    void returnToLogin();
    /// The registration screen, in place of any other. `tw` is kept with it.
    void addRegistration(bool tw);
    /// Hides `returnTo`, the screen that the registration's close button leads back to, and shows the
    /// registration screen that has been added.
    void openRegistration(Tag returnTo);
    /// False when the list cannot be built, which leaves the screens as they are.
    bool changeToServerList();
    void changeToRecomList();
    /// Fills the zoned list's servers from the text, and takes the saved login's server from it.
    static void parserServerList(const std::string& text);
    /// Takes newer states into the zoned list's servers: 0 nothing changed, 1 a state did, 2 a record
    /// matched no known server.
    static uint8_t refreshServerList(const std::string& text);
    void showQueueInfo(int32_t position, int32_t time);
    /// Asks whether to leave the application.
    void exitGame();

    engine::Sprite* getBackImgNode() const { return background_; }
    TopMessage* getTopMessage();
    void closeTopMessage();
    PopUpNode* getPopUpNode() override;

    // The road.

    /// Accounts log in over the game socket.
    static bool logsInOverSocket();
    /// Accounts log in at the account service. A build of any other login type logs in through neither.
    static bool logsInAtAccountService();
    /// Logs in with what the login record holds for that account type.
    static void loginServer(int8_t type);
    static void loginSeverSdk(int8_t type, const std::string& uid, const std::string& token,
                              const std::string& extension);
    /// By the channel's suffix in the name; `kTypeFromAccount` for an empty one.
    static int8_t getAccontType(std::string_view account);
    /// Where `pattern` first occurs in `text` at or after `start`, or -1. Both count from 1.
    static int mystrstr(std::string_view text, std::string_view pattern, int start = 1);
    /// The name by which the servers of this edition know the player.
    static const std::string& serverAccount();
    /// The string value of `key` in a flat JSON text without blanks, into `out`: 0 found, -1 for an empty
    /// text, -2 when the key is not there.
    static int get_json_data(std::string_view text, std::string_view key, std::string& out);
    static void UCAccountVerification(const std::string& account, const std::string& accountPassword);

    /// Connects to the chosen game server and shows it the account service's signature. The connection
    /// always greets with 0: `value` is taken and not used.
    static void reconnect(const std::string& host, uint16_t port, uint32_t value);
    /// Tells the SDK of the traditional-Chinese editions which server was chosen. Nothing in the others.
    static void InitVeltraServer(int32_t picId);
    /// Asks to enter the game with the login record's role, under the name that the edition's servers know
    /// the account by (`serverAccount`), or under the one given.
    static void enterGame() { enterGame(serverAccount()); }
    static void enterGame(const std::string& account);
    static void saveLoginData();
    static void getGameInitData();

    /// Starts the offline prologue.
    void inSingleMode(uint8_t race, uint8_t gender, uint8_t profession);
    void checkSingleMode(uint8_t, uint8_t, uint8_t) {}

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;
    void visit() override;
    void keyBackClicked() override { exitGame(); }
    void keyMenuClicked() override { exitGame(); }

    void processPacket(NetPackage& package) override;
    std::vector<MessageType> ownTypes() const override;
    void processHttpPacket(const HttpResponsetPacket& packet) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void overTimeResult() override;

    void onCreateSurface(ui::UESurfaceNode*) override {}
    void onTouchFromUEDecode(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    void onDestorySurface(ui::UESurfaceNode*) override {}

private:
    // LoginScene.cpp
    static void readSavedLogin();
    void addVersionLabel();
    void recoverFromRoleList();
    void doFastEnterGame();
    void onConnectionLost(int code);
    TextId connectionLostText(int code) const;
    bool showServerList(engine::Node* list);
    void hideAccountScreens();

    // LoginSceneProtocol.cpp
    struct OwnMessage {
        MessageType type;
        void (*handle)(LoginScene& scene, NetPackage& package);
    };
    /// What `processPacket` handles; it passes nothing on.
    static const OwnMessage kOwnMessages[];

    /// The net wait, whose time-out the live layer hears of. No seconds is the default time.
    static void waitFor(MessageType reply, int32_t seconds = 0);
    void onLoginReply(NetPackage& package);
    void onLoginRefused(NetPackage& package);
    void serverListProcess(NetPackage& package);
    void onRegistered(NetPackage& package);
    void logInToNewAccount();
    void onLineSwitch(NetPackage& package);
    void onValidation(const NetPackage& package);
    void onRoleList(NetPackage& package);
    void onRoleListRefused(NetPackage& package);
    void onRoleCreated(NetPackage& package);
    /// Reads the list and puts it in place of the last one. A short list changes nothing.
    void rolesProcess(NetPackage& package);
    void joinQueue(NetPackage& package);
    void onEnterReply(NetPackage& package);
    void onMapEntry(NetPackage& package);
    static engine::Node* queueHost();

    // LoginSceneAccountService.cpp
    void onAccountLogin(const std::string& xml);
    void parserLogin(const std::string& xml);
    void onAccountRegistered(const AccountServiceReply& reply);
    void onServerListRefreshed(const AccountServiceReply& reply);

    engine::Sprite* background_ = nullptr;
    /// The layer was opened for the role list, and shows nothing until that comes.
    bool awaitsRoleList_ = false;
    // Why the server is about to close the connection.
    bool kickedFlag_ = false;
    bool replacedFlag_ = false;
    /// The queue panel last shown, whose button leaves the queue. Null until one is shown.
    engine::Ref<ui::UESurfaceNode> queueSurface_;
};

} // namespace quivane
