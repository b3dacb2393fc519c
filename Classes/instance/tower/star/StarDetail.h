#pragma once

// One star of a constellation: its level, what it gives now and after the next upgrade, and the upgrade.
// Closing it after an upgrade has the constellation page drawn anew.

#include "Classes/app/screen/Screen.h"

#include <memory>

namespace quivane {

class StarDetailResponse;

class StarDetail final : public Screen {
public:
    static constexpr char kLayout[] = "mingyunzhita/ui_shengjixingxing.gui.xml";

    /// Autoreleased. Asks for the star at once and shows nothing until it comes.
    static StarDetail* node(int sign, int starId);

    StarDetail(int sign, int starId);
    ~StarDetail() override;

    bool init() override;
    void setClosedEvent() override;

    const StarDetailResponse* detail() const { return detail_.get(); }
    bool upgraded() const { return upgraded_; }

private:
    void onDetail(NetPackage& package);
    void onDetailRefused(NetPackage& package);
    void onUpgraded(NetPackage& package);
    void createUI();
    void upgrade();

    std::unique_ptr<StarDetailResponse> detail_;
    int sign_;
    int starId_;
    bool upgraded_ = false;
};

} // namespace quivane
