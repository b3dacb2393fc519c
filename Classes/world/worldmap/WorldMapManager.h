#pragma once

// The world map screen. It shows either the detailed view of one map or the full map of the world and its
// regions, asks the server what is on a map, starts trips through the world's auto-run, and asks for the
// return trip. There is one at a time.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/WeakRef.h"

#include <memory>

namespace quivane {

class FullMap;
class MapinfoResponse;
class WorldMap;

class WorldMapManager : public Screen {
public:
    // What both views show: the player's marker, and a map's or region's title picture by its name.
    static constexpr char kMarkerFile[] = "uieffect/wm_user/irow.xml";
    static constexpr char kMarkerSprite[] = "gif";
    static constexpr char kTitleFormat[] = "ui_edit/res/big_picture/map/dt{0%s}.png";

    /// The one screen, made and activated when there is none.
    static WorldMapManager* node();
    static WorldMapManager* getWorldMapManager() { return WMM.get(); }

    WorldMapManager();
    ~WorldMapManager() override;

    bool init() override;
    void onExit() override { Screen::onExit(); }
    /// Its screen stack lets it go on the next frame.
    void setClosedEvent() override { setClosed(); }
    void WMM_Active();
    /// Closed by the player: the world map is not opened again on the next map.
    void WMM_Unactive();

    WorldMap* getWorldMap() const { return detailed_; }
    FullMap* getFullMap() const { return fullMap_; }

    /// Asks for the detailed map; ids of 0 or less are ignored.
    void UpdateNet(int32_t mapId);
    void WMM_ToDetailed(int32_t mapId) { UpdateNet(mapId); }
    /// Up to the region view of the map's region.
    void WMM_Up(int32_t mapId);
    void WMM_Near();
    void WMM_ReqReturnTrip();
    /// A trip to an element of the last map info, then to the NPC of that template.
    void WMM_Path(int32_t mapId, uint32_t elementId);
    /// A trip to a tile.
    void WMM_Path(int32_t mapId, uint16_t x, uint16_t y);

    uint16_t getReturnTripCost() const;
    int32_t requestedMapId() const { return requestedMapId_; }

private:
    /// Empties as the screen goes.
    static inline engine::WeakRef<WorldMapManager> WMM;

    void ParseMapInfo(NetPackage& package);
    void showReturnTripAnswer(NetPackage& package);
    void returnToOwnMap(int32_t tripMapId);

    /// The last map info. After a refused one no element is left to set out for.
    std::unique_ptr<MapinfoResponse> reply_;
    WorldMap* detailed_ = nullptr;
    FullMap* fullMap_ = nullptr;
    int32_t requestedMapId_ = -1;
    /// The maps whose details were asked and wait: the details name no map, and those that come once their
    /// wait has run out answer an older request than the last.
    AskedInTurn<int32_t> mapsAsked_;
};

} // namespace quivane
