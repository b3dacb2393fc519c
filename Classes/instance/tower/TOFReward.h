#pragma once

// The tower's progress reward: one item, which the player claims once the tower's progress allows it.

#include "Classes/app/screen/Screen.h"

#include <cstdint>
#include <string>

namespace quivane {

class TOFReward final : public Screen {
public:
    static constexpr char kLayout[] = "mingyunzhita/ui_jindujiangli.gui.xml";

    /// Autoreleased. Asks for the reward at once and shows nothing until it comes.
    static TOFReward* node();

    TOFReward();

    bool init() override;

    bool claimable() const { return claimable_ != 0; }
    uint32_t templateId() const { return templateId_; }

private:
    void onReward(NetPackage& package);
    void onRewardRefused(NetPackage& package);
    void onClaimed(NetPackage& package);
    void createUI();
    void claim();
    void showItem();

    std::string progress_;
    uint8_t claimable_ = 0;
    uint32_t templateId_ = 0;
    uint32_t count_ = 0;
    uint16_t icon_ = 0;
    uint32_t quality_ = 0;
};

} // namespace quivane
