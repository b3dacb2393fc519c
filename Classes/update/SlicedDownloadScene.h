#pragma once

// The scene in which the player, off line, fetches the groups of packages in `UserData::downloadList`. It
// ends in the login scene, which logs the player back in.

#include "Classes/update/download/DownloadLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

class DLPartResources;
class OneByOneShow;

class SlicedDownloadScene final : public DownloadLayer {
public:
    static engine::Scene* createScene();
    static SlicedDownloadScene* create();

    SlicedDownloadScene();
    ~SlicedDownloadScene() override;
    bool init() override;
    void update(float seconds) override;

    void showUpdateEventUI(float seconds);
    void showUnzipEventUI();
    /// The overlay, until the unzipping reports.
    void waitForUnzip();

    // The picture show.

    void restartWholeSequence(engine::Node* node);
    void playMapAnimate(engine::Node* node);
    void playSpritesAction(engine::Node* node);
    void spritesActionCallback(engine::Node* node);
    engine::Action createSpriteAction();

private:
    void showDownloading(PackageDownloader&, float seconds) override { showUpdateEventUI(seconds); }
    /// Only the overlay: the unzipping shows from the next frame.
    void onUnzipStarted() override { waitForUnzip(); }
    void showUnzip() override { showUnzipEventUI(); }
    void retry() override { startManager(); }
    void startManager();

    /// Taken from the player once, so that another try fetches what the first one set out to.
    std::vector<std::string> groups_;
    std::unique_ptr<DLPartResources> manager_;
    OneByOneShow* show_ = nullptr;
};

} // namespace quivane
