#include "Classes/update/download/DownloadProgress.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/update/download/DownloadTexts.h"
#include "engine/sprite/ProgressTimer.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

using ui::UIResourcesManage;

constexpr TextId kMobileWarning{TextFile::LoadingRes, 28};

constexpr char kFont[] = "Arial";
constexpr float kFontSize = 16;
constexpr float kFileLineFontSize = 18;

constexpr float kSizeLabelX = -55;
constexpr float kStarFromBottom = 20;
constexpr float kFiguresFromBottom = 65;
constexpr float kFileLineFromBottom = 92;
constexpr float kSpinnerAboveBar = 100;
constexpr float kWarningAboveCentre = 190;
// From the centre.
constexpr float kNetworkX = -320;
constexpr float kSpeedX = -80;
constexpr float kTimeLeftX = 160;

constexpr int32_t kForEver = 10'000'000;

template <typename T> T* addAt(engine::Node& parent, T* child, engine::Point position) {
    if (child) {
        child->setPosition(position);
        parent.addChild(child);
    }
    return child;
}

void addAtCorner(engine::Node& parent, engine::Node* child) {
    if (addAt(parent, child, {0, 0}))
        child->setAnchorPoint({0, 0});
}

} // namespace

DownloadProgress::DownloadProgress(engine::Size screen, float barFromBottom, bool fileLine)
    : screen_(screen) {
    buildBar(screen.height - barFromBottom);
    buildFigures(fileLine);
    star_ = addAt(*this, loopingAnimation("res://load/jinduxingxing/output/effect.xml", "star"),
                  {0, screen.height - kStarFromBottom});
    setProgress(0);
}

void DownloadProgress::buildBar(float y) {
    engine::Node* bar = uprightSprite("res://fonts/20.png");
    if (!bar)
        bar = upright(Node::create());
    addAt(*this, bar, {screen_.width / 2, y});
    barSize_ = bar->getContentSize();

    fill_ = engine::ProgressTimer::create(UIResourcesManage::create("res://fonts/21.png"));
    fill_->setType(engine::ProgressTimer::Type::BarFromLeft);
    addAtCorner(*bar, fill_);
    addAtCorner(*bar, UIResourcesManage::create("res://fonts/22.png"));

    const float middle = barSize_.height / 2;
    percentLabel_ =
        addAt(*bar, outlinedLabel(" ", kFontSize, rgb::kWhite, kFont), {barSize_.width / 2, middle});
    sizeLabel_ = addAt(*bar, uprightLabel(" ", kFontSize, rgb::kWhite, kFont), {kSizeLabelX, middle});
    // Inside the bar y grows upward again.
    percentLabel_->setScaleY(1);
    sizeLabel_->setScaleY(1);
}

void DownloadProgress::buildFigures(bool fileLine) {
    figures_ = Node::create();
    figures_->setPosition(screen_.width / 2, 0);
    network_ = addRichLine(kNetworkX);
    speed_ = addRichLine(kSpeedX);
    timeLeft_ = addRichLine(kTimeLeftX);
    mobileWarning_ = addAt(*figures_, uprightLabel(text(kMobileWarning), kFontSize, rgb::kRed, kFont),
                           {0, screen_.height / 2 - kWarningAboveCentre});
    mobileWarning_->setVisible(false);
    if (fileLine) {
        fileLine_ = addAt(*figures_, uprightLabel("", kFileLineFontSize, rgb::kWhite, kFont),
                          {0, screen_.height - kFileLineFromBottom});
    }
}

DownloadProgress::RichLine DownloadProgress::addRichLine(float fromCentre) {
    TextShow* view = TextShow::node(int(screen_.width / 2));
    return {addAt(*figures_, view, {fromCentre, screen_.height - kFiguresFromBottom}), {}};
}

void DownloadProgress::RichLine::show(std::string newMarkup) {
    if (newMarkup == markup)
        return;
    markup = std::move(newMarkup);
    view->clearText();
    view->addText(markup, qv::TextAnchor::Left);
}

void DownloadProgress::setProgress(float progress) {
    fill_->setPercentage(100 * progress);
    if (star_)
        star_->setPositionX(screen_.width / 2 + fill_->getContentSize().width * (progress - 0.5f));
}

void DownloadProgress::showDownSchedule(const Figures& figures) {
    setProgress(figures.progress);
    percentLabel_->setString(qv::stringFormat("{0%.2f}%", 100.0 * figures.progress));
    sizeLabel_->setString(qv::stringFormat("{0%d}M/{1%d}M", figures.downloadedBytes / kMegabyte,
                                           figures.totalBytes / kMegabyte));
    timeLeft_.show(timeLeftMarkup(figures.secondsLeft));
    speed_.show(speedMarkup(qv::NHttpClient::getInstance()->getDownloadSpeed()));
    mobileWarning_->setVisible(showNetworkLine());
}

bool DownloadProgress::showNetworkLine() {
    const bool mobileData =
        qv::PlatformHelper::getNetworkConnectedType() == qv::PlatformHelper::kNetworkMobile;
    network_.show(networkMarkup(mobileData));
    return mobileData;
}

void DownloadProgress::showCurDownSchedule(const std::string& message, float fraction) {
    if (!fileLine_)
        return;
    fileLine_->setString(message.empty() ? ""
                                         : qv::stringFormat("{0%s}: {1%.2f}%", message, 100.0 * fraction));
}

void DownloadProgress::showSpinner(const std::string& text) {
    if (spinner_)
        return;
    TopMessage* overlay = TopMessage::node();
    overlay->setShowPosition(0, 0);
    spinner_ =
        addAt(*this, overlay, {screen_.width / 2, screen_.height - barSize_.height - kSpinnerAboveBar});
    stageLabel_ = addAt(*overlay, outlinedLabel(text, kFontSize), {0, 0});
    overlay->setNetWaiting(nullptr, kForEver);
}

void DownloadProgress::setBarText(const std::string& text) {
    percentLabel_->setString(text);
}

void DownloadProgress::fillBar() {
    figures_->setVisible(false);
    sizeLabel_->setVisible(false);
    fill_->setPercentage(100);
}

void DownloadProgress::showStagePercent(int percent) {
    if (stageLabel_)
        stageLabel_->setString(std::to_string(percent) + "%");
}

void DownloadProgress::showStage(const std::string& message, int percent) {
    showSpinner("0");
    fillBar();
    setBarText(message);
    showStagePercent(percent);
}

void DownloadProgress::endStage() {
    if (spinner_)
        spinner_->removeFromParent();
    spinner_ = nullptr;
    stageLabel_ = nullptr;
    figures_->setVisible(true);
    sizeLabel_->setVisible(true);
}

void DownloadProgress::removeStar() {
    if (star_)
        std::exchange(star_, nullptr)->removeFromParent();
}

} // namespace quivane
