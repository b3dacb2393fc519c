#pragma once

// Enhances the attributes of a soul stone that the player ticks, with soul experience ("b1") or diamonds
// ("b2"), showing what that costs against what the player has, and then each one's new progress and gain.

#include "Classes/app/screen/Screen.h"

#include <array>
#include <cstdint>
#include <memory>

namespace quivane {

class SoulStoneEnhanceDataWrap;

class SoulStoneEnhanceAttrUI final : public Screen {
public:
    static constexpr char kLayout[] = "hunji/ui_fenghun4.gui.xml";
    enum Mode : uint8_t { kWithSoulExp = 1, kWithDiamonds = 2 };

    /// Autoreleased; null without its layout. It shares the enhancement screen's model; without one it only
    /// closes.
    static SoulStoneEnhanceAttrUI* create(std::shared_ptr<SoulStoneEnhanceDataWrap> model);

    SoulStoneEnhanceAttrUI();

    bool init(std::shared_ptr<SoulStoneEnhanceDataWrap> model);
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void setClosedEvent() override;

    void refreshContent();
    void onReceivedEnhanceResult() { refreshContent(); }
    void refreshConsume();
    void refreshEnhanceResult();
    void reqEnhance(uint8_t mode);
    /// By attribute position: ticked, shown, and there is such an attribute.
    std::array<bool, 3> getCheckBoxState() const;

    const Layout& layout() const { return layout_; }

private:
    void onEnhanced(NetPackage& package);

    std::shared_ptr<SoulStoneEnhanceDataWrap> model_;
    bool soulExpUsable_ = false;
    bool sent_ = false;
    float barWidth_ = 0;
};

} // namespace quivane
