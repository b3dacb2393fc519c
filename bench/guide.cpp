// The new-player guide over the town, with the HUD up:
//   guide-frame  a frame under a darkened, forced step with an arrow, a bubble and a trail on a HUD button,
//                over the same frame without the guide
//   guide-step   one change of step on a darkened screen (the mask reset, two holes cut and uploaded), over
//                1/30 s
// The frames with and without the guide take turns, so that the machine's load falls on both alike.

#include "Classes/app/GameScene.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchWheel.h"
#include "bench/Bench.h"
#include "bench/InWorld.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace {

using quivane::NewPlayerHelper;

constexpr int kRounds = 61;
constexpr int kSettleFrames = 30;
constexpr double kFrameSeconds = 1.0 / 30;
constexpr double kFrameLimit = 1.3;
constexpr double kStepLimit = 0.5;
constexpr int kGuideZ = 10;
constexpr char kTrail[] = "uieffect/track/230_85/effect.xml";

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A guide over the game scene as the game lays it, pointing at `target`.
engine::Ref<NewPlayerHelper> pointAt(engine::Node& target) {
    auto guide = engine::makeRef<NewPlayerHelper>();
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    guide->setSize(uint16_t(screen.width), uint16_t(screen.height));
    guide->setPosition(ui::UEEditDecode::getRealZeroPositon());
    quivane::GameScene::getInstance()->addChild(guide.get(), kGuideZ);
    guide->resetDrawPixel();
    guide->actionWithDark(true);
    guide->addCurStepNode(&target, false);
    guide->actionWithForce(true);
    bool noTouch = false;
    guide->createArrowAndTextBox(&target, {"arrow", "text=Your rewards wait here"}, noTouch);
    guide->createTramEffect(&target, false, {kTrail, "246", "95"});
    return guide;
}

} // namespace

int main() {
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm&) {});
    if (!game.isReady())
        return 1;
    quivane::MainUI& hud = *quivane::MainUI::getInstance();
    engine::Node& button = *hud.getMenuButton(quivane::MainUI::kRewardButton);
    engine::Node& joystick = *hud.getTouchWheel();
    const engine::Ref<NewPlayerHelper> guide = pointAt(button);
    game.runFrames(kSettleFrames);

    std::vector<double> frames;
    for (int round = 0; round < kRounds; ++round) {
        guide->setVisible(true);
        const double guided = game.timePaintedFrame();
        guide->setVisible(false);
        frames.push_back(guided / game.timePaintedFrame());
    }
    guide->setVisible(true);

    std::vector<double> steps;
    for (int round = 0; round < kRounds; ++round) {
        steps.push_back(bench::seconds([&] {
                            guide->actionWithDestroy(false, false);
                            guide->resetDrawPixel();
                            guide->addCurStepNode(round % 2 ? &button : &joystick, false);
                            guide->addCurStepNode(round % 2 ? &joystick : &button, false);
                        }) /
                        kFrameSeconds);
        game.runFrames(1);
    }

    const int frameStatus = bench::report("guide-frame", median(frames), kFrameLimit);
    const int stepStatus = bench::report("guide-step", median(steps), kStepLimit);
    return frameStatus | stepStatus;
}
