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

/// A record of kind `None` releases nothing.
enum class tUEResType { None = 0, Image = 1, Cell = 2, CellTiles = 3 };

class UEEditDecode;

class UEResReference {
public:
    /// The kind says which members count. The image or the tiles are null when they could not be loaded.
    struct Resource {
        tUEResType kind;
        qv::SharedImage image{};
        std::shared_ptr<qv::CellResource> cell{};
        std::shared_ptr<qv::ITiles> tiles{};

        bool operator==(const Resource&) const = default;
        /// The image of an image's record, the resource of the others.
        const void* first() const {
            return kind == tUEResType::Image ? static_cast<const void*>(image.get()) : cell.get();
        }
    };

    /// An empty record of that kind, which `pushResource` fills in order.
    static UEResReference create(UEEditDecode* owner, tUEResType kind);
    UEResReference(UEEditDecode* owner, Resource resource) : owner_(owner), resource_(std::move(resource)) {}
    UEResReference(const UEResReference&) = default;
    UEResReference(UEResReference&&) = default;
    UEResReference& operator=(const UEResReference&) = default;
    UEResReference& operator=(UEResReference&&) = default;
    virtual ~UEResReference() = default;

    // The resources of the kind, in order: an image; a cell resource; a cell resource, then one of its image
    // sets.
    void pushResource(qv::SharedImage image) { resource_.image = std::move(image); }
    void pushResource(std::shared_ptr<qv::CellResource> cell) { resource_.cell = std::move(cell); }
    void pushResource(std::shared_ptr<qv::ITiles> tiles) { resource_.tiles = std::move(tiles); }

    UEEditDecode* getOwner() const { return owner_; }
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
    UEEditDecode* owner_;
    Resource resource_;
    std::set<const UESurfaceNode*> surfaces_;
    std::set<int32_t> virtualIds_;
};

inline UEResReference UEResReference::create(UEEditDecode* owner, tUEResType kind) {
    return {owner, Resource{.kind = kind}};
}

} // namespace ui
