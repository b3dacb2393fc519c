#pragma once

// The character's half of the role bag: a model of the character, twelve equipment slots by body part, the
// fashion tab's slots, the power score and the achievement points. A touched item opens its detail, an empty
// slot offers the best equipment for that part, and an item dragged out runs the detail's first function.
// `AvatarEquipShow` is the same for the transformation form, with the equipment only.

#include "Classes/app/screen/Replies.h"
#include "Classes/item/Pack.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <array>

namespace engine {
class Node;
}

namespace qv {
class UICompoment;
}

namespace ui {
class UESurfaceNode;
}

namespace quivane {

class ItemShow;
class MenuManage;
class Player;
class RoleShow;

/// Where each of the layout's slot canvases "itemshow1" to "itemshow12" lies.
struct EquipSlotPlace {
    uint8_t part;
    int16_t equipSlot;
    int16_t fashionSlot; ///< 0 where the fashion tab has a lock.
};

inline constexpr std::array<EquipSlotPlace, 12> kEquipSlotPlaces{{
    {2, 3, 13},
    {3, 4, 14},
    {4, 5, 15},
    {5, 6, 16},
    {6, 7, 17},
    {0, 1, 0},
    {1, 2, 0},
    {11, 12, 0},
    {10, 11, 0},
    {9, 10, 20},
    {8, 9, 19},
    {7, 8, 18},
}};

/// What the two views share: the slots on the layout, and the model.
class EquipView : public ui::ActionListener {
public:
    /// The parts that get no "add" mark and no offer of better equipment.
    static bool isSpecialSlot(int16_t slot) { return slot == 11 || slot == 12; }

    void setData(Player* player, Pack* pack);
    RoleShow* getRoleShow() const { return preview_; }

protected:
    EquipView(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context);
    virtual ~EquipView() = default;

    virtual void buildLayers(engine::Node& canvas) = 0;
    virtual void addSlots(const EquipSlotPlace& place, engine::Node& canvas) = 0;
    virtual void finishSetData() {}

    ItemShow* makeSlot(engine::Node& canvas, int16_t slot, const char* action, bool draggable);

    /// The owner's surface, which outlives this view.
    ui::UESurfaceNode* surface_;
    /// The chain that the details open on; null once it has gone.
    MenuManage* chain() const { return manage_.lock().get(); }
    std::weak_ptr<MenuManage> manage_;
    engine::Ref<Pack> pack_;
    RoleShow* preview_ = nullptr; ///< A child of the canvas "roleshow".
    uint8_t context_;
};

class EquipShow final : public EquipView, public PackListener {
public:
    enum ShowType : uint8_t { kNone = 0, kEquipment = 1, kFashion = 2 };
    static constexpr int kDragTag = 1;

    static std::unique_ptr<EquipShow> node(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context);

    EquipShow(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context);

    void setShowType(uint8_t type);
    uint8_t getShowType() const { return showType_; }
    /// The equipment slot's widget; null before `setData`.
    ItemShow* getEquipByPart(uint8_t slot) const;
    void setUserChangeListener();
    uint32_t getPower() const { return power_; }

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind kind) override;
    void packReplaced(Pack& replacement) override;
    /// An equipment slot dropped outside the view: it is taken off.
    virtual void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged);

private:
    void buildLayers(engine::Node& canvas) override;
    void addSlots(const EquipSlotPlace& place, engine::Node& canvas) override;
    void finishSetData() override { setShowType(kEquipment); }
    ItemShow* widgetOf(int16_t slot) const;
    void showAddMark(int16_t slot, bool show) const;
    /// Refreshes the open detail pop-up of the worn item in that slot, if it shows it.
    void refreshOpenDetail(int16_t slot) const;
    void onPower(NetPackage& package);
    void onAchievements(NetPackage& package);

    engine::Node* equipLayer_ = nullptr;
    engine::Node* fashionLayer_ = nullptr;
    uint8_t showType_ = kNone;
    uint32_t power_ = 0;
    Replies replies_;
};

class AvatarEquipShow final : public EquipView {
public:
    static std::unique_ptr<AvatarEquipShow> node(ui::UESurfaceNode* surface, MenuManage* manage,
                                                 uint8_t context);

    AvatarEquipShow(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context);

    void clearUserChangeListener();
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    void buildLayers(engine::Node& canvas) override;
    void addSlots(const EquipSlotPlace& place, engine::Node& canvas) override;

    engine::Node* layer_ = nullptr;
};

} // namespace quivane
