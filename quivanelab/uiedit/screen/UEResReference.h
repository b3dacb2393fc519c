#pragma once

// The record of one resource of the layouts and of who holds it: open screens, and elements that were built
// outside any screen (`UILayerRectUEEx`, `UILayerImageUEEx`), which go by virtual ids. The pictures that are
// handed out share the resource with the record, so nothing is freed while it is still drawn.

#include "quivanelab/ui/SharedImage.h"

#include <cstdint>
#include <set>

namespace qv {
class CellResource;
class ITiles;
} // namespace qv

namespace ui {

class UESurfaceNode;

enum class tUEResType { Image = 1, Cell = 2, CellTiles = 3 };

class UEResReference {
public:
    /// The kind says which members count. The image or the tiles are null when they could not be loaded.
    /// A record is made with all of its resources at once, so there is no `pushResource` to append them one
    /// by one afterwards, and a record is looked up by the whole of it.
    struct Resource {
        tUEResType kind;
        qv::SharedImage image{};
        std::shared_ptr<qv::CellResource> cell{};
        std::shared_ptr<qv::ITiles> tiles{};

        bool operator==(const Resource&) const = default;
    };

    explicit UEResReference(Resource resource) : resource_(std::move(resource)) {}

    const Resource& getResource() const { return resource_; }
    int holderCount() const { return int(surfaces_.size() + virtualIds_.size()); }

    void addReference(const UESurfaceNode* surface) { surfaces_.insert(surface); }
    void addReference(int32_t id) { virtualIds_.insert(id); }
    /// The number of holders that are left, or -1 when this was none of them.
    int removeReference(const UESurfaceNode* surface) {
        return surfaces_.erase(surface) ? holderCount() : -1;
    }
    int removeReference(int32_t id) { return virtualIds_.erase(id) ? holderCount() : -1; }

private:
    Resource resource_;
    std::set<const UESurfaceNode*> surfaces_;
    std::set<int32_t> virtualIds_;
};

} // namespace ui
