/*
 * Downloads the chosen package groups with a manager that the scene itself owns. Creation closes
 * the connection, copies the group list, starts the manager and builds the display. Each update
 * then works the manager, lets the base class show the stage, and goes to the login scene once
 * everything is loaded. A retry puts a fresh manager in place for the same groups.
 */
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

// Defined here because the header only declares DLPartResources, and unique_ptr needs the complete
// type to delete it.
SlicedDownloadScene::~SlicedDownloadScene() = default;

bool SlicedDownloadScene::init() {
    MainController::getInstance()->closeConnect();
    if (!DownloadLayer::init())
        return false;
    groups_ = MainController::userData->downloadList;
    startManager();
    // Needs the manager, so it follows startManager. On failure the scene still stands, but show_
    // stays null and update is not scheduled, so doing is not called.
    if (!checkSpace(*manager_))
        return true;
    show_ = engine::create<OneByOneShow>(getContentSize(), PictureShow::kUsualTips);
    buildDisplay(show_, kBarFromBottom, false);
    progress().showNetworkLine();
    scheduleUpdate();
    return true;
}

void SlicedDownloadScene::startManager() {
    // The old one first: it takes the HTTP client along.
    manager_.reset();
    manager_ = std::make_unique<DLPartResources>();
    manager_->startDownLoad(groups_);
}

void SlicedDownloadScene::showUpdateEventUI(float seconds) {
    if (manager_)
        showDownSchedule(*manager_, manager_->downloadPercent(seconds));
}

void SlicedDownloadScene::waitForUnzip() {
    progress().showSpinner(" ");
    progress().setBarText(text(kUnzipping));
}

void SlicedDownloadScene::showUnzipEventUI() {
    if (!manager_)
        return;
    progress().fillBar();
    progress().removeStar();
    progress().showStagePercent(manager_->getUnzipPercent());
}

void SlicedDownloadScene::restartWholeSequence(engine::Node* node) {
    if (show_)
        show_->restartWholeSequence(node);
}

void SlicedDownloadScene::playMapAnimate(engine::Node* node) {
    if (show_)
        show_->playMapAnimate(node);
}

void SlicedDownloadScene::playSpritesAction(engine::Node* node) {
    if (show_)
        show_->playSpritesAction(node);
}

void SlicedDownloadScene::spritesActionCallback(engine::Node* node) {
    if (show_)
        show_->spritesActionCallback(node);
}

// An empty action when there is no picture show.
engine::Action SlicedDownloadScene::createSpriteAction() {
    return show_ ? show_->createSpriteAction() : engine::Action();
}

void SlicedDownloadScene::update(float seconds) {
    if (!manager_)
        return;
    manager_->doing();
    drive(*manager_, seconds);

    if (manager_->m_bLoaded) {
        // With the manager gone, a further update returns at once and cannot change the scene
        // again.
        manager_.reset();
        // Set before the change, so that the login scene finds it from the start.
        LoginScene::sm_bFromSlicedDownloadScene = true;
        MainController::getInstance()->changeScene(GAMESTATE::Login);
    }
}

} // namespace quivane
