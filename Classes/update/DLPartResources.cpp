#include "Classes/update/DLPartResources.h"

#include "Classes/update/ResourceData.h"
#include "Classes/update/packages/DownloadFolder.h"

namespace quivane {

void DLPartResources::startDownLoad(const std::vector<std::string>& groups) {
    PackageList list;
    for (const std::string& group : groups) {
        for (const qv::DLoadData* package : ResourceData::getInstnce()->getDownLoadRes(group))
            list.push_back(*package);
        download_folder::cleanFileIn(group, list, download_folder::kListName);
        download_folder::createDir(download_folder::groupDir(group));
    }
    setPackageList(std::move(list));
    initDownLoadFile();
}

void DLPartResources::doing() {
    if (getDownLoadEvent() == kDownloadResListReady)
        startDownloadRes();
}

} // namespace quivane
