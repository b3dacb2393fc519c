#pragma once

// The application's first scene. It asks whether the service is open and whether the application must be
// updated, then has the package list fetched, and goes on to the download scene or to the login scene.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/net/DataProcess.h"
#include "Classes/net/NetListeners.h"
#include "Classes/pay/SdkBridges.h"
#include "Classes/update/StartUpLayer.h"
#include "Classes/update/check/ServerStateInfo.h"
#include "Classes/update/check/UpdateController.h"

namespace quivane {

class NoticeBoard;

class UpdateScene final : public StartUpLayer,
                          public DataProcess,
                          public WaitingListener,
                          public Sdk2GameBridge_Update,
                          public OpenInstance<UpdateScene> {
public:
    static engine::Scene* scene();
    static UpdateScene* create();
    /// `instance`: null while there is none.
    static UpdateScene* getInstance() { return openInstance(); }

    UpdateScene();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    /// The shell is done with an update of the application, whatever the result: checks again.
    void updateFinish(int result);
    /// The player has read the notice, closing it by either of its buttons, which lead on alike.
    void closeNoticeBoard(bool closedByCross);

    /// Also applies the download settings that the reply carries.
    static ServerStateInfo parserServerState(const std::string& body) {
        return quivane::parserServerState(body);
    }

    void processPacket(NetPackage& package) override;
    void processHttpPacket(const HttpResponsetPacket& packet) override;
    void overTimeResult() override;
    void updateFinishSdk() override { readyToChangeScene(); }
    void forceUpdateCancelSdk() override { exitGame(); }

private:
    void addVersion();
    void checkUpdate();
    void waitForAnswer();
    void onServerState();
    void showNoticeBoard();
    void doUpdate();
    void offerUpdate(int32_t update);
    void showCheckInfo(UpdateKind kind);
    void showRefusal(const std::string& reason);
    void showServiceClosed();
    void showConnectionBox();
    void onConnectionLost();
    void readyToChangeScene() { ready_ = true; }
    void pollDownloadManager();
    void stopPolling();
    void askToFetchListAgain();

    NoticeBoard* noticeBoard_ = nullptr;
    ServerStateInfo state_;
    std::string updateAddress_;
    /// The next service state answers a check, and is not just a refresh of the notice board.
    bool checking_ = false;
    /// The client may go on, and waits for the download manager to say where.
    bool ready_ = false;
};

} // namespace quivane
