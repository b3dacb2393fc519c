#pragma once

// The endless trial's panel over the map for the whole run: the stones, the share of the trial left, the
// server's countdowns and warnings, and the button to the trial's shop, ringed while something there is new.
// The end of the run opens its result from here.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class EndlessTrialInfoUI : public ui::UIComponent, public OpenInstance<EndlessTrialInfoUI, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian3.gui.xml";
    static constexpr int kRingTag = 633;

    /// The one panel, made when there is none; null without its layout. The game menu holds it.
    static EndlessTrialInfoUI* getInstance();
    /// Autoreleased; null without its layout.
    static EndlessTrialInfoUI* create();

    bool init() override;
    void onEnter() override;

    /// A looping ring on `node` under `tag`, unless it has one; nothing when the effect is missing.
    static void drawQuanQuan(engine::Node* node, int tag);
    static void removeQuanQuan(engine::Node* node, int tag);

private:
    void openShop();
    void onOver(NetPackage& package);
    void onWarning(NetPackage& package);
    void onStones(NetPackage& package);
    void onShopCountdown(NetPackage& package);
    void onPercent(NetPackage& package);

    Layout layout_;
    Replies replies_;
    // Components of the panel's own layout.
    Layout::Component* shopButton = nullptr;
    Layout::Component* stoneLabel = nullptr;
    Layout::Component* percentLabel = nullptr;
};

} // namespace quivane
