#pragma once

// Brings what the player's new map needs into the caches, in stages small enough for a frame each. The old
// map's resources go first, so that the memory of two maps never adds up.

#include <cstddef>
#include <memory>
#include <string_view>

namespace qv {
class XMLNode;
}

namespace quivane {

class MapPreloader {
public:
    static constexpr int kStageCount = 100;

    MapPreloader();
    ~MapPreloader();

    /// Call with 1 to `kStageCount`, in order. Most stages have nothing to do.
    void runStage(int stage);
    /// Whether the prologue's resource list has been read and is still kept.
    bool holdsPrologueList() const { return singleResources_ != nullptr; }
    void dropPrologueList();

private:
    void runPrologueStage(int stage);
    void loadMonsters(size_t most);
    void loadSingleXml();
    void loadSingleAllRes();
    void loadSinglepRroRes();

    /// The prologue's resource list.
    std::unique_ptr<qv::XMLNode> singleResources_;
    size_t monstersLoaded_ = 0;
};

} // namespace quivane
