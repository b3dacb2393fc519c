#pragma once

// Where screens get the sprites for their pictures. It also keeps a texture budget, which is only reported.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

namespace ui {

class UIResourcesManage {
public:
    UIResourcesManage() = default;
    virtual ~UIResourcesManage() = default;
    UIResourcesManage& operator=(const UIResourcesManage&) = default;

    static UIResourcesManage* sharedResManage();
    /// The next `sharedResManage` starts from the initial settings.
    static void destroyInstance();

    // The sprites are autoreleased, or null when the picture or frame is missing. `mayRelease` is the
    // argument of `checkMemory`.
    static engine::Sprite* create(const std::string& file, bool mayRelease = true);
    static engine::Sprite* create(const std::string& file, const engine::Rect& region,
                                  bool mayRelease = true);
    static engine::Sprite* spriteWithFrameName(const std::string& name, bool mayRelease = true);

    static void addSpriteFramesWithFile(const std::string& framesFile, const std::string& textureFile);
    static void removeSpriteFramesFromFile(const std::string& framesFile);

    /// Kept in bytes in 32 bits: a budget of 2048 MB or more wraps, which harms nothing
    /// while the budget decides nothing.
    void setMaxMemory(int megabytes) { maxMemory_ = int32_t(uint32_t(megabytes) << 20); }
    int32_t getMaxMemory() const { return maxMemory_; }
    void setReleaseProportion(int percent) { releaseProportion_ = percent; }
    int32_t getReleaseProportion() const { return releaseProportion_; }

    /// The budget is not enforced: there is always room, and nothing is ever released to make it.
    bool checkMemory(bool /*mayRelease*/) const { return true; }
    void textureManage(void*) {}

private:
    int32_t maxMemory_ = 0;
    int32_t releaseProportion_ = 0;
};

} // namespace ui
