#pragma once

// The registry of named backgrounds. Every new component starts with a copy of the one named "default".

#include <map>
#include <memory>
#include <string>

namespace qv {

class UICompoment;
class UILayerRect;

class UILayerRectManager {
public:
    /// The manager that was constructed last and still lives, or else a plain one.
    static UILayerRectManager* getInstance();

    UILayerRectManager();
    virtual ~UILayerRectManager();
    UILayerRectManager(const UILayerRectManager&) = delete;
    UILayerRectManager& operator=(const UILayerRectManager&) = delete;

    /// Replaces what the name stood for, and frees that: the registry owns what it holds, and a background
    /// left to nobody would never be freed.
    virtual UILayerRect* addRect(const std::string& name, std::unique_ptr<UILayerRect> rect);
    virtual UILayerRect* getRect(const std::string& name) const;
    virtual bool destoryRect(const std::string& name);
    virtual void destoryAll();
    virtual std::unique_ptr<UILayerRect> getDefaultRect(UICompoment* component) const;

private:
    static inline UILayerRectManager* pInstance = nullptr;

    std::map<std::string, std::unique_ptr<UILayerRect>> rects_;
};

} // namespace qv
