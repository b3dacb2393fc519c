/*
 * Downloads chosen package groups in two stages: startDownLoad collects their packages and
 * prepares folders and files, then doing, polled afterwards, starts the transfer when the event
 * reaches kDownloadResListReady.
 */
#include "Classes/update/DLPartResources.h"

#include "Classes/update/ResourceData.h"
#include "Classes/update/packages/DownloadFolder.h"

namespace quivane {

void DLPartResources::startDownLoad(const std::vector<std::string>& groups) {
    PackageList list;
    for (const std::string& group : groups) {
        for (const qv::DLoadData* package : ResourceData::getInstnce()->getDownLoadRes(group))
            list.push_back(*package);
    }
    // Must precede the clean-up, since cleanFileIn hands packages() on as the list to go by.
    takePackages(std::move(list));
    for (const std::string& group : groups) {
        cleanFileIn(group);
        download_folder::createDir(download_folder::groupDir(group));
    }
    initDownLoadFile();
}

void DLPartResources::cleanFileIn(std::string group) const {
    download_folder::cleanFileIn(group, packages(), download_folder::kListName);
}

void DLPartResources::doing() {
    if (getDownLoadEvent() == kDownloadResListReady)
        startDownloadRes();
}

} // namespace quivane
