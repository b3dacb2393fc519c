#pragma once

// The upper two levels of the world map: the whole world with a button for each region, and over it one
// region at a time with a button for each of its maps. Both show where the local player is, when they show
// the player's map.

#include "Classes/app/screen/Layout.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace ui {
class SimpleAnimat;
}

namespace quivane {

struct WM;
class FullMap;
class WorldMapManager;

/// One region's layout.
class MapCell : public ui::UIComponent {
public:
    /// Null when the layout is missing.
    static MapCell* node(const std::string& layout, FullMap* fullMap, const WM* record);

    MapCell(std::string layout, FullMap* fullMap, const WM* record);
    bool init() override;
    /// Shows the marker where the player's map is, when the player is on the view's map.
    void GetPos();

    const WM* record() const { return record_; }
    ui::SimpleAnimat* marker() const { return marker_.get(); }

private:
    /// The region's title picture in that label.
    void Name(Layout::Component* label);
    void back();

    Layout layout_;
    std::string file_;
    engine::WeakRef<FullMap> fullMap_; ///< The full map that holds this region view.
    engine::Ref<ui::SimpleAnimat> marker_;
    const WM* record_;
};

class FullMap : public ui::UIComponent {
public:
    static constexpr char kLayout[] = "map/ui_ditu1.gui.xml";

    /// Null when the layout is missing.
    static FullMap* create();

    bool init() override;
    /// A hidden layout must take no touches from the level that is shown.
    void setVisible(bool visible) override;
    void setManager(WorldMapManager* manager);

    /// Opens the region of the record and shows the full map.
    void ToSecond(const WM* record);
    void ShowSecondMap(const WM* record);
    void ClickToSecondMap(int32_t regionId);
    /// Shows, places or hides the world marker.
    void ShowUser(bool show, const WM* record);

    /// The taps that neither level handles itself: "close", "ditu2" and "ditu_detail".
    virtual void onTouchFromUEComp(const std::string& name, Layout::Component& component);

    MapCell* regionView() const { return regionView_.get(); }
    /// Takes the region view away, if one is open.
    void closeRegionView();
    void forgetRegionView(const MapCell* view);
    ui::SimpleAnimat* marker() const { return marker_.get(); }

private:
    /// False, with nothing changed, when the region's layout is missing.
    bool openRegion(const WM* chosen);

    Layout layout_;
    engine::Ref<ui::SimpleAnimat> marker_;
    engine::Ref<MapCell> regionView_;
    engine::WeakRef<WorldMapManager> manager_; ///< The screen that holds this view.
};

} // namespace quivane
