#pragma once

// An editor resource as layouts use it. An atlas has many image sets of which a screen needs one or two, so
// each is loaded when it is first asked for and can be given up alone.

#include "quivanelab/res/CellResource.h"

namespace ui {

class UECellResource : public qv::CellResource, public std::enable_shared_from_this<UECellResource> {
public:
    /// Null unless the path ends in "xml" and the file can be read.
    static std::unique_ptr<UECellResource> createUECellResourceXML(const std::string& path);

    /// Loads only the image sets that sprites and maps draw from.
    void init(std::unique_ptr<qv::OutputLoader> loader, bool asyncHint, bool deferImages = false) override;
    qv::ITiles* getImages(const std::string& name) override;
    /// The same, for a resource that is itself shared. The last sharer of an image set gives it up, and keeps
    /// the resource alive until then.
    std::shared_ptr<qv::ITiles> shareImages(const std::string& name);

    /// An image set that sprites or maps draw from stays as long as they do, and so as long as the resource.
    void destoryTile(const qv::ITiles* tiles);
    int getTilesCount() const { return int(imagesCount()); }

private:
    std::map<std::string, std::weak_ptr<qv::ITiles>> shared_;
};

} // namespace ui
