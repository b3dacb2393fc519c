#pragma once

// The enhancement of one soul stone: each random attribute with its value and a bar of the progress towards
// its next step. "b2" opens the pop-up that enhances them; "b1" the stone's detail. Closing either reloads
// it.

#include "Classes/app/screen/Screen.h"
#include "engine/base/NotificationCenter.h"

#include <cstdint>
#include <memory>

namespace quivane {

class SoulStoneEnhanceDataWrap;

class SoulStoneEnhanceUI final : public Screen {
public:
    static constexpr char kLayout[] = "hunji/ui_fenghun3.gui.xml";

    /// Autoreleased; null without its layout. Asks for the stone's enhancement at once.
    static SoulStoneEnhanceUI* create(uint16_t stoneId);

    SoulStoneEnhanceUI();
    ~SoulStoneEnhanceUI() override;

    virtual bool init(uint16_t stoneId);
    void setClosedEvent() override { setClosed(); }
    void onEnter() override;
    void onExit() override;

    void reqDetail();
    void refreshContent();

    const SoulStoneEnhanceDataWrap* model() const { return model_.get(); }
    const Layout& layout() const { return layout_; }

private:
    void onDetail(NetPackage& package);
    void openDetail();
    void openEnhancement();
    void onNotificated();

    uint16_t stoneId_ = 0;
    std::shared_ptr<SoulStoneEnhanceDataWrap> model_;
    float barWidth_ = 0;
    engine::Subscription closedPopUp_;
};

} // namespace quivane
