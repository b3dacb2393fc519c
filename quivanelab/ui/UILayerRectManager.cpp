#include "quivanelab/ui/UILayerRectManager.h"

#include "quivanelab/ui/UILayerRect.h"

namespace qv {

UILayerRectManager* UILayerRectManager::getInstance() {
    if (!pInstance) {
        // A new one each time none lives. They are kept and never destroyed: their pictures could not be
        // freed once the GL context is gone.
        static auto* const plains = new std::vector<std::unique_ptr<UILayerRectManager>>;
        plains->push_back(std::make_unique<UILayerRectManager>());
    }
    return pInstance;
}

UILayerRectManager::UILayerRectManager() {
    pInstance = this;
}

UILayerRectManager::~UILayerRectManager() {
    pInstance = nullptr;
}

UILayerRect* UILayerRectManager::addRect(const std::string& name, std::unique_ptr<UILayerRect> rect) {
    std::unique_ptr<UILayerRect>& entry = rects_[name];
    if (entry && entry.get() == rect.get())
        return rect.release(); // Added again: it is already ours.
    if (entry)
        replaced_.push_back(std::move(entry));
    entry = std::move(rect);
    return entry.get();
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
