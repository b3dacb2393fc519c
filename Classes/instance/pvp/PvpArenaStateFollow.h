#pragma once

// What follows an arena fight on the arena map: the countdown before it, the time left while it runs, and at
// its end the outcome's effect and then the result window, from which the player leaves the map or asks to
// battle again. There is at most one.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/instance/pvp/PvpArenaMessages.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>

namespace engine {
class LabelTTF;
}

namespace quivane {

class NetPackage;

class PvpArenaStateFollow : public ui::UIComponent, public OpenInstance<PvpArenaStateFollow, Opens::OnCall> {
public:
    static constexpr const char* kResultLayout = "zhanchang/ui_jingjichang_jieshu.gui.xml";
    static constexpr int kCountdownTag = 255;
    static constexpr int kResultTag = 101;
    static constexpr int kEffectTag = 102;

    /// Autoreleased, and the one panel from now on; null for a state notice cut short.
    static PvpArenaStateFollow* create(NetPackage& package);
    /// Null while there is none.
    static PvpArenaStateFollow* getInstance() { return openInstance(); }

    ~PvpArenaStateFollow() override;

    using UIComponent::init;
    bool init(NetPackage& package);
    /// A state notice (`msg::ArenaState`); other packages change nothing.
    void updateState(NetPackage& package);
    /// The fight's result (`msg::ArenaResult`).
    void showResult(NetPackage& package);
    void update(float seconds) override;

    float timeLeft() const { return timeLeft_; }
    /// The last state notice read, or null before the first.
    const PVPNotifyToFightState* stateNotice() const { return stateNotice_.get(); }
    /// The label's text, empty before it is made.
    std::string timeText() const;

private:
    void updateTimeInfo();
    void fillResult(const PVPNotifyToFightResult& result);
    void playOutcome(uint8_t outcome);
    void animPlayFinish();
    void leave(bool battleAgain);

    engine::Ref<engine::LabelTTF> timeLabel_;
    std::unique_ptr<PVPNotifyToFightState> stateNotice_;
    float timeLeft_ = 0;
    Layout result_;
};

} // namespace quivane
