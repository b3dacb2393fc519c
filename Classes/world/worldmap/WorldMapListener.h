#pragma once

// The world map's data and its one entry point. "worldmap.ini" lists, region by region, the maps that the
// world map can show; the listener reads it once, opens the world map screen, and finishes a trip started
// from the world map by acting on the NPC that the trip was for.

#include "Classes/world/AutoRunListener.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
class IniSimpleToolA;
}

namespace quivane {

/// One map of a region. Every record of a region repeats the region's fields.
struct WM {
    std::string regionText;
    int32_t regionId = 0; ///< The edit user tag of the region's button on the world layout.
    std::string regionPicture;
    std::string regionLayout;
    std::string mapText;
    int32_t mapId = -1;
    std::string mapPicture;
    std::string regionMarker; ///< Where the player's marker stands on the region layout.
    std::string worldMarker;  ///< Where the player's marker stands on the world layout.
};

class WorldMapListener : public AutoRunListener {
public:
    static constexpr char kFile[] = "worldmap.ini";

    /// The one that the game uses.
    static WorldMapListener* Instance();
    /// An empty one; the game has only `Instance()`.
    WorldMapListener() = default;

    /// Loads the file when nothing has been read yet, then opens the world map unless this map forbids it.
    void Init();

    /// The first record of that map, or null.
    static const WM* GetWorldMapInfo(int32_t mapId);
    /// All records of a region, in file order.
    static std::vector<const WM*> GetWorldMapInfoByFirst(int32_t regionId);
    /// The first record of a region, or null.
    static const WM* GetWorldMapInfoBySecond(int32_t regionId);

    bool isNeedHideReturnBtn(int32_t mapId) const;
    /// The pieces between separators; an empty text is one empty piece, and a trailing separator adds none.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    /// Makes this the listener of the local player's walk under way. A trip that the world map starts is
    /// given it as it starts (`GameWorld::setAutoRun`).
    void SetAutoRunLister();
    bool autoRunFinishCallback(intptr_t data) override;

    /// While a world map screen exists.
    bool isOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }

    /// Reads records from a text in the file's format; for loading and for tests.
    bool load(std::string_view text);
    const std::vector<std::unique_ptr<WM>>& records() const { return records_; }

private:
    void read(const qv::IniSimpleToolA& ini);

    std::vector<std::string> hiddenReturnTrip_;
    std::vector<std::unique_ptr<WM>> records_;
    std::string forbiddenText_;
    bool open_ = false;
};

} // namespace quivane
