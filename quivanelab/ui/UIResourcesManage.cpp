/*
 * Passes sprite and frame requests on to the engine; the forms that load a picture file first ask
 * `checkMemory` of the one shared instance.
 */
#include "quivanelab/ui/UIResourcesManage.h"

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace ui {

using engine::Sprite;

UIResourcesManage* UIResourcesManage::sharedResManage() {
    // Built at the first call and kept until the program ends. `destroyInstance` only assigns
    // defaults to it, so pointers handed out earlier stay valid.
    static UIResourcesManage instance;
    return &instance;
}

void UIResourcesManage::destroyInstance() {
    *sharedResManage() = {};
}

Sprite* UIResourcesManage::create(const std::string& file, bool mayRelease) {
    return sharedResManage()->checkMemory(mayRelease) ? Sprite::create(file) : nullptr;
}

Sprite* UIResourcesManage::create(const std::string& file, const engine::Rect& region, bool mayRelease) {
    return sharedResManage()->checkMemory(mayRelease) ? Sprite::create(file, region) : nullptr;
}

// The flag is ignored: this form does not go through `checkMemory`.
Sprite* UIResourcesManage::spriteWithFrameName(const std::string& name, bool) {
    return Sprite::createWithSpriteFrameName(name);
}

void UIResourcesManage::addSpriteFramesWithFile(const std::string& framesFile,
                                                const std::string& textureFile) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(framesFile, textureFile);
}

void UIResourcesManage::removeSpriteFramesFromFile(const std::string& framesFile) {
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(framesFile);
}

} // namespace ui
