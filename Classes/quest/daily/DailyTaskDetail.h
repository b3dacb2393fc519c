#pragma once

// One daily card's pop-up: its goal and reward, with accept and close for a card on offer, and abandon and
// a quick finish for diamonds for the card that is taken.

#include "Classes/app/screen/Screen.h"
#include "Classes/quest/daily/DailyTaskList.h"
#include "engine/base/Ref.h"
#include "quivanelab/ui/UICompoment.h"

#include <optional>

namespace quivane {

class DailyTaskDetail : public Screen {
public:
    enum Mode : uint8_t { kOnOffer = 0, kAccepted = 1 };

    /// Autoreleased; its own pop-ups open on `stack`. The icon, which may be null, is placed as it is.
    static DailyTaskDetail* node(Mode mode, uint8_t index, std::string goalText, qv::UICompoment* icon,
                                 std::string description, int32_t price, MenuManage* stack);

    DailyTaskDetail(Mode mode, uint8_t index, std::string goalText, qv::UICompoment* icon,
                    std::string description, int32_t price, MenuManage* stack);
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

    Mode mode_;
    uint8_t index_;
    std::string goal_;
    engine::Ref<qv::UICompoment> icon_;
    std::string description_;
    int32_t price_; ///< In diamonds, of a quick finish.
    /// The card that the board held at the detail's place when the detail was made.
    std::optional<AwardInfo> award_;
    /// The list's chain, which may go first.
    std::weak_ptr<MenuManage> stack_;
};

} // namespace quivane
