#pragma once

// The download manager for the groups of packages that the start-up left for later.

#include "Classes/update/packages/PackageDownloader.h"

namespace quivane {

class DLPartResources final : public PackageDownloader {
public:
    DLPartResources() : PackageDownloader(kDownloadResReadyToUnzip) {}
    ~DLPartResources() override { stopWork(); }

    /// Takes the packages of these groups from the registry, and prepares their download.
    void startDownLoad(const std::vector<std::string>& groups);
    /// Called every frame: starts the download once it is prepared.
    void doing();

private:
    /// Spares the list's name.
    void cleanFileIn(std::string group) const override;
};

} // namespace quivane
