#pragma once

// The box that asks before one card is sold: its name, level and progress, and sell or cancel. Selling takes
// the card out of the pack at once; the divination screen answers the sale's reply.

#include "Classes/app/screen/Screen.h"
#include "Classes/card/CCardAtt.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <string>

namespace quivane {

class CCardRECIBox final : public Screen, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "xuehun/ui_xuehun2.gui.xml";
    /// The data of the action "menu" that sells; any other cancels.
    static constexpr intptr_t kSell = 100;
    static constexpr int kSoldFlag = 92;
    static constexpr int kCancelledFlag = 93;

    /// Null when its layout is missing.
    static CCardRECIBox* node(CCardAtt card);

    CCardRECIBox() { setBackUIType(4); }
    bool init(CCardAtt card);

    /// The action "menu" sells with the data `kSell` and cancels with any other.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    void sell();
    void cancel();
    void leave();

    CCardAtt card_;
};

} // namespace quivane
