#pragma once

// What a download scene shows while the player waits, over and over: the map's animation with the tips
// rolling beneath it, and then six pictures in turn. For a layer whose y grows downward.

#include "Classes/app/Text.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class DownloadAside;

class PictureShow final : public engine::Node {
public:
    static constexpr size_t kPictureCount = 6;
    /// When each picture begins to fade in, in seconds from the end of the animation. Each is seen for 8.
    using Timetable = std::array<float, kPictureCount>;
    static constexpr Timetable kCrossFading{1, 7, 14, 21, 28, 35};
    static constexpr Timetable kOneByOne{0, 8, 16, 24, 32, 40};

    /// A run of texts with consecutive ids.
    struct Tips {
        TextId first;
        int count;
    };
    static constexpr Tips kUsualTips{{TextFile::LoadingRes, 1}, 5};

    PictureShow(engine::Size screen, const Timetable& timetable, Tips tips);

private:
    void addAnimation(engine::Point centre);
    void addPictures(engine::Point centre);
    void addTips(engine::Size screen, Tips tips);
    void restart();
    void playPictures();

    Timetable timetable_;
    ui::SimpleAnimat* animation_ = nullptr;
    std::vector<engine::Node*> pictures_;
    DownloadAside* tips_ = nullptr;
};

} // namespace quivane
