/*
 * Keeps packages by group name and tells whether a group is finished and how large its archives
 * are. Adding a package sets only a provisional flag, so refreshData has to follow the last
 * addition. Lookups go through getResourceData, which does not create a missing group.
 */
#include "Classes/update/ResourceData.h"

#include <algorithm>

namespace quivane {

void PartResourceData::addDLData(qv::DLoadData package) {
    if (qv::DLoadData* held = getDLData(package.zipPath))
        held->loaded = package.loaded;
    else
        packages.push_back(std::move(package));
}

qv::DLoadData* PartResourceData::getDLData(const std::string& zipPath) {
    const auto found = std::ranges::find(packages, zipPath, &qv::DLoadData::zipPath);
    return found == packages.end() ? nullptr : &*found;
}

void PartResourceData::resetResult() {
    // True for an empty list as well.
    m_bFinished = std::ranges::all_of(packages, &qv::DLoadData::loaded);
}

ResourceData* ResourceData::getInstnce() {
    static ResourceData instance;
    return &instance;
}

void ResourceData::addResourceData(qv::DLoadData package, bool loaded) {
    PartResourceData& group = groups_[package.group];
    group.name = package.group;
    // Here the last package decides for the group: adding loaded, not loaded, loaded leaves the
    // flag true until refreshData makes it false.
    group.m_bFinished = package.loaded = loaded;
    // Comes last, as the move empties the package whose group name is read above.
    group.addDLData(std::move(package));
}

void ResourceData::refreshData() {
    for (auto& [name, group] : groups_)
        group.resetResult();
}

void ResourceData::finishDownLoad(const std::string& group) {
    if (PartResourceData* held = getResourceData(group))
        held->m_bFinished = true;
}

bool ResourceData::isFinishDownLoad(const std::string& group) {
    const PartResourceData* held = getResourceData(group);
    return held && held->m_bFinished;
}

PartResourceData* ResourceData::getResourceData(const std::string& group) {
    const auto found = groups_.find(group);
    return found == groups_.end() ? nullptr : &found->second;
}

// The pointers lead into the registry. Appending to a deque leaves them valid; a vector in its
// place could move the packages and break them.
std::vector<const qv::DLoadData*> ResourceData::getDownLoadRes(const std::string& group) {
    std::vector<const qv::DLoadData*> packages;
    if (const PartResourceData* held = getResourceData(group)) {
        for (const qv::DLoadData& package : held->packages)
            packages.push_back(&package);
    }
    return packages;
}

int64_t ResourceData::needDownloadFileSize(const std::vector<std::string>& groups) {
    int64_t bytes = 0;
    // A group named twice is counted twice.
    for (const std::string& group : groups) {
        for (const qv::DLoadData* package : getDownLoadRes(group))
            bytes += package->zipSize;
    }
    return bytes;
}

} // namespace quivane
