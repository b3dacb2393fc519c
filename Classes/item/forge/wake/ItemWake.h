#pragma once

// The forge's awakening tab. It shows the item's awakening state, lets the player pick one of four
// directions, shows what a step in it costs and would grant beside what the item has now, and awakens the
// item, with a confirmation once it has a direction. The server tells it anew after every step.

#include "Classes/app/screen/Tabs.h"
#include "Classes/item/forge/ItemFactory.h"

#include <memory>
#include <vector>

namespace quivane {

class ItemMenuUI;
class UnitId;
class WakeMaterialsResponse;
struct WakingNeed;

class ItemWake final : public ItemMenu {
public:
    static constexpr char kLayout[] = "qianghua/ui_juexing.gui.xml";
    static constexpr char kEffectFile[] = "g2d/effect/effect_004060/output/effect.xml";
    static constexpr char kEffectSprite[] = "004060";
    static constexpr float kEffectFrameSeconds = 0.035f;
    /// The page has slots for this many materials.
    static constexpr int kMaterialSlots = 2;

    /// Autoreleased; it asks for the forge item's awakening at once. Null without an open forge.
    static ItemWake* node();

    ItemWake();
    ~ItemWake() override;
    bool init() override;
    /// A refused answer closes the tab.
    void setClosedEvent() override { setClosed(); }

    /// Null until the first good answer.
    const WakeMaterialsResponse* response() const { return response_.get(); }
    int direction() const { return direction_; }

    /// Fills the scroll pane `panel` from block `index`: 0 what the item has now, 1 to 4 a direction.
    void setWakeContent(const std::string& panel, int index);

private:
    void onMaterials(NetPackage& package);
    void onWoken(NetPackage& package);
    void createUI();
    void setWakeMaterial();
    void changeWakeDirection(int direction);
    void showMaterials(const std::vector<WakingNeed>& needs);
    /// Whether the bag holds all that a step in that direction costs.
    bool getFlagType(int direction) const;

    void pickDirection(int position);
    void awaken();
    void sendStep(const UnitId& unit, int direction);
    void openSet(int index);
    void openPickedSet();
    void showMaterialDetail(int slot);
    void showItemDetail();

    std::unique_ptr<WakeMaterialsResponse> response_;
    int wakeState_ = 0;
    int direction_ = 0; ///< The one picked, 1 to 4; 0 for none.
    int curDirection_ = 0;
    uint8_t packOrEqu_ = 0;
    Tabs directions_;
};

} // namespace quivane
