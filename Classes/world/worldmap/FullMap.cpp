/*
 * Shows the world with its region buttons and, over it, a view of one region, each level with its
 * own marker for the player's map. Taps from both levels meet in FullMap::onTouchFromUEComp, which
 * opens a region itself and hands closing and single maps to the manager; only a region's back
 * button is handled by the MapCell. Opening a region hides the world marker, and going back shows
 * it again.
 */
#include "Classes/world/worldmap/FullMap.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/kinds/UECanvas.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cmath>

namespace quivane {
namespace {

constexpr char kRegionButton[] = "ditu2";
constexpr char kMapButton[] = "ditu_detail";
constexpr int kWorldMarkerZ = 10;
constexpr int kRegionMarkerZ = 1000;
constexpr int kRegionViewZ = 20;

int32_t playerMapId() {
    GameWorld* world = GameWorld::current();
    // Without a world the result is -1, which callers compare with a record's mapId like any other
    // id.
    return world ? world->getUser()->mapId : -1;
}

/// Hidden, on the "map" canvas of a layout.
engine::Ref<ui::SimpleAnimat> addMarker(const Layout& layout, int z) {
    engine::Ref<ui::SimpleAnimat> marker =
        loopingAnimation(WorldMapManager::kMarkerFile, WorldMapManager::kMarkerSprite);
    // The marker may be null, so its users test it. Without a "map" canvas it still exists but has
    // no parent.
    if (marker) {
        marker->setVisible(false);
        if (Layout::Component* canvas = layout.get("map"))
            canvas->addChild(marker.get(), z);
    }
    return marker;
}

/// At the named canvas, or hidden when the layout has no canvas of that name.
void placeMarker(ui::SimpleAnimat* marker, const Layout& layout, const std::string& name) {
    if (!marker)
        return;
    const auto* place = layout.find<qv_uiedit::UECanvas>(name);
    // Hiding it when the name is not found keeps the marker from staying at an earlier place that
    // no longer applies.
    marker->setVisible(place != nullptr);
    if (place)
        marker->setPosition(place->getPosition());
}

/// The given record, unless records of its region hold the player's map: then the last of those.
const WM* chosenOf(const WM* given, int32_t regionId) {
    // With nothing given, maps 11, 12 and 13 in the region and the player on 12, the loop takes 11
    // first and then changes to 12. With 13 given and the player in another region, 13 stays. The
    // result is null only when nothing is given and the region has no records.
    const WM* chosen = given;
    for (const WM* record : WorldMapListener::GetWorldMapInfoByFirst(regionId)) {
        if (!chosen)
            chosen = record;
        if (record->mapId == playerMapId())
            chosen = record;
    }
    return chosen;
}

} // namespace

MapCell* MapCell::node(const std::string& layout, FullMap* fullMap, const WM* record) {
    return engine::create<MapCell>(layout, fullMap, record);
}

MapCell::MapCell(std::string layout, FullMap* fullMap, const WM* record)
    : file_(std::move(layout)), fullMap_(fullMap), record_(record) {}

bool MapCell::init() {
    if (!layout_.open(*this, file_))
        return false;
    layout_.onTap("but", {this, &MapCell::back});
    // Region and map buttons are treated alike on both levels, so the tap goes on to the full map.
    // The reference is weak, hence the test.
    layout_.onOtherTap([this](Layout::Component& component) {
        if (fullMap_)
            fullMap_->onTouchFromUEComp(component.getName(), component);
    });
    layout_.hide("but1");
    Name(layout_.get("mingzi"));
    marker_ = addMarker(layout_, kRegionMarkerZ);
    return true;
}

// The label only tells which component to fill; the picture's file name is made from the record's
// regionPicture.
void MapCell::Name(Layout::Component* label) {
    if (!record_ || !label)
        return;
    const std::string title = qv::stringFormat(WorldMapManager::kTitleFormat, record_->regionPicture);
    layout_.fillCentered(label->getName(), upright(ui::UIResourcesManage::create(title, false)));
}

void MapCell::GetPos() {
    // On any other map the marker stays hidden, as addMarker left it.
    if (!record_ || record_->mapId != playerMapId())
        return;
    placeMarker(marker_.get(), layout_, record_->regionMarker);
}

void MapCell::back() {
    // Leaving the parent and being forgotten by the full map both drop references to this view.
    // Without this one it could be destroyed midway, while fullMap_ and record_ are still to be
    // read.
    engine::Ref<MapCell> self(this);
    removeFromParent(true);
    if (!fullMap_)
        return;
    fullMap_->forgetRegionView(this);
    fullMap_->ShowUser(true, record_);
}

void FullMap::setManager(WorldMapManager* manager) {
    manager_ = manager;
}

FullMap* FullMap::create() {
    return engine::create<FullMap>();
}

bool FullMap::init() {
    if (!layout_.open(*this, kLayout))
        return false;
    layout_.onOtherTap(
        [this](Layout::Component& component) { onTouchFromUEComp(component.getName(), component); });
    const engine::Size window = engine::Director::instance().getWinSize();
    // Fractions of the window size are cut off: 1136.5 becomes 1136.
    setContentSize({std::trunc(window.width), std::trunc(window.height)});
    layout_.hide("but", "but1");
    marker_ = addMarker(layout_, kWorldMarkerZ);
    return true;
}

void FullMap::setVisible(bool visible) {
    ui::UIComponent::setVisible(visible);
    if (layout_.surface())
        layout_.surface()->setVisible(visible);
}

void FullMap::onTouchFromUEComp(const std::string& name, Layout::Component& component) {
    if (name == "close" && manager_)
        return manager_->WMM_Unactive();
    // Only buttons stand for a region or a map.
    const bool button = dynamic_cast<const qv_uiedit::UEButton*>(&component) != nullptr;
    // The button's edit tag carries the id: a region's for this button, and for the map button the
    // value that the manager receives.
    if (name == kRegionButton && button)
        return ClickToSecondMap(component.getEditUserTag());
    if (name == kMapButton && button && manager_)
        return manager_->WMM_ToDetailed(component.getEditUserTag());
}

void FullMap::ToSecond(const WM* record) {
    // A null record opens no region, but the full map is still shown by the next line.
    ShowSecondMap(record);
    setVisible(true);
}

// Reads the record at once, so callers must rule out null first. The reference in regionView_
// keeps the view alive along with the parent.
bool FullMap::openRegion(const WM* chosen) {
    MapCell* view = MapCell::node(chosen->regionLayout, this, chosen);
    if (!view)
        return false;
    regionView_ = view;
    addChild(view, kRegionViewZ);
    return true;
}

void FullMap::ClickToSecondMap(int32_t regionId) {
    const WM* chosen = chosenOf(nullptr, regionId);
    // Both ways to fail come before the marker is hidden, so a tap that opens nothing leaves the
    // world as it was.
    if (!chosen || !openRegion(chosen))
        return;
    ShowUser(false, nullptr);
    regionView_->GetPos();
}

void FullMap::ShowSecondMap(const WM* record) {
    if (!record)
        return;
    // The record passed in is not null, so chosenOf cannot return null here.
    const WM* chosen = chosenOf(record, record->regionId);
    // A region whose layout the content lacks leaves the world in sight, with the player's place on it.
    if (!openRegion(chosen))
        return ShowUser(true, chosen);
    regionView_->GetPos();
    ShowUser(false, chosen);
}

// Showing and placing are separate: only a record of the player's map moves the marker, while null
// or another map changes just its visibility. Placing can hide it again, when the world layout has
// no canvas named by worldMarker.
void FullMap::ShowUser(bool show, const WM* record) {
    if (!marker_)
        return;
    marker_->setVisible(show);
    if (!show || !record || record->mapId != playerMapId())
        return;
    placeMarker(marker_.get(), layout_, record->worldMarker);
}

// Does not touch the world marker; MapCell::back is the path that shows it again.
void FullMap::closeRegionView() {
    if (regionView_)
        regionView_->removeFromParent(true);
    regionView_ = nullptr;
}

void FullMap::forgetRegionView(const MapCell* view) {
    // The comparison keeps a view that is on its way out from clearing the reference to a
    // different one opened since.
    if (regionView_.get() == view)
        regionView_ = nullptr;
}

} // namespace quivane
