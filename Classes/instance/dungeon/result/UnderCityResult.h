#pragma once

// The score of a finished dungeon run or tower floor: figures, grades and bonuses for five seconds, with a
// countdown. The world opens it once the score has waited its turn; it cannot be closed before its time, and
// the card reward takes its place when that comes first.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class UnderCityScoreResponse;

class UnderCityResult : public Screen {
public:
    /// Which layout the score fills.
    enum eFBTpye : int { kDungeon = 0, kTower = 1 };

    static constexpr const char* kDungeonLayout = "fuben/ui_fb_zhanji.gui.xml";
    static constexpr const char* kTowerLayout = "mingyunzhita/ui_myzt_tongguan.gui.xml";

    /// Null when the layout is missing. Any kind but `kDungeon` is the tower's.
    static UnderCityResult* node(engine::Ref<UnderCityScoreResponse> record, int kind);
    bool init(engine::Ref<UnderCityScoreResponse> record, int kind);

    /// The screen closes itself, and nothing else closes it.
    void setClosedEvent() override {}
    bool checkController(MenuController*) override { return false; }

    /// The path of a grade's picture; for a grade that has none, the path of an empty name.
    static std::string getLvString(uint8_t grade);
    eFBTpye kind() const { return kind_; }

private:
    void update(float seconds) override;
    void updateUI();
    void updateTime();

    engine::Ref<UnderCityScoreResponse> record_;
    float elapsed_ = 0;
    bool started_ = false;
    eFBTpye kind_ = kDungeon;
};

} // namespace quivane
