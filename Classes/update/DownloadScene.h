#pragma once

// The start-up download scene: it takes the start-up manager through downloading, copying, unzipping and
// mounting, and then goes on to the login scene.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/update/download/DownloadLayer.h"

namespace quivane {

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

    /// The bar full, and how far the unzipping is.
    void showUnzip() override;

private:
    void retry() override;
    void showMobileDataTip();
    void startCopying();
    void showCopying();
    void destroyManager();

    /// Null once the scene has destroyed it.
    DownLoadResources* manager_ = nullptr;
    bool started_ = false;
};

} // namespace quivane
