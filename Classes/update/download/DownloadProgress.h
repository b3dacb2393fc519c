#pragma once

// The progress area of a download scene: the bar, the figures round it, and the spinner of the stages that
// follow the download. For a layer whose y grows downward.

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class LabelTTF;
class ProgressTimer;
} // namespace engine

namespace quivane {

class TextShow;

class DownloadProgress final : public engine::Node {
public:
    struct Figures {
        /// From 0 to 1.
        float progress = 0;
        int64_t downloadedBytes = 0;
        int64_t totalBytes = 0;
        int secondsLeft = 0;
    };

    /// The file line sits above the figures, for a scene that has one.
    DownloadProgress(engine::Size screen, float barFromBottom, bool fileLine);

    /// The texts round the bar, which the owner adds beneath the tips; the bar itself goes above them.
    engine::Node* figures() const { return figures_.get(); }

    /// Also looks up the speed and the kind of network.
    void showDownSchedule(const Figures& figures);
    /// The line above the figures; an empty message clears it.
    void showCurDownSchedule(const std::string& message, float fraction);
    /// The kind of network, in red on mobile data; true on mobile data.
    bool showNetworkLine();

    /// Hides the figures, fills the bar and writes `message` on it, and shows a spinner round `percent`.
    void showStage(const std::string& message, int percent);
    // The same, step by step.
    /// The spinner, made once, with that text.
    void showSpinner(const std::string& text);
    void setBarText(const std::string& text);
    /// Hides the figures and fills the bar.
    void fillBar();
    void showStagePercent(int percent);
    /// Back to the figures.
    void endStage();
    void removeStar();

private:
    /// Rich text that is laid out anew only when it changes.
    struct RichLine {
        TextShow* view = nullptr;
        std::string markup;

        void show(std::string newMarkup);
    };

    void buildBar(float y);
    void buildFigures(bool fileLine);
    RichLine addRichLine(float fromCentre);
    void setProgress(float progress);

    engine::Size screen_;
    engine::Size barSize_;
    engine::ProgressTimer* fill_ = nullptr;
    engine::Node* star_ = nullptr;
    engine::LabelTTF* percentLabel_ = nullptr;
    engine::LabelTTF* sizeLabel_ = nullptr;

    /// Holds what follows it.
    engine::Ref<engine::Node> figures_;
    RichLine timeLeft_;
    RichLine speed_;
    RichLine network_;
    engine::LabelTTF* mobileWarning_ = nullptr;
    /// Null without one.
    engine::LabelTTF* fileLine_ = nullptr;

    // Null outside a stage.
    engine::Ref<engine::Node> spinner_;
    engine::LabelTTF* stageLabel_ = nullptr;
};

} // namespace quivane
