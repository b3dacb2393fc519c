/*
 * Finds resources by path and loads them on a miss, in the calling thread or through a queued
 * task. Background requests gather their holders in pendingLoads_; the task loads through
 * addResource(), and its destructor passes the result to them by deliver(). Cache and pending list
 * each have their own lock.
 */
#include "quivanelab/res/ResourceManager.h"

#include "engine/base/Log.h"
#include "quivanelab/core/TaskManager.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/Lookup.h"

namespace qv {

class ResourceManager::LoadResourceTask final : public Runnable {
public:
    LoadResourceTask(ResourceManager& manager, std::string path)
        : manager_(manager), path_(std::move(path)) {}

    /// Delivers here, so that a task that could not be queued or was withdrawn also ends its load: its
    /// holders learn of the failure with null and are released, and the next request for the path starts a
    /// new load, where a load left pending would keep its holders forever and block the path for good.
    ~LoadResourceTask() override { manager_.deliver(path_, resource_); }

    void run(const std::string&) override { resource_ = manager_.addResource(path_, false); }

private:
    ResourceManager& manager_;
    std::string path_;
    CellResource* resource_ = nullptr;
};

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager() = default;

CellResource* ResourceManager::addResource(const std::string& path, bool asyncHint) {
    return findOrCreate(path, asyncHint, false);
}

CellResource* ResourceManager::cacheResource(const std::string& path, bool asyncHint) {
    return findOrCreate(path, asyncHint, true);
}

CellResource* ResourceManager::getResource(const std::string& path) {
    const std::lock_guard guard(resourceLock_);
    return findIn(resources_, path);
}

// The lock spans look-up, load and insertion, so two threads asking for one new path cannot both
// load it. A cached resource is returned as it is, whatever deferImages says now. A failed load is
// not stored, so the next request tries the file again.
CellResource* ResourceManager::findOrCreate(const std::string& path, bool asyncHint, bool deferImages) {
    const std::lock_guard guard(resourceLock_);
    if (CellResource* cached = findIn(resources_, path))
        return cached;
    engine::log("### create new resource : %s\n", path.c_str());
    auto resource = createResource(path, asyncHint, deferImages);
    return resource ? (resources_[path] = std::move(resource)).get() : nullptr;
}

std::unique_ptr<CellResource> ResourceManager::createResource(const std::string& path, bool asyncHint,
                                                              bool deferImages) {
    return load(std::make_unique<CellResource>(), path, asyncHint, deferImages);
}

std::unique_ptr<CellResource> ResourceManager::load(std::unique_ptr<CellResource> resource,
                                                    const std::string& path, bool asyncHint,
                                                    bool deferImages) {
    bool loaded = false;
    // Only the last three characters decide. With any other ending nothing is read, and the empty
    // resource is freed on return.
    if (path.ends_with("bin"))
        loaded = CellResource::initCellResourceBIN(path, resource.get(), asyncHint, deferImages);
    else if (path.ends_with("xml"))
        loaded = CellResource::initCellResourceXML(path, resource.get(), asyncHint, deferImages);
    return loaded ? std::move(resource) : nullptr;
}

bool ResourceManager::destoryResource(const std::string& path) {
    std::unique_lock guard(resourceLock_);
    // extract() takes the entry out of the map, but the node keeps the object alive until this
    // method returns. The hook thus gets a live resource whose path a look-up no longer finds.
    // This method's own hold on the lock ends before destory().
    const auto entry = resources_.extract(path);
    if (!entry)
        return false;
    onDestoryResource(entry.mapped().get());
    guard.unlock();
    entry.mapped()->destory();
    return true;
}

void ResourceManager::destoryAll() {
    const std::lock_guard guard(resourceLock_);
    while (!resources_.empty()) {
        // Copied, since the key leaves the map with its entry. The qualified call bypasses
        // overrides of destoryResource(), and it locks again under the guard above, which needs a
        // reentrant lock.
        const std::string path = resources_.begin()->first;
        ResourceManager::destoryResource(path);
    }
}

uint64_t ResourceManager::getMemSize() {
    uint64_t bytes = 0;
    forEachResource(
        [&](const std::string&, const CellResource& resource) { bytes += resource.getMemSize(); });
    return bytes;
}

std::string ResourceManager::checkResouceExist(const CellResource* resource) {
    const std::lock_guard guard(resourceLock_);
    // Only addresses are compared, so the object itself is not read.
    for (const auto& [path, cached] : resources_) {
        if (cached.get() == resource)
            return path;
    }
    return {};
}

void ResourceManager::loadResourceAsync(const std::string& path, Holder* holder, int priority) {
    std::unique_lock guard(loadingLock_);
    // Only the request that creates the entry starts a task; later ones just join its list. The
    // holder is listed and retained before the task is queued, because deliver() reaches only the
    // holders it finds there.
    const auto [entry, isNew] = pendingLoads_.try_emplace(path);
    entry->second.push_back(holder);
    holder->retain();
    guard.unlock();
    if (isNew)
        TaskManager::getInstance()->executeTask(new LoadResourceTask(*this, path), path, true, priority);
}

bool ResourceManager::isLoading(const std::string& path) {
    const std::lock_guard guard(loadingLock_);
    return pendingLoads_.contains(path);
}

void ResourceManager::deliver(const std::string& path, CellResource* resource) {
    // Delivery and removal share one hold of the lock, so a request either joins in time for this
    // result or starts a new load. Each holder is set before its release, which may give up the
    // last reference.
    const std::lock_guard guard(loadingLock_);
    for (Holder* holder : pendingLoads_[path]) {
        holder->set(resource);
        holder->release();
    }
    pendingLoads_.erase(path);
}

} // namespace qv
