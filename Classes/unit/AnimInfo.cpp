/*
 * Loads an animation file through a bounds-checked reader and turns its three sections into
 * modules, frames and actions. Their order is fixed: the reader walks the bytes once from front to
 * back, and cuts are checked against the modules already loaded, actions against the frames. The
 * reader remembers a fault instead of reporting it where it occurs, the loaders run on with zeros,
 * and `initWithFileName` asks once at the end and empties everything if the file was damaged.
 */
#include "Classes/unit/AnimInfo.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "quivanelab/file/FileControl.h"

namespace quivane {

/// After the first fault it gives only zeros.
class AnimInfo::Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    bool failed() const { return failed_; }

    int16_t number() {
        if (!check(rest_.size() >= sizeof(int16_t)))
            return 0;
        const int16_t value = convertBytesToShort(rest_.data());
        rest_ = rest_.subspan(sizeof(int16_t));
        return value;
    }

    // A record takes at least two bytes, so a count above the bytes left cannot be true: 5 with 4
    // bytes left fails here, before a `resize` acts on it. The bound is loose; records that still
    // run short are caught by `number`.
    size_t count() {
        const int16_t value = number();
        return check(value >= 0 && size_t(value) <= rest_.size()) ? value : 0;
    }

    // With a limit of 0 every index fails, so a cut in a file without modules marks it as damaged.
    int16_t indexBelow(size_t limit) {
        const int16_t value = number();
        return check(value >= 0 && size_t(value) < limit) ? value : 0;
    }

    /// The number of the section's records.
    size_t openSection() {
        number();
        number();
        return count();
    }

private:
    // The fault is sticky: once set, even a condition that holds gives false, which is what turns
    // all later reads into zeros.
    bool check(bool condition) {
        failed_ = failed_ || !condition;
        return !failed_;
    }

    std::span<const uint8_t> rest_;
    bool failed_ = false;
};

AnimInfo* AnimInfo::animInfoWithFile(const std::string& path) {
    const auto info = engine::makeRef<AnimInfo>();
    if (!info->initWithFileName(path))
        return nullptr;
    // The local reference lets go on return; this second count, handed to the autorelease pool,
    // keeps the object alive for the caller.
    info->retain();
    info->autorelease();
    return info;
}

bool AnimInfo::initWithFileName(const std::string& path) {
    const auto file =
        qv::FileControl::createFileControl(path, "rb", qv::FileLocation::AssetsThenWritable, false);
    if (!file)
        return false;
    content_ = file->takeFileData();
    // The reader only views the bytes, so `content_` has to keep them until the last section is
    // loaded.
    Reader reader(content_.bytes());
    loadModules(reader);
    loadFrames(reader);
    loadActs(reader);
    if (!reader.failed())
        return true;

    engine::log("damaged animation file: %s", path.c_str());
    actions_.clear();
    frames_.clear();
    modules_.clear();
    content_ = {};
    return false;
}

void AnimInfo::loadModules(Reader& reader) {
    modules_.resize(reader.openSection());
    // Braces evaluate from left to right, so the four reads fall into x, y, width and height in
    // file order.
    for (engine::Rect& module : modules_)
        module = {reader.number(), reader.number(), reader.number(), reader.number()};
}

void AnimInfo::loadFrames(Reader& reader) {
    frames_.resize(reader.openSection());
    for (Frame& frame : frames_) {
        frame.resize(reader.count());
        for (Cut& cut : frame)
            cut = {reader.indexBelow(modules_.size()), reader.number(), reader.number(),
                   getTransPara(reader.number())};
    }
}

void AnimInfo::loadActs(Reader& reader) {
    actions_.resize(reader.openSection());
    for (Action& action : actions_) {
        action.resize(reader.count());
        for (int16_t& frame : action)
            frame = reader.indexBelow(frames_.size());
    }
}

int16_t AnimInfo::convertBytesToShort(const uint8_t* bytes) {
    // The low byte comes first and the cast restores the sign: FE FF gives 65534, which becomes
    // -2.
    return int16_t(bytes[0] | bytes[1] << 8);
}

AnimInfo::Transform AnimInfo::getTransPara(int16_t code) {
    using enum Transform;
    // The file's codes are not the enum's values, so a cast would not do: code 1 is `Mirror`,
    // whose value is 2. A code outside the table draws untransformed and does not fail the file.
    constexpr Transform kByCode[] = {None,   Mirror,  MirrorTurn180, Turn180,
                                     Turn90, Turn270, MirrorTurn90,  MirrorTurn270};
    return code >= 0 && code < std::ssize(kByCode) ? kByCode[code] : None;
}

void AnimInfo::showInLog() const {
    engine::log("modules: %zu\nframes:%zu\nacts: %zu", modules_.size(), frames_.size(), actions_.size());

    engine::log("####################show modules###################");
    for (int index = 0; const engine::Rect& module : modules_) {
        engine::log("module index : %d", index++);
        engine::log("moduls rect(%.0f,%.0f,%.0f,%.0f)", module.origin.x, module.origin.y, module.size.width,
                    module.size.height);
    }
    engine::log("####################end show modules###################");

    engine::log("####################show frame###################");
    for (int index = 0; const Frame& frame : frames_) {
        engine::log("frame index: %d", index++);
        engine::log("cut num: %zu", frame.size());
        for (const Cut& cut : frame) {
            engine::log("cut attr(module index :%d, off_x: %d, off_y: %d, trans:%d )", cut.module,
                        cut.offsetX, cut.offsetY, int(cut.transform));
        }
    }
    engine::log("####################end show frame###################");

    engine::log("####################show action###################");
    for (int index = 0; const Action& action : actions_) {
        engine::log("action index: %d", index++);
        engine::log("frame num: %zu\nframe: ", action.size());
        for (const int16_t frame : action)
            engine::log("%d", frame);
    }
    engine::log("####################end show action###################");
}

} // namespace quivane
