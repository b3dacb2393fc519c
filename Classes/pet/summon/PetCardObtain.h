#pragma once

// The summon screen: one card or ten at a time, paid from the summon allowance or with diamonds, the month
// card's cheaper summons, and the summoning experience with the gain of each summon. One summon turns its
// card over and then shows its detail; ten go to the result screen.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <deque>

namespace engine {
class Sprite;
}

namespace quivane {

class NetPackage;
class PetCardObtainInfoResponse;
class PetCardObtainOneResponse;

class PetCardObtain final : public Screen, public UserUpdateListener {
public:
    static constexpr char kLayout[] = "zhaohuan/ui_zhaohuan8.gui.xml";
    /// How a summon is paid.
    enum PayKind : uint8_t { kFromAllowance = 1, kWithDiamonds = 2 };
    /// The tag of the floating gain on "wk".
    static constexpr int kGainTag = 100;

    /// Autoreleased; asks for the summon information at once.
    static PetCardObtain* create();

    PetCardObtain();
    ~PetCardObtain() override;

    bool init() override;
    void setClosedEvent() override { setClosed(); }

    void updateMoney(int32_t) override {}
    void updateDiamond(int32_t diamonds) override;

    /// The price of ten summons under the month card: its cheaper ones first, the rest at the usual price.
    static uint32_t tenPriceOf(uint32_t monthCardPrice, uint32_t monthCardTimes, uint32_t regularPrice);
    /// The experience a summon brought, when the bar may have gone round over a full level.
    static uint32_t expGain(uint32_t before, uint32_t beforeMax, uint32_t now);

    const Layout& layout() const { return layout_; }
    bool busy() const { return busy_.waiting() || turning_; }
    uint32_t tenPrice() const { return tenPrice_; }
    int tenPayKind() const { return tenPayKind_; }

    // The steps of a card's turn, and the end of its detail.
    void cardActionBackDone();
    void cardActionAllDone();
    void DetailCloseCB(engine::Object* detail);
    /// The end of the floating gain.
    void dynamicLabelRemoveCallBack(engine::Node* label);

private:
    void touch(const std::string& name);
    void summonOne(uint8_t payKind);
    void summonTen(uint8_t payKind);
    void askTenFromAllowance();
    void askTenWithDiamonds();
    void waitForReply();

    void onInfo(NetPackage& package);
    void onOne(NetPackage& package);
    void onTen(NetPackage& package);
    bool refused(NetPackage& package);
    /// The month card's standing that a summoning's reply ends with, applied only once the reply is whole.
    struct MonthCardStanding {
        bool held = false;
        uint32_t times = 0;
    };
    static MonthCardStanding readMonthCard(NetPackage& package);
    void takeMonthCard(MonthCardStanding standing);
    void showMonthCard();

    void CreateUI();
    void showExpBar();
    void showManorExperienceGainLabelWith(int gain);
    /// Turns `card` over and then shows its detail.
    void turnOver(engine::Ref<PetCardObtainOneResponse> card);
    void Flipcard();
    void creatCardFrontUI();
    void forgetCards();

    engine::Ref<PetCardObtainInfoResponse> infoRecord_;
    engine::Ref<PetCardObtainOneResponse> oneReply_;
    engine::Ref<engine::Sprite> frontCard_;
    engine::Ref<engine::Sprite> backCard_;
    uint32_t lastExp_ = 0;
    uint32_t lastExpMax_ = 0;
    bool expKnown_ = false;
    /// From a summons until its answer, or until the wait for it has run out: a reply that never comes
    /// must not leave the screen deaf to every touch.
    PendingRequest busy_;
    /// From a summoned card's answer until its detail closes: however late the answer came, its card turns
    /// and shows before another summons may start.
    bool turning_ = false;
    /// Cards summoned while another was turning or shown, as they came: a summons may be asked again once
    /// the wait for an earlier one has run out, and then both cards come. Each turns and shows in its turn.
    std::deque<engine::Ref<PetCardObtainOneResponse>> cardsWaiting_;
    int tenPayKind_ = 0;
    /// How each ten summons that waits for its result was paid: a result does not say, and one that comes
    /// once its wait has run out answers an older summons than the last.
    AskedInTurn<uint8_t> tenAsked_;
    bool firstInfoDone_ = false;
    bool hasMonthCard_ = false;
    uint32_t monthCardTimes_ = 0;
    uint32_t regularPrice_ = 0;
    uint32_t tenPrice_ = 0;
    float barWidth_ = -1; ///< The full width of "jingyan", once known.
};

} // namespace quivane
