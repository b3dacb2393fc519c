#include "Classes/update/SlicedDownloadScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/update/DLPartResources.h"
#include "Classes/update/download/DownloadProgress.h"

namespace quivane {
namespace {

constexpr float kBarFromBottom = 30;
constexpr TextId kUnzipping{TextFile::Download, 5};

} // namespace

engine::Scene* SlicedDownloadScene::createScene() {
    return sceneWith(create());
}

SlicedDownloadScene* SlicedDownloadScene::create() {
    return engine::create<SlicedDownloadScene>();
}

SlicedDownloadScene::SlicedDownloadScene()
    : DownloadLayer({.exit = 101, .noSpace = 102, .unzipError = 100, .failure = 103}) {}

SlicedDownloadScene::~SlicedDownloadScene() = default;

bool SlicedDownloadScene::init() {
    MainController::getInstance()->closeConnect();
    if (!DownloadLayer::init())
        return false;
    startManager();
    if (!checkSpace(*manager_))
        return true;
    buildDisplay(engine::create<OneByOneShow>(getContentSize(), PictureShow::kUsualTips), kBarFromBottom);
    showDownLoad(*manager_, 0);
    scheduleUpdate();
    return true;
}

void SlicedDownloadScene::startManager() {
    manager_ = std::make_unique<DLPartResources>();
    manager_->startDownLoad(MainController::userData->downloadList);
}

void SlicedDownloadScene::showUpdateEventUI(float seconds) {
    showDownLoad(*manager_, seconds);
}

void SlicedDownloadScene::waitForUnzip() {
    progress().showStage(text(kUnzipping), 0);
}

void SlicedDownloadScene::showUnzipEventUI() {
    showUnzipping(*manager_, text(kUnzipping));
}

void SlicedDownloadScene::update(float seconds) {
    if (!manager_)
        return;
    manager_->doing();
    drive(*manager_, seconds);

    if (manager_->m_bLoaded) {
        manager_.reset();
        LoginScene::sm_bFromSlicedDownloadScene = true;
        MainController::getInstance()->changeScene(GAMESTATE::Login);
    }
}

} // namespace quivane
