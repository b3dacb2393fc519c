#pragma once

// The cache of editor resources by path. It owns them and never evicts one by itself. Loading and look-ups
// are safe on any thread; resources are drawn, unloaded and destroyed on the GL thread.

#include "quivanelab/core/Locks.h"
#include "quivanelab/core/Reference.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class CellResource;

class ResourceManager {
public:
    using Holder = AtomicReference<CellResource*>;

    ResourceManager();
    /// A manager must outlive its background loads.
    virtual ~ResourceManager();

    /// The cached resource, loaded first if need be; null when that fails. `asyncHint` has no effect.
    virtual CellResource* addResource(const std::string& path, bool asyncHint);
    /// The same, but a new resource reads its pictures only at its first `reload()`.
    virtual CellResource* cacheResource(const std::string& path, bool asyncHint);
    /// Never loads.
    virtual CellResource* getResource(const std::string& path);

    /// Loads a resource that the caller owns and the cache knows nothing of. The path ends in "bin" or "xml".
    virtual std::unique_ptr<CellResource> createResource(const std::string& path, bool asyncHint,
                                                         bool deferImages);

    /// False when the path is not cached.
    virtual bool destoryResource(const std::string& path);
    virtual void destoryAll();

    virtual uint64_t getMemSize();
    /// The path under which that object is cached, or the empty text.
    virtual std::string checkResouceExist(const CellResource* resource);

    /// Loads on a worker thread, then sets the holder to the resource, or to null on failure. The holder is
    /// retained until then. Requests for one path share one load.
    virtual void loadResourceAsync(const std::string& path, Holder* holder, int priority);
    virtual bool isLoading(const std::string& path);

protected:
    /// Called just before a resource leaves the cache.
    virtual void onDestoryResource(CellResource*) {}

    /// Fills an empty resource from the file, in the form that the end of the path says. Null on failure.
    static std::unique_ptr<CellResource> load(std::unique_ptr<CellResource> resource, const std::string& path,
                                              bool asyncHint, bool deferImages);

    /// Calls `visit(path, resource)` for each cached resource, with the cache locked.
    template <typename Visit> void forEachResource(Visit visit) {
        const std::lock_guard guard(resourceLock_);
        for (const auto& [path, resource] : resources_)
            visit(path, *resource);
    }

private:
    class LoadResourceTask;

    CellResource* findOrCreate(const std::string& path, bool asyncHint, bool deferImages);
    void deliver(const std::string& path, CellResource* resource);

    // The two locks are never held together. The first is held for the whole of a load. With the trailing
    // underscore of the house style these are the cache's resourceLock, resources, loadingLock and
    // pendingLoads.
    ReentrantLock resourceLock_;
    std::map<std::string, std::unique_ptr<CellResource>> resources_;
    ReentrantLock loadingLock_;
    std::map<std::string, std::vector<Holder*>> pendingLoads_;
};

} // namespace qv
