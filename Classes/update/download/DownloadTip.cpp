#include "Classes/update/download/DownloadTip.h"

#include "Classes/app/MainController.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/update/DownloadScene.h"
#include "Classes/update/download/DownloadTexts.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

using qv::PlatformHelper;

constexpr TextId kSizeToFetch{TextFile::LoadingRes, 22};
constexpr TextId kReallyUseMobileData{TextFile::LoadingRes, 23};

constexpr int kConfirmationBox = 1101;
constexpr int kNetworkFontSize = 20;

bool isOn(int network) {
    return PlatformHelper::getNetworkConnectedType() == network;
}

} // namespace

DownloadTip* DownloadTip::node(const std::string& sizeText) {
    return engine::create<DownloadTip>(sizeText);
}

bool DownloadTip::init(const std::string& sizeText) {
    StartUpLayer::addBackground(*this, {0, 1}, ui::UEEditDecode::getRealZeroPositon());
    if (!layout_.open(*this, "res://ui_ziyuangengxin.gui.xml"))
        return false;
    if (isOn(PlatformHelper::kNetworkMobile)) {
        layout_.setMarkup("1", networkMarkup(true, kNetworkFontSize));
        // Escaped: below a megabyte the size reads "< 1M", whose bracket would open a tag.
        layout_.setMarkup("2", text(kSizeToFetch, escapeMarkup(sizeText)));
    }
    layout_.show("b2");
    layout_.onTap("b1", {this, &DownloadTip::askToDownload});
    layout_.onTap("b2", [] { PlatformHelper::openWIFI(); });
    layout_.onTap("close", [] { MainController::getInstance()->exitGame(); });
    scheduleUpdate();
    return true;
}

void DownloadTip::update(float) {
    if (isOn(PlatformHelper::kNetworkWifi))
        startDownload();
}

void DownloadTip::askToDownload() {
    // On Wi-Fi the button starts the download at once. Left to do nothing there, it would strand a player
    // who has answered the box, as the tip then no longer watches for Wi-Fi and the button is the only way
    // on.
    if (isOn(PlatformHelper::kNetworkWifi))
        return startDownload();
    if (!isOn(PlatformHelper::kNetworkMobile))
        return;
    // Any touch on the box, a button or not, ends the watch for Wi-Fi: from then on the player decides.
    boxes_.ask(kConfirmationBox, text(kReallyUseMobileData),
               {startup_text::kYes, {this, &DownloadTip::startDownload}}, {startup_text::kNo, {}},
               [this] { unscheduleUpdate(); });
}

void DownloadTip::startDownload() {
    unscheduleUpdate();
    setVisible(false);
    if (DownloadScene* scene = DownloadScene::getInstance())
        scene->startDownload();
}

} // namespace quivane
