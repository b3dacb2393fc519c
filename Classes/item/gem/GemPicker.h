#pragma once

// The strip of gems from which the transformation and the exchange screens let the player choose: a touch on
// a gem opens its detail pop-up, whose choose button tells the screen. The list belongs to the screen's
// reply, which each picker keeps while it is open.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class ItemShow;
class LayoutView;

/// Clears the canvas and shows the item in it; the canvas gets `tag`, by which its touch finds the item.
void showGemSlot(const LayoutView& layout, const char* canvas, uint16_t icon, uint16_t count, uint8_t quality,
                 uint32_t tag);

class GemPicker : public Screen, public ui::ActionListener {
public:
    bool init() override;
    void setClosedEvent() override { setClosed(); }
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

protected:
    GemPicker() = default;

    virtual size_t cellCount() const = 0;
    virtual void fillCell(ItemShow& cell, size_t index) const = 0;
    /// The detail pop-up of that gem, with its choose button.
    virtual MenuController* choice(size_t index) const = 0;
};

/// A picker over the offers of a `Reply`, which it keeps; the open one is `getInstance()`.
template <typename Self, typename Reply> class GemPickerOf : public GemPicker, public OpenInstance<Self> {
public:
    /// Null for a null reply.
    static Self* node(Reply* reply) { return reply ? engine::create<Self>(reply) : nullptr; }
    static Self* getInstance() { return OpenInstance<Self>::openInstance(); }

protected:
    explicit GemPickerOf(Reply* reply) : reply_(reply) {}

    engine::Ref<Reply> reply_;
};

} // namespace quivane
