#pragma once

// The notice that the start-up download scene shows on mobile data. It starts the download once the player
// has agreed, or the device is on Wi-Fi.

#include "Classes/app/screen/Layout.h"
#include "Classes/update/SceneBoxes.h"
#include "quivanelab/g2d/QVNode.h"

namespace quivane {

class DownloadTip final : public qv::QVNode {
public:
    /// Autoreleased; null without its layout. `sizeText` says how much there is to fetch.
    static DownloadTip* node(const std::string& sizeText);

    bool init(const std::string& sizeText);
    /// Watches for Wi-Fi, until the player has answered the question about mobile data.
    void update(float seconds) override;

private:
    void askToDownload();
    void startDownload();

    Layout layout_;
    SceneBoxes boxes_{*this};
};

} // namespace quivane
