#pragma once

// One card of the clear reward. It lies face down until its record comes, then turns over in two half turns
// to show who turned it, the item and the item's name.

#include "Classes/instance/dungeon/reward/UnderCityCardResponse.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {

class UnderCityCard : public ui::UIContainer {
public:
    static constexpr float kHalfTurnSeconds = 0.5f;
    static constexpr const char* kBack = "ui_edit/res/big_picture/fb2.png";
    static constexpr const char* kOwnFace = "ui_edit/res/big_picture/fb1.png";
    static constexpr const char* kOtherFace = "ui_edit/res/big_picture/fb3.png";

    /// Autoreleased, face down.
    static UnderCityCard* node(int width, int height);
    bool init(int width, int height);

    /// Takes the record and turns the card face up; ignored once the card is face up.
    void setData(engine::Ref<UnderCityCardResponse> record);
    /// Whether it still lies face down.
    bool canUse() const { return !record_; }
    /// Turned by the local player.
    bool isMe() const { return ownTurn_; }
    uint32_t getId() const { return record_ ? record_->card.rewardId : 0; }
    /// Null while it lies face down.
    const UnderCityCardResponse* record() const { return record_.get(); }

    /// Builds the face, hidden, from the record.
    void updateUI();
    /// After the back's half turn: the face's half turn.
    void cardActionDone();

private:
    bool ownTurn_ = false;
    engine::Ref<UnderCityCardResponse> record_;
    engine::Ref<engine::Node> back_;
    engine::Ref<engine::Node> face_;
};

} // namespace quivane
