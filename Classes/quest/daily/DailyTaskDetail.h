#pragma once

// One daily card's pop-up: its goal and reward, with accept and close for a card on offer, and abandon and
// a quick finish for diamonds for the card that is taken.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class DailyTaskDetail : public Screen {
public:
    enum Mode : uint8_t { kOnOffer = 0, kAccepted = 1 };

    struct Card {
        Mode mode = kOnOffer;
        uint8_t index = 0;
        std::string goal;
        uint8_t awardKind = 0;
        int32_t awardValue = 0;
        std::string description;
        uint32_t price = 0; ///< In diamonds, of a quick finish.
    };

    /// Autoreleased; its own pop-ups open on `stack`.
    static DailyTaskDetail* node(Card card, MenuManage* stack);

    DailyTaskDetail(Card card, MenuManage* stack);
    bool init() override;

private:
    /// Whether the board still holds the card at its place. The server knows a card only by its place, and
    /// a board dealt afresh while a box was open holds another card there, which the answer leaves alone.
    bool cardStillStands() const;
    void accept();
    /// Sends `request` for the card, unless the board holds another card at its place by now, and closes.
    void sendForCardAndClose(void (*request)(uint8_t));
    void askToAbandon();
    void askToQuickFinish();

    Card card_;
    /// The list's chain, which may go first.
    std::weak_ptr<MenuManage> stack_;
};

} // namespace quivane
