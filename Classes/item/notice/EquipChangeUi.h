#pragma once

// The better equipment that the server offers: up to five items, each of which opens its detail, and a
// button that walks the player to where they are sold.

#include "Classes/app/screen/Screen.h"

#include <cstdint>
#include <vector>

namespace quivane {

class EquipChangeUi : public Screen {
public:
    static constexpr int kSlots = 5;

    /// Autoreleased; null while the player's data holds no offer, or without the layout.
    static EquipChangeUi* create();

    bool init() override;
    void setClosedEvent() override;

private:
    void showSlots();
    void askTheWay();
    void onTheWay(NetPackage& package);
    /// The slots are named from 1.
    void openDetail(Layout::Component& slot);

    /// The template ids of the offer that the slots were drawn from.
    std::vector<uint32_t> shown_;
};

} // namespace quivane
