#pragma once

// The registry of named backgrounds. Every new component starts with a copy of the one named "default".

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class UICompoment;
class UILayerRect;

class UILayerRectManager {
public:
    /// The manager that was constructed last, until a manager is destroyed; after that, a new plain one.
    static UILayerRectManager* getInstance();

    UILayerRectManager();
    virtual ~UILayerRectManager();
    UILayerRectManager(const UILayerRectManager&) = delete;
    UILayerRectManager& operator=(const UILayerRectManager&) = delete;

    /// Replaces what the name stood for. The replaced background is not freed: whoever took it from
    /// `getRect` may still draw it. The registry keeps it until its own end.
    virtual UILayerRect* addRect(const std::string& name, std::unique_ptr<UILayerRect> rect);
    virtual UILayerRect* getRect(const std::string& name) const;
    virtual bool destoryRect(const std::string& name);
    virtual void destoryAll();
    virtual std::unique_ptr<UILayerRect> getDefaultRect(UICompoment* component) const;

private:
    static inline UILayerRectManager* pInstance = nullptr;

    std::map<std::string, std::unique_ptr<UILayerRect>> rects_;
    std::vector<std::unique_ptr<UILayerRect>> replaced_;
};

} // namespace qv
