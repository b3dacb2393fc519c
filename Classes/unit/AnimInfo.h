#pragma once

// A small animation file: rectangles of one texture (modules), frames made of placed modules (cuts), and
// actions made of frames. Each of the three sections is 4 unread bytes, a count and its records; every
// number is a little-endian int16.

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "quivanelab/core/io/FileData.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quivane {

class AnimInfo : public engine::Object {
public:
    enum class Transform : int16_t {
        None = 0,
        MirrorTurn180 = 1,
        Mirror = 2,
        Turn180 = 3,
        MirrorTurn270 = 4,
        Turn90 = 5,
        Turn270 = 6,
        MirrorTurn90 = 7,
    };

    struct Cut {
        int16_t module;
        int16_t offsetX;
        int16_t offsetY; ///< Downward.
        Transform transform;
    };

    using Frame = std::vector<Cut>;
    using Action = std::vector<int16_t>;

    /// Autoreleased; null when `initWithFileName` fails.
    static AnimInfo* animInfoWithFile(const std::string& path);

    /// Looks among the assets, then under the writable root. Fails for a file that is missing, cut short or
    /// refers to a module or frame that it lacks, so every index of one that was read is safe to follow.
    bool initWithFileName(const std::string& path);

    static int16_t convertBytesToShort(const uint8_t* bytes);
    /// What a file's transform code means.
    static Transform getTransPara(int16_t code);

    int getActNum() const { return int(actions_.size()); }
    const std::vector<engine::Rect>& getModules() const { return modules_; }
    const std::vector<Frame>& getFrames() const { return frames_; }
    const std::vector<Action>& getActions() const { return actions_; }

    void showInLog() const;

private:
    class Reader;

    void loadModules(Reader& reader);
    void loadFrames(Reader& reader);
    void loadActs(Reader& reader);

    qv::FileData content_; ///< The file as it was read.
    std::vector<engine::Rect> modules_;
    std::vector<Frame> frames_;
    std::vector<Action> actions_;
};

} // namespace quivane
