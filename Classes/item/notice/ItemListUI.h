#pragma once

// What came out of a gift pack: a slot for each item, which opens the item's detail.

#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include "engine/base/Ref.h"

namespace quivane {

class ItemListResponse;

class ItemListUI : public Screen, public ui::ActionListener {
public:
    /// Autoreleased; null for a missing layout. Without a list the pop-up opens empty.
    static ItemListUI* node(ItemListResponse* list);

    explicit ItemListUI(ItemListResponse* list);
    ~ItemListUI() override;

    using Screen::init;
    bool init() override;
    void initUI();
    void setClosedEvent() override;
    /// A tap on the slot of a row.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    engine::Ref<ItemListResponse> list_;
};

} // namespace quivane
