#pragma once

// The registry of package groups: which are mounted whole, and what the others would cost to fetch. The
// download managers fill it as they mount, on the worker that mounts while a download scene waits for it, and
// it is never emptied. Otherwise GL thread only.

#include "Classes/update/packages/DLoadData.h"

#include <atomic>
#include <deque>
#include <map>
#include <vector>

namespace quivane {

/// The packages of one group.
class PartResourceData {
public:
    /// Of a package that is held already, only `loaded` is taken.
    void addDLData(qv::DLoadData package);
    /// Null when no package has that archive.
    qv::DLoadData* getDLData(const std::string& zipPath);
    /// The group is finished when all its packages are loaded.
    void resetResult();

    std::string name;
    bool m_bFinished = false;
    std::deque<qv::DLoadData> packages;
};

class ResourceData {
public:
    static ResourceData* getInstnce();

    /// Whether every package is fetched at the start, rather than some from inside the game.
    static void setISDownLoadAll(bool all) { m_bNeedDownloadAll = all; }
    static bool IsNeedDownloadAll() { return m_bNeedDownloadAll; }

    /// Records an attempt to mount. The groups' flags are provisional until `refreshData`.
    void addResourceData(qv::DLoadData package, bool loaded);
    void refreshData();

    // A group that is not held is unfinished, has no packages, and cannot be finished.

    void finishDownLoad(const std::string& group);
    bool isFinishDownLoad(const std::string& group);
    PartResourceData* getResourceData(const std::string& group);
    std::vector<const qv::DLoadData*> getDownLoadRes(const std::string& group);
    /// The bytes of all archives of these groups, whether their packages are loaded or not.
    int64_t needDownloadFileSize(const std::vector<std::string>& groups);

private:
    /// The download's workers read it.
    static inline std::atomic<bool> m_bNeedDownloadAll = true;

    std::map<std::string, PartResourceData> groups_;
};

} // namespace quivane
