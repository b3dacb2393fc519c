#pragma once

// The list on which the player ticks the fashions to be used as materials of a compose: at most twelve, and
// none once the ticked experience buys every level step. It shows the ticked experience, what is still
// missing to the next step and the level that composing would reach. Saving hands the ticks to the compose
// screen; closing drops them.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

#include <memory>

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class FashionComp;
class FashionCompResponse;

class FashionCompSelect : public Screen {
public:
    static constexpr int16_t kMostTicks = 12;

    /// Autoreleased; null without its layout.
    static FashionCompSelect* node(std::shared_ptr<FashionCompResponse> compInfo, uint16_t subtype);

    using Screen::init;
    bool init(std::shared_ptr<FashionCompResponse> compInfo, uint16_t subtype);
    void setClosedEvent() override;
    bool checkController(MenuController* other) override;

    /// The tick of the material that is the bag's first item of that template; null when it is none.
    qv_uiedit::UEComponent* getCheckNodeWithTempId(int tempId) const;

    /// Ticks or unticks a row, as a touch on its tick does.
    void setItemSelect(size_t row, bool tick);

private:
    FashionComp* composeScreen();
    void createUI();
    bool checkSelectMaxNum() const;
    void setSelectMaxUI(bool visible);
    void updateTotals();
    void updateCurrentExp();
    void updateCurrentNeedExp();
    void updateLv();
    void getItemDetail(size_t row);
    void save();

    std::shared_ptr<FashionCompResponse> compInfo_;
    uint16_t subtype_ = 0;
    RowList rows_;
};

} // namespace quivane
