#pragma once

// The seeds that the player owns, as a strip of slots over the manor, for planting the field that was
// touched. A seed opens its description, which offers to plant it on that field or on every empty one.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <vector>

namespace quivane {

class ItemShow;
class PropItemDisplay;

class ManorSeedSelect : public Screen, public ui::ActionListener, public OpenInstance<ManorSeedSelect> {
public:
    /// `instance`: null while none is open.
    static ManorSeedSelect* getInstance() { return openInstance(); }
    /// The one there is, or a new one.
    static ManorSeedSelect* node();

    bool init() override;

    void setFieldId(uint8_t id) { fieldId_ = id; }
    uint8_t fieldId() const { return fieldId_; }
    /// The seed slot of that tag, for the guide to point at; null when there is none.
    engine::Node* getSeedByTag(int tag) const;
    const std::vector<engine::Ref<PropItemDisplay>>& seeds() const { return seeds_; }

    /// Plants the chosen seed on the field, or on every empty one.
    void onPlantGranted();
    void onPlantAllGranted();

private:
    void onSeedPack(NetPackage& package);
    void updateSeedsUI();
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void closeToManor();

    uint8_t fieldId_ = 0;
    uint32_t seedId_ = 0;
    size_t chosenIndex_ = 0;
    std::vector<engine::Ref<PropItemDisplay>> seeds_;
    /// The strip's slots of those seeds.
    std::vector<engine::Ref<ItemShow>> slots_;
};

} // namespace quivane
