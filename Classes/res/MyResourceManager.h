#pragma once

// The game's editor project, with the strategy that keeps its textures within the memory budget: a resource
// that has not been drawn for long loses them, and a drawn one gets them back when there is room.

#include "quivanelab/res/G2DStudio.h"
#include "quivanelab/res/MyResInfo.h"

#include <map>
#include <string>

namespace quivane {

class MyResourceManager : public qv::G2DStudio {
public:
    /// What `ClearByResType` selects, by the resource's path.
    enum class ResType {
        None = 0,
        Avatar = 1,
        Effect = 2,
        Scene = 3,
        Actor = 4,
        OtherParticle = 5, ///< Those of `Other` that are particle resources. Always destroyed.
        Other = 6,
    };

    /// Null when there is none and `create` is false.
    static MyResourceManager* getInstance(bool create);
    static void destroyInstance();
    ~MyResourceManager() override;

    // Both bring back the textures of a resource that had lost them.
    qv::CellResource* addResource(const std::string& path, bool asyncHint) override;
    qv::CellResource* getResource(const std::string& path) override;
    /// Makes a `ui::MyResInfo`. The path ends in ".bin" or ".xml".
    std::unique_ptr<qv::CellResource> createResource(const std::string& path, bool asyncHint,
                                                     bool deferImages) override;
    /// Keeps the effect and avatar definitions.
    void destoryAll() override;

    qv::CellResource* getActorResource(const std::string& name) override;
    qv::CellResource* getAvatarResource(const std::string& name) override;
    qv::CellResource* getEffectResource(const std::string& name) override;

    // A scene draws between these two, and what it draws reports with the next two.
    virtual void beginRender();
    virtual void endRender();
    /// Only ever raises the levels, and never takes `resident` back.
    void setResourceInfo(qv::CellResource* resource, bool resident, uint32_t level, uint32_t secondLevel);
    void onRenderResource(qv::CellResource* resource) override;

    /// Unloads the resources up to a release level that were not drawn lately.
    void releaseRes(uint32_t limit);
    /// Unloads what has been idle for too long, which is sooner the less memory is free.
    void doCleanMemStategy();
    /// Destroys the resources of a type, or else unloads those of them that were not drawn lately.
    void ClearByResType(ResType type, bool destroy);

    /// Forgets what was reported in this frame.
    static void cleanResInfo(ui::MyResInfo* info);
    void doCleanAllResInfo();

    /// Reads which saved file holds each scene's effects. The packages must be mounted.
    virtual void loadSceneList();
    /// That file for a scene number, or the empty text.
    virtual std::string getParticleFile(const std::string& name) const;

    /// Registers the project's avatar parts and effects without reading their pictures.
    virtual void initCaches();
    virtual void initCache(const std::string& listPath, const std::string& kind, const std::string& fileName);

protected:
    MyResourceManager();

    /// Run once the instance is made, for resources that the game would build into itself; it has none.
    void initEmbendResource() {}

    /// Effects drawn later must not draw from pictures that leave the cache, so they are unbound first.
    void onDestoryResource(qv::CellResource* resource) override;

    // In megabytes.
    virtual int32_t freeMemory() const;
    virtual int32_t totalMemory() const;

private:
    template <typename Visit> void forEachInfo(Visit visit);
    qv::CellResource* trackCharacter(qv::CellResource* resource);
    bool isIdle(const ui::MyResInfo& info, uint32_t frames) const;
    void unloadIdle(uint32_t levelLimit, uint32_t frames);
    bool hasRoomFor(const ui::MyResInfo& info) const;

    // The manager's sceneNames and frameCounter, with the house's trailing underscore. Its walks over the
    // cache hold the cache's resourceLock through `forEachResource`.
    std::map<int32_t, std::string> sceneNames_;
    uint32_t frameCounter_ = 0;
};

} // namespace quivane
