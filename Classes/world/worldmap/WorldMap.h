#pragma once

// The detailed level of the world map: the picture of one map in a scrolling view, with a mark for each of
// its NPCs, monsters, activities and transfer points, the local player's marker and route, and beside it a
// list of the same elements. A tap on a list entry, a mark or any point of the picture starts a trip there.
// It keeps its own copy of the elements it shows, so no entry or mark outlives what it refers to.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/world/worldmap/MapinfoMessages.h"
#include "engine/base/WeakRef.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace ui {
class SimpleAnimat;
class UEPToggleButton;
} // namespace ui

namespace quivane {

struct WM;
class WorldMapManager;
class WorldMapPath;

class WorldMap : public ui::UIComponent, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "map/ui_ditu2.gui.xml";
    /// Of the first list entry; the others follow by their element's index.
    static constexpr int kFirstEntryTag = 100;
    /// No icon.
    static constexpr int kNoIcon = 0;
    static constexpr int kTransferIcon = 1000;
    static constexpr int kMonsterIcon = 22;
    static constexpr int kActivityIcon = 55;

    /// Null when the layout is missing.
    static WorldMap* create(WorldMapManager* manager);

    explicit WorldMap(WorldMapManager* manager);
    ~WorldMap() override;
    bool init() override;

    /// Shows one map. Without a record or a picture, shows nothing of the last map either.
    void Show(const WM* record, std::vector<MapinfoElement> elements, bool current, engine::Size size,
              bool noPk);
    /// A position on the map, in pixels, as a position on the picture.
    engine::Point getPos(engine::Point mapPosition) const;

    /// A hidden layout must take no touches from the level that is shown.
    void setVisible(bool visible) override;
    void update(float seconds) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// The list entry of an NPC, for the new-player guide; null while the view is hidden.
    engine::Node* GetNPCNodeByTempId(uint32_t templateId) const;
    void hideReturnBtnInSomeArea();

    /// Of the element's function flags, the numbers that are set, in ascending order.
    static std::vector<int> AnyFlag(const MapinfoElement& element);
    static int GetNPCIndex(int flag);
    /// The icon of an NPC by its lowest flag, or `kNoIcon`.
    static int npcIcon(const MapinfoElement& element);
    /// A 32 x 32 component.
    static qv::UICompoment* GetIcon(int index);

    int32_t shownMapId() const { return shownMapId_; }
    bool isCurrent() const { return current_; }
    engine::Size mapSize() const { return mapSize_; }
    const std::vector<MapinfoElement>& elements() const { return elements_; }
    engine::Sprite* picture() const { return picture_.get(); }
    WorldMapPath* route() const { return route_.get(); }
    ui::SimpleAnimat* marker() const { return marker_.get(); }
    Layout& layout() { return layout_; }

private:
    void clearMap();
    /// The map's title picture in that label, and the "pk" picture.
    void Name(Layout::Component* label, const WM& record, bool noPk);
    bool showPicture();
    void ShowPlayer();
    void markElement(const MapinfoElement& element);
    engine::Point markPoint(const MapinfoElement& element) const;
    void ShowNpc(const MapinfoElement& element);
    void ShowMonster(const MapinfoElement& element);
    void ShowActivty(const MapinfoElement& element);
    void ShowTransfer(const MapinfoElement& element);
    void CreateButton(engine::Point point, const MapinfoElement& element, const char* picture, int iconIndex);
    void addMapLabel(const std::string& text, engine::Point point, uint32_t color);
    void ShowTable(const std::vector<MapinfoElement>& elements);
    engine::Node* CreateLegionItem(size_t index, engine::Size entrySize, float y,
                                   const MapinfoElement& element);
    void selectEntry(Layout::Component& entry);
    void setArrows();
    engine::Point lookPoint() const;

    engine::WeakRef<WorldMapManager> manager_; ///< The screen that holds this view.
    Layout layout_;
    ConfirmBoxes boxes_;
    engine::Ref<engine::Sprite> picture_;
    engine::Ref<ui::SimpleAnimat> marker_;
    engine::Ref<WorldMapPath> route_;
    std::vector<MapinfoElement> elements_;
    std::vector<engine::Ref<engine::Node>> entries_;
    ui::UEPToggleButton* selected_ = nullptr;
    int32_t shownMapId_ = -1;
    engine::Size mapSize_{-1, -1};
    engine::Size entrySize_;
    bool current_ = true;
};

} // namespace quivane
