#pragma once

// The start-up download scene: it takes the start-up manager through downloading, copying, unzipping and
// mounting, and then goes on to the login scene.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/update/download/DownloadLayer.h"

namespace quivane {

class CrossFadingShow;
class DownLoadResources;

class DownloadScene final : public DownloadLayer, public OpenInstance<DownloadScene> {
public:
    static engine::Scene* scene();
    static DownloadScene* create();
    /// `instance`: null while there is none.
    static DownloadScene* getInstance() { return openInstance(); }

    DownloadScene();
    ~DownloadScene() override;
    bool init() override;
    void onExit() override;
    void update(float seconds) override;

    /// On mobile data this waits for the player's consent.
    void startDownload();

    // The stages as they are shown, once the download has started.

    void showDownLoad(float seconds);
    /// The flag is not used.
    void showDownSchedule(float progress, bool);
    void showCurDownSchedule(const std::string& message, float fraction);
    /// The bar full, and how far the unzipping is.
    void showUnzip() override;
    void showCopying();

    // The picture show, once the download has started.

    void restartAnimPlay(engine::Node* node);
    void restartAnimPlay2();
    void preAnim1(engine::Node* node);
    void postAnim1(engine::Node* node);

private:
    void retry() override;
    void showDownloading(PackageDownloader&, float seconds) override { showDownLoad(seconds); }
    void showMobileDataTip();
    void startCopying();
    void destroyManager();

    /// Null once the scene has destroyed it.
    DownLoadResources* manager_ = nullptr;
    bool started_ = false;
    CrossFadingShow* show_ = nullptr;
};

} // namespace quivane
