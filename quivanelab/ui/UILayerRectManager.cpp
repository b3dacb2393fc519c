#include "quivanelab/ui/UILayerRectManager.h"

#include "quivanelab/ui/UILayerRect.h"

namespace qv {

UILayerRectManager* UILayerRectManager::getInstance() {
    if (!pInstance) {
        // Never destroyed: its pictures could not be freed once the GL context is gone.
        static auto* const plain = new UILayerRectManager;
        pInstance = plain;
    }
    return pInstance;
}

UILayerRectManager::UILayerRectManager() {
    pInstance = this;
}

UILayerRectManager::~UILayerRectManager() {
    if (pInstance == this)
        pInstance = nullptr;
}

UILayerRect* UILayerRectManager::addRect(const std::string& name, std::unique_ptr<UILayerRect> rect) {
    return (rects_[name] = std::move(rect)).get();
}

UILayerRect* UILayerRectManager::getRect(const std::string& name) const {
    const auto found = rects_.find(name);
    return found == rects_.end() ? nullptr : found->second.get();
}

bool UILayerRectManager::destoryRect(const std::string& name) {
    return rects_.erase(name) > 0;
}

void UILayerRectManager::destoryAll() {
    rects_.clear();
}

std::unique_ptr<UILayerRect> UILayerRectManager::getDefaultRect(UICompoment*) const {
    const UILayerRect* rect = getRect("default");
    return rect ? rect->copy() : nullptr;
}

} // namespace qv
