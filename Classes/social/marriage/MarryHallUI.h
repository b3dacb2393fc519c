#pragma once

// The wedding halls open at the moment, a card each in a strip that scrolls sideways. A card's button asks
// to enter its hall; the server then moves the player there as on any change of map.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/unit/UnitId.h"

#include <vector>

namespace quivane {

struct _HallInfo {
    UnitId hallId;
    std::string text2;
    std::string text1;
    std::string rangeFrom;
    std::string rangeTo;

    static _HallInfo read(NetPackage& package);
};

class MarryHallUI : public Screen {
public:
    /// Asks for the halls. Autoreleased.
    static MarryHallUI* node();

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    /// Nothing of the screen changes by the frame.
    void update(float) override {}

    const std::vector<_HallInfo>& halls() const { return halls_; }

private:
    void onHalls(NetPackage& package);
    void reflashHallList();
    void enter(Layout::Component& button);

    std::vector<_HallInfo> halls_;
    int32_t count_ = 0;
    RowList cards_;
};

} // namespace quivane
