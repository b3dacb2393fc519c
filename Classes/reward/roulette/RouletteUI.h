#pragma once

// The roulette: a wheel of twenty sectors, each a reward item. The server picks the winning sector as soon
// as a spin starts; the marker then runs round the wheel, speeds up, passes the winner three times and slows
// down onto it, and only then are the won item, the last won items and the counters shown.
//
// The screen asks for the wheel first and builds its layout when the wheel arrives.

#include "Classes/app/screen/Screen.h"
#include "Classes/reward/roulette/RouletteInfo.h"

#include <array>
#include <vector>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class RouletteUI final : public Screen {
public:
    static constexpr int kSectors = 20;
    static constexpr size_t kMostObtained = 10;
    /// Result of a refused spin for want of coupons.
    static constexpr uint8_t kNoCoupons = 3;

    /// Autoreleased. `mode` tells the server where the wheel was opened from.
    static RouletteUI* node(int mode);

    ~RouletteUI() override;

    bool init(int mode);
    void update(float seconds) override;

    /// True for "1" to "20" and for "a1" up to the last obtained reward.
    bool isTouchMark(const std::string& name) const;

    bool spinning() const { return spinning_; }
    int currentSector() const { return sector_; }
    int winningSector() const { return winning_; }
    const std::vector<RouletteInfo>& wheel() const { return wheel_; }
    const std::vector<RouletteInfo>& obtained() const { return obtained_; }
    ui::SimpleAnimat* marker() const { return marker_; }

private:
    using Counters = std::array<uint32_t, 3>;

    void onWheel(NetPackage& package);
    void onSpin(NetPackage& package);
    /// False when the obtained count is above ten: the list and the counters are then not read.
    static bool readObtained(NetPackage& package, std::vector<RouletteInfo>& obtained, Counters& counters);

    void openRouletteUI();
    /// The marker's looping effect, added to `parent` with that tag; null without the effect.
    static ui::SimpleAnimat* drawRotateAnim(engine::Node* parent, int tag);
    void reflashPanlist();
    void reflashObtainList();
    void removeAllAbtain();
    void reflashMessage();
    void getItems(const std::string& canvas, const RouletteInfo& reward);
    void setRoulettePos(const std::string& canvas);

    void spin();
    void startMoveRoulette();
    void startTimer();
    void setStayTime();
    void stopTimer();
    void endSpin();
    void showItemObtain();
    bool nearsTheWinner() const;
    void showDetail(Layout::Component& canvas);

    ui::SimpleAnimat* marker_ = nullptr;
    int mode_ = 0;
    int sector_ = 1;
    int framesLeft_ = 0;
    int passes_ = 0;
    int speedIndex_ = 0;
    bool spinning_ = false;
    bool fast_ = true;
    int profile_ = 0;
    int winning_ = -1;
    Counters counters_{};
    std::vector<RouletteInfo> wheel_;
    std::vector<RouletteInfo> obtained_;
};

} // namespace quivane
